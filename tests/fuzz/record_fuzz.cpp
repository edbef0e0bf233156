// Arbitrary bytes read as a data file holding a list of records with every
// field kind, at whatever version the first four bytes claim.
#include "base/datarecord.h"
#include "tests/fuzz/fuzzrecord.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    int32_t version;
    memcpy(&version, data, 4);
    LoadDataVersion = version;
    cInStream in(data + 4, size - 4);
    cVector<cFuzzRecord> records;
    if (LoadRecordVec(in, records)) {
        cOutStream out;
        SaveRecordVec(out, records);
    }
    return 0;
}
