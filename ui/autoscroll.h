#pragma once
// Auto-scrolling of a canvas while the mouse drags outside it: close beyond
// an edge the bar steps every 8th call, far beyond it on every call. The
// counters are shared by all dialogs, as only one drag runs at a time.

// Distance beyond an edge, in pixels, up to which the slow pace applies.
constexpr int AutoScrollNear = 32;
// Calls a near excursion waits before each step.
constexpr int AutoScrollPace = 8;

struct sAutoScrollSteps {
    int h = 0;   // -1, 0 or +1 for the horizontal bar
    int v = 0;   // the same for the vertical bar
};

class cAutoScroll {
public:
    // One call with the mouse at (x, y) in canvas coordinates. A counter is
    // not reset when the mouse comes back: it goes on at the next excursion.
    sAutoScrollSteps Next(int x, int y, int canvasW, int canvasH);
    void Reset();

private:
    int m_Count[4] = {};   // left, right, top, bottom
};

cAutoScroll& SharedAutoScroll();
