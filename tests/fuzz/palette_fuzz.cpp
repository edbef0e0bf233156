// Fuzz target of the common palette, the project options and the common
// variable names. Input: the int32 data version of the file, one byte
// choosing the reader (0 palette, 1 project options, 2 variable names, by
// the byte modulo 3), then the bytes after the version. A load must fail or
// succeed without a crash, an overread or a bad container index; what loads
// must save, load again at the current version and save to the same bytes.
#include "base/datarecord.h"
#include "base/platform.h"
#include "tests/fuzz/smalldb.h"
#include "tests/support/forwardingplatform.h"
#include "data/datacontext.h"
#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/prjoption.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Old project options hold window placements; reading them must not ask
// about the screen.
class cNoScreenTrap : public cTrapPlatform {
public:
    void GetFullScreenSize(int&, int&) override { abort(); }
};

// Source palettes with entries worth inheriting from.
cPalette MakeSourcePalette(int size, int16_t graphic)
{
    cPalette p;
    p.blocks.Resize(size);
    p.charas.Resize(size);
    p.items.Resize(size);
    for (int i = 1; i < size; ++i) {
        p.blocks[i].graphicNo = static_cast<int16_t>(graphic + i);
        p.blocks[i].name = "b";
        p.charas[i].graphicNo = static_cast<int16_t>(graphic + i);
        p.charas[i].flows.resize(static_cast<size_t>(i % 3));
        p.items[i].graphicNo = static_cast<int16_t>(graphic + i);
        p.items[i].commands.resize(static_cast<size_t>(i % 2));
    }
    return p;
}

template <class T>
std::vector<uint8_t> SaveOne(T& record)
{
    cOutStream out;
    record.Save(out);
    return out.Bytes();
}

std::vector<uint8_t> SaveNames(cGValInfo& names)
{
    cOutStream out;
    SaveRecordVec(out, names);
    return out.Bytes();
}

// Load, save, load the saved bytes at the current version, save again.
template <class T>
bool RoundTrip(cInStream& in, std::vector<uint8_t>& first, std::vector<uint8_t>& second)
{
    T record;
    if (!record.Load(in))
        return false;
    first = SaveOne(record);
    LoadDataVersion = DataVersion;
    cInStream again(first);
    T reread;
    if (!reread.Load(again) || again.Remaining() != 0)
        abort();
    second = SaveOne(reread);
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static cNoScreenTrap platform;
    static cSmallDb db;
    static const cPalette common = MakeSourcePalette(3, 10);
    static const cPalette stage = MakeSourcePalette(5, 20);
    SetPlatform(&platform);
    if (size < 5)
        return 0;

    cDataContext context;
    context.database = &db;
    context.commonPalette = &common;
    context.stagePalette = &stage;
    cDataContextScope scope(context);

    int32_t version;
    memcpy(&version, data, 4);
    const int reader = data[4] % 3;
    cInStream in(data + 5, size - 5);
    LoadDataVersion = version;

    std::vector<uint8_t> first, second;
    if (reader == 0) {
        if (!RoundTrip<cPalette>(in, first, second))
            return 0;
    } else if (reader == 1) {
        if (!RoundTrip<cPrjOption>(in, first, second))
            return 0;
    } else {
        cGValInfo names;
        if (!LoadRecordVec(in, names))
            return 0;
        first = SaveNames(names);
        LoadDataVersion = DataVersion;
        cInStream again(first);
        cGValInfo reread;
        if (!LoadRecordVec(again, reread) || again.Remaining() != 0)
            abort();
        second = SaveNames(reread);
    }
    if (first != second)
        abort();
    return 0;
}
