#pragma once
// The keyboard hook: one thread hook copies the keys of the active dialog to
// the dialog window (the focused control still receives them). Each dialog
// holds a cHook, bound to its window at initialisation under the window
// property "cHook".
#include "ui/hookrule.h"

#include <windows.h>

#include <cstdint>

class cHook {
public:
    cHook() = default;
    virtual ~cHook();
    cHook(const cHook&) = delete;
    cHook& operator=(const cHook&) = delete;

    // Binds the holder to the dialog window and installs the hook once for
    // all dialogs; 0 when the hook cannot be installed.
    int Attach(HWND window, int modeless);
    static int IsForwardKey(UINT vk) { return ::IsForwardKey(vk); }

    HWND m_hWnd = nullptr;
    int32_t m_Modeless = 0;
};

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM vk, LPARAM flags);

// At shut-down.
void RemoveKeyboardHook();
bool KeyboardHookInstalled();

// 1 from a Ctrl press seen by the hook until the Ctrl release.
int HookCtrlState();

extern const char* const HookProperty;   // "cHook"
