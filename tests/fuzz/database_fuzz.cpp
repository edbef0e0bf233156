// Feeds arbitrary bytes to the reader of a database list file. The first
// byte picks the list; the rest is the file itself: the data version, then
// the list. A damaged file must fail its load without reading past the data,
// allocating from an unread count or reaching a container check; a file
// that loads must save and load back to the same bytes.
#include "app/datarecord.h"
#include "app/platform.h"
#include "data/database.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Files and clock as usual; a container check that fires is a finding.
class cTrapPlatform : public iPlatform {
public:
    void EndProgram() override { abort(); }
    void RequestClose() override { abort(); }
    FILE* OpenFile(const char* path, const char* mode) override { return Real().OpenFile(path, mode); }
    bool FileExists(const char* path) override { return Real().FileExists(path); }
    bool DirExists(const char* path) override { return Real().DirExists(path); }
    bool CreateDir(const char* path) override { return Real().CreateDir(path); }
    bool RemoveFile(const char* path) override { return Real().RemoveFile(path); }
    bool CopyFileTo(const char* from, const char* to) override { return Real().CopyFileTo(from, to); }
    bool GetCurrentDir(std::string& out) override { return Real().GetCurrentDir(out); }
    bool ListFiles(const char* folder, const char* ext, std::vector<std::string>& names) override
    {
        return Real().ListFiles(folder, ext, names);
    }
    uint32_t TimeMs() override { return Real().TimeMs(); }
    void SleepMs(uint32_t ms) override { Real().SleepMs(ms); }
    void GetFullScreenSize(int& width, int& height) override { Real().GetFullScreenSize(width, height); }
    void ShowMessage(const std::string& text, const std::string& caption) override {}
    bool AskYesNo(const std::string& text, const std::string& caption) override { return false; }

private:
    static iPlatform& Real() { return DefaultPlatform(); }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static cTrapPlatform trap;
    SetPlatform(&trap);
    if (size < 1)
        return 0;
    const int list = data[0] % cDatabase::ListCount;

    // As the file opener does: the first four bytes are the load version.
    cInStream stream(data + 1, size - 1);
    int32_t version;
    if (!stream.ReadInt32(version))
        return 0;
    LoadDataVersion = version;

    cDatabase db;
    if (!db.LoadList(list, stream))
        return 0;

    cOutStream first;
    db.SaveList(list, first);
    LoadDataVersion = DataVersion;
    cInStream again(first.Bytes());
    cDatabase reread;
    if (!reread.LoadList(list, again) || again.Remaining() != 0)
        abort();
    cOutStream second;
    reread.SaveList(list, second);
    if (first.Bytes() != second.Bytes())
        abort();
    return 0;
}
