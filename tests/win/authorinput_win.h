#pragma once
// Input as an author's hand makes it. Everything goes through the system's
// input queue (SendInput), so the keyboard hook, accelerators, menus with
// their mnemonics, TranslateMessage and the dialog manager are on the path,
// and a click lands only where a hand could put it: on a control that is
// shown, enabled, uncovered at its centre and inside its window and the
// screen. A control an author cannot reach fails the test, named.
//
// A hand clicks again at its own pace: a press at the spot of the one before
// (inside the system's double-click rectangle around it, with the same
// button) waits until the double-click time is past, so two clicks stay two
// however fast the machine runs. Only the double-click functions below make
// a double click.
//
// The functions only queue the input. Whoever runs the message loop (the
// test's pump, or a modal loop the test drives from a timer) delivers it;
// the Pump... forms do that for the tests that run no modal loop.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Modifier keys held around a key, as an author holds them.
enum : unsigned { kNoMods = 0, kAlt = 1, kCtrl = 2, kShift = 4 };

// The control named for a failure message: its id, class, text and the
// caption of its top-level window.
std::string DescribeControl(HWND control);

// Why an author could not click the control, or "" when they can.
std::string WhyUnreachable(HWND control);
// The same for a click at a point of the control (screen coordinates), such
// as a tab or a toolbar button.
std::string WhyUnreachableAt(HWND control, POINT point);

// A left click at the control's centre. Fails the test (naming the control)
// and queues nothing when the control cannot be reached; returns whether the
// click was queued.
bool QueueClick(HWND control);
bool QueueClickItem(HWND dialog, int id);
// A double click at the control's centre (list rows, the map).
bool QueueDoubleClick(HWND control);
// A double click at a point of the control (client coordinates); fails,
// naming the control, when the hand cannot reach it there.
bool QueueDoubleClickAt(HWND control, POINT client);
// A double click where the cursor is.
void QueueDoubleClickHere(bool right = false);

// A key pressed and released with the modifiers held around it.
void QueueKey(UINT vk, unsigned mods = kNoMods);
// A key held down or let go on its own (a key held through a drag).
void QueueKeyDown(UINT vk);
void QueueKeyUp(UINT vk);
// Characters as typed: ASCII letters, digits and signs through their keys (a
// sign the layout has no key for goes in as the character itself).
void QueueText(const std::string& text);

// The mouse, in screen coordinates.
void QueueMouseMove(POINT screen);
void QueueMouseMove(HWND window, POINT client);
// A button pressed or released where the cursor is (flags: MOUSEEVENTF_...).
void QueueMouseButton(DWORD flags);
// A move and its press back to back, with no pause between them: a hand that
// moves and presses at once.
void QueueMoveAndPress(HWND window, POINT client, bool right = false);
// A stroke with the button held: pressed at the first point, moved through
// every point, released at the last. The points are client coordinates.
// Moves queued back to back may reach the window as one, as a fast hand's do.
void QueueDrag(HWND window, const POINT* points, int count, bool right = false);
// A left click at a point of the control (client coordinates); fails, naming
// the control, when the hand cannot reach it there.
bool QueueClickAt(HWND control, POINT client);
// A click on a part of a scroll bar control: SB_LINEUP (SB_LINELEFT) and
// SB_LINEDOWN (SB_LINERIGHT) its arrows, SB_PAGEUP and SB_PAGEDOWN the track
// before and after its thumb.
bool QueueScrollBarClick(HWND bar, int part);
// A click on an up-down control's up arrow (up) or its down arrow.
bool QueueSpinArrow(HWND spin, bool up);
// A button of a window's caption (HTCLOSE, HTMINBUTTON, HTMAXBUTTON) as the
// author clicks it; fails, naming the window, when it shows no such button.
bool QueueCaptionButton(HWND window, int hit);
// Where the caption button lies on the screen, or false when it shows none.
bool CaptionButtonPoint(HWND window, int hit, POINT* screen);
// A click of the hand at a screen point of a window held disabled (a box or
// a dialog waits for its answer): for claims that such a click acts on
// nothing. Fails unless the window is shown there, on the screen and
// uncovered.
bool QueueClickOnHeldWindow(HWND window, POINT screen, bool right = false);
// Wheel turns (120 a notch, negative towards the author) with the cursor at
// the window's centre; the wheel message goes where the system sends it.
bool QueueWheel(HWND window, int delta);

// Runs the message loop until the queued input has arrived: the given pump,
// a few rounds with short sleeps between (the default pump offers messages
// to the program's window manager first, like the main loop).
void LetInputArrive(const std::function<void()>& pump = {});

// Queue then let arrive, for tests without a modal loop in between.
void Click(HWND control, const std::function<void()>& pump = {});
void ClickItemAsAuthor(HWND dialog, int id, const std::function<void()>& pump = {});
void PressKey(UINT vk, unsigned mods = kNoMods, const std::function<void()>& pump = {});
void ClickScrollBar(HWND bar, int part, const std::function<void()>& pump = {});
void TurnWheel(HWND window, int delta, const std::function<void()>& pump = {});
void ClickSpinArrow(HWND spin, bool up, const std::function<void()>& pump = {});
void ClickCaptionButton(HWND window, int hit, const std::function<void()>& pump = {});
// The stroke of QueueDrag at a hand's pace: each move arrives before the next
// is made, so the window sees every point.
void Drag(HWND window, const POINT* points, int count, bool right = false, const std::function<void()>& pump = {});

// A row of a combo box as the author steps to it with the keys on the closed
// list: the box takes the focus (as a Tab or a click would give it), then
// the arrow keys walk from the row it shows to the one wanted, so the box
// tells its dialog of each change itself. The choice is only passed until
// the author settles on it (the focus leaves, OK). Fails, naming the box,
// when an author cannot reach it (false). Lets the keys arrive before it
// returns, so the next box's focus cannot steal them.
bool StepToRow(HWND combo, int row, const std::function<void()>& pump = {});
// A row of a combo box as the author chooses it with the keys and settles
// on it: StepToRow, then Tab and Shift+Tab, so that the focus leaves the box
// and comes back to it.
void ChooseRow(HWND combo, int row, const std::function<void()>& pump = {});

// A click on a row of a list box, scrolled into view first as the author's
// wheel would; in a list of many selections it leaves that row alone chosen.
// Fails, naming the list, when the row is missing or cannot be reached.
void ClickListRow(HWND list, int row, const std::function<void()>& pump = {});
// A right click on a row of a list box: pressed and released at once at its
// centre, the row scrolled into view first. The hand reaches a disabled list
// too (what the program makes of that click is the test's); a hidden or
// covered row fails the test, naming the list. A popup menu that shows in the
// pump's loop gets the keys from inside its own loop (Escape leaves it); the
// texts of its items come back, none when no menu showed.
std::vector<std::string> RightClickListRow(HWND list, int row, const std::vector<UINT>& menuKeys,
                                           const std::function<void()>& pump = {});
// Where the last RightClickListRow let the button go and where its menu
// showed, in screen coordinates (an empty rectangle when none showed).
struct sListMenuPlace {
    POINT release;
    RECT menu;
};
sListMenuPlace LastListMenuPlace();
// The same in the list's empty room below its last row; fails, naming the
// list, when it shows no such room.
std::vector<std::string> RightClickListBelowRows(HWND list, const std::vector<UINT>& menuKeys,
                                                 const std::function<void()>& pump = {});
// A right press on a row dragged out and let go over the bare desktop; the
// hand passes back over the list with the button up (the program learns of
// a release it was not told of only from a message showing the button up),
// then presses on the desktop and drags onto a row, where it lets go. Each
// step arrives before the next. The texts of a menu that showed (ended from inside its loop,
// since the desktop has the keyboard then); none when none showed.
std::vector<std::string> RightPressLetGoOverTheDesktopThenPressedThere(HWND list, int pressRow, int releaseRow,
                                                                     const std::function<void()>& pump = {});

// A button of a property sheet (PSBTN_OK, PSBTN_CANCEL, PSBTN_APPLYNOW) as
// the author clicks it.
bool QueueSheetButton(HWND sheet, int button);
void ClickSheetButton(HWND sheet, int button, const std::function<void()>& pump = {});

// The tab of a property sheet's page (0 the first) as the author clicks it.
bool QueueSheetTab(HWND sheet, int page);
void ClickSheetTab(HWND sheet, int page, const std::function<void()>& pump = {});

// The popup menu window a dropped menu or a menu loop shows, or null.
HWND ShownPopupMenu();
// Whether one shows within the time, watched from a thread other than the
// one whose loop runs the menu.
bool PopupMenuShownWithin(DWORD ms);
// Whether none shows any more within the time, watched the same way.
bool PopupMenuGoneWithin(DWORD ms);

// A command of the window's menu bar as the author picks it with the keys:
// Alt and the letter of its menu, then the item's own letter, or the arrow
// keys and Enter where another item of the menu has the same letter. Fails
// the test, naming the item, when it is greyed or the menu has no letter.
bool QueueMenuCommand(HWND window, UINT id);
void ChooseMenuCommand(HWND window, UINT id, const std::function<void()>& pump = {});

// A button of a toolbar as the author clicks it; fails, naming it, when the
// button is disabled, hidden or the toolbar cannot be reached.
bool QueueToolbarButton(HWND toolbar, UINT id);

// A command of a window as the author gives it: the item of its menu bar
// (picked with the keys), else the button of the toolbar, else the keys of
// the accelerator table. Fails the test, naming the command, when none of
// them offers it or the one that does cannot be used.
bool QueueCommand(HWND window, UINT id, HWND toolbar = nullptr, HACCEL accelerators = nullptr);
void GiveCommand(HWND window, UINT id, HWND toolbar = nullptr, HACCEL accelerators = nullptr,
                 const std::function<void()>& pump = {});

// Brings a top-level window to the front with the keyboard focus, as the
// author's click on its caption would; keys go to the focus window.
void BringToFront(HWND window);

// A hand at work on a thread of its own can be told to stop (the runner of
// the program's loop tells one that outlasts its time): from then on the
// functions above queue nothing on its thread, their waits end at once and
// a wait inside the input lock lets go of it, so the hand runs to its end
// without acting and the next input of the process goes through. The event
// (manual reset) is the calling thread's; null for none.
void SetHandStop(HANDLE stop);
// Whether the calling thread's hand has been told to stop.
bool HandStopped();
// A hand's pause between its moves: Sleep, but it ends at once when the
// hand is told to stop, and says false then.
bool HandPause(DWORD ms);
// Lets go of the keys and mouse buttons queued down and not yet up, as a
// hand stopped between a press and its release leaves them.
void LetGoOfHeldInput();
