// An item's flow change edited from the item window down to a character
// command of its nested flows: item window, item command picker, flow change
// dialog, flow page, character command picker and a parameter dialog, each
// closed with OK; the stage saved with Ctrl+S keeps the nested command.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "data/cmdcatalog.h"
#include "data/datacontext.h"
#include "data/edchara.h"
#include "data/edcommand.h"
#include "data/edflow.h"
#include "data/stage.h"
#include "editor/entries/entryids.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/flows/cmdpickerrows.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/statecmdids.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/stage/openentry_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>
#include <prsht.h>

#include <string>
#include <vector>

namespace {

// Relative to the working directory. SetUp creates the folder, and the save and the reload both
// use this path.
constexpr const char* StagePath = "data\\stg4\\chain.stg4_693";

// Prepares an open stage with one player and three items, and supplies the steps for working the
// item window's property sheet. The palettes and the remembered page are program-wide, so TearDown
// puts the data context back and resets the page to 0.
class ItemFlowChainTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        CreateDirectoryA("data\\stg4", nullptr);
        CreateDirectoryA("data\\work", nullptr);
        m_SavedContext = ProgramDataContext();
        ProgramDataContext().commonPalette = &CommonPalette;
        ProgramDataContext().stagePalette = &Stage;
        cItemDataWnd::RememberedPage = 1;
        Stage.SetSize(20, 15, 0, 0);
        // A stage without a player is saved with a warning.
        cEdChara player;
        player.graphicNo = 1;
        player.control = PlayerControl;
        Stage.PlaceChara(Stage.CellIndex(3, 13), player);
        Stage.m_StgItemList.Reset(3);
        for (int i = 0; i < 3; ++i) {
            Stage.m_StgItemList[i].name = "i" + std::to_string(i);
            Stage.m_StgItemList[i].graphicNo = 1;
        }
        // Pitch and height come from SetSize, so the undo storage has to be allocated after it.
        // Its depth of 3 matches the stage's own undo count.
        Stage.m_UndoCount = 3;
        StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);
        // With the stage marked as open and its path set, the save command has a file to write to,
        // the one the test later loads.
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = StagePath;
        StageEdit.SetLayer(2);
        Answer("yes");
    }
    void TearDown() override
    {
        // The base class finishes first, while the context still points at this test's palettes;
        // only then is the saved one put back.
        ProgramWinTest::TearDown();
        ProgramDataContext() = m_SavedContext;
        cItemDataWnd::RememberedPage = 0;
    }

    static void Pump() { PumpMessages(&WindowManager, 10); }
    // Needs the main window, so OpenWindows must have run. The pointer is read from the palette
    // window after the click, and callers assert it before use.
    static cItemDataWnd* OpenStageItem(int index)
    {
        RightClickPaletteEntry(MainWnd->m_lpStageItem, index, [] { Pump(); });
        return MainWnd->m_lpStageItem->m_lpItemDataWnd;
    }
    // The controls belong to the page and not to the sheet, so the wanted tab must be selected
    // before Click looks up an id.
    static HWND Page(cItemDataWnd* w) { return PropSheet_GetCurrentPageHwnd(w->m_hSheet); }
    static void Click(cItemDataWnd* w, int id)
    {
        ::Click(GetDlgItem(Page(w), id));
        Pump();
    }
    // After OK the sheet is gone, so callers do not use the item window pointer again and read the
    // result from the stage.
    static void Press(cItemDataWnd* w, int button)
    {
        ClickSheetButton(w->m_hSheet, button);
        // Wakes the main window's loop so it notices the sheet has gone.
        PostMessageA(MainWnd->m_hWnd, WM_NULL, 0, 0);
        Pump();
    }
    static void Choose(HWND dialog, int id, int position)
    {
        ChooseRow(GetDlgItem(dialog, id), position);
    }

    // Copy of the data context from before SetUp redirected its palettes.
    cDataContext m_SavedContext;
};

}

TEST_F(ItemFlowChainTest, ACharacterCommandAddedDownTheChainIsSavedAndReadBack)
{
    OpenWindows();
    cItemDataWnd* w = OpenStageItem(1);
    ASSERT_TRUE(w);
    ClickSheetTab(w->m_hSheet, 1, Pump);
    int seen = 0;
    // Each click that opens a dialog holds up the code after it until that dialog closes. Every
    // level therefore arms the next action first, then clicks, and confirms itself last. The five
    // dialogs close from the innermost outwards.
    WhenOpen("コマンド", [&](HWND itemPicker) {
        ++seen;
        WhenOpen("フローの変更", [&](HWND change) {
            ++seen;
            Choose(change, FlowChangeOpId, 1);
            // This row shows up twice in the result: as the change's params[1] and as the flowId
            // of the nested flow.
            Choose(change, FlowChangeFlowId, 2);
            WhenOpen("フローデータ", [&](HWND page) {
                ++seen;
                // Both pickers carry the same caption, so this action is armed only once the flow
                // page is up.
                WhenOpen("コマンド", [&](HWND charaPicker) {
                    ++seen;
                    WhenOpen("ゲームウエイト", [&](HWND wait) {
                        ++seen;
                        TypeOverAsAuthor(wait, CmdTimeId, "35");
                        ClickItem(wait, FlowCmdOkId);
                    });
                    ClickItem(charaPicker, CmdPickerButtonId(CmdGameWait));
                });
                ClickItem(page, FlowCmdInsertId);
                ClickItem(page, FlowOkId);
            });
            ClickItem(change, FlowChangeSetFlowsId);
            ClickItem(change, FlowCmdOkId);
        });
        ClickItem(itemPicker, CmdPickerButtonId(SysCmdFlowChange));
    });
    Click(w, FlowCmdInsertId);
    DisarmModalActions();
    // Counts every level that opened, so a chain that broke halfway is reported here and not just
    // as a missing command.
    EXPECT_EQ(seen, 5);
    Press(w, PSBTN_OK);

    // Runs on the item in memory and on the one read from disk, with the label telling which
    // failed. A failed ASSERT leaves only this lambda, so the test goes on.
    const auto check = [](const cEdItem& item, const char* where) {
        ASSERT_EQ(item.commands.Count(), 1) << where;
        const cEdCommand& change = item.commands[0];
        EXPECT_EQ(change.cmdGroup, CmdGroupSystem) << where;
        EXPECT_EQ(change.cmdNumber, SysCmdFlowChange) << where;
        ASSERT_EQ(change.params.Count(), 2) << where;
        EXPECT_EQ(change.params[0], 1) << where;
        EXPECT_EQ(change.params[1], 2) << where;
        ASSERT_EQ(change.subFlows.Count(), 1) << where;
        const cEdFlow& flow = change.subFlows[0];
        EXPECT_EQ(flow.flowId, 2) << where;
        ASSERT_EQ(flow.commands.Count(), 1) << where;
        EXPECT_EQ(flow.commands[0].cmdGroup, CmdGroupNormal) << where;
        EXPECT_EQ(flow.commands[0].cmdNumber, CmdGameWait) << where;
        ASSERT_EQ(flow.commands[0].params.Count(), 1) << where;
        // The wait typed into the time field is stored as the command's first parameter.
        EXPECT_EQ(flow.commands[0].params[0], 35) << where;
    };
    check(Stage.m_StgItemList[1], "in memory");
    EXPECT_TRUE(StageEdit.m_StageModified);

    Command(CmdKeySaveStage);
    // No box may appear while saving, which relies on the player placed in SetUp.
    EXPECT_EQ(Boxes(), "");
    EXPECT_FALSE(StageEdit.m_StageModified);
    // A separate stage object ensures that the values come from the file and not from the stage in
    // memory.
    cStage loaded;
    ASSERT_TRUE(loaded.LoadFile(StagePath));
    ASSERT_EQ(loaded.m_StgItemList.Count(), 3);
    check(loaded.m_StgItemList[1], "read back");
}

// Cancelling the flow change after the flow page's OK leaves the item's
// command as it was, also once the window is closed with OK.
TEST_F(ItemFlowChainTest, CancellingTheFlowChangeAfterTheNestedOkLeavesTheItem)
{
    cEdCommand change;
    change.cmdGroup = CmdGroupSystem;
    change.cmdNumber = SysCmdFlowChange;
    // Sizes the parameter list for the command number set just before, so the number has to come
    // first.
    change.FitParams();
    change.subFlows.push_back(cEdFlow());
    Stage.m_StgItemList[1].commands.push_back(change);
    // Taken before the windows open, as the reference for the comparison at the end.
    const cEdItem before = Stage.m_StgItemList[1];
    OpenWindows();
    cItemDataWnd* w = OpenStageItem(1);
    ASSERT_TRUE(w);
    ClickSheetTab(w->m_hSheet, 1, Pump);
    bool pageSeen = false;
    WhenOpen("フローの変更", [&](HWND dialog) {
        WhenOpen("フローデータ", [&](HWND page) {
            pageSeen = true;
            // Row 3 differs from the flow's initial timing of 0, so an edit leaking through the
            // page's OK would be visible.
            ChooseRow(GetDlgItem(page, FlowTimingId), 3);
            ClickItem(page, FlowOkId);
        });
        ClickItem(dialog, FlowChangeSetFlowsId);
        ClickItem(dialog, FlowCmdCancelId);
    });
    Click(w, FlowCmdEditId);
    DisarmModalActions();
    EXPECT_TRUE(pageSeen);
    // OK writes back whatever the item window holds, so a nested edit that had reached its working
    // data would get into the stage here.
    Press(w, PSBTN_OK);
    const cEdItem& after = Stage.m_StgItemList[1];
    ASSERT_EQ(after.commands.Count(), 1);
    EXPECT_TRUE(cEdCommand::Equals(after.commands[0], before.commands[0]));
    EXPECT_EQ(after.commands[0].subFlows[0].timing, 0);
}

// However the author leaves the flow page of a new flow change (OK, ｷｬﾝｾﾙ,
// Escape), it closes without a message and the command is kept, with the
// page's edit only after OK.
TEST_F(ItemFlowChainTest, TheNestedFlowPageClosesQuietlyEveryWay)
{
    struct sWay {
        const char* name;
        int button;   // 0: the Escape key
        int timing;   // what the flow keeps
    };
    const sWay ways[] = {
        {"OK", FlowOkId, 3},
        {"ｷｬﾝｾﾙ", FlowCancelId, 0},
        {"Escape", 0, 0},
    };
    OpenWindows();
    for (const sWay& way : ways) {
        SCOPED_TRACE(way.name);
        // Each pass starts from an item without commands and an empty message list, so the counts
        // below concern this way of closing only.
        Stage.m_StgItemList[1].commands.clear();
        Recorder().messages.clear();
        cItemDataWnd* w = OpenStageItem(1);
        ASSERT_TRUE(w);
        ClickSheetTab(w->m_hSheet, 1, Pump);
        bool pageSeen = false;
        WhenOpen("コマンド", [&](HWND itemPicker) {
            WhenOpen("フローの変更", [&](HWND change) {
                WhenOpen("フローデータ", [&](HWND page) {
                    pageSeen = true;
                    ChooseRow(GetDlgItem(page, FlowTimingId), 3);
                    if (way.button)
                        ClickItem(page, way.button);
                    else
                        CloseWithKey(page, VK_ESCAPE);
                });
                // The flow change is confirmed whichever way the page was left, so the command is
                // kept in all three passes.
                ClickItem(change, FlowChangeSetFlowsId);
                ClickItem(change, FlowCmdOkId);
            });
            ClickItem(itemPicker, CmdPickerButtonId(SysCmdFlowChange));
        });
        Click(w, FlowCmdInsertId);
        DisarmModalActions();
        EXPECT_TRUE(pageSeen);
        EXPECT_EQ(Recorder().messages, std::vector<std::string>{});
        Press(w, PSBTN_OK);
        const cEdItem& item = Stage.m_StgItemList[1];
        ASSERT_EQ(item.commands.Count(), 1);
        EXPECT_EQ(item.commands[0].cmdNumber, SysCmdFlowChange);
        // A new flow change has one nested flow even when its page is cancelled; only the timing
        // tells whether the page's edit was taken over.
        ASSERT_EQ(item.commands[0].subFlows.Count(), 1);
        EXPECT_EQ(item.commands[0].subFlows[0].timing, way.timing);
    }
}
