/*
 * Asks Windows and the processor about the machine and appends the answers to the report log.
 * WriteSystemInfo drives the path: GetSystemInfo collects the operating-system line, processor,
 * memory and disk figures, SystemInfoLines words them, and the lines go to the end of the log. A
 * query that fails leaves empty text or zero in its field, so the block is still written. The
 * calling thread is held for about a second while the clock is measured.
 */
#include "base/sysinfo_win.h"

#include "base/log.h"
#include "base/platform.h"

#include <windows.h>
// GCC's own processor intrinsics; mingw's <intrin.h> declares same-named
// functions with other signatures, so it is never mixed in here.
#include <cpuid.h>
#include <x86intrin.h>

int WriteSystemInfo()
{
    const std::string& path = ReportLogPath();
    if (path.empty())
        return 0;
    // Gathered before the log is opened: the clock measurement takes a second.
    std::vector<std::string> lines = SystemInfoLines(GetSystemInfo());
    FILE* f = Platform().OpenFile(path.c_str(), "rt+");
    if (!f)
        return 0;
    // The "r+" mode starts at the front of the file, where writing would replace earlier entries.
    fseek(f, 0, SEEK_END);
    for (const std::string& line : lines) {
        fputs(line.c_str(), f);
        fputs("\n", f);
    }
    fclose(f);
    return 1;
}

SystemInfo GetSystemInfo()
{
    SystemInfo info;
    GetOSName(&info.osLine, nullptr, nullptr);
    GetCpuInfo(info.cpu);
    GetMemoryStatus(info.memory);
    info.freeDisk = GetFreeDiskSpace(nullptr);
    return info;
}

void GetOSName(std::string* text, int* major, int* minor)
{
    OSVERSIONINFOA vi = {};
    // Windows reads the size to tell which form of the structure it was given, so it must be set
    // before the call.
    vi.dwOSVersionInfoSize = sizeof vi;
    // This pair stands when the query fails, and equals what OsVersionPairFor gives for an unknown
    // platform.
    int pairMajor = 5, pairMinor = 1;
    if (GetVersionExA(&vi)) {
        if (text)
            *text = OsLineFor(vi.dwPlatformId, vi.dwMajorVersion, vi.dwMinorVersion, vi.dwBuildNumber, vi.szCSDVersion);
        OsVersionPairFor(vi.dwPlatformId, vi.dwMajorVersion, vi.dwMinorVersion, pairMajor, pairMinor);
    } else if (text) {
        text->clear();
    }
    if (major)
        *major = pairMajor;
    if (minor)
        *minor = pairMinor;
}

// If the version cannot be read, the system counts as 5.1: a test for 5.1 passes, one for 6.0 does
// not.
bool IsWindowsVersionAtLeast(int major, int minor)
{
    int haveMajor, haveMinor;
    GetOSName(nullptr, &haveMajor, &haveMinor);
    return VersionAtLeast(haveMajor, haveMinor, major, minor);
}

void GetCpuInfo(CpuInfo& info)
{
    // Cleared first, so an early return leaves empty texts and a clock of 0 rather than old
    // values.
    info = CpuInfo();
    unsigned int a, b, c, d;
    // 0 when the identification instruction is missing or reports no leaves.
    unsigned int maxBasic = __get_cpuid_max(0, nullptr);
    if (maxBasic == 0)
        return;
    __cpuid(0, a, b, c, d);
    info.vendor = CpuVendorFromRegs(b, d, c);
    // The brand text spans three extended leaves, so the highest one must exist before any is
    // read.
    if (__get_cpuid_max(0x80000000, nullptr) >= 0x80000004) {
        uint32_t regs[12];
        for (unsigned int leaf = 0; leaf < 3; ++leaf) {
            __cpuid(0x80000002 + leaf, a, b, c, d);
            regs[leaf * 4 + 0] = a;
            regs[leaf * 4 + 1] = b;
            regs[leaf * 4 + 2] = c;
            regs[leaf * 4 + 3] = d;
        }
        info.brand = CpuBrandFromRegs(regs);
    }
    info.clockHz = MeasureCpuClock();
}

double MeasureCpuClock()
{
    LARGE_INTEGER t1, t2, t3, freq;
    QueryPerformanceCounter(&t1);
    // The second read directly after the first shows what one counter read costs.
    QueryPerformanceCounter(&t2);
    unsigned long long c1 = __rdtsc();
    DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps to 0. The wait need not be
    // exactly a second, since the performance counter measures its real length.
    while (GetTickCount() - start < 1000) {
    }
    QueryPerformanceCounter(&t3);
    unsigned long long c2 = __rdtsc();
    QueryPerformanceFrequency(&freq);
    // Subtracting one counter read's cost from the measured span.
    long long elapsed = (t3.QuadPart - t2.QuadPart) - (t2.QuadPart - t1.QuadPart);
    if (elapsed <= 0 || freq.QuadPart <= 0)
        return 0;
    // Cycles divided by seconds: 3,000,000,000 cycles over 10,000,000 counts at 10,000,000 counts
    // per second give 3 GHz.
    return static_cast<double>(c2 - c1) / (static_cast<double>(elapsed) / static_cast<double>(freq.QuadPart));
}

bool GetMemoryStatus(MemoryStatus& status)
{
    MEMORYSTATUSEX ms = {};
    // GlobalMemoryStatusEx fails unless the length is set beforehand.
    ms.dwLength = sizeof ms;
    if (!GlobalMemoryStatusEx(&ms)) {
        status = MemoryStatus();
        return false;
    }
    status.totalPhys = ms.ullTotalPhys;
    status.availPhys = ms.ullAvailPhys;
    status.totalVirtual = ms.ullTotalVirtual;
    status.availVirtual = ms.ullAvailVirtual;
    return true;
}

// A result of 0 can also mean that the query failed.
uint64_t GetFreePhysMemory()
{
    MemoryStatus status;
    return GetMemoryStatus(status) ? status.availPhys : 0;
}

uint64_t GetFreeDiskSpace(const char* dir)
{
    ULARGE_INTEGER availToCaller, total, free;
    if (!GetDiskFreeSpaceExA(dir, &availToCaller, &total, &free))
        return 0;
    // The caller's share can be smaller than the free space of the disk where quotas apply.
    return CapFreeDiskSpace(availToCaller.QuadPart);
}
