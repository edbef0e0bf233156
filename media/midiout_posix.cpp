// The native build has no MIDI device: every stream fails to open.
#ifndef _WIN32
#include "media/midiout.h"

namespace {

// The code the system gives for a missing driver.
constexpr uint32_t NoDriver = 6;

class cNoMidiOut : public iMidiOut {
public:
    uint32_t Open(iMidiOutSink*) override { return NoDriver; }
    uint32_t SetTimeDivision(uint32_t) override { return NoDriver; }
    uint32_t Prepare(int, uint8_t*, uint32_t, uint32_t) override { return NoDriver; }
    uint32_t Out(int) override { return NoDriver; }
    bool IsQueued(int) override { return false; }
    uint32_t Restart() override { return NoDriver; }
    uint32_t Stop() override { return NoDriver; }
    uint32_t Pause() override { return NoDriver; }
    uint32_t Reset() override { return NoDriver; }
    uint32_t Unprepare(int) override { return NoDriver; }
    uint32_t Close() override { return NoDriver; }
    std::string ErrorText(uint32_t) override { return "MIDI出力デバイスがありません"; }
};

}

std::unique_ptr<iMidiOut> NewSystemMidiOut()
{
    return std::make_unique<cNoMidiOut>();
}
#endif
