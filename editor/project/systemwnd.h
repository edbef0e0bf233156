#pragma once
// What the system settings window does without a window: apply stores every
// page in tab order into the settings and then writes their file.
#include "data/systemdata.h"

// A page as apply sees it.
class iSysPageStore {
public:
    virtual ~iSysPageStore() = default;
    // Its controls write their fields; a page never shown has none.
    virtual void StorePage() = 0;
};

using SysSaveReporter = void (*)(const char* path);

// Stores the pages in order, then writes the settings to path; a failed
// write is named to the reporter. True when the file was written.
bool ApplySystemPages(iSysPageStore* const* pages, int count, cSystemData& data, const char* path,
                      SysSaveReporter reportFailure);
