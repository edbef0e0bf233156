#pragma once
// The system's MIDI stream output, as the stream player uses it: one stream on
// the default device with two buffers. Results are the system's error codes
// (0 for success). The Windows build drives the midiStream functions; the
// native build has no MIDI device.
#include <cstdint>
#include <memory>
#include <string>

// Receives the stream's position callbacks (an event that carries the callback
// flag was played). Called on a thread of the system's, never while a stream
// function of the same stream is waited for by the receiver.
class iMidiOutSink {
public:
    virtual ~iMidiOutSink() = default;
    virtual void PostPosition(int buffer, uint32_t offset) = 0;
};

class iMidiOut {
public:
    virtual ~iMidiOut() = default;

    virtual uint32_t Open(iMidiOutSink* sink) = 0;
    virtual uint32_t SetTimeDivision(uint32_t division) = 0;
    // Prepares buffer `index` over data (size bytes, recorded of them filled).
    virtual uint32_t Prepare(int index, uint8_t* data, uint32_t size, uint32_t recorded) = 0;
    virtual uint32_t Out(int index) = 0;
    // Whether the buffer is still queued in the stream.
    virtual bool IsQueued(int index) = 0;
    virtual uint32_t Restart() = 0;
    virtual uint32_t Stop() = 0;
    virtual uint32_t Pause() = 0;
    virtual uint32_t Reset() = 0;
    virtual uint32_t Unprepare(int index) = 0;
    virtual uint32_t Close() = 0;
    virtual std::string ErrorText(uint32_t code) = 0;
};

// The output of this build's system.
std::unique_ptr<iMidiOut> NewSystemMidiOut();
