#include "ui/rightclickwatch_win.h"

#include "base/log.h"
#include "ui/messagebox.h"

#include <windows.h>

namespace {

thread_local cRightClick t_RightClick;
thread_local HHOOK t_MouseHook = nullptr;
thread_local bool t_HookFailed = false;

LRESULT CALLBACK MouseHookProc(int code, WPARAM msg, LPARAM info)
{
    // Only a message taken from the queue counts; a look that leaves it
    // there comes again when it is taken.
    if (code == HC_ACTION && info) {
        const MOUSEHOOKSTRUCT& m = *reinterpret_cast<const MOUSEHOOKSTRUCT*>(info);
        const uintptr_t on = reinterpret_cast<uintptr_t>(m.hwnd);
        const bool client = m.wHitTestCode == HTCLIENT;
        switch (msg) {
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_NCRBUTTONDOWN:
        case WM_NCRBUTTONDBLCLK:
            t_RightClick.Press(on, client);
            break;
        case WM_RBUTTONUP:
        case WM_NCRBUTTONUP:
            t_RightClick.Release(on, client, GetKeyState(VK_LBUTTON) < 0, m.pt.x, m.pt.y);
            break;
        default:
            // The thread's button state at this message: a release the
            // program was not told of shows here as the button up.
            t_RightClick.OtherMessage(GetKeyState(VK_RBUTTON) < 0);
            break;
        }
    }
    return CallNextHookEx(t_MouseHook, code, msg, info);
}

}

cRightClick& ProgramRightClick()
{
    return t_RightClick;
}

HHOOK SetSystemThreadMouseHook(HOOKPROC proc, DWORD threadId)
{
    return SetWindowsHookExA(WH_MOUSE, proc, nullptr, threadId);
}

bool WatchRightClicks(ThreadMouseHookSetter setHook)
{
    if (t_MouseHook)
        return true;
    if (t_HookFailed)
        return false;
    t_MouseHook = setHook(MouseHookProc, GetCurrentThreadId());
    if (!t_MouseHook) {
        // Said once: the author would otherwise look for menus that never come.
        t_HookFailed = true;
        DebugLog("マウスフックの設定に失敗しました！");
        ErrorMessage("マウスフックの設定に失敗しました！\n右クリックのメニューは開きません。");
    }
    return t_MouseHook != nullptr;
}
