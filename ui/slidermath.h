#pragma once
// Where a trackbar's thumb sits for a bound value: a value outside the range
// stands at the nearer end, as the partner edit shows it.
#include <cstdint>

inline int32_t SliderThumbPos(int32_t value, int32_t minimum, int32_t maximum)
{
    if (value > maximum)
        value = maximum;
    if (value < minimum)
        value = minimum;
    return value;
}
