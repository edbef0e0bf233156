/*
 * Counts the rows of the name lists in one loop, checks that an empty string ends them, and then
 * compares a few texts by their index.
 */
#include "data/entrynames.h"
#include "data/nametable.h"
#include "data/prjoption.h"

#include <gtest/gtest.h>
#include <utility>

TEST(EntryNames, ListsHaveTheirEntriesAndEndEmpty)
{
    // The counts leave out the closing empty string: OffOnNames has rows 0 and 1 and its empty
    // string at index 2.
    const std::pair<const char* const*, int> lists[] = {
        {OffOnNames, 2}, {SrcKindNamesPlaced, 3}, {SrcKindNamesStage, 2}, {SrcKindNamesStageOnly, 2},
        {SrcKindNamesNone, 1}, {GraphicSheetNames, 5}, {MarkModeNames, 3}, {BlockTypeNames, 3},
        {FactionNames, 9}, {BlockActionNames, 6}, {ItemPalNamesAll, 3}, {ItemPalNamesCommon, 2},
        {ControlNames, 2}, {PlayerNoNames, 1}, {FlyingNames, 4}, {InvincibleNames, 3}, {BlockSwitchNames, 2},
        {GiantNames, 10}, {GiantFactorNames, 9}, {SightNames, 5}, {BodyHitRangeNames, 4}, {ActRangeNames, 4},
        {ActJudgeNames, 3}, {TakeTypeNames, 3}, {OldStageFileNames, 3},
    };
    // Serves just to tell in a failure message which list of the table above went wrong.
    int i = 0;
    for (auto [names, count] : lists) {
        EXPECT_EQ(NameCount(names), count) << "list " << i;
        EXPECT_STREQ(names[count], "") << "list " << i;
        ++i;
    }
    EXPECT_STREQ(SrcKindNamesStageOnly[1], "ステージパレット");
    EXPECT_STREQ(GiantNames[9], "×100");
    EXPECT_STREQ(GiantFactorNames[0], "×4");
    EXPECT_STREQ(BlockActionNames[3], "移動速度変更 X=％");
    EXPECT_STREQ(OldStageFileNames[0], "旧バージョンのステージファイルを「old_ver」フォルダへ移動(推奨)");
    // Shift-JIS at run time: "取れない".
    EXPECT_STREQ(TakeTypeNames[2], "\x8e\xe6\x82\xea\x82\xc8\x82\xa2");
}
