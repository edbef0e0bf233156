// Arbitrary bytes read as a data file holding a list of records with every
// field kind, at whatever version the first four bytes claim.
#include "base/datarecord.h"

#include <cstdint>
#include <cstring>

namespace {

class cFuzzRecord : public cDataRecord {
public:
    int8_t m_B = 0;
    int16_t m_S = 0;
    int32_t m_I[3] = {};
    double m_D = 0;
    std::string m_A, m_Z;

    cFuzzRecord() { SetDefaults(); }

protected:
    void RegisterFields(uint32_t version) override
    {
        ClearFields();
        RegisterByteField(&m_B);
        if (version < 100)
            RegisterDiscardedField(4, 2);
        RegisterShortField(&m_S);
        RegisterIntField(m_I, 3);
        if (version > 300)
            RegisterDoubleField(&m_D);
        RegisterStringField(&m_A);
        if (version <= 128)
            RegisterDiscardedString();
        RegisterStringField(&m_Z);
    }
};

}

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
