// Fuzz target of the flow and command readers. Input: the int32 data version
// of the file, one byte choosing a flow (odd) or a command list (even), then
// the record bytes. A load must fail or succeed without a crash, an overread
// or a bad container index; what loads must save, load again at the current
// version and save to the same bytes.
#include "base/datarecord.h"
#include "base/platform.h"
#include "tests/fuzz/smalldb.h"
#include "tests/support/forwardingplatform.h"
#include "data/datacontext.h"
#include "data/edflow.h"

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
