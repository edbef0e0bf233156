#include "data/stagerecovery.h"

#include "base/datastream.h"
#include "tests/support/recorder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs a test inside the scratch folder as the project folder, with the
// stage and work folders.
class StageRecovery : public testing::Test {
protected:
    void SetUp() override
    {
        m_Saved = fs::current_path();
        fs::current_path(TestDir());
        fs::create_directories("data/stg4");
        fs::create_directories("data/work");
    }
    void TearDown() override { fs::current_path(m_Saved); }

    static std::vector<uint8_t> StageBytes(int32_t version, bool marker, uint8_t fill)
    {
        cOutStream out;
        out.WriteInt32(version);
        for (int i = 0; i < 16; ++i)
            out.WriteValue(fill);
        if (marker)
            out.WriteInt32(StageEndMarker);
        return out.Bytes();
    }
    static void Put(const char* path, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(WriteWholeFile(path, bytes.data(), bytes.size()));
    }
    static std::vector<uint8_t> Get(const char* path)
    {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
        return bytes;
    }

private:
    fs::path m_Saved;
};

}

TEST_F(StageRecovery, ATruncatedFileIsReplacedByItsBackupAndKeptAside)
{
    const auto damaged = StageBytes(174, false, 1);
    const auto backup = StageBytes(174, true, 2);
    Put("data/stg4/a.stg4_693", damaged);
    Put("data/work/a.stg4_693", backup);

    EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\a.stg4_693"), eStageRecovery::Recovered);
    EXPECT_EQ(Get("data/stg4/a.stg4_693"), backup);
    EXPECT_FALSE(fs::exists("data/work/a.stg4_693"));
    EXPECT_EQ(Get("data/work/a.stg4_693.damaged"), damaged);
    ASSERT_EQ(Recorder().messages.size(), 1u);
    EXPECT_EQ(Recorder().messages[0],
              "ファイルの復旧: 破損ファイル .\\data\\stg4\\a.stg4_693 を復旧しました！\n"
              "※ただし、前回の更新内容が保存されていない可能性があります…");

    // The recovered file is whole: a second look leaves it alone.
    EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\a.stg4_693"), eStageRecovery::Intact);
}

TEST_F(StageRecovery, OnlyDamagedFilesOfCheckedVersionsWithABackupAreTouched)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        bool backup;
        eStageRecovery result;
    };
    const Case cases[] = {
        {"version 172 without a marker", StageBytes(172, false, 1), true, eStageRecovery::Intact},
        {"version 173 without a marker", StageBytes(173, false, 1), true, eStageRecovery::Intact},
        {"version 174 with its marker", StageBytes(174, true, 1), true, eStageRecovery::Intact},
        {"version 693 with its marker", StageBytes(693, true, 1), true, eStageRecovery::Intact},
        {"version 693 without a backup", StageBytes(693, false, 1), false, eStageRecovery::NoBackup},
        {"a file cut inside its version", {0xB5, 0x02}, true, eStageRecovery::Recovered},
        {"an empty file", {}, true, eStageRecovery::Recovered},
        {"only a version", {0xB5, 0x02, 0, 0}, true, eStageRecovery::Recovered},
    };
    for (const auto& c : cases) {
        fs::remove_all("data/work");
        fs::create_directories("data/work");
        Recorder().messages.clear();
        Put("data/stg4/b.stg4_693", c.file);
        const auto backup = StageBytes(693, true, 9);
        if (c.backup)
            Put("data/work/b.stg4_693", backup);
        EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\b.stg4_693"), c.result) << c.what;
        if (c.result == eStageRecovery::Recovered) {
            EXPECT_EQ(Get("data/stg4/b.stg4_693"), backup) << c.what;
            EXPECT_EQ(Recorder().messages.size(), 1u) << c.what;
        } else {
            EXPECT_EQ(Get("data/stg4/b.stg4_693"), c.file) << c.what;
            EXPECT_TRUE(Recorder().messages.empty()) << c.what;
        }
    }
    EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\missing.stg4_693"), eStageRecovery::Intact);
}

TEST_F(StageRecovery, APathWithoutTheCurrentFolderPrefixIsUsedWhole)
{
    Put("data/stg4/c.stg4_693", StageBytes(200, false, 1));
    const auto backup = StageBytes(200, true, 3);
    Put("data/work/c.stg4_693", backup);
    EXPECT_EQ(RecoverStageFile("data\\stg4\\c.stg4_693"), eStageRecovery::Recovered);
    EXPECT_EQ(Get("data/stg4/c.stg4_693"), backup);
}

namespace {

// Moves from or to one path fail.
class cFailingMoves : public cRecordingPlatform {
public:
    cFailingMoves() : cRecordingPlatform(DefaultPlatform()) {}
    std::string failWith;
    bool MoveFileTo(const char* from, const char* to) override
    {
        if (failWith == from || failWith == to)
            return false;
        return cRecordingPlatform::MoveFileTo(from, to);
    }
};

}

TEST_F(StageRecovery, AFailedMoveIsReportedAndLosesNothing)
{
    const auto damaged = StageBytes(300, false, 1);
    const auto backup = StageBytes(300, true, 2);
    cFailingMoves platform;
    SetPlatform(&platform);

    // The backup cannot be moved in: the damaged file comes back to its place.
    Put("data/stg4/d.stg4_693", damaged);
    Put("data/work/d.stg4_693", backup);
    platform.failWith = "data\\work\\d.stg4_693";
    EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\d.stg4_693"), eStageRecovery::Failed);
    EXPECT_EQ(Get("data/stg4/d.stg4_693"), damaged);
    EXPECT_EQ(Get("data/work/d.stg4_693"), backup);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "エラー: 破損ファイル .\\data\\stg4\\d.stg4_693 の復旧に失敗しました！");

    // The damaged file cannot be put aside: nothing moves.
    platform.messages.clear();
    Put("data/stg4/e.stg4_693", damaged);
    Put("data/work/e.stg4_693", backup);
    platform.failWith = "data\\work\\e.stg4_693.damaged";
    EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\e.stg4_693"), eStageRecovery::Failed);
    EXPECT_EQ(Get("data/stg4/e.stg4_693"), damaged);
    EXPECT_EQ(Get("data/work/e.stg4_693"), backup);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "エラー: 破損ファイルの削除に失敗しました！");
}
