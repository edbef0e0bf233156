#pragma once
// Shift-JIS scanning: the trail byte of a double-byte character can be 0x5C
// ('\') or 0x2E ('.'), so anything that looks for separators walks characters.
#include <cstddef>
#include <cstdint>

// Lead bytes of code page 932 double-byte characters.
inline bool IsSjisLead(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Position of the last single-byte character ch in text, or -1.
inline int FindLastSjisChar(const char* text, char ch)
{
    int last = -1;
    for (int i = 0; text[i] != 0; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsSjisLead(c)) {
            if (text[i + 1] == 0)
                break;
            ++i;
            continue;
        }
        if (text[i] == ch)
            last = i;
    }
    return last;
}
