#pragma once
// Plays sound effects for preview through the media control interface: wave
// files on a "waveaudio" device, MIDI files on the "sequencer". Failures go to
// the debug log only; the callers show their own message.
#include "base/containers.h"

#include <cstdint>
#include <string>

class iMciDriver;

class cMciSound {
public:
    // One device slot: notification window, device id (0 when not open),
    // device type and file.
    struct cDevice {
        void* window = nullptr;
        uint32_t deviceId = 0;
        std::string type;
        std::string element;
    };

    cMciSound();
    ~cMciSound();
    cMciSound(const cMciSound&) = delete;
    cMciSound& operator=(const cMciSound&) = delete;

    void Init();
    // Closes every device and opens one slot per path of the null-ended list.
    bool Open(const char* type, const char* const* paths);
    // Replaces the device of a slot; false when the new one cannot be opened.
    bool ChangeSound(int slot, const char* type, const char* path);
    void Play(void* window, int slot, int notify, uint32_t start);
    void Stop();
    // Plays a .wav or .mid file (the extension of a .MID path is rewritten to
    // .mid in place) on a slot of holder; 1 on success or while holder is
    // switched off, 0 for another extension or a device that cannot be opened.
    static int PlayFile(void* window, cMciSound* holder, int slot, std::string& path, uint32_t start);
    void CloseAll();
    void Shutdown();

    bool IsEnabled() const { return m_Enabled != 0; }
    int Current() const { return m_Current; }
    int Count() const { return m_Count; }
    const cDevice* Device(int slot) const { return m_Devices.IsIndex(slot) ? &m_Devices[slot] : nullptr; }

    // Where commands go (the system's devices by default).
    void SetDriver(iMciDriver& driver) { m_Driver = &driver; }

private:
    int32_t m_Enabled = 0;
    cVector<cDevice> m_Devices;
    int32_t m_Current = -1;
    int32_t m_Count = 0;
    iMciDriver* m_Driver;
};
