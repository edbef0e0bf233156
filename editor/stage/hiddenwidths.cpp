/*
 * Turns the scroll limits into counts of hidden columns and rows, and a count into its label.
 */
#include "editor/stage/hiddenwidths.h"

#include "base/strutil.h"
#include "data/stagesettings.h"

#include <algorithm>

sHiddenWidths HiddenWidths(int32_t width, int32_t height, int32_t left, int32_t right, int32_t top, int32_t bottom)
{
    sHiddenWidths h;
    h.left = std::min(left, width - ScreenCellsX);
    // With width 100, a right limit of 89 hides 100 - 89 - 1 = 10 columns; 120 counts as 99 and
    // hides none.
    h.right = width - std::min(right, width - 1) - 1;
    h.top = std::min(top, height - ScreenCellsY);
    h.bottom = height - std::min(bottom, height - 1) - 1;
    return h;
}

std::string HiddenWidthText(int32_t blocks)
{
    return Format("隠れる幅 %d(bl)", blocks);
}
