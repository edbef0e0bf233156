/*
 * Small number, text and index helpers, where stepping wraps between inclusive bounds.
 */
#include "ui/dialoghelpers.h"

#include "base/strutil.h"

int DigitCount16(int16_t value)
{
    return DigitCount(value);
}

std::string& IntToDigits16(std::string& out, int16_t value, int width, bool keepZeros, bool showPlus)
{
    // Widened first, so that -32768 has a magnitude.
    return IntToDigits(out, value, width, keepZeros, showPlus);
}

std::string& IntToDigitsDefault(std::string& out, int16_t value, int width)
{
    return IntToDigits16(out, value, width, true, false);
}

int AddWrap(int* value, int delta, int lowest, int highest)
{
    if (highest < lowest)
        return *value;
    // The 64-bit sum cannot overflow. An overshoot lands on the opposite end whatever its size: 4
    // + 3 in 1..5 gives 1.
    const int64_t next = static_cast<int64_t>(*value) + delta;
    if (next < lowest)
        *value = highest;
    else if (next > highest)
        *value = lowest;
    else
        *value = static_cast<int>(next);
    return *value;
}

int StepEntryIndex(int index, int delta, int count)
{
    // Entry 0 is left out: with count 5, index 4 plus 1 gives 1. With count 1 the range is empty
    // and the index returns unchanged.
    return AddWrap(&index, delta, 1, count - 1);
}

std::string NoText(int number)
{
    return Format("No.%d", number);
}

bool IsPlayableSound(int record, int soundCount)
{
    return record > 0 && record < soundCount;
}
