// The stage editor's save over real files under Wine, where a leftover
// temporary name of the stage is a symbolic link of the host.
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

namespace {

std::vector<uint8_t> FileBytes(const char* path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
}

}

// Ctrl+S with the stage's temporary name a link to the stage file: the save
// fails and names the link, and the stage file stays whole; its backup,
// taken before the write, is dropped beside the whole stage file (a failed
// write that cost the stage file keeps it: see the stage document's tests).
TEST(StageLinksWin, AnOverwriteMeetingALinkFailsNamesItAndKeepsTheStage)
{
    const std::string root = TestDir();
    CreateDirectoryA((root + "data").c_str(), nullptr);
    CreateDirectoryA((root + "data\\stg4").c_str(), nullptr);
    CreateDirectoryA((root + "data\\work").c_str(), nullptr);
    cCurrentDirScope cd(root);
    Recorder().fakeFreeMemory = 16ull << 30;
    const char* const path = ".\\data\\stg4\\Sample.stg4_693";
    const char* const backup = "data\\work\\Sample.stg4_693";
    const std::string temp = TempFilePath(path);

    cStage stage;
    stage.SetSize(30, 15, 0, 0);
    cPalette common;
    cStageEdit edit;
    cPrjOption options;
    cProjectStageFiles files(stage, common);
    cSilentDocUi ui;
    edit.m_StageOpen = 1;
    edit.m_StagePath = path;
    ASSERT_TRUE(files.WriteStage(path));
    const std::vector<uint8_t> old = FileBytes(path);
    ASSERT_TRUE(MakeHostSymlink(root + "data\\stg4\\Sample.stg4_693", root + "data\\stg4\\~Sample_stg4_693.tv4tmp"));

    stage.SetSize(40, 15, 0, 0);
    edit.m_StageModified = 1;
    EXPECT_EQ(cStageDocument(edit, stage, options, files, ui).SaveStage(1), 0);
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(GetFileAttributesA(backup), INVALID_FILE_ATTRIBUTES);
    ASSERT_EQ(Recorder().messages.size(), 1u);
    EXPECT_NE(Recorder().messages[0].find(temp), std::string::npos) << Recorder().messages[0];

    EXPECT_EQ(edit.m_StageModified, 1);
    EXPECT_TRUE(RemoveHostLink(root + "data\\stg4\\~Sample_stg4_693.tv4tmp"));
}
