#pragma once
// Where the player's decoded frames go: the sound device (waveOut), or a
// stand-in in tests.
#include <atomic>
#include <cstdint>
#include <memory>

class iPcmOut {
public:
    virtual ~iPcmOut() = default;
    // 16-bit frames of channels samples at sampleRate; false without a device.
    virtual bool Open(int channels, int sampleRate) = 0;
    // Queues frames, waiting while the device is busy; false when stop was
    // raised meanwhile or the device failed.
    virtual bool Write(const int16_t* samples, int frames, const std::atomic<bool>& stop) = 0;
    // Waits until everything queued has been heard, or stop is raised.
    virtual void Drain(const std::atomic<bool>& stop) = 0;
    // Cuts off whatever still sounds and lets the device go.
    virtual void Close() = 0;
};

std::unique_ptr<iPcmOut> NewWaveOut();
