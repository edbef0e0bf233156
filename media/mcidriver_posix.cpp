// The native build has no MCI devices: every open fails.
#ifndef _WIN32
#include "media/mcidriver.h"

namespace {

// The code the system gives for a device it does not know.
constexpr uint32_t NoDevice = 263;

class cNoMciDriver : public iMciDriver {
public:
    uint32_t Open(void*, const char*, const char*, uint32_t* deviceId) override
    {
        *deviceId = 0;
        return NoDevice;
    }
    uint32_t Close(uint32_t) override { return NoDevice; }
    uint32_t Play(uint32_t, uint32_t, void*) override { return NoDevice; }
    uint32_t Stop(uint32_t) override { return NoDevice; }
    uint32_t SeekToStart(uint32_t) override { return NoDevice; }
};

}

iMciDriver& SystemMciDriver()
{
    static cNoMciDriver driver;
    return driver;
}
#endif
