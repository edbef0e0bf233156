/*
 * Pure functions: ScrollRequestPos may return a position outside the range, and LimitScrollPos
 * brings one back into it.
 */
#include "ui/scrollmath.h"

int ScrollRequestPos(int code, int pos, int page, int minimum, int maximum, int trackPos)
{
    switch (code) {
    case ScrollLineUp: return pos - 1;
    case ScrollLineDown: return pos + 1;
    case ScrollPageUp: return pos - page;
    case ScrollPageDown: return pos + page;
    case ScrollThumbTrack: return trackPos;
    case ScrollTop: return minimum;
    case ScrollBottom: return maximum;
    default: return pos;
    }
}

int LimitScrollPos(int pos, int minimum, int maximum, int page)
{
    int last = maximum;
    // Range 0 to 99 with page 10 stops at 90.
    if (page > 1)
        last = maximum - page + 1;
    // A page longer than the range leaves only minimum.
    if (last < minimum)
        last = minimum;
    if (pos > last)
        pos = last;
    if (pos < minimum)
        pos = minimum;
    return pos;
}
