#pragma once
// Test-only writer of palette entries, palettes, project options and
// variable-name files, with per-version field lists (order, width, the
// version that brought each field) kept by hand, independently of the record
// classes.
#include "tests/support/fieldencoder.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Block entry: the same numeric fields at every version, then the name.
inline const std::vector<cFieldDef>& BlockFields()
{
    static const std::vector<cFieldDef> s = {
        {"srcKind", 1}, {"srcIndex", 2}, {"condJudge", 1}, {"condLatch", 1},
        {"graphicNo", 2}, {"graphicSheet", 1}, {"graphicFrame", 2}, {"inFront", 1},
        {"transparent", 1}, {"markMode", 1}, {"markNo", 2}, {"blockType", 1},
        {"noEffectFaction", 1}, {"action", 1}, {"actionValue", 4}, {"itemKind", 1},
        {"itemIndex", 2}, {"summonLock", 1},
    };
    return s;
}

// Character entry, with the versions that brought five of its fields.
inline const std::vector<cFieldDef>& CharaFields()
{
    static const std::vector<cFieldDef> s = {
        {"srcKind", 1}, {"srcIndex", 2}, {"condJudge", 1}, {"condLatch", 1},
        {"facingRight", 1}, {"cloneCount", 1}, {"offsetX", 2}, {"cloneStepX", 2},
        {"offsetY", 2}, {"cloneStepY", 2}, {"mirrorX", 1}, {"mirrorY", 1},
        {"graphicNo", 2}, {"graphicSheet", 1}, {"graphicOffset", 2}, {"animeSet", 2},
        {"zOrder", 1}, {"transparent", 1}, {"startEffect", 2},
        {"startEffectPlay", 1, 1, 196},
        {"startEffectLoop", 1}, {"deathEffect", 2},
        {"deathEffectPlay", 1, 1, 196},
        {"markMode", 1}, {"markNo", 2}, {"control", 1}, {"playerNo", 1},
        {"faction", 1}, {"charaId", 1}, {"flying", 1}, {"fixedDirection", 1}, {"invincible", 1},
        {"invincibleEffect", 1, 1, 285},
        {"asBlock", 1}, {"giant", 1},
        {"autoScrollSync", 1, 1, 210},
        {"sight", 1}, {"sightRange", 1}, {"hp", 4}, {"sp", 4}, {"stopEase", 2},
        {"bodyHitRange", 1, 1, 201},
        {"bodyPower", 4}, {"bodyImpact", 1}, {"bodyEffect", 2},
        {"defence", 4, 1, 168},
        {"impactResist", 1}, {"score", 4}, {"holdsItem", 1}, {"hasGroup", 1},
        {"groupNo", 2}, {"actRange", 1}, {"actJudge", 1},
    };
    return s;
}

// Item entry: show over head is written before take type.
inline const std::vector<cFieldDef>& ItemFields()
{
    static const std::vector<cFieldDef> s = {
        {"srcKind", 1}, {"srcIndex", 2}, {"condJudge", 1}, {"condLatch", 1},
        {"offsetX", 2}, {"offsetY", 2}, {"graphicNo", 2}, {"graphicSheet", 1},
        {"graphicFrame", 2}, {"zOrder", 1}, {"transparent", 1}, {"markMode", 1},
        {"markNo", 2}, {"showOverHead", 1}, {"takeType", 1}, {"giant", 1}, {"sound", 2},
    };
    return s;
}

// A window placement of the editor configuration, which old project options carried.
inline const std::vector<cFieldDef>& WindowPosFields()
{
    static const std::vector<cFieldDef> s = {
        {"saved", 4, 1, 72}, {"x", 4}, {"y", 4}, {"width", 4}, {"height", 4}, {"shown", 4, 1, 122},
    };
    return s;
}

struct cEntryFixture {
    cFieldValues fields;
    std::string name;
    int16_t cellX = 0;
    int16_t cellY = 0;
    int32_t heldItem = 0;                      // characters only
    std::vector<uint8_t> flags;
    std::vector<std::vector<uint8_t>> conditions;
    std::vector<std::vector<uint8_t>> list;    // flows of a character, commands of an item
};

inline void EncodeEntryTail(cFieldEncoder& e, const cEntryFixture& f)
{
    e.I32(static_cast<int32_t>(f.flags.size())).Raw(f.flags);
    e.Raw(EncodeList(f.conditions));
}

inline std::vector<uint8_t> EncodeBlock(uint32_t version, const cEntryFixture& f)
{
    cFieldEncoder e;
    e.Record(BlockFields(), version, f.fields, {f.name}).Num(f.cellX).Num(f.cellY);
    EncodeEntryTail(e, f);
    return e.bytes;
}

inline std::vector<uint8_t> EncodeChara(uint32_t version, const cEntryFixture& f)
{
    cFieldEncoder e;
    e.Record(CharaFields(), version, f.fields, {f.name}).Num(f.cellX).Num(f.cellY).I32(f.heldItem);
    EncodeEntryTail(e, f);
    e.Raw(EncodeList(f.list));
    return e.bytes;
}

inline std::vector<uint8_t> EncodeItem(uint32_t version, const cEntryFixture& f)
{
    cFieldEncoder e;
    e.Record(ItemFields(), version, f.fields, {f.name}).Num(f.cellX).Num(f.cellY);
    EncodeEntryTail(e, f);
    e.Raw(EncodeList(f.list));
    return e.bytes;
}

// The common palette's payload (after the version): the empty record part,
// then the three lists of encoded entries.
inline std::vector<uint8_t> EncodePalette(const std::vector<std::vector<uint8_t>>& blocks,
                                          const std::vector<std::vector<uint8_t>>& charas,
                                          const std::vector<std::vector<uint8_t>>& items)
{
    cFieldEncoder e;
    e.I32(0).I32(0).Raw(EncodeList(blocks)).Raw(EncodeList(charas)).Raw(EncodeList(items));
    return e.bytes;
}

// Project options. Slots are situation * 3 + kind (block, character, item).
struct cPrjOptionFixture {
    std::array<int32_t, 9> srcKinds{};
    int32_t autoFindGame = 0;
    std::string gamePath;
    int32_t oldStageFiles = 0;
    std::vector<uint8_t> block, chara, item;   // encoded default entries (from 120)
    std::array<std::vector<uint8_t>, 9> flags;
    int32_t windowX = 0;                       // x of every legacy window placement
};

inline std::vector<uint8_t> EncodePrjOption(uint32_t version, const cPrjOptionFixture& f)
{
    cFieldEncoder e;
    const bool legacyHead = version < 130;
    std::vector<int32_t> nums;
    if (legacyHead)
        nums.push_back(777);
    if (version > 50) {
        for (int slot = 0; slot < 9; ++slot)
            if (slot / 3 != 1 || version >= 70)
                nums.push_back(f.srcKinds[static_cast<size_t>(slot)]);
    }
    nums.push_back(f.autoFindGame);
    if (version > 141)
        nums.push_back(f.oldStageFiles);
    e.I32(static_cast<int32_t>(nums.size()));
    for (int32_t n : nums)
        e.I32(n);
    if (legacyHead)
        e.I32(4).Str("old1").Str("old2").Str("old3");
    else
        e.I32(1);
    e.Str(f.gamePath);
    if (version >= 120)
        e.Raw(f.block).Raw(f.chara).Raw(f.item);
    if (version >= 71 && version <= 129)
        for (int i = 0; i < 11; ++i)
            e.Record(WindowPosFields(), version, {{"x", f.windowX}, {"y", 5}, {"width", 300}, {"height", 200}});
    if (version >= 50) {
        for (int slot = 0; slot < 9; ++slot) {
            if (slot / 3 == 1 && version < 70)
                continue;
            const auto& flags = f.flags[static_cast<size_t>(slot)];
            e.I32(static_cast<int32_t>(flags.size())).Raw(flags);
        }
    }
    return e.bytes;
}

// A variable-name list: count, then records of no numbers and one string.
inline std::vector<uint8_t> EncodeVarNames(const std::vector<std::string>& names)
{
    cFieldEncoder e;
    e.I32(static_cast<int32_t>(names.size()));
    for (const auto& name : names)
        e.I32(0).I32(1).Str(name);
    return e.bytes;
}

// A data file: the int32 version, then the payload.
inline std::vector<uint8_t> WithVersion(uint32_t version, const std::vector<uint8_t>& payload)
{
    cFieldEncoder e;
    e.I32(static_cast<int32_t>(version)).Raw(payload);
    return e.bytes;
}
