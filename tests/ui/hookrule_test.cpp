/*
 * Checks the rules that decide what becomes of a key: copied as KeyDown or KeyUp, passed on as
 * Forward, or left alone as None. The table tests fill a sHookKey, call DecideHookKey with a Ctrl
 * state passed by reference and compare the returned post; two of them also compare the Ctrl state
 * left behind. That int carries what one key means for the next, so each row starts it afresh.
 * IsForwardKey, IsMenuKey and NoteKeyOutsideDialogs are also called directly.
 */
#include "ui/hookrule.h"

#include <gtest/gtest.h>

namespace {

// Virtual-key codes of letters equal their upper-case ASCII codes, so the literal must be upper
// case: 'c' is 0x63, the code of a numeric keypad key.
constexpr unsigned VkC = 'C';
constexpr unsigned VkF5 = 0x74;
constexpr unsigned VkF9 = 0x78;
constexpr unsigned VkA = 'A';

}

TEST(HookRule, ForwardKeys)
{
    // F8 here and F9 in the next loop pin the upper end of the forwarded function keys.
    for (unsigned vk : { HookVkSpace, HookVkLeft, HookVkUp, HookVkRight, HookVkDown, HookVkDelete, HookVkF1, VkF5, HookVkF8 })
        EXPECT_EQ(IsForwardKey(vk), 1) << vk;
    // Insert sits right beside Delete in the key codes, yet only Delete is forwarded.
    for (unsigned vk : { VkF9, VkA, HookVkReturn, HookVkTab, HookVkControl, 0x2Du /* Insert */ })
        EXPECT_EQ(IsForwardKey(vk), 0) << vk;
}

TEST(HookRule, WhatIsCopiedForAKey)
{
    // Under Ctrl the kind of window decides: a plain key gives None when modeless but is copied
    // when modal. Forward keys ignore Ctrl. Composing takes F5 out of the forward rule, so it then
    // follows the plain-key rule: KeyDown without Ctrl, None with Ctrl in a modeless window.
    struct Case {
        const char* what;
        unsigned vk;
        // Four bools in a row are filled by position, so swapping two of them would still compile
        // and quietly change the meaning of the rows.
        bool release, modeless, context, composing;
        // 1 while Ctrl counts as held. In these rows only the Ctrl key itself changes it, to 1 on
        // press and 0 on release, whether or not the key is copied.
        int ctrlBefore;
        eHookPost post;
        int ctrlAfter;
    } cases[] = {
        { "plain key, modeless", VkA, false, true, true, false, 0, eHookPost::KeyDown, 0 },
        { "Ctrl+C modeless is left to accelerators", VkC, false, true, true, false, 1, eHookPost::None, 1 },
        { "Ctrl+C modal is copied", VkC, false, false, true, false, 1, eHookPost::KeyDown, 1 },
        { "Ctrl press modeless sets the state, not copied", HookVkControl, false, true, true, false, 0, eHookPost::None, 1 },
        { "Ctrl press modal is copied", HookVkControl, false, false, true, false, 0, eHookPost::KeyDown, 1 },
        { "Ctrl release clears and is copied", HookVkControl, true, true, true, false, 1, eHookPost::KeyUp, 0 },
        { "release under Ctrl, modeless", VkC, true, true, true, false, 1, eHookPost::None, 1 },
        { "release under Ctrl, modal", VkC, true, false, true, false, 1, eHookPost::KeyUp, 1 },
        { "F5 forwarded even under Ctrl", VkF5, false, true, true, false, 1, eHookPost::Forward, 1 },
        { "F5 while composing is a plain key", VkF5, false, false, true, true, 0, eHookPost::KeyDown, 0 },
        { "F5 while composing under Ctrl, modeless", VkF5, false, true, true, true, 1, eHookPost::None, 1 },
        { "Tab never", HookVkTab, false, false, true, false, 0, eHookPost::None, 0 },
        { "Enter completes a composition", HookVkReturn, false, false, true, true, 0, eHookPost::None, 0 },
        { "Enter without composition", HookVkReturn, false, false, true, false, 0, eHookPost::KeyDown, 0 },
        { "Enter is not forwarded", HookVkReturn, false, true, true, false, 1, eHookPost::None, 1 },
        { "no input context: still forwarded", HookVkDelete, false, true, false, true, 0, eHookPost::Forward, 0 },
    };
    for (const Case& c : cases) {
        sHookKey k;
        k.vk = c.vk;
        k.release = c.release;
        k.modeless = c.modeless;
        // In the last row there is no input context, and the composing flag then has no effect:
        // Delete is forwarded although composing is true.
        k.hasImeContext = c.context;
        k.composing = c.composing;
        // DecideHookKey writes the new state into its argument, so it gets a copy and the row
        // keeps its starting value.
        int ctrl = c.ctrlBefore;
        sHookDecision d = DecideHookKey(k, ctrl);
        EXPECT_EQ(d.post, c.post) << c.what;
        EXPECT_EQ(ctrl, c.ctrlAfter) << c.what;
        // Derived rather than listed: a press without input context is reported, except for Tab.
        // The Delete row is the one without a context, so it alone expects true.
        EXPECT_EQ(d.noContext, !c.context && !c.release && c.vk != HookVkTab) << c.what;
    }
}

// An open list needs Enter and Escape for itself, so their presses give None in both kinds of
// window. The Escape release, arrows and letters keep their usual treatment.
TEST(HookRule, EnterAndEscapeThatADroppedListTakesAreNotCopied)
{
    struct Case {
        const char* what;
        unsigned vk;
        bool release, modeless, dropped;
        eHookPost post;
    } cases[] = {
        { "Enter, list dropped, modal", HookVkReturn, false, false, true, eHookPost::None },
        { "Escape, list dropped, modal", HookVkEscape, false, false, true, eHookPost::None },
        { "Enter, list dropped, modeless", HookVkReturn, false, true, true, eHookPost::None },
        { "Escape, list dropped, modeless", HookVkEscape, false, true, true, eHookPost::None },
        { "Enter, list shut", HookVkReturn, false, false, false, eHookPost::KeyDown },
        { "Escape, list shut", HookVkEscape, false, false, false, eHookPost::KeyDown },
        { "Escape released", HookVkEscape, true, false, true, eHookPost::KeyUp },
        { "an arrow still goes forward", HookVkDown, false, false, true, eHookPost::Forward },
        { "a letter is still copied", VkA, false, false, true, eHookPost::KeyDown },
    };
    for (const Case& c : cases) {
        sHookKey k;
        k.vk = c.vk;
        k.release = c.release;
        k.modeless = c.modeless;
        k.listDropped = c.dropped;
        // With Ctrl up, the None of the modeless rows can come only from the dropped list, not
        // from the rule for keys under Ctrl.
        int ctrl = 0;
        EXPECT_EQ(DecideHookKey(k, ctrl).post, c.post) << c.what;
    }
}

// Covers a Ctrl that was pressed in a dialog and let go elsewhere. Starting from 1, the release of
// another key and a press of Ctrl both leave the state alone; only the Ctrl release brings it to
// 0.
TEST(HookRule, ACtrlReleaseElsewhereEndsTheCtrlState)
{
    int ctrl = 1;
    NoteKeyOutsideDialogs(VkA, true, ctrl);
    EXPECT_EQ(ctrl, 1);
    NoteKeyOutsideDialogs(HookVkControl, false, ctrl);
    EXPECT_EQ(ctrl, 1);
    NoteKeyOutsideDialogs(HookVkControl, true, ctrl);
    EXPECT_EQ(ctrl, 0);
}

TEST(HookRule, KeysOfTheMenusAreNeverCopied)
{
    struct Case {
        const char* what;
        unsigned vk;
        // Either flag makes a key a menu key. The rows for Alt pressed and for F10 have both flags
        // false, so there the key code alone decides.
        bool alt, inMenu, release, modeless, composing;
        int ctrlBefore, ctrlAfter;
    } cases[] = {
        { "Alt+S, modeless", 'S', true, false, false, true, false, 0, 0 },
        { "Alt+S, modal", 'S', true, false, false, false, false, 0, 0 },
        { "Alt+S released", 'S', true, false, true, false, false, 0, 0 },
        { "Alt+Space is no forwarded space", HookVkSpace, true, false, false, true, false, 0, 0 },
        { "Alt+F4 is no forwarded F4", 0x73, true, false, false, false, false, 0, 0 },
        { "Alt+Enter", HookVkReturn, true, false, false, false, false, 0, 0 },
        { "Alt+Enter while composing", HookVkReturn, true, false, false, false, true, 0, 0 },
        { "Alt pressed", HookVkMenu, false, false, false, false, false, 0, 0 },
        { "Alt released", HookVkMenu, true, false, true, false, false, 0, 0 },
        { "F10 pressed", HookVkF10, false, false, false, false, false, 0, 0 },
        { "F10 released", HookVkF10, false, false, true, true, false, 0, 0 },
        { "Ctrl pressed with Alt still sets the state", HookVkControl, true, false, false, true, false, 0, 1 },
        { "Ctrl released with Alt still clears it", HookVkControl, true, false, true, true, false, 1, 0 },
        { "a letter in a dropped menu", 'O', false, true, false, true, false, 0, 0 },
        { "Enter in a dropped menu", HookVkReturn, false, true, false, false, false, 0, 0 },
        { "an arrow in a dropped menu is not forwarded", HookVkDown, false, true, false, true, false, 0, 0 },
        { "Escape released in a dropped menu", 0x1B, false, true, true, false, false, 0, 0 },
    };
    for (const Case& c : cases) {
        sHookKey k;
        k.vk = c.vk;
        k.altContext = c.alt;
        k.inMenu = c.inMenu;
        k.release = c.release;
        k.modeless = c.modeless;
        k.composing = c.composing;
        EXPECT_EQ(IsMenuKey(k), 1) << c.what;
        int ctrl = c.ctrlBefore;
        sHookDecision d = DecideHookKey(k, ctrl);
        EXPECT_EQ(d.post, eHookPost::None) << c.what;
        EXPECT_FALSE(d.noContext) << c.what;
        // The Ctrl state has to follow even for keys that are not copied. If a Ctrl release with
        // Alt down left it at 1, later letters in a modeless window would still count as typed
        // under Ctrl and give None.
        EXPECT_EQ(ctrl, c.ctrlAfter) << c.what;
    }
    // The rows above all expect 1, so this plain S shows that IsMenuKey can also answer 0.
    sHookKey plain;
    plain.vk = 'S';
    EXPECT_EQ(IsMenuKey(plain), 0);
}
