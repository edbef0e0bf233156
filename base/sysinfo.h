#pragma once
// The system-information block of the report log: what the Win32 layer
// gathers about the machine, and how it is worded. The wording and the
// version and processor tables are portable; the queries are sysinfo_win.
#include <cstdint>
#include <string>
#include <vector>

struct CpuInfo {
    std::string vendor;   // 12 characters of the identification leaf 0, or empty
    std::string brand;    // up to 48 characters of the brand leaves, or empty
    double clockHz = 0;
};

// Memory figures in bytes, 64-bit: machines have far more than 4 GB.
struct MemoryStatus {
    uint64_t totalPhys = 0;
    uint64_t availPhys = 0;
    uint64_t totalVirtual = 0;
    uint64_t availVirtual = 0;
};

struct SystemInfo {
    std::string osLine;
    CpuInfo cpu;
    MemoryStatus memory;
    uint64_t freeDisk = 0;   // already capped (CapFreeDiskSpace)
};

// Operating-system name by platform id (0 Win32s, 1 Windows 9x, 2 NT), major
// and minor version; empty for a combination the table does not know.
const char* OsNameFor(uint32_t platform, uint32_t major, uint32_t minor);
// "%s %s PID %d Build %d": name, service-pack text, platform id, build number.
std::string OsLineFor(uint32_t platform, uint32_t major, uint32_t minor, uint32_t build, const char* servicePack);
// The version pair that version checks compare against: (1, minor) on the
// 16-bit-era platforms (minor 0 on Win32s), (major, minor) on NT, (5, 1) otherwise.
void OsVersionPairFor(uint32_t platform, uint32_t major, uint32_t minor, int& outMajor, int& outMinor);
// True when (major, minor) is at least (wantMajor, wantMinor).
bool VersionAtLeast(int major, int minor, int wantMajor, int wantMinor);

// Processor texts from the identification registers: the vendor from leaf 0
// in register order EBX, EDX, ECX; the brand from leaves 0x80000002 to
// 0x80000004, each in order EAX, EBX, ECX, EDX (12 values), cut at the first zero.
std::string CpuVendorFromRegs(uint32_t ebx, uint32_t edx, uint32_t ecx);
std::string CpuBrandFromRegs(const uint32_t regs[12]);

// Free disk space is reported as at most 2147483647 bytes (2048 MB), the
// figure the report log has always shown.
constexpr uint64_t FreeDiskSpaceCap = 0x7FFFFFFF;
uint64_t CapFreeDiskSpace(uint64_t bytes);

// The seven lines of the block, without line ends, in report order.
std::vector<std::string> SystemInfoLines(const SystemInfo& info);
