#pragma once
// Encoding of the single-track image into the buffers of the system's MIDI
// stream: each event is three little-endian 32-bit words (delta time, stream
// id 0, event word), a long event followed by its bytes padded to 4.
#include <cstddef>
#include <cstdint>

constexpr uint32_t MidiStreamBufferSize = 24000;
constexpr uint32_t MidiStreamEventSize = 12;

// Event word flags and types.
constexpr uint32_t MidiEventCallback = 0x40000000;
constexpr uint32_t MidiEventLong = 0x80000000;
constexpr uint32_t MidiEventTempo = 0x01000000;
constexpr uint32_t MidiEventNop = 0x02000000;
// FF 2F 00 sent as a short message: what the player looks for at a callback.
constexpr uint32_t MidiEndOfTrackWord = 0x00002FFF;

struct cMidiEncodeResult {
    uint32_t consumed = 0;      // image bytes used up
    uint32_t written = 0;       // buffer bytes filled
    uint32_t skippedSysEx = 0;  // system exclusive messages too large for any buffer
    bool endWritten = false;    // the end-of-track event is in this buffer
};

// Encodes the image events at `events` (size bytes up to the end of the image)
// into buffer (capacity bytes, cleared first) until the buffer is full or the
// end-of-track event is written. The last event written carries the callback
// flag. Meta events other than tempo and end of track are dropped, and the
// delta times of dropped events go to the next event written, so the timing
// of the song is kept. Damaged event data ends the image.
cMidiEncodeResult EncodeMidiStreamBuffer(const uint8_t* events, size_t size, uint8_t* buffer, uint32_t capacity);

// Whether the stream event at offset of a buffer (written bytes) is the
// end-of-track event.
bool IsMidiEndEvent(const uint8_t* buffer, uint32_t written, uint32_t offset);
