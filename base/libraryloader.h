#pragma once
// Loading of libraries at run time (LoadLibrary and GetProcAddress on
// Windows). The native build finds no library.
class iLibraryLoader {
public:
    virtual ~iLibraryLoader() = default;
    // The library's handle, or null.
    virtual void* Load(const char* name) = 0;
    // The address of an export, or null.
    virtual void* Find(void* library, const char* exportName) = 0;
    virtual void Free(void* library) = 0;
};

iLibraryLoader& SystemLibraryLoader();
