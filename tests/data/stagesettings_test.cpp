#include "data/stagesettings.h"

#include "tests/support/stageencoder.h"
#include "tests/support/recorder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

bool LoadSettingsAt(cStageSettings& s, const std::vector<uint8_t>& bytes, int32_t version)
{
    LoadDataVersion = version;
    cInStream in(bytes);
    return s.LoadSettings(in) && in.Remaining() == 0;
}

// Values that differ from every default, so that a field read shows.
cFieldValues Marked()
{
    cFieldValues v;
    int n = 100;
    for (const auto& f : StageFields())
        v[f.name] = n++;
    v["gravity"] = 0.7;
    return v;
}

}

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
    EXPECT_EQ(s.m_ShowReady + s.m_ShowClear + s.m_ShowGameOver, 3);
    EXPECT_EQ(s.m_ShowStageX, 0);
    EXPECT_EQ(s.m_PlayerSameSourceGuard, 30);
    EXPECT_EQ(s.m_EnemySameSourceGuard, 30);
    EXPECT_EQ(s.m_UndoCount, 1);
    EXPECT_EQ(s.m_Ranking, cVector<int32_t>({1, 1, 1, 1, 1}));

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
    const int32_t distance[] = {0, 0, 0, 0, 10};
    for (int k = 0; k < VanishKindCount; ++k)
        for (int side = 0; side < SideCount; ++side) {
            EXPECT_EQ(s.m_Vanish[k].m_On[side], on[k]) << k;
            EXPECT_EQ(s.m_Vanish[k].m_Distance[side], distance[k]) << k;
        }
}

TEST(StageSettings, HitLevelDerivesTheSubSteps)
{
    struct Case {
        int32_t level, stored, subSteps;
        double speedLimit;
    };
    const Case cases[] = {
        {10, 10, 10, 60.0}, {11, 11, 1, 60.0}, {3, 3, 3, 18.0}, {1, 1, 1, 6.0}, {19, 19, 9, 60.0},
        // A damaged file: the level comes into range and nothing divides by zero.
        {0, 1, 1, 6.0}, {-7, 1, 1, 6.0}, {20, 19, 9, 60.0},
    };
    for (const auto& c : cases) {
        cStageSettings s;
        s.m_Gravity = 0.4;
        s.SetHitLevel(c.level);
        EXPECT_EQ(s.m_HitLevel, c.stored) << c.level;
        EXPECT_EQ(s.m_SubSteps, c.subSteps) << c.level;
        EXPECT_EQ(s.m_SubSteps6, 6 * c.subSteps) << c.level;
        EXPECT_EQ(s.m_SubSteps8, 8 * c.subSteps) << c.level;
        EXPECT_DOUBLE_EQ(s.m_SubStepsReal, c.subSteps) << c.level;
        EXPECT_DOUBLE_EQ(s.m_SubStepsSquared, c.subSteps * c.subSteps) << c.level;
        EXPECT_DOUBLE_EQ(s.m_SpeedLimit, c.speedLimit) << c.level;
        EXPECT_DOUBLE_EQ(s.m_SpeedPerSubStep, c.speedLimit / c.subSteps) << c.level;
        EXPECT_DOUBLE_EQ(s.m_GravityPerSubStep, 0.4 / (c.subSteps * c.subSteps)) << c.level;
    }
}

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

TEST(StageSettings, CurrentVersionWritesTheEncodedLayout)
{
    cFieldValues v = Marked();
    cStageSettings s;
    ASSERT_TRUE(LoadSettingsAt(s, EncodeStageSettings(693, v, "ステージ1", {1, 0, 1, 0, 1}), 693));
    EXPECT_EQ(s.m_Name, "ステージ1");
    EXPECT_EQ(s.m_nWidth, 100);
    EXPECT_DOUBLE_EQ(s.m_Gravity, 0.7);
    EXPECT_EQ(s.m_EnemyDamageGuard, static_cast<int32_t>(v["eDamageGuard"]));

    cOutStream out;
    s.SaveSettings(out);
    EXPECT_EQ(out.Bytes(), EncodeStageSettings(693, v, "ステージ1", {1, 0, 1, 0, 1}));
    // 98 numbers in 416 bytes, then one string.
    int32_t count;
    memcpy(&count, out.Bytes().data(), 4);
    EXPECT_EQ(count, 98);
    EXPECT_EQ(cFieldEncoder::FieldCount(StageFields(), 693), 98);
    int32_t strings;
    memcpy(&strings, out.Bytes().data() + 4 + 416, 4);
    EXPECT_EQ(strings, 1);
}

// Each field that a version brought: read at its first version, absent (and
// upgraded, or left alone) one version before.
TEST(StageSettings, VersionThresholdsOnBothSides)
{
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
        v[c.field] = 3;
        v["pWalkCharaW"] = 44;
        v["eWalkCharaH"] = 45;
        cStageSettings present;
        present.m_WheelDirection = 3;
        ASSERT_TRUE(LoadSettingsAt(present, EncodeStageSettings(c.since, v), static_cast<int32_t>(c.since))) << c.field;
        present.UpgradeSettings(c.since);
        EXPECT_EQ(c.get(present), 3) << c.field;

        cStageSettings absent;
        absent.m_WheelDirection = 3;
        ASSERT_TRUE(LoadSettingsAt(absent, EncodeStageSettings(c.since - 1, v), static_cast<int32_t>(c.since - 1)))
            << c.field;
        absent.UpgradeSettings(c.since - 1);
        int32_t expected = c.whenAbsent;
        if (expected == -1)
            expected = std::string(c.field) == "pFlyCharaW" ? 44 : 45;
        EXPECT_EQ(c.get(absent), expected) << c.field;
    }
}

TEST(StageSettings, Version150ComesBackWithTheUpgradedDefaults)
{
    cFieldValues v = Marked();
    cStageSettings s;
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
    EXPECT_EQ(s.m_UndoCount, static_cast<int32_t>(v["undoCount"]));
}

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
            EXPECT_EQ(rule.m_Distance[SideBottom], 9);
        }
    }
}

TEST(StageSettings, TruncatedOrHostileSettingsFail)
{
    const auto good = EncodeStageSettings(693, Marked());
    for (size_t n = 0; n < good.size(); n += 7) {
        cStageSettings s;
        EXPECT_FALSE(LoadSettingsAt(s, std::vector<uint8_t>(good.begin(), good.begin() + static_cast<ptrdiff_t>(n)), 693))
            << n;
    }
    cFieldEncoder e;
    e.Record(StageFields(), 693, Marked(), {""});
    e.I32(0x40000000);  // a ranking count far beyond the bytes
    cStageSettings s;
    EXPECT_FALSE(LoadSettingsAt(s, e.bytes, 693));
}
