/*
 * Computes, checks and prints one ratio, so the validity check and the displayed line cannot
 * disagree.
 */
#include "editor/flows/moveratio.h"

#include "base/strutil.h"

double MoveRatio(int16_t distance, int16_t speed, int8_t unit)
{
    if (speed == 0)
        return 0.0;
    // Distance 4 in half blocks at speed 8 gives 64 / 8 = 8.0; converting to double first keeps
    // fractions.
    const double dots = unit == 1 ? static_cast<double>(distance) : static_cast<double>(distance) * 16.0;
    return dots / static_cast<double>(speed);
}

bool IsMoveRatioValid(int16_t distance, int16_t speed, int8_t unit)
{
    // Speed 0 yields 0.0 and is therefore invalid.
    const double ratio = MoveRatio(distance, speed, unit);
    return ratio <= -0.1 || ratio >= 0.1;
}

std::string MoveRatioText(int16_t distance, int16_t speed, int8_t unit)
{
    std::string text;
    FormatString(text, "距離(dot)÷速度　＝　%0.2lf (※分身は無視)", MoveRatio(distance, speed, unit));
    return text;
}
