/*
 * Turns raw version numbers, processor registers and byte counts into the text of the report's
 * system block. It queries nothing itself: a caller fills a SystemInfo, whose operating-system
 * line and processor texts come from the helpers here, and SystemInfoLines words the result. The
 * functions depend on their arguments and the constant name table alone, so they can be run with
 * made-up values.
 */
#include "base/sysinfo.h"

#include "base/strutil.h"

#include <cstring>

namespace {

struct OsName {
    uint32_t platform;
    int32_t major;   // -1: any
    int32_t minor;   // -1: any
    const char* name;
};

// Searched from the top, and the first matching row wins, so a row with -1 must stand below more
// specific rows of its platform.
const OsName OsNames[] = {
    {0, -1, -1, "Windows 3.1"},
    {1, -1, 0, "Windows 95"},
    {1, -1, 10, "Windows 98"},
    {1, -1, 90, "Windows Me"},
    {2, 3, -1, "Windows NT 3.51"},
    {2, 4, -1, "Windows NT 4.0"},
    {2, 5, 0, "Windows 2000"},
    {2, 5, 1, "Windows XP"},
    {2, 5, 2, "Windows XP Professional x64 Edition ?"},
    {2, 6, 0, "Windows Vista"},
    {2, 6, 1, "Windows 7"},
};

// Takes the lowest byte first, the order in which the processor packs its text: 0x756E6547 gives
// "Genu".
void AppendRegister(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string CutAtZero(const std::string& s)
{
    return s.substr(0, strnlen(s.c_str(), s.size()));
}

const double BytesPerMB = 1048576.0;

// Truncated, and kept inside int for a measurement that went wrong.
int ClockMHz(double hz)
{
    double mhz = hz * 0.000001;
    // Written as a negated test so that a NaN also ends here.
    if (!(mhz > 0))
        return 0;
    // The limit is checked before the cast, because converting a double outside int's range is
    // undefined. 2999.9 becomes 2999.
    return mhz >= 2147483647.0 ? 2147483647 : static_cast<int>(mhz);
}

}

const char* OsNameFor(uint32_t platform, uint32_t major, uint32_t minor)
{
    for (const OsName& row : OsNames) {
        if (row.platform != platform)
            continue;
        if (row.major >= 0 && static_cast<uint32_t>(row.major) != major)
            continue;
        if (row.minor >= 0 && static_cast<uint32_t>(row.minor) != minor)
            continue;
        return row.name;
    }
    return "";
}

// The separating spaces stay when there is no service pack: "Windows XP  PID 2 Build 2600".
std::string OsLineFor(uint32_t platform, uint32_t major, uint32_t minor, uint32_t build, const char* servicePack)
{
    return Format("%s %s PID %d Build %d", OsNameFor(platform, major, minor), servicePack ? servicePack : "",
                  static_cast<int>(platform), static_cast<int>(build));
}

// Platform 1 gets major 1 whatever it reports, so version 4.10 becomes (1, 10) and ranks below
// NT's 5.0 in VersionAtLeast.
void OsVersionPairFor(uint32_t platform, uint32_t major, uint32_t minor, int& outMajor, int& outMinor)
{
    switch (platform) {
    case 0:
        outMajor = 1;
        outMinor = 0;
        break;
    case 1:
        outMajor = 1;
        outMinor = static_cast<int>(minor);
        break;
    case 2:
        outMajor = static_cast<int>(major);
        outMinor = static_cast<int>(minor);
        break;
    default:
        outMajor = 5;
        outMinor = 1;
        break;
    }
}

// minor counts only when the majors are equal: 6.0 is at least 5.1.
bool VersionAtLeast(int major, int minor, int wantMajor, int wantMinor)
{
    return major > wantMajor || (major == wantMajor && minor >= wantMinor);
}

std::string CpuVendorFromRegs(uint32_t ebx, uint32_t edx, uint32_t ecx)
{
    std::string out;
    AppendRegister(out, ebx);
    AppendRegister(out, edx);
    AppendRegister(out, ecx);
    return CutAtZero(out);
}

// Twelve registers of four bytes give up to 48 characters; a text that fills them needs no closing
// zero.
std::string CpuBrandFromRegs(const uint32_t regs[12])
{
    std::string out;
    for (int i = 0; i < 12; ++i)
        AppendRegister(out, regs[i]);
    return CutAtZero(out);
}

uint64_t CapFreeDiskSpace(uint64_t bytes)
{
    return bytes > FreeDiskSpaceCap ? FreeDiskSpaceCap : bytes;
}

// Memory and disk figures are divided as doubles, which keeps the fraction: a capped disk figure
// of 2147483647 bytes comes to just under 2048 MB.
std::vector<std::string> SystemInfoLines(const SystemInfo& info)
{
    return {
        Format("OS : %s", info.osLine.c_str()),
        Format("CPU : %s %s %d", info.cpu.vendor.c_str(), info.cpu.brand.c_str(), ClockMHz(info.cpu.clockHz)),
        Format("Mem Total : %.3fMB", static_cast<double>(info.memory.totalPhys) / BytesPerMB),
        Format("Mem Free : %3.fMB", static_cast<double>(info.memory.availPhys) / BytesPerMB),
        Format("Vir Total : %.3fMB", static_cast<double>(info.memory.totalVirtual) / BytesPerMB),
        Format("Vir Free : %3.fMB", static_cast<double>(info.memory.availVirtual) / BytesPerMB),
        Format("HD Free : %3.fMB", static_cast<double>(info.freeDisk) / BytesPerMB),
    };
}
