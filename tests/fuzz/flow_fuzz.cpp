// Fuzz target of the flow and command readers. Input: the int32 data version
// of the file, one byte choosing a flow (odd) or a command list (even), then
// the record bytes. A load must fail or succeed without a crash, an overread
// or a bad container index; what loads must save, load again at the current
// version and save to the same bytes. Every command loaded, nested ones too,
// is formatted as a list line of both kinds of list.
#include "base/datarecord.h"
#include "base/platform.h"
#include "tests/fuzz/smalldb.h"
#include "tests/support/forwardingplatform.h"
#include "data/datacontext.h"
#include "data/database.h"
#include "data/edflow.h"
#include "data/palette.h"
#include "editor/flows/cmdline.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class cSmallPalette : public iPaletteLists {
public:
    explicit cSmallPalette(int base) : m_Base(base) {}
    int EntryCount(eEntryKind kind) const override { return m_Base + static_cast<int>(kind); }

private:
    int m_Base;
};

// Names and times to look up: entries 0 and 1 of each palette list, a few
// variables and the default database.
const cCmdLineContext& LineContext()
{
    static cDatabase db;
    static cPalette palette;
    static cVector<cVarName> vars(3);
    static const cCmdLineContext context = [] {
        palette.charas.Resize(2);
        cCmdLineContext c;
        c.database = &db;
        c.commonPalette = &palette;
        c.stagePalette = &palette;
        c.commonVars = &vars;
        return c;
    }();
    return context;
}

void FormatAll(const cVector<cEdCommand>& commands);

void FormatAll(const cEdFlow& flow)
{
    FormatAll(flow.commands);
}

void FormatAll(const cVector<cEdCommand>& commands)
{
    std::string line;
    for (const cEdCommand& command : commands) {
        FormatCmdLine(line, command, CharaCmdLineTable, LineContext());
        FormatCmdLine(line, command, ItemCmdLineTable, LineContext());
        for (const cEdFlow& flow : command.subFlows)
            FormatAll(flow);
    }
}

template <class T>
std::vector<uint8_t> SaveOne(T& record)
{
    cOutStream out;
    record.Save(out);
    return out.Bytes();
}

std::vector<uint8_t> SaveList(cVector<cEdCommand>& list)
{
    cOutStream out;
    SaveRecordVec(out, list);
    return out.Bytes();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static cTrapPlatform platform;
    static cSmallDb db;
    static cSmallPalette common(2), stage(4);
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
    const bool flow = data[4] & 1;
    cInStream in(data + 5, size - 5);
    LoadDataVersion = version;

    std::vector<uint8_t> first, second;
    if (flow) {
        cEdFlow record;
        if (!record.Load(in))
            return 0;
        record.CheckRefs(context);
        FormatAll(record);
        first = SaveOne(record);
        LoadDataVersion = DataVersion;
        cInStream again(first);
        cEdFlow reread;
        if (!reread.Load(again) || again.Remaining() != 0)
            abort();
        second = SaveOne(reread);
    } else {
        cVector<cEdCommand> list;
        if (!LoadRecordVec(in, list))
            return 0;
        for (auto& command : list)
            command.CheckRefs(context);
        FormatAll(list);
        first = SaveList(list);
        LoadDataVersion = DataVersion;
        cInStream again(first);
        cVector<cEdCommand> reread;
        if (!LoadRecordVec(again, reread) || again.Remaining() != 0)
            abort();
        second = SaveList(reread);
    }
    if (first != second)
        abort();
    return 0;
}
