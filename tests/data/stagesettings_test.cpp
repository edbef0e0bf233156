/*
 * Checks how stage settings are reset, derived, loaded, saved and upgraded across file versions.
 * Two tables give the numeric fields known values; the encoder turns those values into the bytes
 * of a chosen version, and the settings class has to read them back, and for version 693 write the
 * same bytes again. Loading and upgrading are separate steps: LoadSettings takes what the bytes
 * hold, and UpgradeSettings, called afterwards with the same version, fills in or corrects what
 * older files lack. The version reaches the loader through the global LoadDataVersion, so it has
 * to be set before each load.
 */
#include "data/stagesettings.h"

#include "tests/support/fieldtable.h"
#include "tests/support/stageencoder.h"
#include "tests/support/recorder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// True only when the load succeeds and has used up the bytes exactly. A loader that reads a field
// too few for the version leaves bytes over and fails here, even if the values it did read look
// right.
bool LoadSettingsAt(cStageSettings& s, const std::vector<uint8_t>& bytes, int32_t version)
{
    // LoadSettings gets no version argument, so this global has to be set first. It is not put
    // back afterwards: a later load that skips this helper would run with the version left here.
    LoadDataVersion = version;
    cInStream in(bytes);
    return s.LoadSettings(in) && in.Remaining() == 0;
}

// Every field with a value of its own that differs from its default, in
// file order, so that a field read or written in another's place shows.
const cFieldTable<cStageSettings>& StageTable()
{
    using S = cStageSettings;
    // The values run from 100 to 197, one for each of the 98 rows, with gravity taking 0.7 in the
    // place of 120. A new row needs a number no other row has, or a mix-up of the two fields would
    // go unseen. Many values lie outside what the editor would set, such as a hit level of 121, so
    // the table suits only code that carries values unchanged. The table is built once, on the
    // first call, and shared by the tests.
    static const cFieldTable<S> t = {
        FIELD_ROW_AS(S, "width", m_nWidth, 100), FIELD_ROW_AS(S, "pitch", m_nPitch, 101),
        FIELD_ROW_AS(S, "shift", m_nPitchShift, 102), FIELD_ROW_AS(S, "height", m_nHeight, 103),
        FIELD_ROW_AS(S, "scrollLeftOn", m_ScrollLimitOn[SideLeft], 104),
        FIELD_ROW_AS(S, "scrollRightOn", m_ScrollLimitOn[SideRight], 105),
        FIELD_ROW_AS(S, "scrollTopOn", m_ScrollLimitOn[SideTop], 106),
        FIELD_ROW_AS(S, "scrollBottomOn", m_ScrollLimitOn[SideBottom], 107),
        FIELD_ROW_AS(S, "scrollLeft", m_ScrollLeft, 108), FIELD_ROW_AS(S, "scrollRight", m_ScrollRight, 109),
        FIELD_ROW_AS(S, "scrollTop", m_ScrollTop, 110), FIELD_ROW_AS(S, "scrollBottom", m_ScrollBottom, 111),
        FIELD_ROW_AS(S, "frameRate", m_FrameRate, 112), FIELD_ROW_AS(S, "timeLimitOn", m_TimeLimitOn, 113),
        FIELD_ROW_AS(S, "timeLimit", m_TimeLimit, 114), FIELD_ROW_AS(S, "warningTime", m_WarningTime, 115),
        FIELD_ROW_AS(S, "scrollModeX", m_ScrollModeX, 116), FIELD_ROW_AS(S, "scrollModeY", m_ScrollModeY, 117),
        FIELD_ROW_AS(S, "autoSpeedX", m_AutoScrollSpeedX, 118),
        FIELD_ROW_AS(S, "autoSpeedY", m_AutoScrollSpeedY, 119), FIELD_ROW_AS(S, "gravity", m_Gravity, 0.7),
        FIELD_ROW_AS(S, "hitLevel", m_HitLevel, 121), FIELD_ROW_AS(S, "shotPrecision", m_ShotHitPrecision, 122),
        FIELD_ROW_AS(S, "music", m_Music, 123), FIELD_ROW_AS(S, "musicLoop", m_MusicLoop, 124),
        FIELD_ROW_AS(S, "keepMusic", m_KeepMusic, 125), FIELD_ROW_AS(S, "zOn", m_ZOn, 126),
        FIELD_ROW_AS(S, "fromStock", m_StatusFromStock, 127), FIELD_ROW_AS(S, "toStock", m_StatusToStock, 128),
        FIELD_ROW_AS(S, "statusWindow", m_StatusWindow, 129), FIELD_ROW_AS(S, "quickClear", m_QuickClear, 130),
        FIELD_ROW_AS(S, "showStageX", m_ShowStageX, 131), FIELD_ROW_AS(S, "showReady", m_ShowReady, 132),
        FIELD_ROW_AS(S, "showClear", m_ShowClear, 133), FIELD_ROW_AS(S, "showGameOver", m_ShowGameOver, 134),
        FIELD_ROW_AS(S, "pWalkBlockW", m_PlayerRange[PlayerWalkBlockW], 135),
        FIELD_ROW_AS(S, "pWalkBlockH", m_PlayerRange[PlayerWalkBlockH], 136),
        FIELD_ROW_AS(S, "pFlyBlockW", m_PlayerRange[PlayerFlyBlockW], 137),
        FIELD_ROW_AS(S, "pFlyBlockH", m_PlayerRange[PlayerFlyBlockH], 138),
        FIELD_ROW_AS(S, "pWalkCharaW", m_PlayerRange[PlayerWalkCharaW], 139),
        FIELD_ROW_AS(S, "pWalkCharaH", m_PlayerRange[PlayerWalkCharaH], 140),
        FIELD_ROW_AS(S, "pFlyCharaW", m_PlayerRange[PlayerFlyCharaW], 141),
        FIELD_ROW_AS(S, "pFlyCharaH", m_PlayerRange[PlayerFlyCharaH], 142),
        FIELD_ROW_AS(S, "pShotW", m_PlayerRange[PlayerShotW], 143),
        FIELD_ROW_AS(S, "pShotH", m_PlayerRange[PlayerShotH], 144),
        FIELD_ROW_AS(S, "pItemW", m_PlayerRange[PlayerItemW], 145),
        FIELD_ROW_AS(S, "pItemH", m_PlayerRange[PlayerItemH], 146),
        FIELD_ROW_AS(S, "pPosWalkBlock", m_PlayerRangePos[PosWalkBlock], 147),
        FIELD_ROW_AS(S, "pPosFlyBlock", m_PlayerRangePos[PosFlyBlock], 148),
        FIELD_ROW_AS(S, "pPosWalkChara", m_PlayerRangePos[PosWalkChara], 149),
        FIELD_ROW_AS(S, "pPosFlyChara", m_PlayerRangePos[PosFlyChara], 150),
        FIELD_ROW_AS(S, "showBlock", m_RangeShow[ShowBlock], 151),
        FIELD_ROW_AS(S, "showChara", m_RangeShow[ShowChara], 152),
        FIELD_ROW_AS(S, "showShot", m_RangeShow[ShowShot], 153),
        FIELD_ROW_AS(S, "showItem", m_RangeShow[ShowItem], 154),
        FIELD_ROW_AS(S, "colourBlock", m_RangeColour[ShowBlock], 155),
        FIELD_ROW_AS(S, "colourChara", m_RangeColour[ShowChara], 156),
        FIELD_ROW_AS(S, "colourShot", m_RangeColour[ShowShot], 157),
        FIELD_ROW_AS(S, "colourItem", m_RangeColour[ShowItem], 158),
        FIELD_ROW_AS(S, "eWalkBlockW", m_EnemyRange[EnemyWalkBlockW], 159),
        FIELD_ROW_AS(S, "eWalkBlockH", m_EnemyRange[EnemyWalkBlockH], 160),
        FIELD_ROW_AS(S, "eFlyBlockW", m_EnemyRange[EnemyFlyBlockW], 161),
        FIELD_ROW_AS(S, "eFlyBlockH", m_EnemyRange[EnemyFlyBlockH], 162),
        FIELD_ROW_AS(S, "eWalkCharaW", m_EnemyRange[EnemyWalkCharaW], 163),
        FIELD_ROW_AS(S, "eWalkCharaH", m_EnemyRange[EnemyWalkCharaH], 164),
        FIELD_ROW_AS(S, "eFlyCharaW", m_EnemyRange[EnemyFlyCharaW], 165),
        FIELD_ROW_AS(S, "eFlyCharaH", m_EnemyRange[EnemyFlyCharaH], 166),
        FIELD_ROW_AS(S, "eShotW", m_EnemyRange[EnemyShotW], 167),
        FIELD_ROW_AS(S, "eShotH", m_EnemyRange[EnemyShotH], 168),
        FIELD_ROW_AS(S, "ePosWalkBlock", m_EnemyRangePos[PosWalkBlock], 169),
        FIELD_ROW_AS(S, "ePosFlyBlock", m_EnemyRangePos[PosFlyBlock], 170),
        FIELD_ROW_AS(S, "ePosWalkChara", m_EnemyRangePos[PosWalkChara], 171),
        FIELD_ROW_AS(S, "ePosFlyChara", m_EnemyRangePos[PosFlyChara], 172),
        FIELD_ROW_AS(S, "itemCharaW", m_OtherRange[ItemCharaW], 173),
        FIELD_ROW_AS(S, "itemCharaH", m_OtherRange[ItemCharaH], 174),
        FIELD_ROW_AS(S, "pShotCharaW", m_OtherRange[PlayerShotCharaW], 175),
        FIELD_ROW_AS(S, "pShotCharaH", m_OtherRange[PlayerShotCharaH], 176),
        FIELD_ROW_AS(S, "pShotShotW", m_OtherRange[PlayerShotShotW], 177),
        FIELD_ROW_AS(S, "pShotShotH", m_OtherRange[PlayerShotShotH], 178),
        FIELD_ROW_AS(S, "eShotCharaW", m_OtherRange[EnemyShotCharaW], 179),
        FIELD_ROW_AS(S, "eShotCharaH", m_OtherRange[EnemyShotCharaH], 180),
        FIELD_ROW_AS(S, "eShotShotW", m_OtherRange[EnemyShotShotW], 181),
        FIELD_ROW_AS(S, "eShotShotH", m_OtherRange[EnemyShotShotH], 182),
        FIELD_ROW_AS(S, "undoCount", m_UndoCount, 183), FIELD_ROW_AS(S, "widthPx", m_WidthPixels, 184),
        FIELD_ROW_AS(S, "heightPx", m_HeightPixels, 185), FIELD_ROW_AS(S, "subSteps", m_SubSteps, 186),
        FIELD_ROW_AS(S, "subStepsReal", m_SubStepsReal, 187),
        FIELD_ROW_AS(S, "subStepsSquared", m_SubStepsSquared, 188),
        FIELD_ROW_AS(S, "speedLimit", m_SpeedLimit, 189),
        FIELD_ROW_AS(S, "gravityPerSub", m_GravityPerSubStep, 190),
        FIELD_ROW_AS(S, "speedPerSub", m_SpeedPerSubStep, 191), FIELD_ROW_AS(S, "subSteps8", m_SubSteps8, 192),
        FIELD_ROW_AS(S, "offScreen", m_OffScreenSafe, 193),
        FIELD_ROW_AS(S, "pSameGuard", m_PlayerSameSourceGuard, 194),
        FIELD_ROW_AS(S, "pDamageGuard", m_PlayerDamageGuard, 195),
        FIELD_ROW_AS(S, "eSameGuard", m_EnemySameSourceGuard, 196),
        FIELD_ROW_AS(S, "eDamageGuard", m_EnemyDamageGuard, 197),
    };
    return t;
}

// The same for a disappearance rule, within its ranges.
const cFieldTable<cStageVanish>& VanishTable()
{
    using V = cStageVanish;
    // Switches have only 0 and 1 to tell them apart, so neighbours alternate. The distances are
    // four different numbers, none of them 0 or 1, so a distance read as a switch shows as well.
    static const cFieldTable<V> t = {
        FIELD_SWITCH_AS(V, "leftOn", m_On[SideLeft], 1), FIELD_SWITCH_AS(V, "rightOn", m_On[SideRight], 0),
        FIELD_SWITCH_AS(V, "topOn", m_On[SideTop], 1), FIELD_SWITCH_AS(V, "bottomOn", m_On[SideBottom], 0),
        FIELD_ROW_AS(V, "leftDist", m_Distance[SideLeft], 3), FIELD_ROW_AS(V, "rightDist", m_Distance[SideRight], 5),
        FIELD_ROW_AS(V, "topDist", m_Distance[SideTop], 7), FIELD_ROW_AS(V, "bottomDist", m_Distance[SideBottom], 9),
    };
    return t;
}

// Gives the stage table's values as a map of the caller's own. Tests overwrite single keys in it,
// which must not reach the shared table.
cFieldValues Marked()
{
    return TableValues(StageTable());
}

}

// Some members are set to other values before the reset, so that the reset itself is seen to work
// and not just the constructor. The wheel direction is the opposite case: it is set to 1 and has
// to survive.
TEST(StageSettings, ResetGivesTheDefaults)
{
    cStageSettings s;
    s.m_Name = "x";
    s.m_Music = 4;
    s.m_WheelDirection = 1;
    s.ResetSettings();
    EXPECT_EQ(s.m_Name, "");
    EXPECT_EQ(s.m_Music, 0);
    EXPECT_EQ(s.m_WheelDirection, 1);  // an editor option, not a setting of the stage
    EXPECT_EQ(s.m_TimeLimit, 200);
    EXPECT_EQ(s.m_WarningTime, 20);
    EXPECT_DOUBLE_EQ(s.m_Gravity, 0.4);
    EXPECT_EQ(s.m_FrameRate, 60);
    EXPECT_EQ(s.m_HitLevel, 10);
    EXPECT_EQ(s.m_ZOn, 1);
    EXPECT_EQ(s.m_OffScreenSafe, 1);
    EXPECT_EQ(s.m_StatusWindow, 1);
    // One sum for three switches: with values of 0 or 1 it reaches 3 only if all three are on.
    EXPECT_EQ(s.m_ShowReady + s.m_ShowClear + s.m_ShowGameOver, 3);
    EXPECT_EQ(s.m_ShowStageX, 0);
    EXPECT_EQ(s.m_PlayerSameSourceGuard, 30);
    EXPECT_EQ(s.m_EnemySameSourceGuard, 30);
    EXPECT_EQ(s.m_UndoCount, 1);
    EXPECT_EQ(s.m_Ranking, cVector<int32_t>({1, 1, 1, 1, 1}));

    // Expected values by index, so their order follows the range enums. The loops below run to the
    // enums' counts: when a count grows, its array here has to grow too, or the loop reads past
    // the end.
    const int32_t player[] = {16, 24, 16, 16, 16, 24, 16, 16, 12, 8, 16, 16};
    const int32_t enemy[] = {16, 24, 16, 16, 12, 24, 12, 16, 30, 30};
    const int32_t other[] = {28, 28, 16, 16, 16, 16, 16, 16, 16, 16};
    const int32_t pos[] = {1, 0, 1, 0};
    for (int i = 0; i < PlayerRangeCount; ++i)
        EXPECT_EQ(s.m_PlayerRange[i], player[i]) << i;
    for (int i = 0; i < EnemyRangeCount; ++i)
        EXPECT_EQ(s.m_EnemyRange[i], enemy[i]) << i;
    for (int i = 0; i < OtherRangeCount; ++i)
        EXPECT_EQ(s.m_OtherRange[i], other[i]) << i;
    for (int i = 0; i < RangePosCount; ++i) {
        EXPECT_EQ(s.m_PlayerRangePos[i], pos[i]) << i;
        EXPECT_EQ(s.m_EnemyRangePos[i], pos[i]) << i;
    }

    // Disappearance: off for enemies and items, all sides for shots, enemy
    // shots ten blocks out.
    const int32_t on[] = {0, 0, 0, 1, 1};
    // Both arrays are indexed by the kind of rule, and one entry stands for all the sides of that
    // kind. For example, kind 4 expects a switch of 1 and a distance of 10 on each side, while
    // kind 3 expects 1 and 0.
    const int32_t distance[] = {0, 0, 0, 0, 10};
    for (int k = 0; k < VanishKindCount; ++k)
        for (int side = 0; side < SideCount; ++side) {
            EXPECT_EQ(s.m_Vanish[k].m_On[side], on[k]) << k;
            EXPECT_EQ(s.m_Vanish[k].m_Distance[side], distance[k]) << k;
        }
}

// Follows one level into the numbers derived from it. Up to 10 the level is the count of
// sub-steps; above 10 the count is the level less 10, so 11 gives 1 and 19 gives 9. The speed
// limit is 6 for each level and stops growing at 60.
TEST(StageSettings, HitLevelDerivesTheSubSteps)
{
    struct Case {
        int32_t level, stored, subSteps;
        double speedLimit;
    };
    // The pairs 10 and 11, and 19 and 20, sit on both sides of a boundary: the count of sub-steps
    // starts again at 1 after 10, and 19 is the highest level kept. At the low end 0 and -7 both
    // become 1.
    const Case cases[] = {
        {10, 10, 10, 60.0}, {11, 11, 1, 60.0}, {3, 3, 3, 18.0}, {1, 1, 1, 6.0}, {19, 19, 9, 60.0},
        // A damaged file: the level comes into range and nothing divides by zero.
        {0, 1, 1, 6.0}, {-7, 1, 1, 6.0}, {20, 19, 9, 60.0},
    };
    for (const auto& c : cases) {
        cStageSettings s;
        // Set before the call, because SetHitLevel derives the gravity for a sub-step from the
        // gravity held at that moment.
        s.m_Gravity = 0.4;
        s.SetHitLevel(c.level);
        EXPECT_EQ(s.m_HitLevel, c.stored) << c.level;
        EXPECT_EQ(s.m_SubSteps, c.subSteps) << c.level;
        EXPECT_EQ(s.m_SubSteps6, 6 * c.subSteps) << c.level;
        EXPECT_EQ(s.m_SubSteps8, 8 * c.subSteps) << c.level;
        EXPECT_DOUBLE_EQ(s.m_SubStepsReal, c.subSteps) << c.level;
        EXPECT_DOUBLE_EQ(s.m_SubStepsSquared, c.subSteps * c.subSteps) << c.level;
        EXPECT_DOUBLE_EQ(s.m_SpeedLimit, c.speedLimit) << c.level;
        // Speed is divided by the count of sub-steps, gravity by its square. Level 3 gives 18 / 3
        // = 6 for speed and 0.4 / 9 for gravity; level 19 gives 60 / 9 and 0.4 / 81.
        EXPECT_DOUBLE_EQ(s.m_SpeedPerSubStep, c.speedLimit / c.subSteps) << c.level;
        EXPECT_DOUBLE_EQ(s.m_GravityPerSubStep, 0.4 / (c.subSteps * c.subSteps)) << c.level;
    }
}

// Limits are only lowered here, never raised. With a width of 100 the right limit of 600 comes
// down to 99, one less than the width; with a height of 40 the top limit of 30 comes down to 25,
// fifteen less than the height. The left limit of 50 and the bottom limit of 10 already fit and
// stay as they are.
TEST(StageSettings, ScrollLimitsComeDownToTheSize)
{
    cStageSettings s;
    s.m_nWidth = 100;
    s.m_nHeight = 40;
    s.m_ScrollRight = 600;
    s.m_ScrollLeft = 50;
    s.m_ScrollTop = 30;
    s.m_ScrollBottom = 10;
    s.LowerScrollLimits();
    EXPECT_EQ(s.m_ScrollRight, 99);
    EXPECT_EQ(s.m_ScrollLeft, 50);
    EXPECT_EQ(s.m_ScrollTop, 25);
    EXPECT_EQ(s.m_ScrollBottom, 10);
}

// Goes round in both directions: encoded bytes into members, members back into bytes, and then
// members filled from the tables into bytes without any load. The encoder is the independent
// witness, since a load and a save that shared a mistake would still agree with each other.
TEST(StageSettings, CurrentVersionWritesTheEncodedLayout)
{
    // Comes first because the comparisons below say something only about fields that have a row.
    // The tables are held against the encoder's own layout for version 693.
    ASSERT_TRUE(TableCovers(StageTable(), LayoutKeys(StageFields(), 693)));
    ASSERT_TRUE(TableCovers(VanishTable(), LayoutKeys(StageVanishFields(), 693)));
    const std::vector<cFieldValues> vanish(VanishKindCount, TableValues(VanishTable()));
    // The name has characters of more than one byte, so its length in bytes differs from its
    // length in characters. The ranking switches alternate, so a shift by one place shows.
    const std::vector<uint8_t> bytes = EncodeStageSettings(693, Marked(), "ステージ1", {1, 0, 1, 0, 1}, vanish);
    cStageSettings s;
    ASSERT_TRUE(LoadSettingsAt(s, bytes, 693));
    EXPECT_EQ(s.m_Name, "ステージ1");
    // Holds only if loading stores the derived fields as they stand in the file. The table pairs a
    // hit level of 121 with 186 sub-steps, which SetHitLevel would never give, so a load that
    // derived them anew would fail here.
    EXPECT_TRUE(HoldsTable(s, StageTable()));
    for (const cStageVanish& rule : s.m_Vanish)
        EXPECT_TRUE(HoldsTable(rule, VanishTable()));

    cOutStream out;
    s.SaveSettings(out);
    EXPECT_EQ(out.Bytes(), bytes);

    // Written from the members, each field lands in its own place.
    cStageSettings fresh;
    // This object has never been loaded, so the bytes it writes depend on SaveSettings and the
    // members alone.
    SetTable(fresh, StageTable());
    for (cStageVanish& rule : fresh.m_Vanish)
        SetTable(rule, VanishTable());
    fresh.m_Name = "ステージ1";
    fresh.m_Ranking.assign({1, 0, 1, 0, 1});
    cOutStream freshOut;
    fresh.SaveSettings(freshOut);
    EXPECT_EQ(freshOut.Bytes(), bytes);
    // 98 numbers in 416 bytes, then one string.
    int32_t count;
    // The record opens with its count of numbers in four bytes. It is copied out with memcpy
    // because a byte buffer may not be read through an int32_t pointer.
    memcpy(&count, out.Bytes().data(), 4);
    EXPECT_EQ(count, 98);
    EXPECT_EQ(cFieldEncoder::FieldCount(StageFields(), 693), 98);
    int32_t strings;
    // The count of strings follows the four bytes of the first count and the 416 bytes of numbers.
    // Those 416 are 92 numbers of four bytes (368) and 6 doubles of eight (48): gravity and the
    // five real values derived with the hit level. A field that changes its width moves this
    // offset.
    memcpy(&strings, out.Bytes().data() + 4 + 416, 4);
    EXPECT_EQ(strings, 1);
}

// Each field that a version brought: read at its first version, absent (and
// upgraded, or left alone) one version before.
TEST(StageSettings, VersionThresholdsOnBothSides)
{
    // A case names the field by its key in the encoder, the first version that has it, how to read
    // it back, and the value expected after upgrading a file one version older. An expected value
    // of -1 is no real value: it means the walking size that the test puts into the file.
    struct Case {
        const char* field;
        uint32_t since;
        std::function<int32_t(const cStageSettings&)> get;
        int32_t whenAbsent;
    };
    const Case cases[] = {
        {"musicLoop", 166, [](const cStageSettings& s) { return s.m_MusicLoop; }, 1},
        {"keepMusic", 199, [](const cStageSettings& s) { return s.m_KeepMusic; }, 0},
        {"statusWindow", 183, [](const cStageSettings& s) { return s.m_StatusWindow; }, 1},
        {"quickClear", 184, [](const cStageSettings& s) { return s.m_QuickClear; }, 0},
        {"showReady", 225, [](const cStageSettings& s) { return s.m_ShowReady; }, 0},
        {"pWalkBlockH", 200, [](const cStageSettings& s) { return s.m_PlayerRange[PlayerWalkBlockH]; }, 24},
        {"pFlyBlockW", 200, [](const cStageSettings& s) { return s.m_PlayerRange[PlayerFlyBlockW]; }, 16},
        {"pPosWalkBlock", 200, [](const cStageSettings& s) { return s.m_PlayerRangePos[PosWalkBlock]; }, 1},
        {"showBlock", 200, [](const cStageSettings& s) { return s.m_RangeShow[ShowBlock]; }, 0},
        {"colourBlock", 200, [](const cStageSettings& s) { return s.m_RangeColour[ShowBlock]; }, 5},
        {"eWalkBlockH", 200, [](const cStageSettings& s) { return s.m_EnemyRange[EnemyWalkBlockH]; }, 30},
        {"eFlyBlockH", 200, [](const cStageSettings& s) { return s.m_EnemyRange[EnemyFlyBlockH]; }, 30},
        {"ePosFlyBlock", 200, [](const cStageSettings& s) { return s.m_EnemyRangePos[PosFlyBlock]; }, 1},
        // Flying against characters takes the walking size before 155.
        {"pFlyCharaW", 155, [](const cStageSettings& s) { return s.m_PlayerRange[PlayerFlyCharaW]; }, -1},
        {"eFlyCharaH", 155, [](const cStageSettings& s) { return s.m_EnemyRange[EnemyFlyCharaH]; }, -1},
        {"pPosWalkChara", 155, [](const cStageSettings& s) { return s.m_PlayerRangePos[PosWalkChara]; }, 0},
        {"ePosFlyChara", 155, [](const cStageSettings& s) { return s.m_EnemyRangePos[PosFlyChara]; }, 0},
        // The editor's own wheel direction, in no file: what the editor held
        // (3 below) stays, but a file before 208 sets it back.
        {"wheelDirection", 208, [](const cStageSettings& s) { return s.m_WheelDirection; }, 0},
    };
    for (const auto& c : cases) {
        cFieldValues v = Marked();
        // 3 differs from each value expected for an absent field, so a field read from the file
        // cannot be mistaken for an upgraded one.
        v[c.field] = 3;
        // Different from each other and from the table, so the flying size shows which walking
        // size it was taken from: 44 for the player's width, 45 for the enemy's height.
        v["pWalkCharaW"] = 44;
        v["eWalkCharaH"] = 45;
        cStageSettings present;
        // No file carries this member, so the 3 has to be put in by hand for the wheel direction's
        // case. The other cases take no notice of it.
        present.m_WheelDirection = 3;
        ASSERT_TRUE(LoadSettingsAt(present, EncodeStageSettings(c.since, v), static_cast<int32_t>(c.since))) << c.field;
        // Run with the field's first version as well, to show that the upgrade leaves a value
        // alone that the file did bring. An upgrade that is off by one version would overwrite the
        // 3.
        present.UpgradeSettings(c.since);
        EXPECT_EQ(c.get(present), 3) << c.field;

        cStageSettings absent;
        absent.m_WheelDirection = 3;
        // The same values encoded one version earlier, for example 165 for the music loop that
        // came with 166. The encoder leaves the field out, and the helper's check for leftover
        // bytes shows that the loader does not expect it either.
        ASSERT_TRUE(LoadSettingsAt(absent, EncodeStageSettings(c.since - 1, v), static_cast<int32_t>(c.since - 1)))
            << c.field;
        absent.UpgradeSettings(c.since - 1);
        int32_t expected = c.whenAbsent;
        // Only two cases use -1, so whatever is not the player's flying width is the enemy's
        // flying height.
        if (expected == -1)
            expected = std::string(c.field) == "pFlyCharaW" ? 44 : 45;
        EXPECT_EQ(c.get(absent), expected) << c.field;
    }
}

// One old file that falls below many thresholds at once, so the upgrade steps have to work
// together and not only one at a time as in the test above.
TEST(StageSettings, Version150ComesBackWithTheUpgradedDefaults)
{
    cFieldValues v = Marked();
    cStageSettings s;
    // Both members start at the opposite of what the upgrade should leave, 0 against 1 and 1
    // against 0, so a step that is skipped shows.
    s.m_MusicLoop = 0;
    s.m_WheelDirection = 1;
    ASSERT_TRUE(LoadSettingsAt(s, EncodeStageSettings(150, v, "", {1, 1}), 150));
    s.UpgradeSettings(150);
    EXPECT_EQ(s.m_MusicLoop, 1);
    EXPECT_EQ(s.m_KeepMusic, 0);
    EXPECT_EQ(s.m_StatusWindow, 1);
    EXPECT_EQ(s.m_QuickClear, 0);
    EXPECT_EQ(s.m_ShowReady, 0);
    EXPECT_EQ(s.m_WheelDirection, 0);
    // Compared with the walking sizes and not with numbers, because version 150 still has those in
    // the file (139 and 140 for the player). The sizes against blocks below are fixed numbers
    // instead.
    EXPECT_EQ(s.m_PlayerRange[PlayerFlyCharaW], s.m_PlayerRange[PlayerWalkCharaW]);
    EXPECT_EQ(s.m_PlayerRange[PlayerFlyCharaH], s.m_PlayerRange[PlayerWalkCharaH]);
    EXPECT_EQ(s.m_EnemyRange[EnemyFlyCharaW], s.m_EnemyRange[EnemyWalkCharaW]);
    EXPECT_EQ(s.m_PlayerRange[PlayerWalkBlockW], 16);
    EXPECT_EQ(s.m_PlayerRange[PlayerWalkBlockH], 24);
    EXPECT_EQ(s.m_PlayerRange[PlayerFlyBlockH], 16);
    EXPECT_EQ(s.m_EnemyRange[EnemyFlyBlockW], 16);
    EXPECT_EQ(s.m_EnemyRange[EnemyFlyBlockH], 30);
    // Two ranking switches grow to five; the three new ones are off.
    EXPECT_EQ(s.m_Ranking, cVector<int32_t>({1, 1, 0, 0, 0}));
    // The record's other fields come from the file.
    EXPECT_EQ(s.m_nWidth, 100);
    // 183 from the table: the upgrade must leave fields alone that version 150 already had.
    EXPECT_EQ(s.m_UndoCount, static_cast<int32_t>(v["undoCount"]));
}

// Six switches, all on, go in on both sides of the threshold. From version 180 five come out with
// the last two off; from 181 all six stay, so the upgrade does not force newer lists to a length
// of five.
TEST(StageSettings, RankingBeforeVersion181LosesItsLastTwoSwitches)
{
    for (uint32_t version : {180u, 181u}) {
        cStageSettings s;
        ASSERT_TRUE(LoadSettingsAt(s, EncodeStageSettings(version, Marked(), "", {1, 1, 1, 1, 1, 1}),
                                   static_cast<int32_t>(version)));
        s.UpgradeSettings(version);
        if (version == 180)
            EXPECT_EQ(s.m_Ranking, cVector<int32_t>({1, 1, 1, 0, 0}));
        else
            EXPECT_EQ(s.m_Ranking.Count(), 6);
    }
}

// UpgradeSettings is not called here: the difference between the two versions has to come from
// LoadSettings itself. All four switches are given as 1, yet from version 124 only the left one is
// on after the load, while 125 brings the others too.
TEST(StageSettings, VanishRulesUpToVersion124HoldOnlyTheLeftSwitch)
{
    const std::vector<cFieldValues> vanish(5, cFieldValues{{"leftOn", 1}, {"rightOn", 1}, {"topOn", 1},
                                                           {"bottomOn", 1}, {"bottomDist", 9}});
    for (uint32_t version : {124u, 125u}) {
        cStageSettings s;
        const auto bytes = EncodeStageSettings(version, Marked(), "", {1, 1, 1, 1, 1}, vanish);
        ASSERT_TRUE(LoadSettingsAt(s, bytes, static_cast<int32_t>(version))) << version;
        const int32_t others = version == 124 ? 0 : 1;
        for (const cStageVanish& rule : s.m_Vanish) {
            EXPECT_EQ(rule.m_On[SideLeft], 1);
            EXPECT_EQ(rule.m_On[SideRight], others) << version;
            EXPECT_EQ(rule.m_On[SideBottom], others) << version;
            // The distance arrives from both versions, so the threshold concerns the switches
            // alone.
            EXPECT_EQ(rule.m_Distance[SideBottom], 9);
        }
    }
}

// Bytes that end too early, or that promise more than they hold, have to end in a plain false from
// the load, with no crash and no huge allocation.
TEST(StageSettings, TruncatedOrHostileSettingsFail)
{
    const auto good = EncodeStageSettings(693, Marked());
    // Starts with no bytes at all. As 7 shares no factor with 4 or 8, the cuts fall at changing
    // places inside the numbers and not only between them.
    for (size_t n = 0; n < good.size(); n += 7) {
        cStageSettings s;
        EXPECT_FALSE(LoadSettingsAt(s, std::vector<uint8_t>(good.begin(), good.begin() + static_cast<ptrdiff_t>(n)), 693))
            << n;
    }
    // Built by hand, because the ranking count has to disagree with what follows it: the record
    // and its one empty string are whole, and then the bytes end right after the count.
    cFieldEncoder e;
    e.Record(StageFields(), 693, Marked(), {""});
    // At four bytes for a switch this count asks for 4 GiB, and 0x40000000 * 4 is 0 in 32 bits. A
    // check of the count against the remaining bytes therefore must not multiply in 32 bits, or it
    // would let this one pass.
    e.I32(0x40000000);  // a ranking count far beyond the bytes
    cStageSettings s;
    EXPECT_FALSE(LoadSettingsAt(s, e.bytes, 693));
}
