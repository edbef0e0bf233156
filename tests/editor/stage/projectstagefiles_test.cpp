// The stage document's commands over the real files of a project folder.
#include "editor/stage/projectstagefiles.h"

#include "base/datastream.h"
#include "base/savereplacing.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/stage.h"
#include "editor/stage/stagedocument.h"
#include "editor/shared/stageedit.h"
#include "tests/support/heldrelease.h"
#include "tests/support/recorder.h"
#include "tests/support/silentdocui.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class ProjectStageFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_Saved = fs::current_path();
        fs::current_path(TestDir());
        fs::create_directories("data/stg4");
        fs::create_directories("data/work");
        Recorder().fakeFreeMemory = 16ull << 30;
        stage.SetSize(30, 15, 0, 0);
        Put(0, 0, 4);
        edit.m_StageOpen = 1;
        edit.m_StagePath = ".\\data\\stg4\\a.stg4_693";
    }
    void TearDown() override { fs::current_path(m_Saved); }

    void Put(int x, int y, int16_t graphic)
    {
        cEdBlock b;
        b.graphicNo = graphic;
        stage.m_BlockLayer.Set(stage.CellIndex(x, y), b);
    }
    static std::vector<uint8_t> FileBytes(const char* path)
    {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
        return bytes;
    }
    int Save() { return cStageDocument(edit, stage, options, files, ui).SaveStage(1); }

    cStage stage;
    cPalette common;
    cStageEdit edit;
    cPrjOption options;
    cProjectStageFiles files{stage, common, edit.StageRelease()};
    cSilentDocUi ui;

private:
    fs::path m_Saved;
};

// Chooses the one stage file the test opens.
class cOpenUi : public cSilentDocUi {
public:
    explicit cOpenUi(std::string path) : m_Path(std::move(path)) {}
    bool ChooseFile(const sFileChoice&, std::string& path) override
    {
        path = m_Path;
        return true;
    }

private:
    std::string m_Path;
};

class cEditedStage : public iStageEditHost {
public:
    explicit cEditedStage(cStage& stage) : m_Stage(stage) {}
    cStage& EditedStage() override { return m_Stage; }

private:
    cStage& m_Stage;
};

}

TEST_F(ProjectStageFilesTest, AnOverwriteReplacesTheFileAndLeavesNoBackup)
{
    ASSERT_TRUE(files.WriteStage(edit.m_StagePath));
    // A backup left by an earlier save that never finished is no obstacle.
    ASSERT_TRUE(WriteWholeFile("data\\work\\a.stg4_693", "stale", 5));
    Put(5, 5, 7);
    edit.m_StageModified = 1;
    EXPECT_EQ(Save(), 1);
    EXPECT_FALSE(fs::exists("data/work/a.stg4_693"));
    cStage read;
    ASSERT_TRUE(read.LoadFile("data\\stg4\\a.stg4_693"));
    EXPECT_EQ(read.m_BlockLayer[read.CellIndex(5, 5)].graphicNo, 7);
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(ProjectStageFilesTest, AFailedOverwriteKeepsTheFileAndItsBackupCopy)
{
    ASSERT_TRUE(files.WriteStage(edit.m_StagePath));
    const auto before = FileBytes("data\\stg4\\a.stg4_693");
    Put(5, 5, 7);
    edit.m_StageModified = 1;
    // The backup is written, then the stage's own replace fails.
    Recorder().replaced.clear();
    Recorder().failReplace = true;
    EXPECT_EQ(Save(), 0);
    Recorder().failReplace = false;
    EXPECT_EQ(FileBytes("data\\stg4\\a.stg4_693"), before);
    EXPECT_EQ(Recorder().messages,
              std::vector<std::string>{"エラー: ステージファイル .\\data\\stg4\\a.stg4_693 の保存に失敗しました！"});
    // The copy failed the same way; the file itself was never moved away.
    EXPECT_FALSE(fs::exists("data/work/a.stg4_693"));
    EXPECT_EQ(Recorder().replaced.size(), 2u);
}

// A killed save's temporary file left read-only (copied from read-only
// media) loses the attribute and the save goes on; one that still cannot be
// removed is named in the failure, and the stage file stays as it was.
TEST_F(ProjectStageFilesTest, ALeftoverTemporaryFileIsRemovedOrNamedInTheFailure)
{
    ASSERT_TRUE(files.WriteStage(edit.m_StagePath));
    const std::string temp = TempFilePath(edit.m_StagePath.c_str());
    ASSERT_EQ(temp, ".\\data\\stg4\\~a_stg4_693.tv4tmp");
    ASSERT_TRUE(WriteWholeFile(temp.c_str(), "half", 4));
    Recorder().readOnlyNames.insert(temp);
    Put(5, 5, 7);
    edit.m_StageModified = 1;
    EXPECT_EQ(Save(), 1);
    EXPECT_TRUE(Recorder().messages.empty());
    EXPECT_FALSE(fs::exists("data/stg4/~a_stg4_693.tv4tmp"));
    cStage read;
    ASSERT_TRUE(read.LoadFile("data\\stg4\\a.stg4_693"));
    EXPECT_EQ(read.m_BlockLayer[read.CellIndex(5, 5)].graphicNo, 7);

    // A read-only second name of another file: the attribute is the other
    // file's too, so it stays, and the failure says a file is there.
    const auto before = FileBytes("data\\stg4\\a.stg4_693");
    ASSERT_TRUE(WriteWholeFile("data\\work\\other.dat", "other", 5));
    fs::create_hard_link("data/work/other.dat", "data/stg4/~a_stg4_693.tv4tmp");
    Recorder().readOnlyNames.insert(temp);
    Put(6, 6, 8);
    edit.m_StageModified = 1;
    EXPECT_EQ(Save(), 0);
    EXPECT_EQ(FileBytes("data\\stg4\\a.stg4_693"), before);
    EXPECT_EQ(Recorder().messages,
              std::vector<std::string>{"エラー: ステージファイル .\\data\\stg4\\a.stg4_693 の保存に失敗しました！\n"
                                       "一時ファイルの名前 .\\data\\stg4\\~a_stg4_693.tv4tmp にあるファイルを削除できません！"});
    EXPECT_EQ(FileBytes("data\\work\\other.dat"), std::vector<uint8_t>({'o', 't', 'h', 'e', 'r'}));
    Recorder().readOnlyNames.erase(temp);
    fs::remove("data/stg4/~a_stg4_693.tv4tmp");

    // A folder of that name: neither a removal nor the attribute takes it
    // away, and the failure says a folder is there.
    Recorder().messages.clear();
    fs::create_directory("data/stg4/~a_stg4_693.tv4tmp");
    EXPECT_EQ(Save(), 0);
    EXPECT_EQ(FileBytes("data\\stg4\\a.stg4_693"), before);
    EXPECT_EQ(Recorder().messages,
              std::vector<std::string>{"エラー: ステージファイル .\\data\\stg4\\a.stg4_693 の保存に失敗しました！\n"
                                       "一時ファイルの名前 .\\data\\stg4\\~a_stg4_693.tv4tmp にあるフォルダを削除できません！"});
}

TEST_F(ProjectStageFilesTest, TheStageAndItsPaletteReadBack)
{
    stage.m_StgBlockList.Resize(3);
    stage.m_StgBlockList[2].graphicNo = 9;
    ASSERT_TRUE(files.WriteStage("data\\stg4\\b.stg4_693"));
    ASSERT_TRUE(files.WriteStagePalette("p.plt4"));
    cStage other;
    cProjectStageFiles otherFiles(other, common, edit.StageRelease());
    ASSERT_TRUE(otherFiles.ReadStagePalette("p.plt4"));
    EXPECT_EQ(other.m_StgBlockList[2].graphicNo, 9);
    ASSERT_TRUE(otherFiles.ReadStage(".\\data\\stg4\\b.stg4_693"));
    EXPECT_EQ(other.m_nWidth, 30);
    EXPECT_EQ(other.m_BlockLayer[other.CellIndex(0, 0)].graphicNo, 4);
    EXPECT_FALSE(otherFiles.ReadStagePalette("none.plt4"));
}

// A backup in data\work\ or an old stage file that the author made
// read-only is the author's to keep: the program's removal of its own files
// leaves it as it is, attribute and all, while a writable one goes.
TEST_F(ProjectStageFilesTest, AReadOnlyBackupOrOldStageFileStaysWhenRemoved)
{
    for (const char* path : {"data\\work\\a.stg4_693", "data\\stg4\\old_ver\\a.stg4_650"}) {
        SCOPED_TRACE(path);
        fs::create_directories("data/stg4/old_ver");
        ASSERT_TRUE(WriteWholeFile(path, "kept", 4));
        Recorder().readOnlyNames.insert(path);
        EXPECT_FALSE(files.Remove(path));
        EXPECT_EQ(FileBytes(path), (std::vector<uint8_t>{'k', 'e', 'p', 't'}));
        EXPECT_TRUE(Recorder().readOnlyCleared.empty());

        Recorder().readOnlyNames.erase(path);
        EXPECT_TRUE(files.Remove(path));
        EXPECT_FALSE(files.Exists(path));
    }
}

// An open as the main window runs it: the stage document's open, then the
// undo buffers for the stage read. The stage the open replaced is freed on a
// thread the test holds back. Where the free memory falls short while that
// stage is still held, the buffers wait for its release rather than lower
// the undo count; with memory to spare, the open goes on while the thread
// still frees it.
TEST_F(ProjectStageFilesTest, TheUndoCountAfterAnOpenIsNotLoweredForTheStageStillBeingFreed)
{
    stage.m_UndoCount = 3;
    ASSERT_TRUE(files.WriteStage("data\\stg4\\b.stg4_693"));
    const struct {
        const char* name;
        bool shortWhileHeld;
    } cases[] = {{"short of memory while it is held", true}, {"memory to spare", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cStage open;
        open.SetSize(30, 15, 0, 0);
        open.m_BlockLayer.Edit(0).graphicNo = 5;
        // Shares the open stage's chunk of its own until that stage goes.
        const cCellLayer<cEdBlock> kept = open.m_BlockLayer;
        auto held = [&] { return kept.SoleChunks() == 0; };
        // Held until the test lets it go; the time bounds only a failing run.
        cHeldRelease threads([&] { return std::string(held() ? "the replaced stage" : ""); }, 30000);
        cEditedStage host(open);
        cStageEdit openEdit(&host, &cHeldRelease::Start);
        cProjectStageFiles openFiles(open, common, openEdit.StageRelease());
        cOpenUi ui(".\\data\\stg4\\b.stg4_693");
        ASSERT_EQ(cStageDocument(openEdit, open, options, openFiles, ui).OpenStage(), 1);
        ASSERT_TRUE(held()) << "left to its thread";

        const uint64_t enough = 3 * cStageEdit::UndoStepBytes(open);
        Recorder().onFreeMemory = [&] {
            Recorder().fakeFreeMemory = c.shortWhileHeld && held() ? enough - 1 : enough;
            // Short, the thread may go on: a count that waits for it then
            // finds the memory it freed.
            if (c.shortWhileHeld)
                threads.Go();
        };
        openEdit.AllocUndo(open.m_UndoCount, open.m_nPitch, open.m_nHeight);
        Recorder().onFreeMemory = nullptr;
        EXPECT_EQ(open.m_UndoCount, 3);
        EXPECT_EQ(openEdit.m_UndoBlocks.Count(), 3);
        EXPECT_EQ(held(), !c.shortWhileHeld) << "the open waited for the release only when short";

        threads.Go();
        openEdit.WaitForRelease();
        EXPECT_FALSE(held());
        const std::vector<cHeldRelease::sLook> looks = threads.Looks();
        ASSERT_EQ(looks.size(), 1u);
        EXPECT_EQ(looks[0].before, "the replaced stage");
        EXPECT_EQ(looks[0].after, "");
    }
}
