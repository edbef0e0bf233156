/*
 * Walks Shift-JIS text from its first byte, two bytes for a pair and one otherwise, so counting
 * and trimming agree on where characters start.
 */
#include "ui/dbcstext.h"

#include "base/sjis.h"

namespace {

bool IsSjisTrail(unsigned char c)
{
    return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

}

int IsDbcsPair(const char* text)
{
    if (!text || !text[0])
        return 0;
    // A lead byte before the terminator is no pair, as 0 is outside the trail range, so stepping
    // by two cannot jump the end.
    return (IsSjisLead(static_cast<unsigned char>(text[0])) && IsSjisTrail(static_cast<unsigned char>(text[1]))) ? 1
                                                                                                                : 0;
}

int DbcsCharCount(const char* text)
{
    int count = 0;
    for (int i = 0; text[i] != 0;) {
        if (IsDbcsPair(text + i)) {
            ++count;
            i += 2;
        } else {
            if (text[i] != '\n')
                ++count;
            ++i;
        }
    }
    return count;
}

int DbcsCharCount(const std::string& text)
{
    return DbcsCharCount(text.c_str());
}

void TrimLoneLeadByte(std::string& text)
{
    size_t i = 0;
    size_t n = text.size();
    while (i < n) {
        if (IsDbcsPair(text.c_str() + i)) {
            i += 2;
            continue;
        }
        // The last byte's value alone cannot decide: 83 83 is a pair and stays, 41 83 loses its
        // 83.
        if (IsSjisLead(static_cast<unsigned char>(text[i])) && i + 1 == n) {
            text.resize(i);
            return;
        }
        ++i;
    }
}

int ClampDlgTextLimit(int limit)
{
    return limit > DlgTextBufferSize ? DlgTextBufferSize : limit;
}
