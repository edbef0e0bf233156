#pragma once
// Scroll-bar arithmetic: where a scroll request moves a bar, and where a bar
// with a page settles. Request codes are the Win32 SB_ values.

enum eScrollRequest {
    ScrollLineUp = 0,      // SB_LINEUP, SB_LINELEFT
    ScrollLineDown = 1,    // SB_LINEDOWN, SB_LINERIGHT
    ScrollPageUp = 2,      // SB_PAGEUP, SB_PAGELEFT
    ScrollPageDown = 3,    // SB_PAGEDOWN, SB_PAGERIGHT
    ScrollThumbPos = 4,    // SB_THUMBPOSITION
    ScrollThumbTrack = 5,  // SB_THUMBTRACK
    ScrollTop = 6,         // SB_TOP, SB_LEFT
    ScrollBottom = 7,      // SB_BOTTOM, SB_RIGHT
    ScrollEnd = 8,         // SB_ENDSCROLL
};

// The position a request asks for (before the bar limits it); codes without
// a movement keep the position.
int ScrollRequestPos(int code, int pos, int page, int minimum, int maximum, int trackPos);

// The position a bar accepts: within [minimum, maximum - page + 1] when it has
// a page, [minimum, maximum] otherwise.
int LimitScrollPos(int pos, int minimum, int maximum, int page);
