#include "media/midiencode.h"

#include "media/midifile.h"

#include <cstring>

namespace {

void PutLE32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

uint32_t GetLE32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Delta times of dropped events add up; before their sum could overflow the
// 32-bit delta of the next event it is written out on a no-operation event.
constexpr uint64_t MaxPendingDelta = 0xF0000000;

class cBufferWriter {
public:
    cBufferWriter(uint8_t* buffer, uint32_t capacity) : m_Buffer(buffer), m_Capacity(capacity) {}

    bool Fits(uint64_t bytes) const { return bytes <= m_Capacity - m_Written; }

    void Put(uint32_t delta, uint32_t word, const uint8_t* data = nullptr, uint32_t dataSize = 0,
        const uint8_t* lead = nullptr)
    {
        m_Last = m_Written;
        uint8_t* p = m_Buffer + m_Written;
        PutLE32(p, delta);
        PutLE32(p + 4, 0);
        PutLE32(p + 8, word);
        uint32_t at = MidiStreamEventSize;
        if (lead)
            p[at++] = *lead;
        if (dataSize)
            memcpy(p + at, data, dataSize);
        m_Written += MidiStreamEventSize + Padded((lead ? 1 : 0) + dataSize);
    }

    // The stream calls back when it plays the last event of a buffer.
    void FlagLast()
    {
        if (m_Last >= 0) {
            uint8_t* word = m_Buffer + m_Last + 8;
            PutLE32(word, GetLE32(word) | MidiEventCallback);
        }
    }

    uint32_t Written() const { return m_Written; }
    static uint64_t Padded(uint64_t n) { return (n + 3) & ~uint64_t(3); }

private:
    uint8_t* m_Buffer;
    uint32_t m_Capacity;
    uint32_t m_Written = 0;
    int64_t m_Last = -1;
};

}

cMidiEncodeResult EncodeMidiStreamBuffer(const uint8_t* events, size_t size, uint8_t* buffer, uint32_t capacity)
{
    cMidiEncodeResult result;
    if (capacity)
        memset(buffer, 0, capacity);
    cBufferWriter out(buffer, capacity);
    size_t pos = 0;        // next unread image byte
    size_t committed = 0;  // image bytes up to the last event written
    uint64_t pending = 0;  // delta times of dropped events since then
    bool full = false;
    bool damaged = false;

    // A dropped event: its delta time waits for the next event written.
    auto drop = [&](uint64_t total, size_t next) {
        pending = total;
        pos = next;
        if (pending > MaxPendingDelta) {
            if (!out.Fits(MidiStreamEventSize))
                return false;
            out.Put(static_cast<uint32_t>(pending), MidiEventNop);
            pending = 0;
            committed = pos;
        }
        return true;
    };

    while (pos < size) {
        int n;
        uint32_t delta = ReadVarLen(events + pos, size - pos, &n);
        if (n == 0 || size - pos - n < 1) {
            damaged = true;
            break;
        }
        size_t p = pos + n;
        uint8_t status = events[p++];
        uint64_t total = pending + delta;

        if (status == 0xF0 || status == 0xF7 || status == 0xFF) {
            bool meta = status == 0xFF;
            size_t lengthAt = meta ? p + 1 : p;
            int ln = 0;
            uint32_t length = lengthAt < size ? ReadVarLen(events + lengthAt, size - lengthAt, &ln) : 0;
            if (ln == 0 || length > size - lengthAt - ln) {
                damaged = true;
                break;
            }
            const uint8_t* body = events + lengthAt + ln;
            size_t next = lengthAt + ln + length;

            if (!meta) {
                // The message goes out as the status byte and the bytes after its length.
                uint64_t need = MidiStreamEventSize + cBufferWriter::Padded(uint64_t(length) + 1);
                if (need > capacity) {
                    // It could never fit: left in place it would stall the song
                    // on empty buffers for ever.
                    ++result.skippedSysEx;
                    if (!drop(total, next)) {
                        full = true;
                        break;
                    }
                    continue;
                }
                if (!out.Fits(need)) {
                    full = true;
                    break;
                }
                out.Put(static_cast<uint32_t>(total), MidiEventLong | (length + 1), body, length, &status);
            } else if (events[p] == 0x2F) {
                if (!out.Fits(MidiStreamEventSize)) {
                    full = true;
                    break;
                }
                out.Put(static_cast<uint32_t>(total), MidiEndOfTrackWord | MidiEventCallback);
                pos = committed = next;
                pending = 0;
                result.endWritten = true;
                break;
            } else if (events[p] == 0x51 && length >= 3) {
                if (!out.Fits(MidiStreamEventSize)) {
                    full = true;
                    break;
                }
                uint32_t tempo = (uint32_t(body[0]) << 16) | (uint32_t(body[1]) << 8) | body[2];
                out.Put(static_cast<uint32_t>(total), MidiEventTempo | tempo);
            } else {
                if (!drop(total, next)) {
                    full = true;
                    break;
                }
                continue;
            }
            pos = committed = next;
            pending = 0;
            continue;
        }

        size_t dataBytes = status >= 0xC0 && status <= 0xDF ? 1 : 2;
        if (size - p < dataBytes) {
            damaged = true;
            break;
        }
        if (!out.Fits(MidiStreamEventSize)) {
            full = true;
            break;
        }
        uint32_t word = status | (uint32_t(events[p]) << 8);
        if (dataBytes == 2)
            word |= uint32_t(events[p + 1]) << 16;
        out.Put(static_cast<uint32_t>(total), word);
        pos = committed = p + dataBytes;
        pending = 0;
    }

    if (!result.endWritten)
        out.FlagLast();
    result.written = out.Written();
    // A full buffer leaves the dropped events since the last written one to be
    // read again, so that their delta times reach the next buffer.
    size_t consumed = damaged ? size : full ? committed : pos;
    result.consumed = static_cast<uint32_t>(consumed);
    return result;
}

bool IsMidiEndEvent(const uint8_t* buffer, uint32_t written, uint32_t offset)
{
    if (offset > written || written - offset < MidiStreamEventSize)
        return false;
    uint32_t word = GetLE32(buffer + offset + 8);
    // Only a short message: a tempo of 0x002FFF or a long message of 0x2FFF
    // bytes has the same low bits.
    return (word & 0x00FFFFFF) == MidiEndOfTrackWord && ((word >> 24) & ~(MidiEventCallback >> 24)) == 0;
}
