#pragma once
// The system's media control interface, as the sound-effect player uses it.
// Results are the system's error codes (0 for success). Windows sends MCI
// commands; the native build has no devices.
#include <cstdint>

class iMciDriver {
public:
    virtual ~iMciDriver() = default;
    // Opens a device of a type ("waveaudio", "sequencer") on a file; window
    // receives notifications (may be null).
    virtual uint32_t Open(void* window, const char* type, const char* element, uint32_t* deviceId) = 0;
    virtual uint32_t Close(uint32_t deviceId) = 0;
    // Plays from a position; with a window, completion is notified to it.
    virtual uint32_t Play(uint32_t deviceId, uint32_t from, void* notifyWindow) = 0;
    virtual uint32_t Stop(uint32_t deviceId) = 0;
    virtual uint32_t SeekToStart(uint32_t deviceId) = 0;
};

iMciDriver& SystemMciDriver();
