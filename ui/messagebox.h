#pragma once
// The message-box helpers every editor uses to report errors: formatted
// texts over the platform's error and debug boxes (base/messagebox.h), so the
// portable core and its tests can raise them.
#include "base/messagebox.h"

#include <cstdarg>
#include <string>

// Formatted message texts go through a buffer of this size and are cut to fit.
constexpr int MessageTextSize = 1024;

// printf-style formatting cut to MessageTextSize - 1 bytes (never past the buffer).
std::string FormatMessageTextV(const char* format, va_list args);
std::string FormatMessageText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// An error box with the text; returns the button (always OK).
int ErrorBox(const char* text);
// The formatted text in an error box.
int ErrorMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// As ErrorMessage, but only while the debug switch is on; otherwise nothing is
// formatted or shown and the result is 0. For programming errors.
int DebugMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "メモリが不足しています！", then the application window is asked to close
// (it asks the author whether to end the program).
void OutOfMemory();
