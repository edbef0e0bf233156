#pragma once
// Field lists of the stage file's records (field order, width and the
// version that brought or dropped each field) for fixtures of any version.
// Nothing here comes from the records' own registration.
#include "tests/support/fieldencoder.h"

// The record part of a stage file: the stage's numbers, then its name.
inline const std::vector<cFieldDef>& StageFields()
{
    static const std::vector<cFieldDef> s = {
        {"width", 4}, {"pitch", 4}, {"shift", 4}, {"height", 4},
        {"scrollLeftOn", 4}, {"scrollRightOn", 4}, {"scrollTopOn", 4}, {"scrollBottomOn", 4},
        {"scrollLeft", 4}, {"scrollRight", 4}, {"scrollTop", 4}, {"scrollBottom", 4},
        {"frameRate", 4}, {"timeLimitOn", 4}, {"timeLimit", 4}, {"warningTime", 4},
        {"scrollModeX", 4}, {"scrollModeY", 4}, {"autoSpeedX", 4}, {"autoSpeedY", 4},
        {"gravity", 8},
        {"hitLevel", 4}, {"shotPrecision", 4}, {"music", 4},
        {"musicLoop", 4, 1, 166}, {"keepMusic", 4, 1, 199},
        {"zOn", 4}, {"fromStock", 4}, {"toStock", 4},
        {"statusWindow", 4, 1, 183}, {"quickClear", 4, 1, 184},
        {"showStageX", 4}, {"showReady", 4, 1, 225}, {"showClear", 4}, {"showGameOver", 4},
        {"pWalkBlockW", 4, 1, 200}, {"pWalkBlockH", 4, 1, 200}, {"pFlyBlockW", 4, 1, 200}, {"pFlyBlockH", 4, 1, 200},
        {"pWalkCharaW", 4}, {"pWalkCharaH", 4}, {"pFlyCharaW", 4, 1, 155}, {"pFlyCharaH", 4, 1, 155},
        {"pShotW", 4}, {"pShotH", 4}, {"pItemW", 4}, {"pItemH", 4},
        {"pPosWalkBlock", 4, 1, 200}, {"pPosFlyBlock", 4, 1, 200},
        {"pPosWalkChara", 4, 1, 155}, {"pPosFlyChara", 4, 1, 155},
        {"showBlock", 4, 1, 200}, {"showChara", 4}, {"showShot", 4}, {"showItem", 4},
        {"colourBlock", 4, 1, 200}, {"colourChara", 4}, {"colourShot", 4}, {"colourItem", 4},
        {"eWalkBlockW", 4, 1, 200}, {"eWalkBlockH", 4, 1, 200}, {"eFlyBlockW", 4, 1, 200}, {"eFlyBlockH", 4, 1, 200},
        {"eWalkCharaW", 4}, {"eWalkCharaH", 4}, {"eFlyCharaW", 4, 1, 155}, {"eFlyCharaH", 4, 1, 155},
        {"eShotW", 4}, {"eShotH", 4},
        {"ePosWalkBlock", 4, 1, 200}, {"ePosFlyBlock", 4, 1, 200},
        {"ePosWalkChara", 4, 1, 155}, {"ePosFlyChara", 4, 1, 155},
        {"itemCharaW", 4}, {"itemCharaH", 4}, {"pShotCharaW", 4}, {"pShotCharaH", 4},
        {"pShotShotW", 4}, {"pShotShotH", 4}, {"eShotCharaW", 4}, {"eShotCharaH", 4},
        {"eShotShotW", 4}, {"eShotShotH", 4},
        {"undoCount", 4},
        {"widthPx", 4}, {"heightPx", 4}, {"subSteps", 4},
        {"subStepsReal", 8}, {"subStepsSquared", 8}, {"speedLimit", 8}, {"gravityPerSub", 8}, {"speedPerSub", 8},
        {"subSteps8", 4}, {"offScreen", 4}, {"pSameGuard", 4}, {"pDamageGuard", 4}, {"eSameGuard", 4},
        {"eDamageGuard", 4},
    };
    return s;
}

// A disappearance rule; before version 125 only the left side had a switch.
inline const std::vector<cFieldDef>& StageVanishFields()
{
    static const std::vector<cFieldDef> s = {
        {"leftOn", 4}, {"rightOn", 4, 1, 125}, {"topOn", 4, 1, 125}, {"bottomOn", 4, 1, 125},
        {"leftDist", 4}, {"rightDist", 4}, {"topDist", 4}, {"bottomDist", 4},
    };
    return s;
}

// A background layer (the bitmap path follows as its one string).
inline const std::vector<cFieldDef>& StageBgFields()
{
    static const std::vector<cFieldDef> s = {
        {"shown", 4, 1, 62}, {"colourOn", 4}, {"colourNo", 4}, {"inFront", 4},
        {"oldSpeedX", 4, 1, 0, 60}, {"oldSpeedY", 4, 1, 0, 60},
        {"speedX", 8, 1, 61}, {"speedY", 8, 1, 61}, {"autoX", 4, 1, 61}, {"autoY", 4, 1, 61},
        {"oldReserved0", 4, 1, 61, 61}, {"oldReserved1", 4, 1, 61, 61},
        {"reserved0", 8, 1, 62}, {"reserved1", 8, 1, 62},
    };
    return s;
}

// The settings part of a stage file: the record, the ranking switches and
// the five disappearance rules.
inline std::vector<uint8_t> EncodeStageSettings(uint32_t version, const cFieldValues& values,
                                                const std::string& name = "",
                                                const std::vector<int32_t>& ranking = {1, 1, 1, 1, 1},
                                                const std::vector<cFieldValues>& vanish = {})
{
    cFieldEncoder e;
    e.Record(StageFields(), version, values, {name});
    e.I32(static_cast<int32_t>(ranking.size()));
    for (int32_t r : ranking)
        e.I32(r);
    for (size_t i = 0; i < 5; ++i)
        e.Record(StageVanishFields(), version, i < vanish.size() ? vanish[i] : cFieldValues{});
    return e.bytes;
}

// One occupied cell of a layer: its index and its encoded entry.
struct cCellFixture {
    int32_t index;
    std::vector<uint8_t> entry;
};

// A whole stage file of a version, from its encoded parts.
struct cStageFileFixture {
    cFieldValues settings;
    std::string name;
    std::vector<int32_t> ranking = {1, 1, 1, 1, 1};
    std::vector<std::vector<uint8_t>> blocks, charas, items;  // the stage palette
    std::vector<cCellFixture> blockCells, charaCells, itemCells;
    std::vector<std::vector<uint8_t>> bgs;
    std::vector<std::string> varNames;
    bool marker = true;  // written from version 173 on when set

    std::vector<uint8_t> Encode(uint32_t version) const
    {
        cFieldEncoder e;
        e.I32(static_cast<int32_t>(version));
        e.Raw(EncodeStageSettings(version, settings, name, ranking));
        for (const auto* list : {&blocks, &charas, &items}) {
            e.I32(static_cast<int32_t>(list->size()));
            for (const auto& entry : *list)
                e.Raw(entry);
        }
        for (const auto* cells : {&blockCells, &charaCells, &itemCells}) {
            e.I32(static_cast<int32_t>(cells->size()));
            for (const auto& cell : *cells)
                e.I32(cell.index).Raw(cell.entry);
        }
        e.I32(static_cast<int32_t>(bgs.size()));
        for (const auto& bg : bgs)
            e.Raw(bg);
        e.I32(static_cast<int32_t>(varNames.size()));
        for (const auto& n : varNames)
            e.I32(0).I32(1).Str(n);
        if (marker && version >= 173)
            e.I32(0x075BCD15);
        return e.bytes;
    }
};

// A background layer with its defaults at a version.
inline std::vector<uint8_t> EncodeStageBg(uint32_t version, const cFieldValues& values, const std::string& bitmap = "")
{
    cFieldEncoder e;
    e.Record(StageBgFields(), version, values, {bitmap});
    return e.bytes;
}
