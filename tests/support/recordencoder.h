#pragma once
// Writes data-file bytes the way the record format lays them out, for
// fixtures of older file versions. It knows nothing of the record classes:
// each fixture lists its fields itself.
#include <cstdint>
#include <string>
#include <vector>

struct cRecordEncoder {
    std::vector<uint8_t> bytes;

    template <class T>
    cRecordEncoder& Num(T v)
    {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof v);
        return *this;
    }
    cRecordEncoder& I32(int32_t v) { return Num(v); }
    cRecordEncoder& U8(uint8_t v) { return Num(v); }
    cRecordEncoder& Str(const std::string& s)
    {
        I32(static_cast<int32_t>(s.size() + 1));
        if (!s.empty()) {
            bytes.insert(bytes.end(), s.begin(), s.end());
            bytes.push_back(0);
        }
        return *this;
    }
    cRecordEncoder& Bytes(const std::vector<uint8_t>& v)
    {
        I32(static_cast<int32_t>(v.size()));
        bytes.insert(bytes.end(), v.begin(), v.end());
        return *this;
    }
    cRecordEncoder& Ints(const std::vector<int32_t>& v)
    {
        I32(static_cast<int32_t>(v.size()));
        for (int32_t x : v)
            I32(x);
        return *this;
    }
    cRecordEncoder& Strs(const std::vector<std::string>& v)
    {
        I32(static_cast<int32_t>(v.size()));
        for (const auto& s : v)
            Str(s);
        return *this;
    }
    // A record made of int32 numbers and strings only.
    cRecordEncoder& Record(const std::vector<int32_t>& nums, const std::vector<std::string>& strs)
    {
        I32(static_cast<int32_t>(nums.size()));
        for (int32_t x : nums)
            I32(x);
        I32(static_cast<int32_t>(strs.size()));
        for (const auto& s : strs)
            Str(s);
        return *this;
    }
};
