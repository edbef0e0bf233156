/*
 * Turns a mouse position outside a canvas into scroll steps, with one counter per edge that lasts
 * between calls.
 */
#include "ui/autoscroll.h"

sAutoScrollSteps cAutoScroll::Next(int x, int y, int canvasW, int canvasH)
{
    sAutoScrollSteps steps;
    // Distance beyond each edge (positive when beyond), in the order left, right, top, bottom.
    const int beyond[4] = { -x, x - (canvasW - 1), -y, y - (canvasH - 1) };
    const int delta[4] = { -1, 1, -1, 1 };
    for (int edge = 0; edge < 4; ++edge) {
        if (beyond[edge] <= 0)
            continue;
        ++m_Count[edge];
        // At 10 pixels beyond, the step comes when the count reaches 8; at 33 it comes at once.
        // Either way the count restarts.
        bool step = beyond[edge] > AutoScrollNear || m_Count[edge] >= AutoScrollPace;
        if (!step)
            continue;
        if (edge < 2)
            steps.h = delta[edge];
        else
            steps.v = delta[edge];
        m_Count[edge] = 0;
    }
    return steps;
}

void cAutoScroll::Reset()
{
    for (int& c : m_Count)
        c = 0;
}

cAutoScroll& SharedAutoScroll()
{
    static cAutoScroll shared;
    return shared;
}
