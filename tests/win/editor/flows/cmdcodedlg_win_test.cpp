// The code command's dialog under Wine: OK refused until the text passes the
// check, the new command's defaults, and renames of common and stage
// variables that stay when the dialog is cancelled.
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/cmdcatalog.h"
#include "data/edcommand.h"
#include "data/gvalinfo.h"
#include "data/projectfolder.h"
#include "data/stage.h"
#include "editor/flows/cmdcodedlg_win.h"
#include "editor/flows/cmdcodeids.h"
#include "editor/flows/flowcmdids.h"
#include "tests/support/recorder.h"
#include "tests/win/dlgitems_win.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The title by which Run recognises the dialog when it opens.
const char* const Caption = "コードの実行";

// Each test edits m_Command through a real modal dialog. SetUp builds a small project in its own
// directory and makes m_Stage the program's stage, Run opens the dialog and plays the author's
// clicks, and the test then checks the command, the recorded messages and the variable names.
class CmdCodeDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string dir = TestDir() + "cmdcode\\";
        CreateDirectoryA(dir.c_str(), nullptr);
        m_Cwd = std::make_unique<cCurrentDirScope>(dir);
        // This path is relative, so it must follow the change of current directory.
        CreateDirectoryA("data", nullptr);
        m_SavedStage = &ProgramStage();
        m_Stage.Reset();
        SetProgramStage(&m_Stage);
        CommonVarNames.clear();
        // Five entries, numbered 0 to 4, all without a name. The rename test relies on this count.
        CommonVarNames.Reset(5);
        ASSERT_TRUE(CommonVarNames.SaveFile(ProjectPath(PathGValInfo)));
        // The recorder outlives a single test, and the tests compare exact message counts.
        Recorder().messages.clear();
        m_Command.cmdGroup = CmdGroupNormal;
        m_Command.cmdNumber = 36;
        // Neither 5 nor 0 is what a new command ends up with, so the tests can tell kept values
        // from defaults.
        m_Command.time = 5;
        m_Command.parallel = 0;
        m_Command.text = "C1 = 1";
    }
    // The program must stop pointing at m_Stage before the fixture and its members are destroyed.
    void TearDown() override
    {
        DisarmModalActions();
        CommonVarNames.clear();
        SetProgramStage(m_SavedStage);
        m_Cwd.reset();
    }
    // The action has to be armed before DoModal, which returns only once the dialog has closed. It
    // must therefore end by closing the dialog. The result is IDOK after an accepted OK and 0
    // after Cancel.
    int Run(int isNew, std::function<void(HWND)> action)
    {
        cCmdCodeDlg dialog(CmdCodeDlgId, nullptr, WindowKindDialog, {&m_Command, isNew}, &m_Manager, nullptr, 0);
        bool seen = false;
        WhenOpen(Caption, [&](HWND dlg) {
            seen = true;
            action(dlg);
        });
        const int result = dialog.DoModal(0);
        // Without this, a dialog that never opened would skip every check inside the action
        // unnoticed.
        EXPECT_TRUE(seen);
        return result;
    }

    cWindowManager m_Manager;
    cEdCommand m_Command;
    cStage m_Stage;
    cStage* m_SavedStage = nullptr;
    std::unique_ptr<cCurrentDirScope> m_Cwd;
};

}

TEST_F(CmdCodeDlgTest, OkIsRefusedUntilTheTextPassesAndKeepsWhatWasTyped)
{
    const int result = Run(0, [this](HWND dlg) {
        EXPECT_EQ(ItemText(dlg, CmdCodeTextId), "C1 = 1");
        TypeOverAsAuthor(dlg, CmdCodeTextId, "1+2");
        ClickItem(dlg, FlowCmdOkId);
        EXPECT_TRUE(IsWindow(dlg) && IsWindowVisible(dlg));
        EXPECT_EQ(ItemText(dlg, CmdCodeTextId), "1+2");
        EXPECT_EQ(m_Command.text, "C1 = 1");
        EXPECT_EQ(Recorder().messages, std::vector<std::string>{"エラー: 定数 \"1+2\" が認識できません！"});
        TypeOverAsAuthor(dlg, CmdCodeTextId, "C1 = (1 + 2) * rand(1,3)");
        ClickItem(dlg, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_Command.text, "C1 = (1 + 2) * rand(1,3)");
    // Still the one message from the refused text: the accepted OK added none.
    EXPECT_EQ(Recorder().messages.size(), 1u);
    // An existing command keeps its time and parallel flag.
    EXPECT_EQ(m_Command.time, 5);
    EXPECT_EQ(m_Command.parallel, 0);
}

TEST_F(CmdCodeDlgTest, CancelAfterARefusedTextLeavesTheCommand)
{
    EXPECT_EQ(Run(0, [](HWND dlg) {
                  TypeOverAsAuthor(dlg, CmdCodeTextId, "(1 / 0) + (2 / 0)");
                  ClickItem(dlg, FlowCmdOkId);
                  ClickItem(dlg, FlowCmdCancelId);
              }),
              0);
    EXPECT_EQ(m_Command.text, "C1 = 1");
    // A single OK click yields two messages here, for a text with two divisions by zero.
    EXPECT_EQ(Recorder().messages.size(), 2u);
}

TEST_F(CmdCodeDlgTest, ANewCommandRunsInParallelWithTimeZero)
{
    // Empty code passes the check, so OK closes the dialog at once.
    m_Command.text.clear();
    EXPECT_EQ(Run(1, [](HWND dlg) { ClickItem(dlg, FlowCmdOkId); }), IDOK);
    EXPECT_EQ(m_Command.time, 0);
    EXPECT_EQ(m_Command.parallel, 1);
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(CmdCodeDlgTest, ACommonRenameRewritesTheNamesFileEvenAfterCancel)
{
    Run(0, [](HWND dlg) {
        // Entry 0 is not offered: five common variables give four rows, and the stage list is one
        // short as well.
        EXPECT_EQ(SendDlgItemMessageA(dlg, CmdCodeCommonVarId, CB_GETCOUNT, 0, 0), 4);
        EXPECT_EQ(SendDlgItemMessageA(dlg, CmdCodeStageVarId, CB_GETCOUNT, 0, 0), StageVarCount - 1);
        // No variable chosen: only a beep, no input. The lists open on their
        // first row and a hand cannot empty a drop-down list, so the box is
        // put on no row directly.
        SendDlgItemMessageA(dlg, CmdCodeCommonVarId, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        bool asked = false;
        WhenOpen("変数名の入力", [&asked](HWND input) {
            asked = true;
            ClickItem(input, 1001);
        });
        ClickItem(dlg, CmdCodeCommonRenameId);
        EXPECT_FALSE(asked);
        // The action above never fired. Left armed, it could answer the input opened below under
        // the same title.
        DisarmModalActions();

        // Rows count from 0 and variables from 1, so row 2 is variable 003, entry 3 of
        // CommonVarNames.
        Choose(dlg, CmdCodeCommonVarId, 2);
        WhenOpen("変数名の入力", [](HWND input) {
            TypeOverAsAuthor(input, 1003, "宝の数");
            ClickItem(input, 1000);
        });
        ClickItem(dlg, CmdCodeCommonRenameId);
        EXPECT_EQ(ItemText(dlg, CmdCodeCommonVarId), "003 宝の数");
        ClickItem(dlg, FlowCmdCancelId);
    });
    EXPECT_EQ(CommonVarNames[3].name, "宝の数");
    cGValInfo saved;
    // Reading into a fresh object proves that the new name reached the disk, and that the other
    // four entries stayed blank.
    ASSERT_TRUE(saved.LoadFile(ProjectPath(PathGValInfo)));
    ASSERT_EQ(saved.Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(saved[i].name, i == 3 ? "宝の数" : "") << i;
}

TEST_F(CmdCodeDlgTest, AStageRenameChangesTheOpenStageAndItsRow)
{
    Run(0, [](HWND dlg) {
        Choose(dlg, CmdCodeStageVarId, 6);
        WhenOpen("変数名の入力", [](HWND input) {
            TypeOverAsAuthor(input, 1003, "扉");
            ClickItem(input, 1000);
        });
        ClickItem(dlg, CmdCodeStageRenameId);
        EXPECT_EQ(ItemText(dlg, CmdCodeStageVarId), "007 扉");
        // Row 6 stays selected although its text has changed.
        EXPECT_EQ(SendDlgItemMessageA(dlg, CmdCodeStageVarId, CB_GETCURSEL, 0, 0), 6);
        ClickItem(dlg, FlowCmdCancelId);
    });
    // Row 6 is variable 007, hence entry 7. m_Stage shows the change because SetUp made it the
    // program's stage.
    EXPECT_EQ(m_Stage.m_VarNameList[7].name, "扉");
}
