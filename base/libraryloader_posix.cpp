// The native build loads no libraries: the editor's optional ones are missing.
#ifndef _WIN32
#include "base/libraryloader.h"

namespace {

class cNoLibraryLoader : public iLibraryLoader {
public:
    void* Load(const char*) override { return nullptr; }
    void* Find(void*, const char*) override { return nullptr; }
    void Free(void*) override {}
};

}

iLibraryLoader& SystemLibraryLoader()
{
    static cNoLibraryLoader loader;
    return loader;
}
#endif
