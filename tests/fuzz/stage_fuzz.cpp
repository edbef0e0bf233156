// Fuzz target of the stage file. Input: the int32 data version of the file,
// then the bytes after it. A load must fail or succeed without a crash, an
// overread, a hang or a bad container index; a stage that loads must save,
// load again at the current version and save to the same bytes.
#include "base/datarecord.h"
#include "data/datacontext.h"
#include "data/palette.h"
#include "data/stage.h"
#include "tests/fuzz/smalldb.h"
#include "tests/support/forwardingplatform.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A common palette with entries worth inheriting from.
cPalette MakeCommonPalette()
{
    cPalette p;
    p.blocks.Resize(4);
    p.charas.Resize(4);
    p.items.Resize(4);
    for (int i = 1; i < 4; ++i) {
        p.blocks[i].graphicNo = static_cast<int16_t>(10 + i);
        p.charas[i].graphicNo = static_cast<int16_t>(i - 1);  // entry 1 empties what follows it
        p.charas[i].flows.resize(static_cast<size_t>(i % 3));
        p.items[i].graphicNo = static_cast<int16_t>(i - 1);
    }
    return p;
}

std::vector<uint8_t> SaveStage(cStage& stage)
{
    cOutStream out;
    stage.Save(out);
    return out.Bytes();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static cTrapPlatform platform;
    static cSmallDb db;
    static const cPalette common = MakeCommonPalette();
    SetPlatform(&platform);
    // A default stage takes longer to build than a small input takes to
    // read: it is built once and copied for each load.
    static const cStage fresh;
    if (size < 4)
        return 0;

    cDataContext context;
    context.database = &db;
    context.commonPalette = &common;
    cDataContextScope scope(context);

    int32_t version;
    memcpy(&version, data, 4);
    LoadDataVersion = version;
    cInStream in(data + 4, size - 4);
    cStage stage = fresh;
    if (!stage.Load(in))
        return 0;
    const std::vector<uint8_t> first = SaveStage(stage);

    LoadDataVersion = DataVersion;
    cInStream again(first);
    cStage reread = fresh;
    if (!reread.Load(again) || again.Remaining() != 0)
        abort();
    if (SaveStage(reread) != first)
        abort();
    return 0;
}
