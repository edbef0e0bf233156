#pragma once
// What the keyboard hook copies to the active dialog for one key event: a
// key that the focused control receives is also posted to the dialog window,
// so dialogs see scrolling keys, modal lists see their shortcuts and the main
// editor window sees space and the function keys.

// The private message by which the hook forwards space, the arrows, Delete
// and F1 to F8; a dialog resends it to itself as WM_KEYDOWN.
constexpr unsigned KeyForward = 0x0400 + 1000;   // WM_USER + 1000

// The virtual keys the rule tells apart (Win32 values).
constexpr unsigned HookVkTab = 0x09;
constexpr unsigned HookVkReturn = 0x0D;
constexpr unsigned HookVkControl = 0x11;
constexpr unsigned HookVkMenu = 0x12;   // Alt
constexpr unsigned HookVkEscape = 0x1B;
constexpr unsigned HookVkSpace = 0x20;
constexpr unsigned HookVkLeft = 0x25;
constexpr unsigned HookVkUp = 0x26;
constexpr unsigned HookVkRight = 0x27;
constexpr unsigned HookVkDown = 0x28;
constexpr unsigned HookVkDelete = 0x2E;
constexpr unsigned HookVkF1 = 0x70;
constexpr unsigned HookVkF8 = 0x77;
constexpr unsigned HookVkF10 = 0x79;

enum class eHookPost { None, KeyDown, KeyUp, Forward };

struct sHookKey {
    unsigned vk = 0;
    bool release = false;        // bit 31 of the key flags
    bool altContext = false;     // bit 29: Alt was held with the key
    bool inMenu = false;         // a menu runs its loop and takes the keys
    bool modeless = false;       // the holder's dialog
    bool hasImeContext = true;   // ImmGetContext gave a context
    bool composing = false;      // the context holds a composition string
    bool listDropped = false;    // the focused combo box shows its list
};

struct sHookDecision {
    eHookPost post = eHookPost::None;
    bool noContext = false;      // report "Err ImmGetContext"
};

// 1 for the keys forwarded as KeyForward.
int IsForwardKey(unsigned vk);

// 1 for the keys that belong to the menus: Alt itself, F10, every key
// pressed with Alt held (the mnemonics, Alt+Space, Alt+F4) and every key a
// dropped menu takes (its letters, arrows, Enter, Escape). A copy of one
// would reach the window as a plain key besides what the menu does with it.
int IsMenuKey(const sHookKey& key);

// Decides for one key event of the active dialog; ctrlState is the hook's
// Ctrl state (1 from a Ctrl press until its release), updated here. Enter and
// Escape pressed while the focused combo box shows its list are not copied:
// the list takes them to choose or to close, and a copy would reach the
// dialog manager as well and press the default or the cancel button.
sHookDecision DecideHookKey(const sHookKey& key, int& ctrlState);

// A Ctrl release seen while no dialog is active still ends the Ctrl state,
// so a modeless window does not go on ignoring keys afterwards.
void NoteKeyOutsideDialogs(unsigned vk, bool release, int& ctrlState);
