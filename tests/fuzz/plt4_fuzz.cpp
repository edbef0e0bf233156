// Fuzz target of the stage-palette file (".plt4"). Input: the int32 data
// version of the file, then the bytes after it. An import must fail without
// changing the stage palette, or succeed; what is imported must export,
// import again at the current version and export to the same bytes.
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

cPalette MakeCommonPalette()
{
    cPalette p;
    p.blocks.Resize(3);
    p.charas.Resize(3);
    p.items.Resize(3);
    for (int i = 1; i < 3; ++i) {
        p.blocks[i].graphicNo = static_cast<int16_t>(i);
        p.charas[i].graphicNo = static_cast<int16_t>(i);
        p.items[i].graphicNo = static_cast<int16_t>(i);
    }
    return p;
}

// A stage with cells that follow its palette, so that an import re-applies
// their inheritance.
cStage MakeStage()
{
    cStage s;
    for (int32_t i = 0; i < 6; ++i) {
        cEdBlock b;
        b.graphicNo = 1;
        b.srcKind = PaletteStage;
        b.srcIndex = static_cast<int16_t>(i);
        b.m_bbInherit.Fill(1);
        s.m_BlockLayer.Set(i, b);
        cEdChara c;
        c.graphicNo = 1;
        c.srcKind = PaletteStage;
        c.srcIndex = static_cast<int16_t>(i);
        c.m_bbInherit.Fill(1);
        s.m_CharaLayer.Set(i, c);
        cEdItem it;
        it.graphicNo = 1;
        it.srcKind = PaletteStage;
        it.srcIndex = static_cast<int16_t>(i);
        it.m_bbInherit.Fill(1);
        s.m_ItemLayer.Set(i, it);
    }
    return s;
}

std::vector<uint8_t> Export(cStage& stage)
{
    cOutStream out;
    stage.ExportPaletteTo(out);
    return out.Bytes();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static cTrapPlatform platform;
    static cSmallDb db;
    static const cPalette common = MakeCommonPalette();
    SetPlatform(&platform);
    if (size < 4)
        return 0;

    cDataContext context;
    context.database = &db;
    context.commonPalette = &common;
    cDataContextScope scope(context);
    // The stage and its export cost more than a small input: both are made
    // once and the stage is copied for each import.
    static const cStage prepared = MakeStage();
    static const std::vector<uint8_t> before = [] {
        cStage copy = prepared;
        return Export(copy);
    }();

    int32_t version;
    memcpy(&version, data, 4);
    LoadDataVersion = version;
    cInStream in(data + 4, size - 4);
    cStage stage = prepared;
    if (!stage.ImportPaletteFrom(in)) {
        if (Export(stage) != before)
            abort();
        return 0;
    }
    const std::vector<uint8_t> first = Export(stage);

    LoadDataVersion = DataVersion;
    cInStream again(first);
    cStage reread = prepared;
    if (!reread.ImportPaletteFrom(again) || again.Remaining() != 0)
        abort();
    if (Export(reread) != first)
        abort();
    return 0;
}
