/*
 * Runs stage loads against real files in a scratch folder: the stage file lies in data/stg4, its
 * backup under the same name in data/work. Each test writes the files it needs, loads through
 * LoadStageThreaded and then checks the result, the stage's contents and the recorded messages.
 * The stage's name tells which file was read, and "unchanged" shows that a failed or stopped load
 * left the stage alone.
 */
#include "data/stageload.h"

#include "base/worker.h"
#include "data/stage.h"
#include "tests/support/entryencoder.h"
#include "tests/support/stageencoder.h"
#include "data/stagerecovery.h"
#include "data/stagerelease.h"
#include "tests/support/recorder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class StageLoad : public testing::Test {
protected:
    // The loads use paths relative to the working folder, so it is moved to TestDir(). The old
    // folder must be saved before the move, or TearDown would have nothing to go back to.
    void SetUp() override
    {
        m_Saved = fs::current_path();
        fs::current_path(TestDir());
        fs::create_directories("data/stg4");
        fs::create_directories("data/work");
    }
    void TearDown() override { fs::current_path(m_Saved); }

    // A stage file of a named stage, written by the stage itself.
    static std::vector<uint8_t> StageFile(const char* name, int32_t width)
    {
        cStage s;
        s.SetSize(width, 15, 0, 0);
        s.m_Name = name;
        cEdBlock b;
        b.graphicNo = 3;
        s.m_BlockLayer.Set(s.CellIndex(2, 2), b);
        cOutStream out;
        // Save does not write the version itself, and a reader expects it in front of the
        // settings.
        out.WriteInt32(DataVersion);
        s.Save(out);
        return out.Bytes();
    }
    // The same from the test encoder, at an older version.
    static std::vector<uint8_t> OldStageFile(uint32_t version, const char* name)
    {
        cStageFileFixture f;
        f.settings = {{"width", 30}, {"height", 15}, {"pitch", 32}, {"shift", 5}, {"hitLevel", 10}};
        f.name = name;
        f.blocks = {EncodeBlock(version, {})};
        f.charas = {EncodeChara(version, {})};
        f.items = {EncodeItem(version, {})};
        cEntryFixture block;
        block.fields = {{"graphicNo", 3}};
        // Cell 66 is column 2, row 2 on the pitch of 32 set above: 2 * 32 + 2.
        f.blockCells = {{66, EncodeBlock(version, block)}};
        f.varNames = std::vector<std::string>(255);
        return f.Encode(version);
    }
    // A failed ASSERT_TRUE returns from the function it stands in, which must therefore be void;
    // it ends Put, not the test that called it.
    static void Put(const char* path, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(WriteWholeFile(path, bytes.data(), bytes.size()));
    }

    // Owned by the fixture, so it outlives the stage that a test body declares.
    cStageRelease release;

private:
    fs::path m_Saved;
};

}

TEST_F(StageLoad, AStageFileLoadsIntoTheStage)
{
    Put("data/stg4/a.stg4_693", StageFile("a", 40));
    cStage stage;
    // Set before the load and expected afterwards: loading a file must not reset this member.
    stage.m_WheelDirection = 1;
    EXPECT_EQ(LoadStageThreaded(stage, ".\\data\\stg4\\a.stg4_693", release), 1);
    EXPECT_EQ(stage.m_Name, "a");
    EXPECT_EQ(stage.m_nWidth, 40);
    EXPECT_EQ(stage.m_BlockLayer[stage.CellIndex(2, 2)].graphicNo, 3);
    EXPECT_EQ(stage.m_WheelDirection, 1);
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(StageLoad, ATruncatedVersion174FileWithABackupIsRecovered)
{
    auto damaged = OldStageFile(174, "newer");
    // From version 173 on a file ends in a 4-byte marker, so this cut takes the marker and 6 bytes
    // of the data before it.
    damaged.resize(damaged.size() - 10);
    Put("data/stg4/b.stg4_693", damaged);
    Put("data/work/b.stg4_693", OldStageFile(174, "backup"));
    cStage stage;
    EXPECT_EQ(LoadStageThreaded(stage, ".\\data\\stg4\\b.stg4_693", release), 1);
    EXPECT_EQ(stage.m_Name, "backup");
    EXPECT_EQ(stage.m_BlockLayer[66].graphicNo, 3);
    ASSERT_EQ(Recorder().messages.size(), 1u);
    // rfind with position 0 matches only at the start, so this tests a prefix and leaves the rest
    // of the message open.
    EXPECT_EQ(Recorder().messages[0].rfind("ファイルの復旧: 破損ファイル .\\data\\stg4\\b.stg4_693 を復旧しました！", 0), 0u);
}

// The stage file lacks only its end marker and reads; its copy in the work
// folder is empty or damaged itself. The open reads the file where it is,
// and the author hears that it was not recovered, never that it was.
TEST_F(StageLoad, AFileWhoseBackupIsNoStageOpensAsItIsWithoutARecovery)
{
    auto damaged = OldStageFile(693, "newer");
    // Takes exactly the end marker and leaves the data whole, which is why the file can still be
    // read.
    damaged.resize(damaged.size() - 4);
    auto cut = OldStageFile(693, "backup");
    cut.resize(cut.size() / 2);
    const struct {
        const char* what;
        std::vector<uint8_t> backup;
    } cases[] = {{"an empty backup", {}}, {"a backup cut in the middle", cut}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases run in one test; without this the second would also count the message of the
        // first.
        Recorder().messages.clear();
        Put("data/stg4/e.stg4_693", damaged);
        Put("data/work/e.stg4_693", c.backup);
        cStage stage;
        EXPECT_EQ(LoadStageThreaded(stage, ".\\data\\stg4\\e.stg4_693", release), 1);
        EXPECT_EQ(stage.m_Name, "newer");
        EXPECT_EQ(stage.m_BlockLayer[66].graphicNo, 3);
        ASSERT_EQ(Recorder().messages.size(), 1u);
        EXPECT_EQ(Recorder().messages[0].rfind("エラー: 破損ファイル .\\data\\stg4\\e.stg4_693 の復旧に失敗しました！", 0), 0u)
            << Recorder().messages[0];
        std::vector<uint8_t> kept;
        ASSERT_TRUE(ReadWholeFile("data/stg4/e.stg4_693", kept));
        EXPECT_EQ(kept, damaged);
        EXPECT_FALSE(fs::exists("data/work/e.stg4_693.damaged"));
    }
}

// A closing program stops the check of the backup as it stops a load.
TEST_F(StageLoad, AStopDuringTheCheckOfABackupMovesNothingAndSaysNothing)
{
    auto damaged = OldStageFile(693, "newer");
    damaged.resize(damaged.size() - 4);
    Put("data/stg4/f.stg4_693", damaged);
    // This backup is whole, so it is the stop and not a bad copy that prevents the recovery.
    Put("data/work/f.stg4_693", OldStageFile(693, "backup"));
    Recorder().quitDuringWorker = true;
    cStage stage;
    stage.m_Name = "unchanged";
    EXPECT_EQ(LoadStageThreaded(stage, ".\\data\\stg4\\f.stg4_693", release), 0);
    EXPECT_EQ(stage.m_Name, "unchanged");
    // A stop stays silent, whereas a backup that fails its check is reported as an error.
    EXPECT_TRUE(Recorder().messages.empty());
    EXPECT_TRUE(fs::exists("data/work/f.stg4_693"));
    EXPECT_FALSE(fs::exists("data/work/f.stg4_693.damaged"));
}

TEST_F(StageLoad, ATruncatedVersion172FileIsNotRecoveredAndFailsToLoad)
{
    auto damaged = OldStageFile(172, "newer");
    // Version 172 has no end marker, so all 10 bytes come out of the data itself.
    damaged.resize(damaged.size() - 10);
    Put("data/stg4/c.stg4_693", damaged);
    Put("data/work/c.stg4_693", OldStageFile(172, "backup"));
    cStage stage;
    stage.m_Name = "unchanged";
    EXPECT_EQ(LoadStageThreaded(stage, ".\\data\\stg4\\c.stg4_693", release), 0);
    EXPECT_EQ(stage.m_Name, "unchanged");
    EXPECT_TRUE(fs::exists("data/work/c.stg4_693"));
    ASSERT_EQ(Recorder().messages.size(), 1u);
    EXPECT_EQ(Recorder().messages[0], "エラー: ステージファイル .\\data\\stg4\\c.stg4_693 の読み込みに失敗しました！");
}

TEST_F(StageLoad, AMissingFileFails)
{
    cStage stage;
    EXPECT_EQ(LoadStageThreaded(stage, ".\\data\\stg4\\none.stg4_693", release), 0);
    EXPECT_EQ(Recorder().messages.size(), 1u);
}

TEST_F(StageLoad, AStopOfTheWorkerLeavesTheStageAndSaysNothing)
{
    Put("data/stg4/d.stg4_693", StageFile("d", 25));
    Recorder().quitDuringWorker = true;
    cStage stage;
    stage.m_Name = "unchanged";
    EXPECT_EQ(LoadStageThreaded(stage, ".\\data\\stg4\\d.stg4_693", release), 0);
    EXPECT_EQ(stage.m_Name, "unchanged");
    EXPECT_TRUE(Recorder().messages.empty());

    // The synchronous load sees the stop between cell records.
    RequestWorkerCancel();
    EXPECT_EQ(LoadStageFile(stage, "data\\stg4\\d.stg4_693"), 0);
    // The request stays set until it is cleared; otherwise the next load would stop as well.
    ClearWorkerCancel();
    EXPECT_EQ(stage.m_Name, "unchanged");
    // The same file now loads, so the two zeros before came from the stop and not from the file.
    EXPECT_EQ(LoadStageFile(stage, "data\\stg4\\d.stg4_693"), 1);
    EXPECT_EQ(stage.m_Name, "d");
}
