#pragma once
// Tells the program's right-click record of every mouse message of the
// user-interface thread: a mouse hook of that thread sees each one as it is
// taken from the queue, in any loop (the program's, a modal dialog's, a
// menu's) and whichever window it goes to (a list, a bar, a caption, a
// message box), before the cursor shape is asked for and before the message
// is handled.
#include "ui/rightclick.h"

#include <windows.h>

// The record of the calling thread.
cRightClick& ProgramRightClick();

// Sets a mouse hook for one thread, as SetWindowsHookExA does; null when
// refused.
using ThreadMouseHookSetter = HHOOK (*)(HOOKPROC proc, DWORD threadId);
// The system's setter.
HHOOK SetSystemThreadMouseHook(HOOKPROC proc, DWORD threadId);

// Installs the calling thread's hook once, through setHook; false when it
// cannot be. Without the hook no popup menu opens on a right click: the
// author is told so once in an error box.
bool WatchRightClicks(ThreadMouseHookSetter setHook = SetSystemThreadMouseHook);
