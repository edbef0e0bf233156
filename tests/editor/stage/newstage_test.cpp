/*
 * Checks how a new stage is made from a template file and a palette choice, and that a failure
 * leaves the open stage untouched. Each test starts with an open stage that has a block, an undo
 * step and a path, calls the maker, and then compares the stage, the edit state, the progress log
 * and the recorded messages. Templates and palettes are real files written to the test directory,
 * so loading them is covered as well.
 */
#include "editor/stage/newstage.h"

#include "data/palette.h"
#include "data/prjoption.h"
#include "data/stage.h"
#include "editor/shared/stageedit.h"
#include "editor/shared/stageedithost.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Strs = std::vector<std::string>;

// Holds a reference to the fixture's stage, so the edit state and the tests work on the same
// object.
class cTestHost : public iStageEditHost {
public:
    explicit cTestHost(cStage& s) : stage(s) {}
    cStage& EditedStage() override { return stage; }
    cStage& stage;
};

// Writes each call down as text, caption first, so a test can check both the wording and that the
// progress window was closed again.
class cFakeProgress : public iNewStageProgress {
public:
    Strs log;
    void Show(const char* text, const char* caption) override { log.push_back(std::string(caption) + ": " + text); }
    void Close() override { log.push_back("close"); }
};

// An open 30 x 20 stage with a block at (1, 1), one undo step taken.
class NewStageTest : public testing::Test {
protected:
    void SetUp() override
    {
        Recorder().fakeFreeMemory = 16ull << 30;
        context.commonPalette = &common;
        context.options = &options;
        stage.SetSize(30, 20, 0, 0);
        stage.m_UndoCount = 3;
        // The undo storage is sized from the stage's pitch and height, so the stage must have its
        // size first.
        edit.AllocUndo(3, stage.m_nPitch, stage.m_nHeight);
        // Taken before the block is set. The single undo step therefore stands for the empty map,
        // and the block is a change made after it.
        edit.PushSnapshot(1);
        cEdBlock block;
        block.graphicNo = 7;
        stage.m_BlockLayer.Set(stage.CellIndex(1, 1), block);
        edit.m_StageOpen = 1;
        edit.m_StagePath = "data\\stg4\\open.stg4_693";
    }
    // Gives 1 when the new stage took the place of the open one and 0 when nothing was changed.
    int Make(const sNewStageChoice& choice) { return MakeNewStage(choice, stage, edit, options, common, progress); }
    // A stage file of that width, written as the editor writes it.
    std::string Template(const char* name, int width)
    {
        cStage t;
        t.SetSize(width, 15, 0, 0);
        const std::string path = TestDir() + name;
        EXPECT_TRUE(t.SaveFile(path.c_str()));
        return path;
    }
    // The open stage and its undo history as they were.
    void ExpectUnchanged()
    {
        EXPECT_EQ(stage.m_nWidth, 30);
        EXPECT_EQ(stage.m_BlockLayer[stage.CellIndex(1, 1)].graphicNo, 7);
        EXPECT_EQ(edit.UndoSteps(), 1);
        EXPECT_EQ(edit.m_StagePath, "data\\stg4\\open.stg4_693");
        // The progress window has to close on the failing paths too.
        EXPECT_EQ(progress.log.back(), "close");
    }
    template <class T>
    static void Fill(cVector<T>& list, int count)
    {
        list.Reset(count);
        // Starts at 1 because entry 0 of a palette list is the empty entry and stays blank.
        for (int i = 1; i < count; ++i) {
            list[i].name = "c" + std::to_string(i);
            list[i].graphicNo = static_cast<int16_t>(i);
        }
    }

    cStage stage;
    cPalette common;
    cPrjOption options;
    cDataContext context = CurrentDataContext();
    cDataContextScope scope{context};
    // The declaration order matters here: the host refers to the stage and the edit state points
    // to the host. Members are destroyed in reverse, so the edit state goes before what it points
    // to.
    cTestHost host{stage};
    cStageEdit edit{&host};
    cFakeProgress progress;
};

TEST_F(NewStageTest, TheHighestNumberOfTheTemplateNameIsLoaded)
{
    Template("X.stg4_694", 40);
    Template("X.stg4_512", 50);
    // Each file has its own width, so the width shows which one was loaded. The name typed ends in
    // 693, yet 40 must come out, the width of the file ending in 694.
    const std::string typed = Template("X.stg4_693", 30);
    stage.m_WheelDirection = 1;
    ASSERT_EQ(Make({typed, NewPaletteOfTemplate, ""}), 1);
    EXPECT_EQ(stage.m_nWidth, 40);
    EXPECT_EQ(stage.m_WheelDirection, 1) << "an option of the editor, kept across stages";
    EXPECT_EQ(stage.m_BlockLayer[stage.CellIndex(1, 1)].graphicNo, 0);
    EXPECT_EQ(edit.m_StageOpen, 1);
    EXPECT_EQ(edit.m_StagePath, "");
    EXPECT_EQ(edit.UndoSteps(), 0);
    EXPECT_EQ(progress.log, (Strs{"ステージの新規作成: ステージを作成しています...", "close"}));
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(NewStageTest, WithoutATemplateTheDefaultStageWithEmptyListsAndTheDefaultEntries)
{
    options.defBlock.graphicNo = 9;
    options.defChara.graphicNo = 8;
    ASSERT_EQ(Make({"", NewPaletteEmpty, ""}), 1);
    EXPECT_EQ(stage.m_nWidth, 20);
    EXPECT_EQ(stage.m_nHeight, 15);
    // Two entries: the blank one at 0 and the default from the options at 1.
    ASSERT_EQ(stage.m_StgBlockList.Count(), 2);
    EXPECT_EQ(stage.m_StgBlockList[1].graphicNo, 9);
    ASSERT_EQ(stage.m_StgCharaList.Count(), 2);
    EXPECT_EQ(stage.m_StgCharaList[1].graphicNo, 8);
    EXPECT_EQ(stage.m_StgItemList.Count(), 2);
}

TEST_F(NewStageTest, ACopyOfTheCommonPaletteInheritsEachEntryFromItsOwnNumber)
{
    const int n = 6;
    Fill(common.blocks, n);
    Fill(common.charas, 4);
    // A name in the common palette's entry 0 shows whether that entry is copied. The stage's entry
    // 0 must come out blank all the same.
    common.blocks[0].name = "not the empty entry";
    // Source kind and inherit flags are looked up by situation and entry type. This slot is the
    // one for block entries in the stage palette.
    const int slot = cPrjOption::Slot(SituationStageEntry, EntryBlock);
    for (int32_t source : {int32_t(PaletteNone), int32_t(PaletteCommon)}) {
        SCOPED_TRACE(source);
        options.defSrcKind[slot] = source;
        options.DefInheritCheck[slot] = cInheritFlags(BlockInheritCount);
        options.DefInheritCheck[slot].Fill(1);
        ASSERT_EQ(Make({"", NewPaletteFromCommon, ""}), 1);
        ASSERT_EQ(stage.m_StgBlockList.Count(), n);
        EXPECT_EQ(stage.m_StgBlockList[0].name, "");
        EXPECT_EQ(stage.m_StgBlockList[0].srcKind, PaletteNone);
        for (int i = 1; i < n; ++i) {
            EXPECT_EQ(stage.m_StgBlockList[i].name, "c" + std::to_string(i));
            EXPECT_EQ(stage.m_StgBlockList[i].srcKind, source);
            // The source number equals the entry's own position, even when the source kind is
            // PaletteNone.
            EXPECT_EQ(stage.m_StgBlockList[i].srcIndex, i);
        }
        EXPECT_EQ(stage.m_StgCharaList.Count(), 4);
    }
}

TEST_F(NewStageTest, APaletteFileGivesTheStagePalette)
{
    cStage source;
    // Five entries count the blank one, so the last is number 4 and named "c4".
    Fill(source.m_StgItemList, 5);
    const std::string path = TestDir() + "p.plt4";
    ASSERT_TRUE(source.ExportPalette(path.c_str()));
    ASSERT_EQ(Make({"", NewPaletteFromFile, path}), 1);
    ASSERT_EQ(stage.m_StgItemList.Count(), 5);
    EXPECT_EQ(stage.m_StgItemList[4].name, "c4");
}

TEST_F(NewStageTest, WhatCannotBeReadKeepsTheOpenStageAndItsUndo)
{
    const std::string junk = TestDir() + "junk.plt4";
    FILE* f = fopen(junk.c_str(), "wb");
    ASSERT_TRUE(f);
    fputs("not a palette", f);
    fclose(f);
    // A template cut short half-way.
    const std::string truncated = Template("T.stg4_693", 40);
    const std::string bytes = ReadFileText(truncated);
    f = fopen(truncated.c_str(), "wb");
    ASSERT_TRUE(f);
    // Keeps the first half of a valid file. Its beginning is intact, so the failure only shows
    // once loading is under way.
    fwrite(bytes.data(), 1, bytes.size() / 2, f);
    fclose(f);
    const std::string missingPalette = TestDir() + "none.plt4";
    const std::string missingTemplate = TestDir() + "Gone.stg4_693";
    struct Case {
        sNewStageChoice choice;
        std::string message;
    } cases[] = {
        {{"", NewPaletteFromFile, missingPalette},
         "エラー: ステージパレットファイル " + missingPalette + " が見つかりません！"},
        {{"", NewPaletteFromFile, junk}, "エラー: ステージパレットファイル " + junk + " の読み込みに失敗しました！"},
        {{missingTemplate, NewPaletteEmpty, ""}, "エラー: ステージファイル " + missingTemplate + " が見つかりません！"},
        {{truncated, NewPaletteEmpty, ""}, "エラー: ステージファイル " + truncated + " が見つかりません！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The recorder keeps messages across cases, so the previous one must be removed for the
        // exact comparison below.
        Recorder().messages.clear();
        EXPECT_EQ(Make(c.choice), 0);
        EXPECT_EQ(Recorder().messages, Strs{c.message});
        // Besides checking the result, this lets the cases share one fixture: each starts from the
        // same open stage as the first.
        ExpectUnchanged();
    }
}

}
