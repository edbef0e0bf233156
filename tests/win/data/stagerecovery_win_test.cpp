// The recovery of a damaged stage file over real files under Wine: a
// read-only stage, and names in the work folder that are symbolic links of
// the host.
#include "data/stagerecovery.h"

#include "base/datastream.h"
#include "tests/support/recorder.h"
#include "tests/support/stageencoder.h"
#include "tests/win/hostlink_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

namespace {

const char* const Stage = ".\\data\\stg4\\r.stg4_693";
const char* const Backup = "data\\work\\r.stg4_693";
const char* const Aside = "data\\work\\r.stg4_693.damaged";

std::vector<uint8_t> FileBytes(const char* path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
}

void Put(const char* path, const std::vector<uint8_t>& bytes)
{
    ASSERT_TRUE(WriteWholeFile(path, bytes.data(), bytes.size())) << path;
}

bool IsReadOnly(const char* path)
{
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// A project with a stage file cut before its end marker and a whole backup.
class StageRecoveryWin : public testing::Test {
protected:
    void SetUp() override
    {
        root = TestDir();
        CreateDirectoryA((root + "data").c_str(), nullptr);
        CreateDirectoryA((root + "data\\stg4").c_str(), nullptr);
        CreateDirectoryA((root + "data\\work").c_str(), nullptr);
        cd = std::make_unique<cCurrentDirScope>(root);
        cStageFileFixture f;
        f.settings = {{"width", 20}, {"height", 15}, {"pitch", 32}, {"shift", 5}};
        f.name = "backup";
        backup = f.Encode(693);
        damaged = backup;
        damaged.resize(damaged.size() - 4);
        Put(Stage, damaged);
        Put(Backup, backup);
    }
    void TearDown() override { cd.reset(); }
    std::string root;
    std::unique_ptr<cCurrentDirScope> cd;
    std::vector<uint8_t> backup, damaged;
};

}

// A read-only stage cannot be replaced: the failure names it and leaves
// nothing aside (its copy aside, read-only too, would stop every later
// recovery). Once the stage is writable a start recovers it, also past a
// read-only aside that an earlier run left; the aside it keeps is writable.
TEST_F(StageRecoveryWin, AReadOnlyStageIsRecoveredOnceItIsWritable)
{
    ASSERT_TRUE(SetFileAttributesA(Stage, FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(RecoverStageFile(Stage), eStageRecovery::Failed);
    EXPECT_EQ(Recorder().messages,
              std::vector<std::string>{"エラー: 破損ファイル .\\data\\stg4\\r.stg4_693 の復旧に失敗しました！"});
    EXPECT_EQ(FileBytes(Stage), damaged);
    EXPECT_EQ(FileBytes(Backup), backup);
    EXPECT_EQ(GetFileAttributesA(Aside), INVALID_FILE_ATTRIBUTES);

    // A later start, with the stage writable and a read-only aside left.
    ASSERT_TRUE(SetFileAttributesA(Stage, FILE_ATTRIBUTE_NORMAL));
    SetFileAttributesA(Aside, FILE_ATTRIBUTE_NORMAL);
    Put(Aside, {1, 2, 3});
    ASSERT_TRUE(SetFileAttributesA(Aside, FILE_ATTRIBUTE_READONLY));
    Recorder().messages.clear();
    EXPECT_EQ(RecoverStageFile(Stage), eStageRecovery::Recovered);
    EXPECT_EQ(Recorder().messages.size(), 1u);
    EXPECT_EQ(FileBytes(Stage), backup);
    EXPECT_EQ(FileBytes(Aside), damaged);
    EXPECT_FALSE(IsReadOnly(Aside));
}

// data\work\NAME.damaged a symbolic link of the host to a file of the
// author's: Wine cannot remove the link alone, and removing or writing the
// name would cost that file. The recovery stops and names the link; the
// file, the stage and its backup stay as they were.
TEST_F(StageRecoveryWin, ADamagedNameThatIsALinkIsNeverWrittenThrough)
{
    const std::string mine = root + "mine.dat";
    ASSERT_TRUE(WriteTextFile(mine, "mine"));
    ASSERT_TRUE(MakeHostSymlink(mine, root + Aside));
    EXPECT_EQ(RecoverStageFile(Stage), eStageRecovery::Failed);
    EXPECT_EQ(ReadFileText(mine), "mine");
    EXPECT_EQ(FileBytes(Stage), damaged);
    EXPECT_EQ(FileBytes(Backup), backup);
    EXPECT_EQ(Recorder().messages, std::vector<std::string>{"エラー: 破損ファイルの削除に失敗しました！\n"
                                                            "※data\\work\\r.stg4_693.damaged を削除できません！"});
    EXPECT_TRUE(RemoveHostLink(root + Aside));
    EXPECT_EQ(ReadFileText(mine), "mine");
}

// The backup data\work\NAME a symbolic link of the host to a stage the
// author keeps outside the project: Wine would move that file into the
// project with the link's name and leave the link leading nowhere. Its bytes
// replace the damaged stage instead; the file stays where it is, as it is,
// and so does the link, which Wine cannot remove alone.
TEST_F(StageRecoveryWin, ABackupThatIsALinkIsCopiedNeverMoved)
{
    const std::string outside = root + "outside";
    ASSERT_TRUE(CreateDirectoryA(outside.c_str(), nullptr));
    const std::string mine = outside + "\\mine.stg4_693";
    Put(mine.c_str(), backup);
    ASSERT_TRUE(DeleteFileA(Backup));
    ASSERT_TRUE(MakeHostSymlink(mine, root + Backup));
    EXPECT_EQ(RecoverStageFile(Stage), eStageRecovery::Recovered);
    EXPECT_EQ(Recorder().messages.size(), 1u);
    EXPECT_EQ(FileBytes(mine.c_str()), backup);
    EXPECT_EQ(FileBytes(Stage), backup);
    EXPECT_EQ(DefaultPlatform().NameKind(Stage + 2), eNameKind::File);
    EXPECT_EQ(FileBytes(Aside), damaged);
    EXPECT_EQ(DefaultPlatform().NameKind(Backup), eNameKind::Link);
    EXPECT_EQ(FileBytes(Backup), backup);
    EXPECT_TRUE(RemoveHostLink(root + Backup));
    EXPECT_EQ(FileBytes(mine.c_str()), backup);
}
