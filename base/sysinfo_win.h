#pragma once
// Queries behind the system-information block of the report log.
#include "base/sysinfo.h"

#include <cstdint>

// Appends the information block to the report log; 0 when it cannot be opened.
int WriteSystemInfo();
// Gathers what the block shows.
SystemInfo GetSystemInfo();

// The operating-system line; the version pair for IsWindowsVersionAtLeast
// goes to major and minor (both may be null, as may text).
void GetOSName(std::string* text, int* major, int* minor);
bool IsWindowsVersionAtLeast(int major, int minor);

void GetCpuInfo(CpuInfo& info);
// Processor clock in Hz, measured against the performance counter over one
// second of busy waiting.
double MeasureCpuClock();

bool GetMemoryStatus(MemoryStatus& status);
uint64_t GetFreePhysMemory();
// Bytes available to the caller on the drive of dir (null: the current
// drive), capped at FreeDiskSpaceCap; 0 when the query fails.
uint64_t GetFreeDiskSpace(const char* dir);
