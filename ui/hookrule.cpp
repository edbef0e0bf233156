#include "ui/hookrule.h"

int IsForwardKey(unsigned vk)
{
    switch (vk) {
    case HookVkSpace:
    case HookVkLeft:
    case HookVkUp:
    case HookVkRight:
    case HookVkDown:
    case HookVkDelete:
        return 1;
    default:
        return (vk >= HookVkF1 && vk <= HookVkF8) ? 1 : 0;
    }
}

int IsMenuKey(const sHookKey& key)
{
    return key.altContext || key.inMenu || key.vk == HookVkMenu || key.vk == HookVkF10 ? 1 : 0;
}

sHookDecision DecideHookKey(const sHookKey& key, int& ctrlState)
{
    sHookDecision d;
    // In a modeless window keys pressed while Ctrl is held belong to the
    // window manager's accelerators; a modal dialog gets all of them.
    auto copyUnderCtrlRule = [&](eHookPost post) {
        if (!key.modeless || ctrlState == 0)
            d.post = post;
    };

    if (key.release) {
        if (key.vk == HookVkControl)
            ctrlState = 0;
        if (!IsMenuKey(key))
            copyUnderCtrlRule(eHookPost::KeyUp);
        return d;
    }
    if (key.vk == HookVkTab)
        return d;   // dialog navigation stays with Windows
    if (IsMenuKey(key)) {
        // The Ctrl state still follows Ctrl pressed while Alt is held.
        if (key.vk == HookVkControl)
            ctrlState = 1;
        return d;
    }

    if (key.listDropped && (key.vk == HookVkReturn || key.vk == HookVkEscape))
        return d;

    d.noContext = !key.hasImeContext;
    // Without an input context there is no composition either.
    bool composing = key.hasImeContext && key.composing;
    if (key.vk == HookVkReturn) {
        if (composing)
            return d;   // Enter completes the composition
        copyUnderCtrlRule(eHookPost::KeyDown);
        return d;
    }
    if (!composing && IsForwardKey(key.vk)) {
        d.post = eHookPost::Forward;
        return d;
    }
    if (key.vk == HookVkControl)
        ctrlState = 1;
    copyUnderCtrlRule(eHookPost::KeyDown);
    return d;
}

void NoteKeyOutsideDialogs(unsigned vk, bool release, int& ctrlState)
{
    if (release && vk == HookVkControl)
        ctrlState = 0;
}
