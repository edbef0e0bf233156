/*
 * Checks what the program does around the project load: reading the editor configuration at the
 * start, giving up after a failed load, saving at exit, and choosing how to wait when idle. The
 * tests work on real files in a test folder and read them back to see what was stored. The
 * configuration also sets the global layout heights, which the fixture therefore resets before and
 * after each test.
 */
#include "app/startupsteps.h"

#include "data/editconfig.h"
#include "data/projectfolder.h"
#include "data/gvalinfo.h"
#include "editor/shared/stageedit.h"
#include "tests/support/recorder.h"
#include "ui/windowlayout.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class StartUpSteps : public testing::Test {
protected:
    void SetUp() override
    {
        // Kept before the directory changes, since TearDown has to return to it.
        m_Saved = std::filesystem::current_path();
        std::filesystem::current_path(TestDir());
        CreateProjectFolders();
        ToolbarRowHeight = 28;
        StatusBarHeight = 20;
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_Saved);
        // The heights are globals that outlive the fixture, so values such as 31 and 22 would
        // otherwise reach later tests.
        ToolbarRowHeight = 28;
        StatusBarHeight = 20;
    }
    // Reads the configuration back from disk, to compare what was stored rather than what is in
    // memory. The result of the load is not checked here.
    static cEditConfig Saved()
    {
        cEditConfig c;
        c.LoadFile(ProjectPath(PathEditConfig));
        return c;
    }

    std::filesystem::path m_Saved;
};

TEST_F(StartUpSteps, ConfigurationGivesTheLayoutHeights)
{
    cEditConfig stored;
    stored.m_ToolbarRowHeight = 31;
    stored.m_StatusBarHeight = 22;
    stored.m_StagePath = "data\\stg4\\a.stg4_693";
    ASSERT_TRUE(stored.SaveFile(ProjectPath(PathEditConfig)));
    cEditConfig config;
    LoadEditConfig(config);
    EXPECT_EQ(config.m_StagePath, "data\\stg4\\a.stg4_693");
    EXPECT_EQ(ToolbarRowHeight, 31);
    EXPECT_EQ(StatusBarHeight, 22);
}

TEST_F(StartUpSteps, MissingOrBrokenConfigurationKeepsEveryDefault)
{
    cEditConfig stored;
    stored.m_ToolbarRowHeight = 31;
    stored.m_StagePath = "data\\stg4\\a.stg4_693";
    ASSERT_TRUE(stored.SaveFile(ProjectPath(PathEditConfig)));
    // Cut the file after its first fields.
    std::filesystem::resize_file(TestDir() + "e_data/EditConfig.dat", 40);
    // The first pass meets the file cut to 40 bytes, the second no file at all, since the end of
    // the loop removes it. Neither may leave a half-read value behind: the stored height 31 must
    // not appear.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        cEditConfig config;
        config.m_StatusBarHeight = 99;   // changed before: the defaults come back
        LoadEditConfig(config);
        EXPECT_EQ(config.m_StagePath, "");
        EXPECT_EQ(config.m_ToolbarRowHeight, 28);
        EXPECT_EQ(config.m_StatusBarHeight, 20);
        EXPECT_EQ(ToolbarRowHeight, 28);
        EXPECT_EQ(StatusBarHeight, 20);
        std::filesystem::remove(TestDir() + "e_data/EditConfig.dat");
    }
    EXPECT_TRUE(Recorder().messages.empty());
}

// Only the stage path is emptied before the configuration is saved; the toolbar height of 30
// survives, so the other settings are not lost.
TEST_F(StartUpSteps, FailedLoadForgetsTheRememberedStage)
{
    cEditConfig config;
    config.m_StagePath = "data\\stg4\\gone.stg4_693";
    config.m_ToolbarRowHeight = 30;
    FailProjectLoad(config);
    EXPECT_EQ(Recorder().messages,
              std::vector<std::string>{"エラー: プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更"
                                       "された可能性があります！"});
    cEditConfig saved = Saved();
    EXPECT_EQ(saved.m_StagePath, "");
    EXPECT_EQ(saved.m_ToolbarRowHeight, 30);
}

TEST_F(StartUpSteps, ExitStoresTheOpenStageOnlyAfterACompleteStart)
{
    cStageEdit edit;
    cEditConfig config;
    cGValInfo names;
    names.emplace_back("");
    names.emplace_back("鍵");
    edit.m_StagePath = "data\\stg4\\open.stg4_693";
    // The start was not completed, so the configuration must not be written, though the edit state
    // already names a stage.
    SaveAtExit(false, config, edit, names);
    EXPECT_FALSE(Platform().FileExists(ProjectPath(PathEditConfig)));
    // The common variable names are saved in every case.
    cGValInfo saved;
    ASSERT_TRUE(saved.LoadFile(ProjectPath(PathGValInfo)));
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(saved[1].name, "鍵");
    SaveAtExit(true, config, edit, names);
    EXPECT_EQ(Saved().m_StagePath, "data\\stg4\\open.stg4_693");
    // With no stage open, the empty path replaces the stored one.
    edit.m_StagePath.clear();
    SaveAtExit(true, config, edit, names);
    EXPECT_EQ(Saved().m_StagePath, "");
}

// Pages 0 and 1 ask for the next frame, and just while the window is open: page 0 with it closed
// waits for a message, as does the page number -1.
TEST(IdleWait, OnlyTheAnimatedDatabasePagesTick)
{
    struct sCase {
        bool open;
        int page;
        eIdleWait wait;
    } cases[] = {
        {false, 0, eIdleWait::NextMessage}, {true, 0, eIdleWait::NextFrame}, {true, 1, eIdleWait::NextFrame},
        {true, 2, eIdleWait::NextMessage},  {true, 9, eIdleWait::NextMessage}, {true, -1, eIdleWait::NextMessage},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(IdleWaitFor(c.open, c.page), c.wait) << c.open << " " << c.page;
}

}
