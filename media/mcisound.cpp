/*
 * Plays one preview sound at a time from a table of device slots. A slot with device id 0 is
 * empty, and playing it does nothing. PlayFile picks the device type from the extension, lets
 * ChangeSound replace the slot's device and then calls Play, which records the slot in m_Current
 * for Stop to use. Init must come first, as opening, playing and closing are skipped while
 * m_Enabled is 0.
 */
#include "media/mcisound.h"

#include "base/log.h"
#include "media/mcidriver.h"
#include "base/pathutil.h"

#include <cstring>
#include <new>

namespace {

const char* const WaveDevice = "waveaudio";
const char* const MidiDevice = "sequencer";

}

cMciSound::cMciSound() : m_Driver(&SystemMciDriver()) {}

cMciSound::~cMciSound()
{
    Shutdown();
}

void cMciSound::Init()
{
    m_Enabled = 1;
    m_Current = -1;
}

bool cMciSound::Open(const char* type, const char* const* paths)
{
    if (!m_Enabled)
        return true;
    CloseAll();
    int count = 0;
    while (paths && paths[count])
        ++count;
    try {
        m_Devices.Reset(count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        cDevice& device = m_Devices[i];
        device.type = type;
        device.element = paths[i];
        // A path that cannot be opened leaves an empty slot, so later paths keep their slot
        // numbers and Open still returns true.
        if (m_Driver->Open(nullptr, type, paths[i], &device.deviceId) != 0)
            device = cDevice();
    }
    m_Current = -1;
    m_Count = count;
    return true;
}

bool cMciSound::ChangeSound(int slot, const char* type, const char* path)
{
    if (!m_Enabled)
        return true;
    // Stop finds the playing device through m_Current, so it must run while that slot still holds
    // its id.
    Stop();
    if (!m_Devices.IsIndex(slot)) {
        DebugLogF("ChangeSound失敗！ %s", path);
        return false;
    }
    if (strcmp(type, MidiDevice) != 0) {
        cDevice& device = m_Devices[slot];
        if (device.deviceId && m_Driver->Close(device.deviceId) != 0)
            DebugLogF("MCI_CLOSE失敗！ %d", slot);
        device = cDevice();
    } else {
        // Every slot's device is closed before the sequencer opens; their
        // records are cleared too, so that no stale id is closed or played later.
        for (cDevice& device : m_Devices) {
            if (device.deviceId)
                m_Driver->Close(device.deviceId);
            device = cDevice();
        }
    }
    cDevice& device = m_Devices[slot];
    device.type = type;
    device.element = path;
    if (m_Driver->Open(nullptr, type, path, &device.deviceId) != 0) {
        device = cDevice();
        DebugLogF("ChangeSound失敗！ %s", path);
        return false;
    }
    return true;
}

void cMciSound::Play(void* window, int slot, int notify, uint32_t start)
{
    if (!m_Enabled)
        return;
    // This comes before the slot check, so asking for an empty or invalid slot still silences the
    // current sound.
    if (m_Current >= 0)
        Stop();
    if (!m_Devices.IsIndex(slot) || !m_Devices[slot].deviceId)
        return;
    cDevice& device = m_Devices[slot];
    device.window = notify ? window : nullptr;
    m_Driver->Play(device.deviceId, start, notify ? window : nullptr);
    m_Current = slot;
}

void cMciSound::Stop()
{
    if (!m_Enabled || m_Current < 0)
        return;
    if (m_Devices.IsIndex(m_Current) && m_Devices[m_Current].deviceId) {
        uint32_t id = m_Devices[m_Current].deviceId;
        uint32_t result = m_Driver->Stop(id);
        DebugLogF(result == 0 ? "Stop成功！ mr = %8x stop =%d" : "Stop失敗！ mr = %8x stop =%d", result, m_Current);
        m_Driver->SeekToStart(id);
    }
    m_Current = -1;
}

int cMciSound::PlayFile(void* window, cMciSound* holder, int slot, std::string& path, uint32_t start)
{
    if (!holder)
        return 0;
    if (!holder->m_Enabled)
        return 1;
    std::string ext;
    if (!StrGetFileExt(ext, path))
        return 0;
    const char* type;
    int notify;
    if (ext == "mid" || ext == "MID") {
        // The caller's path is changed before the device is tried, so it stays rewritten even when
        // ChangeSound fails.
        StrChangeFileExt(path, path, "mid");
        type = MidiDevice;
        notify = 1;
    } else if (ext == "wav" || ext == "WAV") {
        type = WaveDevice;
        notify = 0;
    } else {
        return 0;
    }
    if (!holder->ChangeSound(slot, type, path.c_str()))
        return 0;
    holder->Play(window, slot, notify, start);
    return 1;
}

void cMciSound::CloseAll()
{
    if (!m_Enabled)
        return;
    // Clearing the table just drops the ids, so the devices are closed first.
    for (const cDevice& device : m_Devices)
        if (device.deviceId)
            m_Driver->Close(device.deviceId);
    m_Devices.clear();
    m_Count = 0;
    m_Current = -1;
}

void cMciSound::Shutdown()
{
    // CloseAll returns at once when m_Enabled is 0, so the flag is cleared after it. A second
    // Shutdown, such as the destructor's, therefore sends no more commands.
    CloseAll();
    m_Enabled = 0;
}
