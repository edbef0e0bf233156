#pragma once
// Test-only writer of record bytes as the file format lays them out, driven
// by per-version field lists kept by hand, never taken from the records' own
// registration, so that a registration slip shows. A record is: int32
// numeric field count, the fields present at the version, int32 string
// count, the strings (int32 length with the zero, then the bytes and the
// zero; length 1 alone for the empty string).
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct cFieldDef {
    const char* name;
    int size;                       // bytes of one element: 1, 2, 4 or 8 (8 = double)
    int count = 1;                  // elements (3 for the 3 x int16 fields)
    uint32_t since = 0;             // present from this version on
    uint32_t until = 0xFFFFFFFFu;   // present up to and including this version
};

// Values by field name; an array element is "name.i". Unnamed fields write 0.
using cFieldValues = std::map<std::string, double>;

class cFieldEncoder {
public:
    std::vector<uint8_t> bytes;

    template <class T>
    cFieldEncoder& Num(T v)
    {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof v);
        return *this;
    }
    cFieldEncoder& I32(int32_t v) { return Num(v); }
    cFieldEncoder& Str(const std::string& s)
    {
        I32(static_cast<int32_t>(s.size() + 1));
        if (!s.empty()) {
            bytes.insert(bytes.end(), s.begin(), s.end());
            bytes.push_back(0);
        }
        return *this;
    }
    cFieldEncoder& Raw(const std::vector<uint8_t>& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }

    static int FieldCount(const std::vector<cFieldDef>& layout, uint32_t version)
    {
        int n = 0;
        for (const auto& f : layout)
            n += version >= f.since && version <= f.until;
        return n;
    }

    // The numeric part and the strings of one record at a version.
    cFieldEncoder& Record(const std::vector<cFieldDef>& layout, uint32_t version, const cFieldValues& values,
                          std::initializer_list<std::string> strings = {})
    {
        I32(FieldCount(layout, version));
        for (const auto& f : layout) {
            if (version < f.since || version > f.until)
                continue;
            for (int i = 0; i < f.count; ++i) {
                std::string key = f.count == 1 ? f.name : std::string(f.name) + "." + std::to_string(i);
                auto it = values.find(key);
                double v = it == values.end() ? 0 : it->second;
                switch (f.size) {
                case 1: Num(static_cast<int8_t>(v)); break;
                case 2: Num(static_cast<int16_t>(v)); break;
                case 4: Num(static_cast<int32_t>(v)); break;
                default: Num(v); break;
                }
            }
        }
        I32(static_cast<int32_t>(strings.size()));
        for (const auto& s : strings)
            Str(s);
        return *this;
    }
};

// The names of the numbers a layout holds at a version, in file order; an
// array element is "name.i".
inline std::vector<std::string> LayoutKeys(const std::vector<cFieldDef>& layout, uint32_t version)
{
    std::vector<std::string> keys;
    for (const auto& f : layout) {
        if (version < f.since || version > f.until)
            continue;
        for (int i = 0; i < f.count; ++i)
            keys.push_back(f.count == 1 ? f.name : std::string(f.name) + "." + std::to_string(i));
    }
    return keys;
}

// ---- Field lists, in file order, with their version gates ----

// Condition.
inline const std::vector<cFieldDef>& CondFields()
{
    static const std::vector<cFieldDef> s = {
        {"kind", 1},
        {"value", 4},
        {"randMin", 4, 1, 110},
        {"randMax", 4, 1, 110},
        {"old1", 2, 1, 0, 109},
        {"old2", 2, 1, 0, 109},
        {"subject", 1, 1, 110},
        {"status", 1, 1, 110},
        {"leftType", 1, 1, 110},
        {"leftScope", 1, 1, 110},
        {"varNo", 2, 1, 110},
        {"rightType", 1, 1, 110},
        {"rightSubject", 1, 1, 110},
        {"rightStatus", 1, 1, 110},
        {"rightScope", 1, 1, 110},
        {"rightVarNo", 2, 1, 110},
        {"compare", 1},
        {"percent", 1, 1, 43},
        {"shape", 1},
    };
    return s;
}

// Key condition (numeric part; the key-state byte list follows).
inline const std::vector<cFieldDef>& KeyCondFields()
{
    static const std::vector<cFieldDef> s = {
        {"frontBack", 1}, {"pressMin", 2}, {"pressMax", 2}, {"pressUnbounded", 1}, {"judge", 1},
    };
    return s;
}

// Flow (numeric part; the memo string exists from 676).
inline const std::vector<cFieldDef>& FlowFields()
{
    static const std::vector<cFieldDef> s = {
        {"flowId", 1}, {"group", 1}, {"testPlayOnly", 1}, {"condJudge", 1},
        {"condLatch", 1}, {"timing", 1}, {"keyTolerance", 1}, {"keyRepeat", 1},
    };
    return s;
}

// Command (numeric part; one string, the text, follows).
inline const std::vector<cFieldDef>& CommandFields()
{
    static const std::vector<cFieldDef> s = {
        {"cmdGroup", 1}, {"cmdNumber", 1}, {"time", 2}, {"timeClone", 2},
        {"parallel", 1}, {"sound", 2}, {"muteOffScreen", 1}, {"anime", 2},
    };
    return s;
}

// Movement record.
inline const std::vector<cFieldDef>& MoveFields()
{
    static const std::vector<cFieldDef> s = {
        {"aimMode", 1}, {"direction", 1}, {"angle", 2}, {"angleClone", 2},
        {"mirrorRotation", 1, 1, 158},
        {"useTargetX", 1}, {"useTargetY", 1}, {"targetX", 2}, {"targetY", 2},
        {"targetXDot", 2}, {"targetYDot", 2}, {"coordBase", 1}, {"untilTarget", 1},
        {"noHorizontal", 1}, {"noVertical", 1}, {"mirrorX", 1}, {"mirrorY", 1},
        {"reverseOnTurn", 1}, {"antiJitter", 1},
        {"keepFacing", 1, 1, 162},
        {"speedMode", 1}, {"speed", 2}, {"speedClone", 2}, {"distance", 2}, {"distanceClone", 2},
        {"distanceUnit", 1, 1, 159},
        {"radius", 2}, {"radiusClone", 2}, {"inertia", 1}, {"maxSpeed", 2},
        {"turnSpeedFactor", 8},
        {"noMoveAnime", 1, 1, 162},
    };
    return s;
}

// Shot record.
inline const std::vector<cFieldDef>& ShotFields()
{
    static const std::vector<cFieldDef> s = {
        {"count", 1}, {"formation", 1}, {"formParams", 2, 3},
        {"aimTarget", 1, 1, 671},
        {"fireDirection", 1}, {"aimAtTarget", 1}, {"angleOffset", 2}, {"angleOffsetClone", 2},
        {"userMirrorRotation", 1, 1, 158},
        {"spreadAngle", 2}, {"posByAngle", 1}, {"cloneCount", 1},
        {"offsetX", 2}, {"offsetXClone", 2}, {"offsetY", 2}, {"offsetYClone", 2},
        {"mirrorOffsetX", 1}, {"mirrorOffsetY", 1}, {"graphic", 2}, {"zOrder", 1},
        {"transparent", 1}, {"sameSide", 1}, {"side", 1}, {"spare1", 1}, {"enlarge", 1},
        {"spare2", 1}, {"trajectory", 1}, {"trajParams", 2, 3},
        {"autoScrollSync", 1, 1, 211},
        {"shotSpeed", 2}, {"shotSpeedClone", 2},
        {"useAccel", 1, 1, 213}, {"accel", 2, 1, 213}, {"accelClone", 2, 1, 213},
        {"reach", 2}, {"useReach", 1}, {"reachClone", 2}, {"noVanishAtEnd", 1},
        {"useLifetime", 1}, {"lifetime", 2}, {"lifetimeClone", 2},
        {"pierceBlock", 1}, {"pierceChara", 1},
        {"pierceBlockChara", 1, 1, 636},
        {"vanishOnShot", 1}, {"vanishValue", 1}, {"power", 4}, {"spare3", 2}, {"impact", 1},
        {"effect", 2}, {"itemPalette", 1}, {"itemIndex", 2}, {"blockSummonMode", 1},
        {"failOnHero", 1},
        {"failOnEnemy", 1, 1, 197},
        {"summonPalette", 1}, {"summonIndex", 2}, {"summonSideMode", 1}, {"zeroScore", 1},
        {"reverseFacing", 1},
    };
    return s;
}

// ---- Whole records with their tails ----

inline std::vector<uint8_t> EncodeCond(uint32_t version, const cFieldValues& v)
{
    return cFieldEncoder().Record(CondFields(), version, v).bytes;
}

inline std::vector<uint8_t> EncodeKeyCond(uint32_t version, const cFieldValues& v, const std::vector<uint8_t>& states)
{
    cFieldEncoder e;
    e.Record(KeyCondFields(), version, v).I32(static_cast<int32_t>(states.size())).Raw(states);
    return e.bytes;
}

inline std::vector<uint8_t> EncodeMove(uint32_t version, const cFieldValues& v)
{
    return cFieldEncoder().Record(MoveFields(), version, v).bytes;
}

inline std::vector<uint8_t> EncodeShot(uint32_t version, const cFieldValues& v)
{
    return cFieldEncoder().Record(ShotFields(), version, v).bytes;
}

// A list: int32 count, then the elements as given.
inline std::vector<uint8_t> EncodeList(const std::vector<std::vector<uint8_t>>& items)
{
    cFieldEncoder e;
    e.I32(static_cast<int32_t>(items.size()));
    for (const auto& item : items)
        e.Raw(item);
    return e.bytes;
}

struct cCommandFixture {
    cFieldValues fields;
    std::string text;
    std::vector<uint8_t> move;      // empty: no movement record
    std::vector<uint8_t> shot;      // empty: no shot record
    std::vector<std::vector<uint8_t>> subFlows;
    std::vector<int32_t> params;
};

inline std::vector<uint8_t> EncodeCommand(uint32_t version, const cCommandFixture& c)
{
    cFieldEncoder e;
    e.Record(CommandFields(), version, c.fields, {c.text});
    e.I32(c.move.empty() ? 0 : 1).Raw(c.move);
    e.I32(c.shot.empty() ? 0 : 1).Raw(c.shot);
    e.Raw(EncodeList(c.subFlows));
    e.I32(static_cast<int32_t>(c.params.size()));
    for (int32_t p : c.params)
        e.I32(p);
    return e.bytes;
}

struct cFlowFixture {
    cFieldValues fields;
    std::string memo;
    std::vector<std::vector<uint8_t>> conditions;
    std::vector<std::vector<uint8_t>> keyConditions;
    std::vector<std::vector<uint8_t>> commands;
};

inline std::vector<uint8_t> EncodeFlow(uint32_t version, const cFlowFixture& f)
{
    cFieldEncoder e;
    if (version >= 676)
        e.Record(FlowFields(), version, f.fields, {f.memo});
    else
        e.Record(FlowFields(), version, f.fields);
    e.Raw(EncodeList(f.conditions)).Raw(EncodeList(f.keyConditions)).Raw(EncodeList(f.commands));
    return e.bytes;
}
