/*
 * Walks a block of length-prefixed UTF-16 strings to the one asked for, and compares a text with
 * the marker.
 */
#include "app/gamefinder.h"

#include <cstdint>
#include <cstring>

const char16_t* const GameMarker = u"GAME";

bool StringFromTableBlock(const void* block, size_t size, unsigned index, std::u16string& out)
{
    out.clear();
    if (!block || index >= 16)
        return false;
    const uint8_t* bytes = static_cast<const uint8_t*>(block);
    size_t units = size / 2;
    size_t pos = 0;
    auto unitAt = [bytes](size_t i) {
        return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    };
    for (unsigned i = 0; i < index; ++i) {
        if (pos >= units)
            return false;
        // An empty string still takes its one length unit. A length that leads past the end is
        // caught by the next check of pos.
        pos += 1 + unitAt(pos);
    }
    if (pos >= units)
        return false;
    size_t length = unitAt(pos);
    // pos is below units here, so the subtraction cannot wrap.
    if (length == 0 || length > units - pos - 1)
        return false;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i)
        out += unitAt(pos + 1 + i);
    return true;
}

bool IsGameMarker(const std::u16string& text)
{
    return text == GameMarker;
}
