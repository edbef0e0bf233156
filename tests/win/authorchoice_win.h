#pragma once
// The author's hand on lists, edits and menus, built on the author-input
// helpers: only what a click or a key can do, through the system's input
// queue. Each function fails the test, naming the control, when the hand
// cannot reach what it needs.
#include <windows.h>

#include <functional>
#include <string>

// A drop-down list: a click opens it, the arrow keys walk to the row (the
// list scrolls to show it) and a click on the row takes it.
void ChooseRowAsAuthor(HWND combo, int row, const std::function<void()>& pump = {});
void ChooseItemRowAsAuthor(HWND dialog, int id, int row, const std::function<void()>& pump = {});
// The list of a drop-down combo opened with a click, left open for the keys
// that follow; false (and the test failed, naming the box) when it does not
// open.
bool DropListAsAuthor(HWND combo, const std::function<void()>& pump = {});

// A click into an edit, Shift+Home from its end to select what it holds,
// then the text typed over it (or Delete, for no text). Japanese, which
// needs an input method, is pasted.
void TypeOverAsAuthor(HWND dialog, int id, const std::string& text, const std::function<void()>& pump = {});
// The same with the text put on the clipboard and pasted with Ctrl+V: for
// Japanese, which the test prefix has no input method for. Fails the test,
// and pastes nothing, when the clipboard does not take the text.
void PasteOverAsAuthor(HWND dialog, int id, const std::string& text, const std::function<void()>& pump = {});

// What an author puts into a field of a dialog: an edit's text typed over
// what it holds (as above), a drop-down list's row (the value, its number)
// picked from the open list, a check box clicked (the value unused).
void PutAsAuthor(HWND dialog, int id, const std::string& value, const std::function<void()>& pump = {});

// A menu item of the focused window from the keyboard: Alt, the menu's key,
// the item's key. The menu runs a loop of its own until an item is chosen, so
// each key goes in only once that loop waits for input.
void ChooseMenuItemAsAuthor(UINT menuKey, UINT itemKey, const std::function<void()>& pump = {});
