#include "data/stagerecovery.h"

#include "base/datastream.h"
#include "tests/support/recorder.h"
#include "tests/support/stageencoder.h"
#include "tests/support/winelikelinks.h"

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

    // A version and a few bytes: what the recovery looks at of a damaged file.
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
    // A whole stage file, from the test encoder, named so that copies differ.
    static std::vector<uint8_t> StageFile(uint32_t version, const char* name)
    {
        cStageFileFixture f;
        f.settings = {{"width", 20}, {"height", 15}, {"pitch", 32}, {"shift", 5}};
        f.name = name;
        return f.Encode(version);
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
    const auto backup = StageFile(174, "backup");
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
        const auto backup = StageFile(693, "backup");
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
    const auto backup = StageFile(200, "backup");
    Put("data/work/c.stg4_693", backup);
    EXPECT_EQ(RecoverStageFile("data\\stg4\\c.stg4_693"), eStageRecovery::Recovered);
    EXPECT_EQ(Get("data/stg4/c.stg4_693"), backup);
}

// A copy that cannot serve leaves the damaged file where it was, which may
// well read, and the author hears that it was not recovered; the copy stays
// for the author to look at.
TEST_F(StageRecovery, ACopyThatIsNoWholeStageReplacesNothing)
{
    const auto whole = StageFile(693, "backup");
    auto cut = whole;
    cut.resize(whole.size() / 2);
    auto noMarker = whole;
    noMarker.resize(whole.size() - 4);
    const auto garbage = StageBytes(693, true, 0x7F);
    const struct {
        const char* what;
        std::vector<uint8_t> copy;
    } cases[] = {
        {"an empty copy", {}},
        {"a copy cut in the middle", cut},
        {"a copy without its end marker", noMarker},
        {"a copy with a version and a marker around no stage", garbage},
    };
    const auto damaged = StageFile(693, "damaged");
    const std::vector<uint8_t> cutDamaged(damaged.begin(), damaged.end() - 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder().messages.clear();
        Put("data/stg4/f.stg4_693", cutDamaged);
        Put("data/work/f.stg4_693", c.copy);
        EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\f.stg4_693"), eStageRecovery::BadCopy);
        EXPECT_EQ(Get("data/stg4/f.stg4_693"), cutDamaged);
        EXPECT_EQ(Get("data/work/f.stg4_693"), c.copy);
        EXPECT_FALSE(fs::exists("data/work/f.stg4_693.damaged"));
        EXPECT_EQ(Recorder().messages,
                  std::vector<std::string>{"エラー: 破損ファイル .\\data\\stg4\\f.stg4_693 の復旧に失敗しました！\n"
                                           "※バックアップファイル data\\work\\f.stg4_693 も破損しているため、"
                                           "ファイルはそのままにしてあります。"});
    }
}

// The check of the copy is the caller's to run (the Open command runs it on
// the worker thread); a check stopped because the program is closing moves
// nothing and says nothing.
TEST_F(StageRecovery, TheCopyIsCheckedThroughTheCallersCheck)
{
    Put("data/stg4/g.stg4_693", StageBytes(693, false, 1));
    Put("data/work/g.stg4_693", StageFile(693, "backup"));
    std::vector<std::string> checked;
    const struct {
        eWorkerLoad check;
        eStageRecovery result;
        size_t messages;
    } cases[] = {
        {eWorkerLoad::Quit, eStageRecovery::Stopped, 0},
        {eWorkerLoad::Failed, eStageRecovery::BadCopy, 1},
        {eWorkerLoad::Loaded, eStageRecovery::Recovered, 1},
    };
    for (const auto& c : cases) {
        Recorder().messages.clear();
        checked.clear();
        EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\g.stg4_693",
                                   [&](const char* path) {
                                       checked.push_back(path);
                                       return c.check;
                                   }),
                  c.result);
        EXPECT_EQ(checked, std::vector<std::string>{"data\\work\\g.stg4_693"});
        EXPECT_EQ(Recorder().messages.size(), c.messages);
    }
    EXPECT_EQ(Get("data/stg4/g.stg4_693"), StageFile(693, "backup"));
}

namespace {

// The file steps from or to one path fail, and every step is watched for
// whether the stage file is there after it (a kill may come at any step).
class cFailingMoves : public cRecordingPlatform {
public:
    cFailingMoves() : cRecordingPlatform(DefaultPlatform()) {}
    std::string failWith;
    bool noLinks = false;             // a file system without hard links
    std::string noReplaceFrom;        // a replace from here fails (another drive)
    std::string watched;
    int stepsWithoutStage = 0;
    // A file with the read-only attribute, as Windows keeps one: it has no
    // second name, its copy is read-only too, and nothing replaces it.
    std::string readOnlyFile;
    // Replaces asked for while a read-only name was there (one left by a
    // kill at that step would stay read-only).
    int replacesBesideReadOnly = 0;
    bool MoveFileTo(const char* from, const char* to) override
    {
        return Watch(!Fails(from, to) && cRecordingPlatform::MoveFileTo(from, to));
    }
    bool MoveFileOver(const char* from, const char* to) override
    {
        if (!readOnlyNames.empty())
            ++replacesBesideReadOnly;
        return Watch(!Fails(from, to) && noReplaceFrom != from && readOnlyFile != to &&
                     cRecordingPlatform::MoveFileOver(from, to));
    }
    bool LinkFile(const char* from, const char* to) override
    {
        return Watch(!noLinks && !Fails(from, to) && readOnlyFile != from && cRecordingPlatform::LinkFile(from, to));
    }
    bool CopyFileTo(const char* from, const char* to) override
    {
        const bool copied = !Fails(from, to) && cRecordingPlatform::CopyFileTo(from, to);
        if (copied && readOnlyFile == from)
            readOnlyNames.insert(to);
        return Watch(copied);
    }
    bool RemoveFile(const char* path) override { return Watch(cRecordingPlatform::RemoveFile(path)); }

private:
    bool Fails(const char* from, const char* to) const { return failWith == from || failWith == to; }
    bool Watch(bool result)
    {
        if (!watched.empty() && !FileExists(watched.c_str()))
            ++stepsWithoutStage;
        return result;
    }
};

}

TEST_F(StageRecovery, AFailedStepIsReportedAndLosesNothing)
{
    const auto damaged = StageBytes(300, false, 1);
    const auto backup = StageFile(300, "backup");
    cFailingMoves platform;
    SetPlatform(&platform);

    // The backup cannot come in: the damaged file stays in its place.
    Put("data/stg4/d.stg4_693", damaged);
    Put("data/work/d.stg4_693", backup);
    platform.failReplace = true;
    EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\d.stg4_693"), eStageRecovery::Failed);
    EXPECT_EQ(Get("data/stg4/d.stg4_693"), damaged);
    EXPECT_EQ(Get("data/work/d.stg4_693"), backup);
    EXPECT_FALSE(fs::exists("data/work/d.stg4_693.damaged"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "エラー: 破損ファイル .\\data\\stg4\\d.stg4_693 の復旧に失敗しました！");
    platform.failReplace = false;

    // The damaged file cannot be put aside: nothing moves.
    platform.messages.clear();
    Put("data/stg4/e.stg4_693", damaged);
    Put("data/work/e.stg4_693", backup);
    platform.failWith = "data\\work\\e.stg4_693.damaged";
    EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\e.stg4_693"), eStageRecovery::Failed);
    EXPECT_EQ(Get("data/stg4/e.stg4_693"), damaged);
    EXPECT_EQ(Get("data/work/e.stg4_693"), backup);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "エラー: 破損ファイルの削除に失敗しました！\n"
                                    "※.\\data\\stg4\\e.stg4_693 を data\\work\\e.stg4_693.damaged に退避できません！");
}

// A read-only stage cannot be replaced, and its copy aside would be
// read-only too: the failure names the stage, nothing read-only is aside at
// any step, and once the stage is writable the next start recovers it, also
// past a read-only aside that an earlier run left.
TEST_F(StageRecovery, AReadOnlyStageIsRecoveredOnceItIsWritable)
{
    const auto damaged = StageBytes(300, false, 1);
    const auto backup = StageFile(300, "backup");
    const char* const aside = "data\\work\\h.stg4_693.damaged";
    cFailingMoves platform;
    SetPlatform(&platform);
    Put("data/stg4/h.stg4_693", damaged);
    Put("data/work/h.stg4_693", backup);

    platform.readOnlyFile = "data\\stg4\\h.stg4_693";
    EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\h.stg4_693"), eStageRecovery::Failed);
    EXPECT_EQ(platform.messages,
              std::vector<std::string>{"エラー: 破損ファイル .\\data\\stg4\\h.stg4_693 の復旧に失敗しました！"});
    EXPECT_EQ(Get("data/stg4/h.stg4_693"), damaged);
    EXPECT_EQ(Get("data/work/h.stg4_693"), backup);
    EXPECT_FALSE(fs::exists("data/work/h.stg4_693.damaged"));
    EXPECT_EQ(platform.replacesBesideReadOnly, 0);

    platform.readOnlyFile.clear();
    platform.messages.clear();
    Put("data/work/h.stg4_693.damaged", {1, 2, 3});
    platform.readOnlyNames.insert(aside);
    EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\h.stg4_693"), eStageRecovery::Recovered);
    EXPECT_EQ(Get("data/stg4/h.stg4_693"), backup);
    EXPECT_EQ(Get("data/work/h.stg4_693.damaged"), damaged);
    EXPECT_EQ(platform.messages.size(), 1u);
}

#ifndef _WIN32
// A name data\work\NAME.damaged that is a link (from a checkout or a sync
// tool) loses only itself where the platform can remove a link; elsewhere
// the recovery stops and names it. The file it leads to is never written,
// nor removed.
TEST_F(StageRecovery, ADamagedNameThatIsALinkIsNeverWrittenThrough)
{
    const auto damaged = StageBytes(300, false, 1);
    const auto backup = StageFile(300, "backup");
    const std::vector<uint8_t> mine = {9, 8, 7};
    for (bool canRemoveLinks : {true, false}) {
        SCOPED_TRACE(canRemoveLinks ? "removable link" : "link that stays");
        Put("data/stg4/k.stg4_693", damaged);
        Put("data/work/k.stg4_693", backup);
        Put("mine.dat", mine);
        fs::create_symlink(fs::absolute("mine.dat"), "data/work/k.stg4_693.damaged");
        cWineLikeLinks platform;
        platform.canRemoveLinks = canRemoveLinks;
        SetPlatform(&platform);
        Recorder().messages.clear();
        EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\k.stg4_693"),
                  canRemoveLinks ? eStageRecovery::Recovered : eStageRecovery::Failed);
        EXPECT_EQ(Get("mine.dat"), mine);
        EXPECT_EQ(fs::is_symlink("data/work/k.stg4_693.damaged"), !canRemoveLinks);
        EXPECT_EQ(Get("data/stg4/k.stg4_693"), canRemoveLinks ? backup : damaged);
        if (canRemoveLinks) {
            EXPECT_EQ(Get("data/work/k.stg4_693.damaged"), damaged);
        } else {
            EXPECT_EQ(Get("data/work/k.stg4_693"), backup);
            EXPECT_EQ(Recorder().messages, std::vector<std::string>{"エラー: 破損ファイルの削除に失敗しました！\n"
                                                                    "※data\\work\\k.stg4_693.damaged を削除できません！"});
        }
        SetPlatform(&Recorder());
        fs::remove("data/work/k.stg4_693.damaged");
    }
}

// A backup name data\work\NAME that is a link to a file of the author's
// outside the project: the backup's bytes come in, and the stage is a file
// of its own. The file the link leads to keeps its place and its bytes, and
// the link loses only itself where the platform can remove one (as the
// host's links); under Wine it stays, as it is.
TEST_F(StageRecovery, ABackupThatIsALinkIsCopiedNeverMoved)
{
    const auto damaged = StageBytes(300, false, 1);
    const auto backup = StageFile(300, "backup");
    fs::create_directories("outside");
    for (bool wineLike : {false, true}) {
        SCOPED_TRACE(wineLike ? "links as under Wine" : "the host's links");
        Put("outside/mine.stg4_693", backup);
        Put("data/stg4/m.stg4_693", damaged);
        fs::create_symlink(fs::absolute("outside/mine.stg4_693"), "data/work/m.stg4_693");
        cWineLikeLinks platform;
        platform.canRemoveLinks = false;
        if (wineLike)
            SetPlatform(&platform);
        Recorder().messages.clear();
        EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\m.stg4_693"), eStageRecovery::Recovered);
        EXPECT_EQ(Get("outside/mine.stg4_693"), backup);
        EXPECT_FALSE(fs::is_symlink("data/stg4/m.stg4_693"));
        EXPECT_EQ(Get("data/stg4/m.stg4_693"), backup);
        EXPECT_EQ(Get("data/work/m.stg4_693.damaged"), damaged);
        EXPECT_EQ(fs::is_symlink("data/work/m.stg4_693"), wineLike);
        EXPECT_EQ(Recorder().messages.size(), 1u);
        SetPlatform(&Recorder());
        fs::remove("data/work/m.stg4_693");
        fs::remove("data/work/m.stg4_693.damaged");
    }
}
#endif

// Stopped after any of its steps, a recovery leaves a stage file in place:
// the damaged one until the backup has replaced it in one step. With links
// and without (a copy aside), and with the backup on another drive (a copy
// that replaces).
TEST_F(StageRecovery, AStageFileIsThereAfterEveryStep)
{
    const auto damaged = StageBytes(300, false, 1);
    const auto backup = StageFile(300, "backup");
    const struct {
        const char* what;
        bool noLinks;
        const char* noReplaceFrom;
    } cases[] = {
        {"linked aside", false, ""},
        {"copied aside", true, ""},
        {"backup from another drive", false, "data\\work\\f.stg4_693"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cFailingMoves platform;
        SetPlatform(&platform);
        Put("data/stg4/f.stg4_693", damaged);
        Put("data/work/f.stg4_693", backup);
        platform.watched = "data\\stg4\\f.stg4_693";
        platform.noLinks = c.noLinks;
        platform.noReplaceFrom = c.noReplaceFrom;
        EXPECT_EQ(RecoverStageFile(".\\data\\stg4\\f.stg4_693"), eStageRecovery::Recovered);
        EXPECT_EQ(platform.stepsWithoutStage, 0);
        EXPECT_EQ(Get("data/stg4/f.stg4_693"), backup);
        EXPECT_EQ(Get("data/work/f.stg4_693.damaged"), damaged);
        EXPECT_FALSE(fs::exists("data/work/f.stg4_693"));
        SetPlatform(&Recorder());
        fs::remove("data/work/f.stg4_693.damaged");
    }
}
