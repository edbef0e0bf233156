/*
 * Pins the command, name and status tables to the positions, counts and texts the rest of the
 * program can look up by number. Name lists carry no length: an empty string ends them, and
 * NameCount and NameAt are checked against that rule. Some tables store a value that differs from
 * the list position by an offset, and those conversions are worked through here. The last test
 * compares raw bytes, so the build's character set matters too.
 */
#include "data/cmdcatalog.h"
#include "data/cmdnames.h"
#include "data/movenames.h"
#include "data/nametable.h"
#include "data/stageoptionnames.h"
#include "data/statustables.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

TEST(CmdCatalog, NormalTableHas37CommandsWithTheirCounts)
{
    // Each pair is a command number and its parameter count. The number is the position in the
    // table, so inserting a command moves all the later ones.
    const std::pair<int, int> counts[] = {
        {0, 0}, {1, 0}, {8, 0}, {9, 1}, {10, 5}, {11, 0}, {15, 0}, {16, 3}, {17, 9}, {18, 1}, {19, 17},
        {20, 0}, {21, 10}, {22, 18}, {23, 3}, {24, 2}, {25, 3}, {26, 1}, {27, 1}, {28, 8}, {29, 3},
        {30, 3}, {31, 14}, {32, 8}, {33, 2}, {34, 1}, {35, 2}, {36, 0},
    };
    for (auto [number, params] : counts)
        EXPECT_EQ(NormalCmdTable[number].paramCount, params) << number;
    EXPECT_STREQ(NormalCmdTable[0].name, "");
    EXPECT_STREQ(NormalCmdTable[1].name, "ウエイト");
    EXPECT_STREQ(NormalCmdTable[19].name, "メッセージ");
    EXPECT_STREQ(NormalCmdTable[36].name, "コードの実行");
    // Addresses are compared, not contents: the catalogue and the table are the same storage.
    EXPECT_EQ(&FlowCmdCatalogue[0], &NormalCmdTable[0]);
    // The first argument picks the table, 0 for normal and 1 for system commands; the second is
    // the position in it.
    EXPECT_EQ(FindCmdInfo(0, 12), &NormalCmdTable[12]);
    EXPECT_EQ(FindCmdInfo(1, 1), &SystemCmdTable[1]);
}

TEST(CmdCatalog, NameListsHaveTheirEntriesAndEndEmpty)
{
    // The counts leave out the empty string that ends each list.
    const std::pair<const char* const*, int> lists[] = {
        {FlowIdNames, 27}, {FlowGroupNames, 27}, {FlowTimingNames, 20}, {FlowOpNames, 6},
        {FlowOpTargetNames, 3}, {FlowChangeOpNames, 3}, {FlowDeleteIdNames, 27}, {SelfTargetNames, 2},
        {SelfTargetSystemNames, 3}, {HeroTargetNames, 2}, {HeroTargetSystemNames, 3}, {StatusOrVarNames, 2},
        {OperandKindNames, 4}, {VarScopeNames, 2}, {CalcModeNames, 3}, {OnNames, 1}, {CharaStateNames, 4},
        {KeyJudgeNames, 3}, {KeyStateNames, 3}, {KeyNames, 19}, {StageClearNames, 3}, {ClearFacingNames, 3},
        {MessagePosNames, 9}, {MessageTimeNames, 3}, {TargetKindNames, 4}, {TargetRangeNames, 3},
        {PaletteNames, 2}, {CommonPaletteNames, 1}, {PicturePosNames, 5}, {PictureTimeNames, 3},
        {AnimePlayNames, 3}, {ShowHideNames, 3},
        // Movement.
        {MoveAimNames, 2}, {WarpAimNames, 3}, {DirectionNames, 13}, {TargetCoordNames, 4},
        {WarpCoordNames, 3}, {RotationNames, 4}, {FacingChangeNames, 6}, {SpeedModeNames, 3},
        {CircleSpeedModeNames, 2}, {JumpHeightNames, 3}, {DistanceUnitNames, 2},
        // Stage options.
        {ScrollModeNames, 2}, {WidthChangeNames, 2}, {HeightChangeNames, 2}, {HitLevelNames, 19},
        {ShotHitPrecisionNames, 6}, {HitRangePosNames, 2}, {HitRangePosShortNames, 2},
        {HitRangeShowNames, 3}, {HitRangeColourNames, 8}, {WheelDirectionNames, 2}, {NewStagePaletteNames, 4},
    };
    // Only labels failures, since the lists have no printable name of their own.
    int i = 0;
    for (auto [names, count] : lists) {
        EXPECT_EQ(NameCount(names), count) << "list " << i;
        EXPECT_STREQ(names[count], "") << "list " << i;
        // An empty name in the middle would end the list early and hide the entries after it.
        for (int k = 0; k < count; ++k)
            EXPECT_STRNE(names[k], "") << "list " << i << " entry " << k;
        ++i;
    }
}

TEST(CmdCatalog, ValuesShowTheirNames)
{
    EXPECT_STREQ(NameAt(FlowIdNames, 26), "Z");
    EXPECT_STREQ(NameAt(FlowIdNames, 0), "-");
    EXPECT_STREQ(NameAt(FlowGroupNames, 1), "a");
    // This list is as long as FlowIdNames, but its entry 0 means delete all instead of "-".
    EXPECT_STREQ(NameAt(FlowDeleteIdNames, 0), "全て削除");
    EXPECT_STREQ(NameAt(FlowTimingNames, 19), "なし（フローの操作コマンドで実行）");
    // Positions outside the list, here one past the last name and -1, give an empty string rather
    // than null.
    EXPECT_STREQ(NameAt(FlowTimingNames, 20), "");
    EXPECT_STREQ(NameAt(FlowTimingNames, -1), "");
    EXPECT_STREQ(NameAt(KeyNames, 9), "方向キーのいずれか");
    EXPECT_STREQ(NameAt(ShowHideNames, 2), "反転(表示⇔非表示)");
}

TEST(CmdCatalog, StatusTables)
{
    EXPECT_STREQ(CharaStatusTable[0].name, "キャラ変数");
    EXPECT_STREQ(CharaStatusTable[14].name, "倒したら獲得するスコア");
    EXPECT_EQ(CharaStatusTable[7].operandMin, -121);
    EXPECT_EQ(CharaStatusTable[7].operandMax, 119);
    for (int i = 0; i < CharaStatusCount; ++i) {
        // The two percent flags differ: conditions allow it for entries 1 and 2 only, commands for
        // all but 5 to 7. Entry 0, for example, has it in commands but not in conditions.
        EXPECT_EQ(CharaStatusTable[i].percentInCond, i == 1 || i == 2) << i;
        EXPECT_EQ(CharaStatusTable[i].percentInCmd, !(i >= 5 && i <= 7)) << i;
    }
    EXPECT_STREQ(SystemStatusTable[4].name, "残り人数");
    EXPECT_EQ(&GameStatusTable[0], &SystemStatusTable[0]);
    // "巨大化" with the option "×9" stores its first value plus the position.
    const cStateInfo& enlarge = CharaStatus2Table[CharaStateEnlarge];
    EXPECT_STREQ(enlarge.name, "巨大化");
    EXPECT_STREQ(enlarge.options[2], "×9");
    // The first value is 1, so the option at position 2 is stored as 3.
    EXPECT_EQ(enlarge.firstValue + 2, 3);
    EXPECT_EQ(NameCount(enlarge.options), 10);
    EXPECT_EQ(NameCount(CharaStatus2Table[0].options), 1);
    EXPECT_EQ(NameCount(CharaStatus2Table[3].options), 4);
    EXPECT_EQ(NameCount(CharaStatus2Table[4].options), 3);
    for (const cStateInfo& scroll : ScrollStatusTable) {
        // With a first value of 0 the stored value is the option's position itself.
        EXPECT_EQ(scroll.firstValue, 0);
        EXPECT_STREQ(scroll.options[0], "主人公の位置に合わせてスクロール");
        EXPECT_STREQ(scroll.options[1], "オートスクロール");
        EXPECT_STREQ(scroll.options[2], "");
    }
    EXPECT_STREQ(ScrollStatusTable[1].name, "縦スクロール");
}

TEST(CmdCatalog, HitLevelListStoresPositionPlusOne)
{
    // The list has 19 names, so the last position is 18 and its stored value 18 + 1 = 19.
    EXPECT_EQ(NameCount(HitLevelNames) - 1 + HitLevelOffset, 19);
    EXPECT_STREQ(NameAt(HitLevelNames, 10 - HitLevelOffset), "レベル10 (速度制限=600)");
    // The stored value is not always the level in the name: 10 shows level 10, but 19 shows level
    // 9.
    EXPECT_STREQ(NameAt(HitLevelNames, 19 - HitLevelOffset), "レベル9 (速度制限=600)");
}

TEST(CmdCatalog, NamesAreShiftJisAtRunTime)
{
    EXPECT_STREQ(KeyStateNames[1], "\x89\x9f");  // "押"
    // A hex escape takes in every hex digit that follows it, so a plain character after one must
    // not be a digit or a letter from a to f. The brackets here end the escapes cleanly.
    EXPECT_STREQ(ShowHideNames[2], "\x94\xbd\x93\x5d(\x95\x5c\x8e\xa6\x81\xcc\x94\xf1\x95\x5c\x8e\xa6)");
}
