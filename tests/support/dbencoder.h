#pragma once
// A test-only encoder of database records. The field lists below hold the
// file layout of each record (field order, width and the data version that
// introduced the field), kept by hand independently of the record
// classes, so that fixtures of any version can be built and the bytes the
// classes write can be checked against them.
#include "base/datarecord.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace dbtest {

// Width 0 is a string; 1, 2 and 4 are uint8, int16 and int32 numbers.
struct cFieldDef {
    const char* name;
    int width;
    uint32_t since = 0;
    int count = 1;
};
using cFieldList = std::vector<cFieldDef>;

inline const cFieldList AnimePatternFields = {{"frame", 4}, {"time", 4}, {"run", 4}};
inline const cFieldList AnimeFields = {
    {"name", 0}, {"sampleNumber", 2, 55}, {"sampleKind", 1, 55}, {"sampleFirst", 2, 55}};
inline const cFieldList AnimeSetFields = {
    {"name", 0}, {"invincible", 4}, {"block", 4}, {"fly", 4, 119}};
inline const cFieldList CharaExcFields = {
    {"name", 0}, {"nameFromFile", 4, 152}, {"file", 0}, {"giant", 4, 172}, {"giantSize", 4, 172}};
inline const cFieldList SwordFrameFields = {
    {"offsetX", 4}, {"offsetY", 4}, {"invertX", 4, 138}, {"invertY", 4, 138}, {"direction", 4},
    {"sourceX", 4}, {"sourceY", 4}, {"width", 4}, {"height", 4}, {"time", 4}};
inline const cFieldList SwordTypeFields = {
    {"name", 0}, {"nameFromFile", 4, 151}, {"left", 0}, {"right", 0}};
inline const cFieldList EffectFrameFields = {{"frame", 4}, {"time", 4}};
inline const cFieldList EffectFields = {
    {"name", 0}, {"nameFromFile", 4, 151}, {"file", 0}, {"cellWidth", 4}, {"cellHeight", 4}, {"enlarge", 4}};
// Character effects and screen effects.
inline const cFieldList ParamEffectFields = {{"name", 0}, {"kind", 4}, {"params", 4, 0, 5}};
// Pictures, sound effects and music.
inline const cFieldList FileEntryFields = {{"name", 0}, {"nameFromFile", 4, 151}, {"file", 0}};

// Values of one record by field name; fields not given are 0 or empty.
struct cValues {
    std::map<std::string, std::vector<int64_t>> nums;
    std::map<std::string, std::string> strs;

    cValues& N(const char* name, int64_t value)
    {
        nums[name] = {value};
        return *this;
    }
    cValues& N(const char* name, std::initializer_list<int64_t> values)
    {
        nums[name] = values;
        return *this;
    }
    cValues& S(const char* name, const std::string& value)
    {
        strs[name] = value;
        return *this;
    }
};

struct cBytes {
    std::vector<uint8_t> bytes;

    cBytes& Num(int64_t value, int width)
    {
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
        return *this;
    }
    cBytes& I32(int64_t value) { return Num(value, 4); }
    cBytes& Str(const std::string& s)
    {
        I32(static_cast<int64_t>(s.size()) + 1);
        if (!s.empty()) {
            bytes.insert(bytes.end(), s.begin(), s.end());
            bytes.push_back(0);
        }
        return *this;
    }
    cBytes& Add(const std::vector<uint8_t>& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    // A nested list: int32 count, then the records.
    cBytes& List(const std::vector<std::vector<uint8_t>>& records)
    {
        I32(static_cast<int64_t>(records.size()));
        for (const auto& r : records)
            Add(r);
        return *this;
    }
};

// The record part (numbers, then strings) of a record at a data version.
inline std::vector<uint8_t> Encode(const cFieldList& fields, uint32_t version, const cValues& values)
{
    cBytes out;
    int numCount = 0, strCount = 0;
    for (const cFieldDef& f : fields)
        if (version >= f.since)
            ++(f.width ? numCount : strCount);
    out.I32(numCount);
    for (const cFieldDef& f : fields) {
        if (!f.width || version < f.since)
            continue;
        auto it = values.nums.find(f.name);
        for (int i = 0; i < f.count; ++i) {
            int64_t v = 0;
            if (it != values.nums.end() && i < static_cast<int>(it->second.size()))
                v = it->second[static_cast<size_t>(i)];
            out.Num(v, f.width);
        }
    }
    out.I32(strCount);
    for (const cFieldDef& f : fields) {
        if (f.width || version < f.since)
            continue;
        auto it = values.strs.find(f.name);
        out.Str(it != values.strs.end() ? it->second : std::string());
    }
    return out.bytes;
}

// A database file: version, count, records.
inline std::vector<uint8_t> EncodeFile(uint32_t version, const std::vector<std::vector<uint8_t>>& records)
{
    cBytes out;
    out.I32(version);
    out.List(records);
    return out.bytes;
}

inline std::vector<uint8_t> SaveBytes(cDataRecord& r)
{
    cOutStream out;
    r.Save(out);
    return out.Bytes();
}

// Loads a record from bytes as if they came from a file of the given version;
// the whole input must be consumed.
inline bool LoadBytes(cDataRecord& r, const std::vector<uint8_t>& bytes, int32_t version)
{
    LoadDataVersion = version;
    cInStream in(bytes);
    bool ok = r.Load(in);
    LoadDataVersion = DataVersion;
    return ok && in.Remaining() == 0;
}

inline std::vector<uint8_t> Hex(const char* text)
{
    std::vector<uint8_t> out;
    int nibbles = 0, value = 0;
    for (const char* p = text; *p; ++p) {
        int d;
        if (*p >= '0' && *p <= '9')
            d = *p - '0';
        else if (*p >= 'A' && *p <= 'F')
            d = *p - 'A' + 10;
        else if (*p >= 'a' && *p <= 'f')
            d = *p - 'a' + 10;
        else
            continue;
        value = value * 16 + d;
        if (++nibbles == 2) {
            out.push_back(static_cast<uint8_t>(value));
            nibbles = value = 0;
        }
    }
    return out;
}

}
