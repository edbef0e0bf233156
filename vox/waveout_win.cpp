// The sound device: waveOut with a few blocks in flight, refilled as the
// device hands them back (signalled through an event).
#include "vox/pcmout.h"

#include <cstring>
#include <vector>
#include <windows.h>
#include <mmsystem.h>

namespace {

// At usual rates four blocks queue up to 0.4 seconds of sound.
constexpr int BlockCount = 4;
// A block holds this fraction of a second.
constexpr int BlocksPerSecond = 10;
// How long a wait lasts before the stop flag is looked at again.
constexpr DWORD PollMs = 20;

// The blocks form a ring: Write fills the one at m_Fill, Submit queues it and moves on, and
// WaitFree holds the writer back when the ring comes round to a block still playing.
class cWaveOut : public iPcmOut {
public:
    ~cWaveOut() override { Close(); }

    bool Open(int channels, int sampleRate) override
    {
        Close();
        // Auto-reset, so each successful wait uses up the signal and the next one sleeps again.
        m_Event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        if (!m_Event)
            return false;
        WAVEFORMATEX format = {};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = static_cast<WORD>(channels);
        format.nSamplesPerSec = static_cast<DWORD>(sampleRate);
        format.wBitsPerSample = 16;
        format.nBlockAlign = static_cast<WORD>(channels * 2);
        format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
        if (waveOutOpen(&m_Wave, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(m_Event), 0, CALLBACK_EVENT)
            != MMSYSERR_NOERROR) {
            m_Wave = nullptr;
            Close();
            return false;
        }
        m_Channels = channels;
        // 44100 Hz gives blocks of 4410 frames; 2000 Hz would give 200 and is raised to 256.
        m_BlockFrames = sampleRate / BlocksPerSecond > 256 ? sampleRate / BlocksPerSecond : 256;
        for (int i = 0; i < BlockCount; ++i) {
            m_Data[i].assign(static_cast<size_t>(m_BlockFrames) * channels, 0);
            m_Headers[i] = WAVEHDR();
        }
        m_Fill = 0;
        m_FillFrames = 0;
        return true;
    }

    bool Write(const int16_t* samples, int frames, const std::atomic<bool>& stop) override
    {
        while (frames > 0) {
            // A partly filled block is not queued, so this waits only when a fresh block is still
            // with the device.
            if (!WaitFree(m_Fill, stop))
                return false;
            // Chunks need not match blocks: with 4410-frame blocks and writes of 2048, the third
            // write puts 314 frames in the first block, submits it and starts the next with 1734.
            int n = m_BlockFrames - m_FillFrames < frames ? m_BlockFrames - m_FillFrames : frames;
            memcpy(m_Data[m_Fill].data() + static_cast<size_t>(m_FillFrames) * m_Channels, samples,
                static_cast<size_t>(n) * m_Channels * sizeof(int16_t));
            samples += static_cast<size_t>(n) * m_Channels;
            frames -= n;
            m_FillFrames += n;
            if (m_FillFrames == m_BlockFrames && !Submit())
                return false;
        }
        return true;
    }

    void Drain(const std::atomic<bool>& stop) override
    {
        // The last block is rarely full and would otherwise never be heard.
        if (m_FillFrames > 0)
            Submit();
        // Blocks that were never submitted have no queue flag and pass at once.
        for (int i = 0; i < BlockCount; ++i)
            if (!WaitFree(i, stop))
                return;
    }

    void Close() override
    {
        if (m_Wave) {
            // The reset makes the device hand back every queued block; without it the headers
            // could not be unprepared nor the device closed.
            waveOutReset(m_Wave);
            for (WAVEHDR& h : m_Headers)
                if (h.dwFlags & WHDR_PREPARED)
                    waveOutUnprepareHeader(m_Wave, &h, sizeof h);
            waveOutClose(m_Wave);
            m_Wave = nullptr;
        }
        // Closed after the device, which signals this event while it is open.
        if (m_Event)
            CloseHandle(m_Event);
        m_Event = nullptr;
    }

private:
    bool InQueue(int i) const
    {
        // The driver changes the flags outside this thread, so the volatile read makes each poll
        // look at memory again.
        return (static_cast<volatile const DWORD&>(m_Headers[i].dwFlags) & WHDR_INQUEUE) != 0;
    }

    bool WaitFree(int i, const std::atomic<bool>& stop)
    {
        while (InQueue(i)) {
            if (stop)
                return false;
            // One event serves all the blocks, so a wake may concern another one; the loop checks
            // the flag again, and the timeout bounds how long a stop goes unnoticed.
            WaitForSingleObject(m_Event, PollMs);
        }
        // A raised stop wins even when the block is free, so no more sound is queued after it.
        return !stop;
    }

    bool Submit()
    {
        // A header may not change while prepared: the last block of a song is short.
        WAVEHDR& h = m_Headers[m_Fill];
        if (h.dwFlags & WHDR_PREPARED)
            waveOutUnprepareHeader(m_Wave, &h, sizeof h);
        h = WAVEHDR();
        h.lpData = reinterpret_cast<LPSTR>(m_Data[m_Fill].data());
        // The length is in bytes and covers only the filled part: 1000 stereo frames are 4000
        // bytes.
        h.dwBufferLength = static_cast<DWORD>(static_cast<size_t>(m_FillFrames) * m_Channels * sizeof(int16_t));
        bool ok = waveOutPrepareHeader(m_Wave, &h, sizeof h) == MMSYSERR_NOERROR
            && waveOutWrite(m_Wave, &h, sizeof h) == MMSYSERR_NOERROR;
        // After block 3 comes block 0, the one queued longest ago and so the first to come free.
        m_Fill = (m_Fill + 1) % BlockCount;
        m_FillFrames = 0;
        return ok;
    }

    HWAVEOUT m_Wave = nullptr;
    HANDLE m_Event = nullptr;
    WAVEHDR m_Headers[BlockCount] = {};
    std::vector<int16_t> m_Data[BlockCount];
    int m_Channels = 0;
    int m_BlockFrames = 0;
    int m_Fill = 0;
    int m_FillFrames = 0;
};

}

std::unique_ptr<iPcmOut> NewWaveOut()
{
    return std::make_unique<cWaveOut>();
}
