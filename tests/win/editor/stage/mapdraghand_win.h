#pragma once
// A hand that drags on a map canvas (the stage map or the world map) and
// lets the button go off the canvas, while the program's own loop runs:
// through the system's input queue, as an author's mouse does.
#include <windows.h>

#include <cstdint>

struct sMapDragHand {
    POINT press = {};          // on the canvas (screen coordinates)
    bool right = false;        // the right button, else the left
    POINT release = {};        // off the canvas, where the button goes up
    DWORD hold = 0;            // ms the button stays down there first
    POINT back = {};           // over the canvas again, the button up
    // The drag flag of the editing state the hand watches.
    const volatile int32_t* dragging = nullptr;

    bool began = false;        // the press began a drag
    bool ended = false;        // the release ended it
    DWORD loopThread = 0;
};

// Moves to the press spot and presses; once the drag is on, goes out to the
// release spot in one move, holds, lets go, waits for the drag to end, and
// passes back over the canvas with the button up. The loop runs on this
// thread (ProgramWinTest::RunLoopWhileAHandActs) until the hand is done;
// whether the loop ended in time.
bool RunMapDragHand(sMapDragHand& hand);

// A point of the screen's bare desktop, outside every window of the program
// (fails the test, and answers false, when a window covers it).
bool DesktopPoint(POINT& at);
