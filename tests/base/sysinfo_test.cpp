/*
 * Checks how raw system values, such as version numbers, processor registers and byte counts,
 * become the text lines of a system report. The values are fixed by hand, so the results do not
 * depend on the machine that runs the tests. The later tests fill a SystemInfo and compare the
 * finished lines, where blanks and rounding count as well.
 */
#include "base/sysinfo.h"

#include <gtest/gtest.h>

TEST(SystemInfo, OsNameTable)
{
    struct Case {
        uint32_t platform, major, minor;
        const char* name;
    } cases[] = {
        {0, 3, 11, "Windows 3.1"},
        {1, 4, 0, "Windows 95"},
        {1, 4, 10, "Windows 98"},
        {1, 4, 90, "Windows Me"},
        {1, 4, 50, ""},
        {2, 3, 51, "Windows NT 3.51"},
        {2, 4, 0, "Windows NT 4.0"},
        {2, 5, 0, "Windows 2000"},
        {2, 5, 1, "Windows XP"},
        {2, 5, 2, "Windows XP Professional x64 Edition ?"},
        {2, 6, 0, "Windows Vista"},
        {2, 6, 1, "Windows 7"},
        {2, 6, 2, ""},
        {2, 10, 0, ""},
        {3, 6, 1, ""},
    };
    // A version that is not listed gives an empty string, not null; EXPECT_STREQ tells the two
    // apart.
    for (const Case& c : cases)
        EXPECT_STREQ(OsNameFor(c.platform, c.major, c.minor), c.name) << c.platform << " " << c.major << "." << c.minor;
}

TEST(SystemInfo, UnknownVersionKeepsServicePackPlatformAndBuild)
{
    // The separators stay when the name and the service pack are empty, hence the two leading
    // blanks.
    EXPECT_EQ(OsLineFor(2, 6, 2, 9200, ""), "  PID 2 Build 9200");
    EXPECT_EQ(OsLineFor(2, 5, 1, 2600, "Service Pack 3"), "Windows XP Service Pack 3 PID 2 Build 2600");
}

TEST(SystemInfo, VersionPairs)
{
    struct Case {
        uint32_t platform, major, minor;
        int wantMajor, wantMinor;
    } cases[] = {
        {0, 3, 11, 1, 0}, {1, 4, 10, 1, 10}, {2, 6, 1, 6, 1}, {2, 10, 0, 10, 0}, {7, 9, 9, 5, 1},
    };
    for (const Case& c : cases) {
        // Starting at -1 exposes an output that was never written. Platform 7 is unknown and
        // yields 5.1 whatever its version numbers are.
        int major = -1, minor = -1;
        OsVersionPairFor(c.platform, c.major, c.minor, major, minor);
        EXPECT_EQ(major, c.wantMajor);
        EXPECT_EQ(minor, c.wantMinor);
    }
    EXPECT_TRUE(VersionAtLeast(6, 1, 5, 1));
    EXPECT_TRUE(VersionAtLeast(5, 1, 5, 1));
    EXPECT_FALSE(VersionAtLeast(5, 0, 5, 1));
    // The major number decides first: 10.0 passes against 6.2 although its minor number is lower.
    EXPECT_TRUE(VersionAtLeast(10, 0, 6, 2));
}

TEST(SystemInfo, ProcessorTextsFromRegisters)
{
    // "GenuineIntel" comes back in EBX, EDX, ECX.
    EXPECT_EQ(CpuVendorFromRegs(0x756e6547, 0x49656e69, 0x6c65746e), "GenuineIntel");
    // Brand texts are padded with zeros to 48 bytes.
    uint32_t regs[12] = {0x20444d41, 0x657a7952, 0x00000000};   // "AMD Ryze"
    // Each register holds four characters, lowest byte first, so 0x20444d41 reads "AMD " with its
    // blank.
    EXPECT_EQ(CpuBrandFromRegs(regs), "AMD Ryze");
    uint32_t none[12] = {};
    EXPECT_EQ(CpuBrandFromRegs(none), "");
}

TEST(SystemInfo, FreeDiskSpaceIsCappedAt2048MB)
{
    EXPECT_EQ(CapFreeDiskSpace(0), 0u);
    EXPECT_EQ(CapFreeDiskSpace(1000), 1000u);
    // The cap itself, one byte below 2048 MB, passes unchanged.
    EXPECT_EQ(CapFreeDiskSpace(0x7FFFFFFF), 0x7FFFFFFFu);
    EXPECT_EQ(CapFreeDiskSpace(500ull << 30), 0x7FFFFFFFu);
}

TEST(SystemInfo, BlockLines)
{
    SystemInfo info;
    info.osLine = "Windows 7 Service Pack 1 PID 2 Build 7601";
    info.cpu.vendor = "GenuineIntel";
    // Shown in whole MHz and cut, not rounded: 2999, not 3000.
    info.cpu.clockHz = 2999999999.0;
    info.memory.totalPhys = 32ull << 30;     // beyond 32 bits
    info.memory.availPhys = 512ull << 20;
    info.memory.totalVirtual = 128ull << 40;
    info.memory.availVirtual = 3ull << 20;
    // Capped to 0x7FFFFFFF bytes, which still shows as 2048MB, so this figure is not cut down to
    // 2047.
    info.freeDisk = CapFreeDiskSpace(900ull << 30);
    std::vector<std::string> lines = SystemInfoLines(info);
    std::vector<std::string> want = {
        "OS : Windows 7 Service Pack 1 PID 2 Build 7601",
        // No brand leaves: two blanks between the vendor and the clock.
        "CPU : GenuineIntel  2999",
        "Mem Total : 32768.000MB",
        "Mem Free : 512MB",
        "Vir Total : 134217728.000MB",
        "Vir Free :   3MB",
        "HD Free : 2048MB",
    };
    EXPECT_EQ(lines, want);
}

TEST(SystemInfo, ClockOutsideIntStaysInRange)
{
    SystemInfo info;
    info.cpu.clockHz = 1e30;
    // The clock is held at INT_MAX, since converting a double beyond the int range is undefined.
    // The empty vendor leaves three blanks after the colon.
    EXPECT_EQ(SystemInfoLines(info)[1], "CPU :   2147483647");
    info.cpu.clockHz = -5;
    EXPECT_EQ(SystemInfoLines(info)[1], "CPU :   0");
}
