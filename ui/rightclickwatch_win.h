#pragma once
// Tells the program's right-click record of every mouse message of the
// user-interface thread: a mouse hook of that thread sees each one as it is
// taken from the queue, in any loop (the program's, a modal dialog's, a
// menu's) and whichever window it goes to (a list, a bar, a caption, a
// message box), before the cursor shape is asked for and before the message
// is handled.
#include "ui/rightclick.h"

// The record of the calling thread.
cRightClick& ProgramRightClick();

// Installs the calling thread's hook once; false when it cannot be. Without
// the hook no popup menu opens on a right click: the author is told so once
// in an error box.
bool WatchRightClicks();

// For tests: while set, the system refuses the hook to every thread that
// has none yet, as it may refuse it to the program.
void RefuseRightClickWatchForTest(bool refuse);
