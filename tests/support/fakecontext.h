#pragma once
// A data-model context built by a test: database lists and palettes of
// chosen sizes, and sword times by sword type.
#include "data/datacontext.h"

#include <vector>

class cFakeDb : public iDbLists {
public:
    int counts[DbListCount];
    std::vector<int16_t> swordTimes;

    explicit cFakeDb(int each = 10)
    {
        for (int& c : counts)
            c = each;
    }
    int ListCount(eDbList list) const override { return counts[list]; }
    int16_t SwordTime(int32_t swordType) const override
    {
        return swordType >= 0 && swordType < static_cast<int32_t>(swordTimes.size()) ? swordTimes[swordType] : 0;
    }
};

class cFakePalette : public iPaletteLists {
public:
    int counts[3];
    explicit cFakePalette(int blocks = 10, int charas = 10, int items = 10) : counts{blocks, charas, items} {}
    int EntryCount(eEntryKind kind) const override { return counts[kind]; }
};

// A context over one fake database and two fake palettes.
struct cFakeContext {
    cFakeDb db;
    cFakePalette common;
    cFakePalette stage;
    cDataContext context;

    cFakeContext()
    {
        context.database = &db;
        context.commonPalette = &common;
        context.stagePalette = &stage;
    }
};
