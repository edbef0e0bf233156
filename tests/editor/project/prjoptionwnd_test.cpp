// The project options window without its window: where the boxes and combos
// of the inheritance page bind and what the combos store, the game program's
// enabling rule and browse outcome, and the save on apply.
#include "editor/project/prjoptionids.h"
#include "editor/project/prjoptionwnd.h"
#include "editor/shared/savefailure.h"

#include "tests/support/recorder.h"
#include "ui/combomodel.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

using Strs = std::vector<std::string>;

// The ids of one field's row of boxes: ステージ, コモン→配置, ステージ→配置.
std::vector<uint16_t> RowIds(eEntryKind kind, int flag)
{
    // The ids start at zero, so a situation in which no box binds this flag shows as 0 in the
    // comparison. If two boxes bound the same place, the later one in table order would win here.
    std::vector<uint16_t> ids(3);
    for (int n = 0; n < InheritBoxCount; ++n) {
        const sInheritBox box = InheritBoxAt(n);
        for (int situation = 0; situation < SituationCount; ++situation)
            if (box.slot == cPrjOption::Slot(situation, kind) && box.flag == flag)
                ids[situation] = box.id;
    }
    return ids;
}

}

TEST(PrjOptionInheritTable, HoldsOneDistinctBoxPerFlagAndNoComboId)
{
    std::set<uint16_t> ids(std::begin(InheritBoxIds), std::end(InheritBoxIds));
    EXPECT_EQ(ids.size(), 183u);
    for (uint16_t combo : InheritSourceComboIds)
        EXPECT_EQ(ids.count(combo), 0u) << combo;

    // Every flag of every vector has exactly one box.
    std::set<std::pair<int, int>> places;
    // 183 is three situations times 61 flags, and the 61 are 11 for blocks, 37 for characters and
    // 13 for items. Distinct pairs whose flags stay below those run lengths therefore leave no
    // place without a box.
    for (int n = 0; n < InheritBoxCount; ++n) {
        const sInheritBox box = InheritBoxAt(n);
        EXPECT_EQ(box.id, InheritBoxIds[n]);
        // This check stops the test, because a slot of -1 would make the remainder below -1 as
        // well and index in front of InheritRunLengths.
        ASSERT_GE(box.slot, 0) << n;
        const int kind = box.slot % 3;
        EXPECT_LT(box.flag, InheritRunLengths[kind]) << n;
        places.insert({box.slot, box.flag});
    }
    EXPECT_EQ(places.size(), 183u);
    // One past the last box answers with slot -1, the mark for no box, instead of an entry from
    // beyond the table.
    EXPECT_EQ(InheritBoxAt(InheritBoxCount).slot, -1);
}

TEST(PrjOptionInheritTable, RowsOfBoxesBindTheirFieldInEachSituation)
{
    // The ids stand in situation order. They follow no common step (block flag 0 has 1257, 1307
    // and 1188), so the id of a box has to be looked up and cannot be computed from its
    // neighbours.
    struct sRow {
        eEntryKind kind;
        int flag;
        std::vector<uint16_t> ids;
    } rows[] = {
        {EntryChara, 34, {1369, 1373, 1368}},   // スコア
        {EntryBlock, 9, {11301, 1328, 11300}},  // 取得アイテム
        {EntryItem, 12, {1363, 1364, 1362}},    // 効果
        {EntryBlock, 0, {1257, 1307, 1188}},
        {EntryChara, 20, {1288, 1316, 1217}},   // 巨大化: the コモン→配置 numbers start again
        {EntryChara, 36, {1375, 1376, 1377}},
        {EntryItem, 0, {1229, 1350, 1242}},
        {EntryItem, 1, {1243, 1351, 1231}},
    };
    for (const sRow& row : rows)
        EXPECT_EQ(RowIds(row.kind, row.flag), row.ids) << row.kind << " flag " << row.flag;
}

TEST(PrjOptionInheritTable, CombosBindTheSourceKindOfTheirKindAndSituation)
{
    // The combos come in threes, one kind after another, so n / 3 picks the kind and n % 3 the
    // situation: n = 5 gives 1, characters, and 2, ステージ→配置.
    const eEntryKind kinds[3] = {EntryBlock, EntryChara, EntryItem};
    for (int n = 0; n < InheritRunCount; ++n) {
        const sInheritCombo combo = InheritComboAt(n);
        const int situation = n % 3;
        EXPECT_EQ(combo.id, InheritSourceComboIds[n]);
        EXPECT_EQ(combo.situation, situation) << combo.id;
        EXPECT_EQ(combo.slot, cPrjOption::Slot(situation, kinds[n / 3])) << combo.id;
    }
    EXPECT_EQ(InheritComboAt(1).id, 1304);   // block コモン→配置
    EXPECT_EQ(InheritComboAt(5).id, 1267);   // character ステージ→配置
    EXPECT_EQ(InheritComboAt(InheritRunCount).slot, -1);
}

TEST(PrjOptionInheritTable, AStagePlacedComboStoresTwoForItsSecondRow)
{
    struct sCase {
        int situation;
        const char* const* rows;
        int32_t values[2];
    } cases[] = {
        {SituationStageEntry, InheritSourceRowsCommon, {0, 1}},
        {SituationCommonPlaced, InheritSourceRowsCommon, {0, 1}},
        {SituationStagePlaced, InheritSourceRowsStage, {0, 2}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.situation);
        CtrlComboParam<int32_t> param;
        // -5 is none of the stored values, so the checks can pass only if Apply really changed it.
        int32_t bound = -5;
        param.SetTable(1, &bound, c.rows, 0);
        // The value table decides what a row stores. The same second row stands for 1 in two of
        // the situations and for 2 under ステージ→配置, so the table has to be chosen by situation.
        param.valueTable = &InheritSourceValues(c.situation);
        cComboModel<int32_t> model;
        model.Bind(param);
        ASSERT_EQ(model.Count(), 2);
        for (int row = 0; row < 2; ++row) {
            ASSERT_TRUE(model.Apply(row, bound));
            EXPECT_EQ(bound, c.values[row]);
            EXPECT_EQ(model.DataToPos(c.values[row]), row);
        }
    }
    EXPECT_STREQ(InheritSourceRowsStage[1], "ステージパレット");
    EXPECT_STREQ(InheritSourceRowsCommon[1], "コモンパレット");
    // A stored 1 under ステージ→配置 has no row: the combo shows none.
    cComboModel<int32_t> stage;
    CtrlComboParam<int32_t> param;
    param.SetTable(1, nullptr, InheritSourceRowsStage, 0);
    param.valueTable = &InheritSourceValues(SituationStagePlaced);
    stage.Bind(param);
    EXPECT_EQ(stage.DataToPos(1), -1);
}

TEST(PrjOptionInheritTable, ShortFlagVectorsArePaddedWithZeroAndOthersKept)
{
    cPrjOption option;
    const int charaPlaced = cPrjOption::Slot(SituationStagePlaced, EntryChara);
    const int itemStage = cPrjOption::Slot(SituationStageEntry, EntryItem);
    const int blockCommon = cPrjOption::Slot(SituationCommonPlaced, EntryBlock);
    // One vector is too short (30 of 37), one is empty, and one has 12 flags where a block needs
    // only 11.
    option.DefInheritCheck[charaPlaced].Resize(30);
    option.DefInheritCheck[itemStage] = cInheritFlags();
    option.DefInheritCheck[blockCommon].Resize(12);
    option.DefInheritCheck[blockCommon][11] = 1;
    const cInheritFlags before = option.DefInheritCheck[charaPlaced];

    PadInheritFlags(option);
    ASSERT_EQ(option.DefInheritCheck[charaPlaced].Count(), 37);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(option.DefInheritCheck[charaPlaced][i], before[i]) << i;
    for (int i = 30; i < 37; ++i)
        EXPECT_EQ(option.DefInheritCheck[charaPlaced][i], 0) << i;
    EXPECT_EQ(option.DefInheritCheck[itemStage], cInheritFlags(13));
    EXPECT_EQ(option.DefInheritCheck[blockCommon].Count(), 12) << "a longer vector is left alone";
    EXPECT_EQ(option.DefInheritCheck[blockCommon][11], 1);
    // After padding, the flag of a box is a valid index into its vector. Without it, flag 36 of a
    // character vector with 30 entries would lie outside, so padding has to come before any access
    // through the box table.
    for (int n = 0; n < InheritBoxCount; ++n) {
        const sInheritBox box = InheritBoxAt(n);
        EXPECT_LT(box.flag, option.DefInheritCheck[box.slot].Count()) << n;
    }
}

TEST(PrjOptionGamePath, EditableOnlyWhileNotFoundAutomatically)
{
    EXPECT_FALSE(GamePathEditable(true));
    EXPECT_TRUE(GamePathEditable(false));
}

TEST(PrjOptionGamePath, AChosenProgramIsTakenRelativeToTheProjectFolder)
{
    Recorder().fakeCurrentDir = "C:\\proj";
    // A relative path needs a common root. From C:\proj, the folder C:\tools is reached by going
    // up one level, which gives ..\tools\Game.exe, while another drive or a network share has no
    // such route.
    struct sCase {
        const char* chosen;
        bool taken;
        const char* path;
    } cases[] = {
        {"C:\\proj\\Game.exe", true, ".\\Game.exe"},
        {"C:\\proj\\bin\\ゲーム.exe", true, ".\\bin\\ゲーム.exe"},
        {"C:\\tools\\Game.exe", true, "..\\tools\\Game.exe"},
        {"D:\\proj\\Game.exe", false, "D:\\proj\\Game.exe"},   // another drive: unchanged
        {"\\\\server\\share\\Game.exe", false, "\\\\server\\share\\Game.exe"},
    };
    for (const sCase& c : cases) {
        // The function rewrites its argument, so each case works on its own string. On false the
        // text must come back as it was chosen.
        std::string path = c.chosen;
        EXPECT_EQ(GamePathFromChoice(path), c.taken) << c.chosen;
        EXPECT_EQ(path, c.path) << c.chosen;
    }
}

namespace {

// The project folder is the current directory for the length of a test.
class PrjOptionSave : public testing::Test {
protected:
    void SetUp() override
    {
        // The old directory is noted before the change so that TearDown can return to it. The
        // folders are created before entering, since current_path throws on a folder that does not
        // exist.
        m_Saved = std::filesystem::current_path();
        std::filesystem::create_directories(TestDir() + "data");
        std::filesystem::current_path(TestDir());
    }
    void TearDown() override { std::filesystem::current_path(m_Saved); }

    std::filesystem::path m_Saved;
};

}

TEST_F(PrjOptionSave, WritesTheFileOrReportsIt)
{
    cPrjOption option;
    option.gamePath = ".\\Game.exe";
    option.DefInheritCheck[cPrjOption::Slot(SituationCommonPlaced, EntryChara)][34] = 0;
    EXPECT_TRUE(SavePrjOption(option, ReportSaveFailure));
    EXPECT_TRUE(Recorder().messages.empty());
    cPrjOption read;
    read.SetDefaults();
    ASSERT_EQ(read.LoadFile(cPrjOption::FilePath()), 1);
    EXPECT_EQ(read.gamePath, ".\\Game.exe");
    EXPECT_EQ(read.DefInheritCheck[cPrjOption::Slot(SituationCommonPlaced, EntryChara)][34], 0);

    // A folder in the file's place.
    std::filesystem::remove(TestDir() + "data/PrjOption.dat");
    // A directory under the file's name makes opening it for writing fail. The file has to be
    // removed first, because create_directories cannot replace a regular file.
    std::filesystem::create_directories(TestDir() + "data/PrjOption.dat");
    EXPECT_FALSE(SavePrjOption(option, ReportSaveFailure));
    EXPECT_EQ(Recorder().messages, Strs{"エラー: data\\PrjOption.dat の保存に失敗しました！"});
}
