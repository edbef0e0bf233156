/*
 * Runs one keyboard hook for the thread and posts copies of keys to the active dialog. A cHook
 * ties itself to its window through a window property; the hook procedure finds it there, gathers
 * the key's circumstances into an sHookKey and lets DecideHookKey choose what to post. The Ctrl
 * state outlives single key events and is shared by all dialogs.
 */
#include "ui/hook_win.h"

#include "ui/messagebox.h"

#include <imm.h>

const char* const HookProperty = "cHook";

namespace {

HHOOK g_Hook = nullptr;
int g_CtrlState = 0;

// hookrule.h spells these values out without windows.h; a mismatch stops the build here.
static_assert(HookVkTab == VK_TAB && HookVkReturn == VK_RETURN && HookVkControl == VK_CONTROL);
static_assert(HookVkSpace == VK_SPACE && HookVkLeft == VK_LEFT && HookVkUp == VK_UP && HookVkRight == VK_RIGHT);
static_assert(HookVkDown == VK_DOWN && HookVkDelete == VK_DELETE && HookVkF1 == VK_F1 && HookVkF8 == VK_F8);
static_assert(HookVkMenu == VK_MENU && HookVkF10 == VK_F10 && HookVkEscape == VK_ESCAPE);
static_assert(KeyForward == WM_USER + 1000);

bool IsCombo(HWND window)
{
    char name[16] = {};
    return window && GetClassNameA(window, name, sizeof name) && lstrcmpiA(name, "ComboBox") == 0;
}

// The combo box that has the keyboard focus, itself or through the edit of
// a combo that can be typed into, shows its list.
bool FocusedComboDropped()
{
    HWND focus = GetFocus();
    HWND combo = IsCombo(focus) ? focus : IsCombo(GetParent(focus)) ? GetParent(focus) : nullptr;
    return combo && SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

}

cHook::~cHook()
{
    // A holder that goes while its window lives must not be found by the hook.
    if (m_hWnd && IsWindow(m_hWnd) && GetPropA(m_hWnd, HookProperty) == this)
        RemovePropA(m_hWnd, HookProperty);
}

// The window is bound even when the hook already runs, so later dialogs only add their property.
int cHook::Attach(HWND window, int modeless)
{
    m_hWnd = window;
    m_Modeless = modeless;
    if (window)
        SetPropA(window, HookProperty, this);
    if (g_Hook)
        return 1;
    // A thread hook of the own process needs no module handle.
    g_Hook = SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, nullptr, GetCurrentThreadId());
    return g_Hook ? 1 : 0;
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM vk, LPARAM flags)
{
    // HC_NOREMOVE means the message was only peeked at and will come again; handling it here would
    // post the copy twice.
    if (code < 0 || code == HC_NOREMOVE)
        return CallNextHookEx(g_Hook, code, vk, flags);
    const bool release = (static_cast<DWORD>(flags) & 0x80000000u) != 0;
    HWND active = GetActiveWindow();
    cHook* holder = active ? static_cast<cHook*>(GetPropA(active, HookProperty)) : nullptr;
    // A holder attached to another window since then no longer counts for this one.
    if (!holder || holder->m_hWnd != active) {
        NoteKeyOutsideDialogs(static_cast<unsigned>(vk), release, g_CtrlState);
        return CallNextHookEx(g_Hook, code, vk, flags);
    }

    sHookKey key;
    key.vk = static_cast<unsigned>(vk);
    key.release = release;
    // KF_ALTDOWN belongs to the high word, so the shift makes it 0x20000000, bit 29.
    key.altContext = (static_cast<DWORD>(flags) & (KF_ALTDOWN << 16)) != 0;
    GUITHREADINFO gui = {};
    gui.cbSize = sizeof gui;
    key.inMenu = GetGUIThreadInfo(GetCurrentThreadId(), &gui) && (gui.flags & GUI_INMENUMODE);
    key.modeless = holder->m_Modeless != 0;
    // The rule looks at the list only for these two keys, so other keys spare the message to the
    // combo box.
    if (!release && (vk == VK_RETURN || vk == VK_ESCAPE))
        key.listDropped = FocusedComboDropped();
    // DecideHookKey returns for these keys before it looks at the input context, so hasImeContext
    // may keep its default of true.
    if (!release && vk != VK_TAB && !IsMenuKey(key)) {
        HIMC imc = ImmGetContext(active);
        key.hasImeContext = imc != nullptr;
        if (imc) {
            // With no buffer the call returns the length in bytes; zero or a negative error code
            // means no composition.
            key.composing = ImmGetCompositionStringA(imc, GCS_COMPSTR, nullptr, 0) > 0;
            ImmReleaseContext(active, imc);
        }
    }
    sHookDecision d = DecideHookKey(key, g_CtrlState);
    if (d.noContext)
        DebugMessage("Err ImmGetContext");
    switch (d.post) {
    case eHookPost::KeyDown: PostMessageA(active, WM_KEYDOWN, vk, flags); break;
    case eHookPost::KeyUp: PostMessageA(active, WM_KEYUP, vk, flags); break;
    case eHookPost::Forward: PostMessageA(active, KeyForward, vk, flags); break;
    case eHookPost::None: break;
    }
    // The key goes on whatever was posted, so the focused control still receives it.
    return CallNextHookEx(g_Hook, code, vk, flags);
}

void RemoveKeyboardHook()
{
    if (g_Hook)
        UnhookWindowsHookEx(g_Hook);
    // Cleared so that a later Attach installs the hook anew.
    g_Hook = nullptr;
    g_CtrlState = 0;
}

bool KeyboardHookInstalled()
{
    return g_Hook != nullptr;
}

int HookCtrlState()
{
    return g_CtrlState;
}
