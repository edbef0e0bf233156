// Feeds arbitrary bytes to the readers of System.dat and WorldMap.dat.
// Layout of an input: 4 bytes taken as the file's data version, 1 byte that
// chooses the reader (even: system settings, odd: world map), then the file
// body. A load that succeeds is saved and read back, which must succeed too.
#include "base/datarecord.h"
#include "data/systemdata.h"
#include "data/worldmap.h"

#include <cstdint>
#include <cstring>
#include <cstdlib>

namespace {

template <class T>
void LoadAndReload(const uint8_t* data, size_t size)
{
    T record;
    cInStream in(data, size);
    if (!record.Load(in))
        return;
    cOutStream out;
    record.Save(out);
    LoadDataVersion = DataVersion;
    T again;
    cInStream back(out.Bytes());
    if (!again.Load(back))
        abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    int32_t version;
    memcpy(&version, data, 4);
    LoadDataVersion = version;
    const bool worldMap = data[4] & 1;
    if (worldMap)
        LoadAndReload<cWorldMap>(data + 5, size - 5);
    else
        LoadAndReload<cSystemData>(data + 5, size - 5);
    LoadDataVersion = DataVersion;
    return 0;
}
