#pragma once
// Message boxes with an owner window, beside the platform's error boxes.
#include <windows.h>

int MessageBoxSafe(HWND owner, const char* text, const char* caption, UINT type);
// Owned by the active window.
int MessageBoxActive(const char* text, const char* caption, UINT type);
// A formatted error box with the given owner.
int ErrorMessageTo(HWND owner, const char* format, ...) __attribute__((format(printf, 2, 3)));
