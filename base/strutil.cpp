/*
 * Formats, cuts and converts text held in std::string, and renders integers as digits. The
 * printf-style functions differ in where the result goes but share FormatStringV, so one length
 * limit and one failure rule apply to them. The other helpers keep no state and settle edge cases
 * such as null text, embedded zeros and positions outside the string.
 */
#include "base/strutil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
const char EmptyCStr[1] = {0};
}

// The text is complete in buf before out changes, so out's own characters may be among the
// arguments. A failed conversion leaves out empty.
std::string& FormatStringV(std::string& out, const char* format, va_list args)
{
    char buf[FormatBufferSize];
    int n = vsnprintf(buf, sizeof buf, format, args);
    if (n < 0)
        buf[0] = 0;
    out.assign(buf);
    return out;
}

std::string& FormatString(std::string& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatStringV(out, format, args);
    va_end(args);
    return out;
}

// The buffer limit applies to the new tail alone, not to the joined text.
std::string& AppendFormat(std::string& out, const char* format, ...)
{
    std::string tail;
    va_list args;
    va_start(args, format);
    FormatStringV(tail, format, args);
    va_end(args);
    out += tail;
    return out;
}

std::string Format(const char* format, ...)
{
    std::string out;
    va_list args;
    va_start(args, format);
    FormatStringV(out, format, args);
    va_end(args);
    return out;
}

const char* CStr(const std::string& s)
{
    return s.empty() ? EmptyCStr : s.c_str();
}

const char* StrAssignCStr(std::string& s, const char* text)
{
    if (!text) {
        s.clear();
        return nullptr;
    }
    s.assign(text);
    return s.c_str();
}

void StrCopy(std::string& dst, const std::string& src)
{
    dst = src;
}

// Cuts s at its first embedded zero, so that size() agrees with what C functions see, and at the
// formatting limit.
int StrSyncCStr(std::string& s)
{
    size_t n = strnlen(s.c_str(), s.size());
    if (n > FormatBufferSize - 1)
        n = FormatBufferSize - 1;
    s.resize(n);
    return static_cast<int>(n);
}

const char* StrCharAt(const std::string& s, int index)
{
    return s.c_str() + index;
}

std::string StrMid(const std::string& s, int position, int count)
{
    const int length = static_cast<int>(s.size());
    // Position -1 with count 3 becomes position 0 with count 2.
    if (position < 0) {
        count += position;
        position = 0;
    } else if (position > length) {
        return std::string();
    }
    if (count == 0)
        return std::string();
    // A negative count means the rest of the string. Comparing with length - position cannot
    // overflow, as position + count could.
    if (count < 0 || count > length - position)
        return s.substr(position);
    return s.substr(position, count);
}

int DigitCount(int value)
{
    int n = 0;
    // The body runs once even for 0, which has one digit.
    do {
        value /= 10;
        ++n;
    } while (value != 0 && n < 10);
    return n;
}

// width counts digits without the sign and grows when too small: -7 at width 3 without kept zeros
// goes from "007" to "  7" to "-  7".
std::string& IntToDigits(std::string& out, int value, int width, bool keepZeros, bool showPlus)
{
    const int n = DigitCount(value);
    if (width <= 0 || width < n)
        width = n;
    out.clear();
    // Work on the magnitude as unsigned so that INT_MIN has one too.
    uint32_t a = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    for (int i = 0; i < width; ++i) {
        out.insert(out.begin(), static_cast<char>('0' + a % 10));
        a /= 10;
    }
    if (!keepZeros) {
        // Stops before the last digit, so a value of 0 still shows one.
        for (size_t i = 0; i + 1 < out.size() && out[i] == '0'; ++i)
            out[i] = ' ';
    }
    if (value < 0)
        out.insert(out.begin(), '-');
    else if (showPlus)
        out.insert(out.begin(), '+');
    return out;
}

int Clamp(int* value, int low, int high)
{
    if (*value < low)
        *value = low;
    else if (*value > high)
        *value = high;
    return *value;
}

void CopyToBuffer(char* dst, size_t size, const char* src)
{
    // With size 0 there is no room for the terminator, and size - 1 would wrap.
    if (size == 0)
        return;
    size_t n = src ? strnlen(src, size - 1) : 0;
    if (n)
        memcpy(dst, src, n);
    dst[n] = 0;
}
