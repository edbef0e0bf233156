#pragma once
// Tells the program's right-click record of every right press and release
// of the user-interface thread: a mouse hook of that thread sees each
// button message as it is taken from the queue, whichever window it goes to
// (a list, a bar, a caption, a message box), before the cursor shape is
// asked for and before the message is handled.
#include "ui/rightclick.h"

// The record of the calling thread.
cRightClick& ProgramRightClick();

// Installs the calling thread's hook once; false when it cannot be.
bool WatchRightClicks();
