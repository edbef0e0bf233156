// The flow change command dialog and its nested flow page, under Wine.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "data/cmdcatalog.h"
#include "data/edcommand.h"
#include "data/edflow.h"
#include "editor/shared/entryeditcontext.h"
#include "editor/entries/entryids.h"
#include "editor/flows/cmdflowchangedlg_win.h"
#include "editor/flows/cmdpicker_win.h"
#include "editor/flows/cmdpickerrows.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/statecmdids.h"
#include "editor/stage/mainwnd_win.h"
#include "tests/win/dlgitems_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the flow change dialog through its real modal loop and checks what ends up in the command.
// Each WhenOpen names the caption of a window and the action to run there, and it is set up before
// the call or click that opens that window, because that call returns only once the window has
// closed. Actions for nested windows are therefore registered inside the action of the window
// around them. What the actions see goes into locals that are checked after the modal call
// returns. Two tests build the dialog directly; the other two reach it through RunCmdPicker.
class FlowChangeDlgTest : public ProgramWinTest {};

}

TEST_F(FlowChangeDlgTest, ANewChangeAddsAndTheButtonFollowsTheOperation)
{
    cEdCommand c;
    c.cmdGroup = CmdGroupSystem;
    c.cmdNumber = SysCmdFlowChange;
    cWindowManager manager;
    const sCmdEditContext edit{&c, 1, nullptr};
    cCmdFlowChangeDlg dialog(CmdFlowChangeDlgId, nullptr, WindowKindDialog, edit, &manager, nullptr, 1);
    std::string caption, operation;
    // Each flag starts at the opposite of its expected value, so the checks fail if the action
    // never runs.
    bool idOn = true, buttonOn = false, buttonOnDelete = true, idOnDelete = false;
    WhenOpen("フローの変更", [&](HWND h) {
        char text[64] = {};
        GetWindowTextA(h, text, sizeof text);
        caption = text;
        operation = ItemText(h, FlowChangeOpId);
        idOn = Enabled(h, FlowChangeFlowId);
        buttonOn = Enabled(h, FlowChangeSetFlowsId);
        // Moving from operation 0 to 2 swaps the two controls: the flow id becomes selectable and
        // the flows button goes dead.
        Choose(h, FlowChangeOpId, 2);
        buttonOnDelete = Enabled(h, FlowChangeSetFlowsId);
        idOnDelete = Enabled(h, FlowChangeFlowId);
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(dialog.DoModal(0), IDOK);
    DisarmModalActions();
    EXPECT_EQ(caption, "フローの変更");
    EXPECT_EQ(operation, "追加");
    EXPECT_FALSE(idOn);
    EXPECT_TRUE(buttonOn);
    EXPECT_FALSE(buttonOnDelete);
    EXPECT_TRUE(idOnDelete);
    // The command started without parameters, so the dialog itself must have sized the list to
    // two; the assert also guards the index below.
    ASSERT_EQ(c.params.Count(), 2);
    EXPECT_EQ(c.params[0], 2);
}

TEST_F(FlowChangeDlgTest, ChangeWithCFixesThePageFlowIdBeforeOk)
{
    OpenWindows();
    cEntryEditContext entry = cEntryEditContext::ForPalette(StageEdit, Stage, CommonPalette, EntryItem, 1, 1);
    cEdCommand c;
    c.cmdGroup = CmdGroupSystem;
    c.cmdNumber = SysCmdFlowChange;
    const sCmdEditContext edit{&c, 1, &entry};
    cCmdFlowChangeDlg dialog(CmdFlowChangeDlgId, MainWnd, WindowKindDialog, edit, &WindowManager, nullptr, 1);
    std::string pageId;
    bool pageIdLocked = false, disabledMeanwhile = false, enabledAfter = false, nestedCleared = false;
    WhenOpen("フローの変更", [&](HWND h) {
        Choose(h, FlowChangeOpId, 1);
        // The number 3 is followed all the way through: the page shows it as "C", and it is stored
        // both in params[1] and as the sub-flow's flowId.
        Choose(h, FlowChangeFlowId, 3);
        WhenOpen("フローデータ", [&](HWND page) {
            pageId = ItemText(page, FlowIdComboId);
            pageIdLocked = !Enabled(page, FlowIdComboId);
            // Has to be read while the page is open, since the dialog is expected to be enabled
            // again as soon as the click below returns.
            disabledMeanwhile = IsWindowEnabled(h) == FALSE;
            ClickItem(page, FlowOkId);
        });
        ClickItem(h, FlowChangeSetFlowsId);
        enabledAfter = IsWindowEnabled(h) != FALSE;
        // The entry context outlives the page, so its pointer to the nested flows must be null
        // again by now.
        nestedCleared = entry.nested.flows == nullptr;
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(dialog.DoModal(0), IDOK);
    DisarmModalActions();
    EXPECT_EQ(pageId, "C");
    EXPECT_TRUE(pageIdLocked);
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(enabledAfter);
    EXPECT_TRUE(nestedCleared);
    EXPECT_EQ(c.params[0], 1);
    EXPECT_EQ(c.params[1], 3);
    ASSERT_EQ(c.subFlows.Count(), 1);
    EXPECT_EQ(c.subFlows[0].flowId, 3);
}

TEST_F(FlowChangeDlgTest, CancellingTheCommandAfterTheNestedOkLeavesItAsItWas)
{
    OpenWindows();
    cEntryEditContext entry = cEntryEditContext::ForPalette(StageEdit, Stage, CommonPalette, EntryItem, 1, 1);
    cEdCommand c;
    c.cmdGroup = CmdGroupSystem;
    c.cmdNumber = SysCmdFlowChange;
    c.FitParams();
    c.subFlows.push_back(cEdFlow());
    // Copied after FitParams and the added flow, so the later comparison covers a sized parameter
    // list and one existing sub-flow.
    const cEdCommand before = c;
    bool pageSeen = false;
    WhenOpen("フローの変更", [&](HWND h) {
        WhenOpen("フローデータ", [&](HWND page) {
            pageSeen = true;
            // Gives the nested OK an edit to hand back; without one, the comparison at the end
            // would prove little about the cancel.
            ChooseRow(GetDlgItem(page, FlowTimingId), 3);
            ClickItem(page, FlowOkId);
        });
        ClickItem(h, FlowChangeSetFlowsId);
        ClickItem(h, FlowCmdCancelId);
    });
    EXPECT_EQ(RunCmdPicker(CmdPickerItem, MainWnd, &WindowManager, nullptr, c, 0, &entry), 0);
    DisarmModalActions();
    // Had the page never opened, the command would be unchanged as well, so this keeps the next
    // check meaningful.
    EXPECT_TRUE(pageSeen);
    EXPECT_TRUE(cEdCommand::Equals(c, before));
    EXPECT_EQ(entry.nested.flows, nullptr);
}

// The flows of a common item's flow change run on the character flow page;
// an item get added there still offers the common palette only, and the
// note on the flow operation shows.
TEST_F(FlowChangeDlgTest, AnItemGetInTheNestedFlowsKeepsTheItemsEditSource)
{
    OpenWindows();
    CommonPalette.items.Reset(3);
    // Index 1 gets the name, which the item box is expected to show as "001 鍵".
    CommonPalette.items[1].name = "鍵";
    cEntryEditContext entry = cEntryEditContext::ForPalette(StageEdit, Stage, CommonPalette, EntryItem, 0, 1);
    cEdCommand c;
    c.cmdGroup = CmdGroupSystem;
    c.cmdNumber = SysCmdFlowChange;
    c.FitParams();
    int palettes = 0;
    bool noteShown = false;
    std::string item;
    WhenOpen("フローの変更", [&](HWND h) {
        WhenOpen("フローデータ", [&](HWND page) {
            WhenOpen("コマンド", [&](HWND picker) {
                WhenOpen("アイテムの取得", [&](HWND get) {
                    palettes = static_cast<int>(SendDlgItemMessageA(get, ItemGetPaletteId, CB_GETCOUNT, 0, 0));
                    noteShown = IsWindowVisible(GetDlgItem(get, ItemGetNoteId)) != FALSE;
                    item = ItemText(get, ItemGetItemId);
                    ClickItem(get, FlowCmdOkId);
                });
                ClickItem(picker, CmdPickerButtonId(CmdGetItem));
            });
            // Returns after the picker and the item get dialog have both closed, so the new
            // command is in the page's list before its OK is clicked.
            ClickItem(page, FlowCmdInsertId);
            ClickItem(page, FlowOkId);
        });
        ClickItem(h, FlowChangeSetFlowsId);
        ClickItem(h, FlowCmdOkId);
    });
    // The 0 before the context asks for an edit, which opens the parameter dialog directly; the
    // picker appears only for the insert on the nested page.
    EXPECT_EQ(RunCmdPicker(CmdPickerItem, MainWnd, &WindowManager, nullptr, c, 0, &entry), IDOK);
    DisarmModalActions();
    EXPECT_EQ(palettes, 1);
    EXPECT_TRUE(noteShown);
    EXPECT_EQ(item, "001 鍵");
    ASSERT_EQ(c.subFlows.Count(), 1);
    ASSERT_EQ(c.subFlows[0].commands.Count(), 1);
    const cEdCommand& get = c.subFlows[0].commands[0];
    EXPECT_EQ(get.cmdNumber, CmdGetItem);
    ASSERT_EQ(get.params.Count(), 2);
    EXPECT_EQ(get.params[0], 0);
    EXPECT_EQ(get.params[1], 1);
    EXPECT_EQ(entry.nested.flows, nullptr);
}
