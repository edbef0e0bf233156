// The stage editor's save over real files under Wine, where a name the save
// meets is a symbolic link of the host.
#include "base/datastream.h"
#include "base/savereplacing.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/stage.h"
#include "editor/shared/stageedit.h"
#include "editor/stage/projectstagefiles.h"
#include "editor/stage/stagedocument.h"
#include "tests/support/recorder.h"
#include "tests/support/silentdocui.h"
#include "tests/win/hostlink_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<uint8_t> FileBytes(const char* path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
}

const char* const StagePath = ".\\data\\stg4\\Sample.stg4_693";
const char* const BackupPath = "data\\work\\Sample.stg4_693";

// A project folder as the current directory with a stage saved and open in
// it, as the editor keeps it.
class StageLinksWin : public testing::Test {
protected:
    void SetUp() override
    {
        m_Root = TestDir();
        for (const char* folder : {"data", "data\\stg4", "data\\work"})
            CreateDirectoryA((m_Root + folder).c_str(), nullptr);
        m_Dir = std::make_unique<cCurrentDirScope>(m_Root);
        Recorder().fakeFreeMemory = 16ull << 30;
        m_Stage.SetSize(30, 15, 0, 0);
        m_Edit.m_StageOpen = 1;
        m_Edit.m_StagePath = StagePath;
        ASSERT_TRUE(m_Files.WriteStage(StagePath));
        m_Saved = FileBytes(StagePath);
    }
    void TearDown() override { m_Dir.reset(); }

    // Ctrl+S after an edit.
    int SaveEdited()
    {
        m_Stage.SetSize(40, 15, 0, 0);
        m_Edit.m_StageModified = 1;
        cSilentDocUi ui;
        return cStageDocument(m_Edit, m_Stage, m_Options, m_Files, ui).SaveStage(1);
    }

    std::string m_Root;
    std::unique_ptr<cCurrentDirScope> m_Dir;
    cStage m_Stage;
    cPalette m_Common;
    cStageEdit m_Edit;
    cPrjOption m_Options;
    cProjectStageFiles m_Files{m_Stage, m_Common, m_Edit.StageRelease()};
    std::vector<uint8_t> m_Saved;
};

}

// Ctrl+S with the stage's temporary name a link to the stage file: the save
// fails and names the link, and the stage file stays whole; its backup,
// taken before the write, is dropped beside the whole stage file (a failed
// write that cost the stage file keeps it: see the stage document's tests).
TEST_F(StageLinksWin, AnOverwriteMeetingALinkFailsNamesItAndKeepsTheStage)
{
    const std::string temp = TempFilePath(StagePath);
    ASSERT_TRUE(MakeHostSymlink(m_Root + "data\\stg4\\Sample.stg4_693", m_Root + "data\\stg4\\~Sample_stg4_693.tv4tmp"));

    EXPECT_EQ(SaveEdited(), 0);
    EXPECT_EQ(FileBytes(StagePath), m_Saved);
    EXPECT_EQ(GetFileAttributesA(BackupPath), INVALID_FILE_ATTRIBUTES);
    ASSERT_EQ(Recorder().messages.size(), 1u);
    EXPECT_NE(Recorder().messages[0].find(temp), std::string::npos) << Recorder().messages[0];

    EXPECT_EQ(m_Edit.m_StageModified, 1);
    EXPECT_TRUE(RemoveHostLink(m_Root + "data\\stg4\\~Sample_stg4_693.tv4tmp"));
}

// A link that leads nowhere under the stage's temporary name shows no file,
// yet no file can be made there: the save fails and names it, every time,
// rather than failing with no reason given. Wine's look answers "no file"
// for a link to a name that is gone, "no folder" for one that goes on from
// a file.
TEST_F(StageLinksWin, AnOverwriteMeetingALinkThatLeadsNowhereNamesIt)
{
    const std::string temp = TempFilePath(StagePath), link = m_Root + "data\\stg4\\~Sample_stg4_693.tv4tmp";
    for (const sNowhereLink& l : NowhereLinks) {
        SCOPED_TRACE(l.what);
        Recorder().messages.clear();
        ASSERT_TRUE(l.make(link));
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(SaveEdited(), 0);
            ASSERT_EQ(Recorder().messages.size(), attempt + 1u);
            EXPECT_NE(Recorder().messages[attempt].find(temp), std::string::npos) << Recorder().messages[attempt];
        }
        EXPECT_EQ(FileBytes(StagePath), m_Saved);
        EXPECT_TRUE(RemoveHostLink(link));
    }
}

// A link under the backup's name in data\work\, with the backup's own
// temporary name taken so that no backup replaces it: after the save the
// backup name is removed as itself, never through the link, and the file it
// leads to is whole.
TEST_F(StageLinksWin, ALinkAtTheBackupNameCostsNoFileOnASuccessfulSave)
{
    const std::string outside = m_Root + "outside.dat";
    ASSERT_TRUE(WriteTextFile(outside, "mine"));
    ASSERT_TRUE(MakeHostSymlink(outside, m_Root + BackupPath));
    ASSERT_TRUE(CreateDirectoryA(TempFilePath(BackupPath).c_str(), nullptr));

    EXPECT_EQ(SaveEdited(), 1);
    EXPECT_NE(FileBytes(StagePath), m_Saved);
    EXPECT_EQ(ReadFileText(outside), "mine");
    EXPECT_TRUE(Recorder().messages.empty());
    EXPECT_TRUE(RemoveHostLink(m_Root + BackupPath));
}
