#pragma once
// Tests of what the program does where the mode of a file or folder refuses
// access. They run where the mode does refuse: tools/unprivileged, through
// which the ctest runs and tools/wine-run start the test programs, holds even
// the superuser to the modes and says so (TORVANE_PERMISSIONS_REFUSED) once
// a file of mode 000 has refused it.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// Whether this run is held to the modes, so that a mode refuses for sure.
inline bool RunIsHeldToModes()
{
    const char* held = std::getenv("TORVANE_PERMISSIONS_REFUSED");
    return held && held[0] == '1' && held[1] == 0;
}

// The running test as Suite.Name: brief output shows a skip by its file and
// line only.
inline std::string RunningTestName()
{
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("(no test)");
}

// Ends a test that needs a refused access and was let through (a run as the
// superuser): a failure where the run is held to the modes, where it can
// only mean that the test tests nothing, else a skip that names the test.
#define LEAVE_UNLESS_REFUSED(refused)                                                                   \
    if (refused) {                                                                                      \
    } else if (RunIsHeldToModes())                                                                      \
        FAIL() << "the mode refused nothing, though this run is held to the modes (under Wine: does a " \
                  "wineserver started unheld serve the prefix?)";                                       \
    else                                                                                                \
        GTEST_SKIP() << RunningTestName()                                                               \
                     << ": the mode refuses nothing here (the superuser not held to the modes, or a "   \
                        "file system that ignores them; tools/unprivileged names which)"

#ifndef _WIN32
// Holds the calling thread to the modes while it lives, so that a native
// test run by hand as the superuser is refused as well: capabilities belong
// to a thread, and the effective ones can be taken back from the permitted.
class cHeldToModes {
public:
    cHeldToModes()
    {
        if (syscall(SYS_capget, &m_Header, m_Saved) != 0)
            return;
        __user_cap_data_struct held[2] = {m_Saved[0], m_Saved[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            held[cap / 32].effective &= ~(1u << (cap % 32));
        m_Held = syscall(SYS_capset, &m_Header, held) == 0;
    }
    ~cHeldToModes()
    {
        if (m_Held)
            syscall(SYS_capset, &m_Header, m_Saved);
    }
    cHeldToModes(const cHeldToModes&) = delete;
    cHeldToModes& operator=(const cHeldToModes&) = delete;

private:
    __user_cap_header_struct m_Header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_Saved[2] = {};
    bool m_Held = false;
};
#endif
