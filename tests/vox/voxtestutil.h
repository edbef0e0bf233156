#pragma once
// Helpers of the Vox.dll tests: the tone fixture as a file, and an audio
// output that counts frames instead of sounding them.
#include "tests/vox/toneogg.h"
#include "vox/pcmout.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <windows.h>

constexpr int ToneFrames = 3000;

// Writes bytes to a file of the current folder, removed again by the destructor.
class cScratchFile {
public:
    cScratchFile(const char* name, const void* data, size_t size) : m_Path(name)
    {
        if (FILE* f = fopen(name, "wb")) {
            fwrite(data, 1, size, f);
            fclose(f);
        }
    }
    ~cScratchFile() { remove(m_Path.c_str()); }
    const char* Path() const { return m_Path.c_str(); }

private:
    std::string m_Path;
};

struct cOutputLog {
    std::atomic<int> opens{0};
    std::atomic<int> closes{0};
    std::atomic<int> frames{0};
    std::atomic<int> drains{0};
    int channels = 0;
    int sampleRate = 0;
    bool noDevice = false;
};

class cCountingOut : public iPcmOut {
public:
    explicit cCountingOut(std::shared_ptr<cOutputLog> log) : m_Log(std::move(log)) {}
    bool Open(int channels, int sampleRate) override
    {
        if (m_Log->noDevice)
            return false;
        ++m_Log->opens;
        m_Log->channels = channels;
        m_Log->sampleRate = sampleRate;
        return true;
    }
    bool Write(const int16_t*, int frames, const std::atomic<bool>& stop) override
    {
        m_Log->frames += frames;
        Sleep(0);
        return !stop;
    }
    void Drain(const std::atomic<bool>&) override { ++m_Log->drains; }
    void Close() override { ++m_Log->closes; }

private:
    std::shared_ptr<cOutputLog> m_Log;
};

// Polls until done() holds, for at most about ten seconds.
template <class F>
bool WaitUntil(F done)
{
    for (int i = 0; i < 2000; ++i) {
        if (done())
            return true;
        Sleep(5);
    }
    return false;
}
