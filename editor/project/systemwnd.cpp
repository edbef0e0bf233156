/*
 * Apply in two steps: each page present stores first, so the file written afterwards holds all
 * their values.
 */
#include "editor/project/systemwnd.h"

bool ApplySystemPages(iSysPageStore* const* pages, int count, cSystemData& data, const char* path,
                      SysSaveReporter reportFailure)
{
    for (int i = 0; i < count; ++i)
        if (pages[i])
            pages[i]->StorePage();
    if (data.SaveFile(path))
        return true;
    if (reportFailure)
        reportFailure(path);
    return false;
}
