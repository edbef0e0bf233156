#pragma once
// Small helpers that dialogs share: 16-bit digit strings, stepping with
// wrap-around, the "No.%d" label and the sound a sound combo may play.
#include <cstdint>
#include <string>

// Decimal digits of a 16-bit value, sign ignored.
int DigitCount16(int16_t value);
// The value as digits padded to width (wider values are written whole), with
// leading zeros kept or turned into spaces, and a sign.
std::string& IntToDigits16(std::string& out, int16_t value, int width, bool keepZeros, bool showPlus);
// Zero-padded, no plus sign: the numbers of list lines.
std::string& IntToDigitsDefault(std::string& out, int16_t value, int width);

// Adds delta; a result beyond one end becomes the other end. An empty range
// (highest below lowest) leaves the value alone. Returns the new value.
int AddWrap(int* value, int delta, int lowest, int highest);

// The entry after stepping by delta through a palette list of count entries:
// entry 0 (the empty entry) is skipped and the step wraps around.
int StepEntryIndex(int index, int delta, int count);

// "No.12".
std::string NoText(int number);

// Whether the sound-effect record a combo selects can be played: record 0
// stands for no sound.
bool IsPlayableSound(int record, int soundCount);
