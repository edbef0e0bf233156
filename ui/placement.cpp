/*
 * Plain integer arithmetic hands back a window corner through x and y; PlaceOver sets no screen
 * limit, ClampToWorkArea does.
 */
#include "ui/placement.h"

void PlaceOver(int anchorX, int anchorY, int anchorClientW, int anchorClientH, int ownClientW, int ownClientH,
               int centre, int& x, int& y)
{
    x = anchorX;
    y = anchorY;
    if (centre) {
        // Halved separately: widths 100 and 51 give 50 - 25 = 25, not 24.
        x += anchorClientW / 2 - ownClientW / 2;
        y += anchorClientH / 2 - ownClientH / 2;
    }
}

void PlaceSheet(int outerW, int outerH, int workLeft, int workTop, int workRight, int workBottom, int& x, int& y)
{
    constexpr int TopGap = 8;
    x = workLeft + (workRight - workLeft - outerW) / 2;
    if (x < workLeft)
        x = workLeft;
    y = workTop + TopGap;
    // In a work area from 0 to 600, a 595-high sheet would end at 603, so it starts at 0.
    if (y + outerH > workBottom)
        y = workTop;
}

void ClampToWorkArea(int& x, int& y, int outerW, int outerH, int workRight, int workBottom)
{
    if (x < 0)
        x = 0;
    else if (x + outerW >= workRight)
        x = workRight - outerW;
    if (y < 0)
        y = 0;
    else if (y + outerH >= workBottom)
        y = workBottom - outerH;
    // A window larger than the work area keeps its caption on screen, where it can be grabbed.
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
}
