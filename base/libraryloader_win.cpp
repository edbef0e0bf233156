/*
 * Passes the loader interface on to Win32 through one object made on first use.
 */
#include "base/libraryloader.h"

#include <windows.h>

namespace {

class cWin32LibraryLoader : public iLibraryLoader {
public:
    void* Load(const char* name) override { return LoadLibraryA(name); }
    void* Find(void* library, const char* exportName) override
    {
        // A null handle from a failed Load ends here as null, so the result of Load may be passed
        // on unchecked.
        return library ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), exportName)) : nullptr;
    }
    void Free(void* library) override
    {
        if (library)
            FreeLibrary(static_cast<HMODULE>(library));
    }
};

}

iLibraryLoader& SystemLibraryLoader()
{
    static cWin32LibraryLoader loader;
    return loader;
}
