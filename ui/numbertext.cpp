/*
 * Handles the text of a number field without keeping any state: it filters keys, turns full-width
 * input into ASCII, cleans and parses text, and prints values. ParseIntPrefix stops at the first
 * character it cannot use, so text with spaces or stray letters has to pass CleanNumberText first.
 * Both text scanners use IsDoubleByteAt to step over a Shift-JIS pair as a unit.
 */
#include "ui/numbertext.h"

#include "base/sjis.h"
#include "base/strutil.h"

#include <cmath>
#include <cstring>

namespace {

struct sFullWidthChar {
    const char* wide;
    char ascii;
};

// What a Japanese input method delivers for the keys of a number.
const sFullWidthChar FullWidthTable[] = {
    { "１", '1' }, { "２", '2' }, { "３", '3' }, { "４", '4' }, { "５", '5' },
    { "６", '6' }, { "７", '7' }, { "８", '8' }, { "９", '9' }, { "０", '0' },
    { "－", '-' }, { "．", '.' },
};

bool IsSjisTrail(unsigned char c)
{
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// A lead byte at the very end counts as single, which keeps i + 1 inside the text.
bool IsDoubleByteAt(const std::string& text, size_t i)
{
    return i + 1 < text.size() && IsSjisLead(static_cast<unsigned char>(text[i])) &&
        IsSjisTrail(static_cast<unsigned char>(text[i + 1]));
}

}

bool EditValCharPasses(unsigned code, bool floating)
{
    if (code == '-' || (code >= '0' && code <= '9'))
        return true;
    if (code == '.')
        return floating;
    return code >= 1 && code <= 39;
}

std::string FullWidthToAscii(const char* imeResult)
{
    std::string out;
    if (!imeResult)
        return out;
    const std::string text(imeResult);
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsDoubleByteAt(text, i))
            continue;
        for (const sFullWidthChar& row : FullWidthTable) {
            // Compares exactly two bytes, so the literals in FullWidthTable must be compiled as
            // Shift-JIS.
            if (text[i] == row.wide[0] && text[i + 1] == row.wide[1]) {
                out += row.ascii;
                break;
            }
        }
        ++i;
    }
    return out;
}

std::string CleanNumberText(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsDoubleByteAt(text, i)) {
            ++i;
            continue;
        }
        const char c = text[i];
        // The minus test looks at the result, not the position: "a-5-3" becomes "-53", and "5-3"
        // becomes "53".
        if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && out.empty()))
            out += c;
    }
    return out;
}

int64_t ParseIntPrefix(const std::string& text)
{
    // Far beyond every type's range, and far from overflowing 64 bits.
    constexpr int64_t Saturated = 100000000000000LL;
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    int64_t n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
        // Clamping after each digit keeps the next n * 10 + 9 near 10^15, well inside int64_t.
        if (n > Saturated)
            n = Saturated;
    }
    return negative ? -n : n;
}

int DecimalsOf(double step)
{
    step = std::fabs(step);
    // Must come before the loop below, which would not end for infinity.
    if (!std::isfinite(step))
        return 0;
    // Digits of the integer part, as the step prints it.
    int digits = 1;
    for (double whole = std::trunc(step) / 10; whole >= 1; whole = std::trunc(whole) / 10)
        ++digits;
    std::string text;
    FormatString(text, "%.10lf", step);
    int zeros = 0;
    for (int i = static_cast<int>(text.size()) - 1; i >= 0 && zeros < 10 && text[i] == '0'; --i)
        ++zeros;
    // For 0.25 the text is "0.2500000000": 12 characters less 8 zeros less 2 for "0." leaves 2.
    // For 10 it is 13 - 10 - 3 = 0.
    const int decimals = static_cast<int>(text.size()) - zeros - (digits + 1);
    return decimals < 0 ? 0 : decimals;
}

std::string FormatFixed(double value, int decimals)
{
    std::string format, out;
    // With decimals 2 this builds "%.2lf", which the next call applies: 1.5 prints as "1.50".
    FormatString(format, "%%.%dlf", decimals);
    return FormatString(out, format.c_str(), value);
}
