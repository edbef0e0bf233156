#pragma once
// A record with every field kind and fields that come and go with the data
// version, read by the record target and written by the seed generator.
#include "base/datarecord.h"

#include <cstdint>
#include <string>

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
