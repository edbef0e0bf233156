#include "data/calcpitch.h"

void CalcPitch(int32_t width, int32_t& pitch, int32_t& shift)
{
    if (width > MaxPitchWidth)
        width = MaxPitchWidth;
    shift = 0;
    // Halving width - 1 down to 0 counts its bits; a width of 0 or below
    // would otherwise halve a negative number.
    for (uint32_t n = width > 1 ? static_cast<uint32_t>(width - 1) : 0u; n != 0; n /= 2)
        ++shift;
    pitch = int32_t{1} << shift;
}
