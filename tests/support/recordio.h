#pragma once
// Loading and saving a record from bytes at a chosen file version.
#include "base/datarecord.h"

#include <cstdint>
#include <vector>

// True when the record loads and uses every byte.
inline bool LoadAt(cDataRecord& r, const std::vector<uint8_t>& bytes, int32_t version)
{
    LoadDataVersion = version;
    cInStream in(bytes);
    return r.Load(in) && in.Remaining() == 0;
}

inline std::vector<uint8_t> SaveBytes(cDataRecord& r)
{
    cOutStream out;
    r.Save(out);
    return out.Bytes();
}

// Every proper prefix of a record's bytes fails to load, without crashing.
template <class T>
bool EveryPrefixFails(const std::vector<uint8_t>& bytes, int32_t version)
{
    for (size_t n = 0; n < bytes.size(); ++n) {
        T r;
        if (LoadAt(r, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(n)), version))
            return false;
    }
    return true;
}
