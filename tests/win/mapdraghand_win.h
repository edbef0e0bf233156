#pragma once
// A hand that drags on a map canvas (the stage map or the world map) while
// the program's own loop runs: through the system's input queue, as an
// author's mouse does. It lets the button go where it is told, off the
// canvas or on it, and can give a key or a menu command with the button
// held first.
#include <windows.h>

#include <atomic>
#include <cstdint>

struct sMapDragHand {
    POINT press = {};          // on the canvas (screen coordinates)
    bool right = false;        // the right button, else the left
    // With the button held, once the drag is on, at keyAt: a key pressed,
    // or a command of menuOf's menu bar picked with the keys (0: neither).
    UINT key = 0;
    UINT menuCommand = 0;
    HWND menuOf = nullptr;
    POINT keyAt = {};
    POINT release = {};        // where the button goes up
    DWORD hold = 0;            // ms the button stays down there first
    POINT back = {};           // over the canvas again, the button up
    // The drag flag of the editing state the hand watches. Only the loop's
    // thread reads it, and copies it into dragOn at every tick of a timer
    // of its own; the hand reads that copy.
    const int32_t* dragging = nullptr;
    std::atomic<bool> dragOn{false};

    bool began = false;        // the press began a drag
    bool endedByKey = false;   // the key or the command ended it
    HWND holderAfterKey = nullptr;   // the window that held the mouse then
    bool ended = false;        // it was over after the release
    DWORD loopThread = 0;
};

// Moves to the press spot and presses; once the drag is on, goes to the key
// spot and gives the key or the command there, if there is one, and waits
// for the drag to end; goes on to the release spot in one move, holds, lets
// go, waits for the drag to end, and passes back over the canvas with the
// button up.
// The loop runs on this thread (ProgramWinTest::RunLoopWhileAHandActs)
// until the hand is done; whether the loop ended in time.
bool RunMapDragHand(sMapDragHand& hand);

// A point of the screen's bare desktop, outside every window of the program
// (fails the test, and answers false, when a window covers it).
bool DesktopPoint(POINT& at);
