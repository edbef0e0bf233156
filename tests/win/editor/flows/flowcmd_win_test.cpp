// The command pickers and the parameter dialogs as a flow page uses them:
// a command list in a host dialog, its row edit running the picker, under
// Wine.
#include "tests/win/dlgitems_win.h"
#include "tests/win/uitest_win.h"

#include "data/cmdcatalog.h"
#include "data/edcommand.h"
#include "editor/flows/cmdline.h"
#include "editor/flows/cmdpicker_win.h"
#include "editor/flows/cmdsharedctrls_win.h"
#include "editor/flows/cmdwaitdlg_win.h"
#include "editor/flows/flowcmddlg_win.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/cmdpickerrows.h"
#include "editor/flows/programcmdline_win.h"
#include "app/appobjects_win.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/listctrl_ids.h"
#include "tests/win/modaldriver_win.h"
#include "ui/ctrllist_win.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const PickerCaption = "コマンド";

cEdCommand Command(int group, int number, int16_t time = 0, std::vector<int32_t> params = {})
{
    cEdCommand c;
    c.cmdGroup = static_cast<int8_t>(group);
    c.cmdNumber = static_cast<int8_t>(number);
    c.time = time;
    c.params.assign(params.begin(), params.end());
    return c;
}

std::vector<uint8_t> Saved(cVector<cEdCommand>& list)
{
    cOutStream out;
    SaveRecordVec(out, list);
    return out.Bytes();
}

std::string RowText(HWND box, int row)
{
    char text[512] = {};
    SendMessageA(box, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
    return text;
}

// The captions of the shown picker buttons, in row order.
std::vector<std::string> ShownButtons(HWND picker)
{
    std::vector<std::string> shown;
    for (int row = 1; row < CmdPickerRowCount; ++row) {
        HWND button = GetDlgItem(picker, CmdPickerButtonId(row));
        if (button && IsWindowVisible(button))
            shown.push_back(ItemText(picker, CmdPickerButtonId(row)));
    }
    return shown;
}

POINT Centre(const RECT& r)
{
    return { (r.left + r.right) / 2, (r.top + r.bottom) / 2 };
}

class cHostDialog : public cTestDialog {
public:
    using cTestDialog::cTestDialog;
    void RedrawList() override
    {
        ++redraws;
        cTestDialog::RedrawList();
    }
    int redraws = 0;
};

// A flow page in small: a command list whose row edit runs a picker.
struct cFlowHost {
    cWindowManager manager;
    cVector<cEdCommand> work;
    cCtrlList<cEdCommand> list;
    CtrlListParam<cEdCommand> param;
    cHostDialog dialog{IDD_LISTTEST, nullptr, WindowKindDialog, &manager};
    eCmdPickerKind kind;
    HWND box = nullptr;

    cFlowHost(eCmdPickerKind pickerKind, cVector<cEdCommand> commands) : work(std::move(commands)), kind(pickerKind)
    {
        param.Set(IDC_LT_LIST, nullptr, &work, nullptr, 0, kind == CmdPickerItem ? ItemCmdRowText : CharaCmdRowText, 0, 0, 999,
                  0, 0, 0);
        dialog.onInit = [this](cTestDialog& self) {
            AddCtrl(&self, list, param);
            list.SetCurSel(0, 1);
        };
        dialog.Create(0, 1);
        // Well away from the screen's corner and centre, so that a dialog placed over the list shows it.
        SetWindowPos(dialog.m_hWnd, nullptr, 420, 260, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        box = GetDlgItem(dialog.m_hWnd, IDC_LT_LIST);
    }

    int Picker(int isNew)
    {
        return RunCmdPicker(kind, &dialog, &manager, &list, work[list.GetCurData()], isNew);
    }
    // What the page's insert and edit commands do.
    int Add() { return list.InsertRowEditor([this] { return Picker(1); }); }
    int Edit() { return list.OpenRowEditor([this] { return Picker(0); }); }
};

// The page's list redraws that one message handled by the picker causes.
int RedrawsOfOneMessage(cFlowHost& host, HWND picker)
{
    const int before = host.dialog.redraws;
    RECT r;
    GetWindowRect(picker, &r);
    // A probe rather than an author's move: a move notice to where the picker
    // stands changes nothing, so any redraw comes from the picker's own
    // handling of a message.
    SendMessageA(picker, WM_MOVE, 0, MAKELPARAM(r.left, r.top));
    return host.dialog.redraws - before;
}

}

TEST(FlowCmdWin, AddingShowsTheCommandsOfThePickerAndOkInsertsTheCommand)
{
    cFlowHost host(CmdPickerChara, {Command(CmdGroupNormal, CmdWait, 3)});
    std::vector<std::string> shown;
    RECT dialogRect = {};
    int redraws = 0;
    WhenOpen(PickerCaption, [&](HWND picker) {
        shown = ShownButtons(picker);
        redraws = RedrawsOfOneMessage(host, picker);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(picker, FlowCmdFocusPictureId)));
        WhenOpen("ウエイト", [&](HWND wait) {
            GetWindowRect(wait, &dialogRect);
            EXPECT_EQ(ItemText(wait, CmdTimeId), "1");   // a new wait
            TypeOverAsAuthor(wait, CmdTimeId, "25");
            Tick(wait, CmdParallelId, true);
            ClickItem(wait, FlowCmdOkId);
        });
        ClickItem(picker, CmdPickerButtonId(CmdWait));
    });
    EXPECT_EQ(host.Add(), 1);
    DisarmModalActions();

    EXPECT_EQ(redraws, 1);   // the character picker has the page redraw its lists
    ASSERT_EQ(shown.size(), 36u);
    EXPECT_EQ(shown.front(), "ウエイト");
    EXPECT_EQ(shown.back(), "コードの実行");
    ASSERT_EQ(host.work.Count(), 2);
    EXPECT_EQ(host.work[0].cmdGroup, CmdGroupNormal);
    EXPECT_EQ(host.work[0].cmdNumber, CmdWait);
    EXPECT_EQ(host.work[0].time, 25);
    EXPECT_EQ(host.work[0].parallel, 1);
    EXPECT_EQ(RowText(host.box, 0), "P-25 ◆ ウエイト ◆");

    // Centred over the command list (the framework centres the client area,
    // so the frame shifts the window a little).
    RECT listRect;
    GetWindowRect(host.box, &listRect);
    const POINT a = Centre(dialogRect), b = Centre(listRect);
    EXPECT_TRUE(PtInRect(&dialogRect, b));
    EXPECT_LE(std::abs(a.x - b.x), 24);
    EXPECT_LE(std::abs(a.y - b.y), 24);
}

TEST(FlowCmdWin, CancellingOrClosingAnAddRemovesTheRowAgain)
{
    cFlowHost host(CmdPickerChara, {Command(CmdGroupNormal, CmdWait, 3)});
    WhenOpen(PickerCaption, [](HWND picker) {
        WhenOpen("移動の無効化", [](HWND dialog) { ClickItem(dialog, FlowCmdCancelId); });
        ClickItem(picker, CmdPickerButtonId(CmdStopMove));
    });
    EXPECT_EQ(host.Add(), 0);
    EXPECT_EQ(host.work.Count(), 1);

    WhenOpen(PickerCaption, [](HWND picker) {
        WhenOpen("ウエイト", [](HWND) { QueueKey(VK_F4, kAlt); });
        ClickItem(picker, CmdPickerButtonId(CmdWait));
    });
    EXPECT_EQ(host.Add(), 0);

    WhenOpen(PickerCaption, [](HWND) { QueueKey(VK_F4, kAlt); });
    EXPECT_EQ(host.Add(), 0);
    DisarmModalActions();
    ASSERT_EQ(host.work.Count(), 1);
    EXPECT_EQ(host.work[0].time, 3);
    EXPECT_EQ(RowText(host.box, 0), "3 ◆ ウエイト ◆");
}

// Enter presses the push button the focus is on, as in every dialog of the
// program: the first command's as the picker opens, the next one's after Tab.
TEST(FlowCmdWin, EnterOnTheFocusedButtonOfThePickerOpensItsCommand)
{
    const struct {
        const char* what;
        std::vector<UINT> keys;   // before Enter
        int row;                  // the button with the focus then
        const char* dialog;       // the caption of its command's dialog
    } cases[] = {
        {"as the picker opens", {}, 1, "ウエイト"},
        {"after Tab", {VK_TAB}, 2, "直線移動"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cFlowHost host(CmdPickerChara, {Command(CmdGroupNormal, CmdWait, 3)});
        int focus = 0;
        bool opened = false;
        WhenOpen(PickerCaption, [&](HWND picker) {
            for (UINT key : c.keys)
                QueueKey(key);
            LetInputArrive();
            focus = GetDlgCtrlID(GetFocus());
            WhenOpen(c.dialog, [&](HWND dialog) {
                opened = true;
                ClickItem(dialog, FlowCmdCancelId);
            });
            // The picker's own loop takes the key; the command's dialog has
            // been opened and closed again when it has arrived.
            QueueKey(VK_RETURN);
            LetInputArrive();
            if (IsWindowVisible(picker)) {
                ADD_FAILURE() << "Enter left the picker open";
                QueueKey(VK_ESCAPE);
            }
        });
        EXPECT_EQ(host.Add(), 0);
        DisarmModalActions();
        EXPECT_EQ(focus, CmdPickerButtonId(c.row));
        EXPECT_TRUE(opened);
        EXPECT_EQ(host.work.Count(), 1);
    }
}

TEST(FlowCmdWin, TheItemPickerOffersTheSystemCommands)
{
    cFlowHost host(CmdPickerItem, {Command(CmdGroupSystem, 3, 0, {20})});
    std::vector<std::string> shown;
    bool codeSeen = false;
    int redraws = -1;
    WhenOpen(PickerCaption, [&](HWND picker) {
        shown = ShownButtons(picker);
        redraws = RedrawsOfOneMessage(host, picker);
        // The last row opens the code command's dialog; cancelled, the list stays.
        WhenOpen("コードの実行", [&](HWND code) {
            codeSeen = true;
            ClickItem(code, FlowCmdCancelId);
        });
        ClickItem(picker, CmdPickerButtonId(21));
    });
    EXPECT_EQ(host.Add(), 0);
    DisarmModalActions();
    ASSERT_EQ(shown.size(), 21u);
    EXPECT_EQ(shown.front(), "フローの変更");
    EXPECT_EQ(shown[1], "ステージクリア");
    EXPECT_EQ(shown.back(), "コードの実行");
    EXPECT_TRUE(codeSeen);
    EXPECT_EQ(redraws, 0);   // the item picker leaves the page alone
    EXPECT_EQ(host.work.Count(), 1);
    EXPECT_EQ(RowText(host.box, 0), "20 ◆ ゲームウエイト ◆");
}

TEST(FlowCmdWin, EditingShowsOnlyTheParameterDialogAndNewMovesGetARecord)
{
    cFlowHost host(CmdPickerChara, {Command(CmdGroupNormal, CmdStopMove, 42)});
    host.work[0].timeClone = -7;
    bool pickerSeen = false;
    WhenOpen(PickerCaption, [&](HWND) {
        pickerSeen = true;
        QueueKey(VK_F4, kAlt);
    });
    std::string shownTime, shownClone;
    WhenOpen("移動の無効化", [&](HWND dialog) {
        shownTime = ItemText(dialog, CmdTimeId);
        shownClone = ItemText(dialog, CmdCloneId);
        TypeOverAsAuthor(dialog, CmdTimeId, "60");
        ClickItem(dialog, FlowCmdOkId);
    });
    EXPECT_EQ(host.Edit(), 1);
    DisarmModalActions();
    EXPECT_FALSE(pickerSeen);
    EXPECT_EQ(shownTime, "42");
    EXPECT_EQ(shownClone, "-7");
    EXPECT_EQ(host.work[0].time, 60);
    EXPECT_FALSE(host.work[0].move);   // an existing command keeps what it has
    EXPECT_EQ(RowText(host.box, 0), "60 ◆ 移動の無効化 ◆");

    host.list.SetCurSel(0, 1);
    WhenOpen(PickerCaption, [](HWND picker) {
        WhenOpen("移動の無効化", [](HWND dialog) { ClickItem(dialog, FlowCmdOkId); });
        ClickItem(picker, CmdPickerButtonId(CmdStopMove));
    });
    EXPECT_EQ(host.Add(), 1);
    DisarmModalActions();
    ASSERT_EQ(host.work.Count(), 2);
    EXPECT_EQ(host.work[0].time, 1);
    ASSERT_TRUE(host.work[0].move);
    EXPECT_TRUE(cEdMove::Equals(*host.work[0].move, cEdMove()));
}

TEST(FlowCmdWin, ACommandWithoutAPickerRowShowsThePickerAsForAnAdd)
{
    for (int number : {0, 40}) {
        cFlowHost host(CmdPickerChara, {Command(CmdGroupNormal, number, 5)});
        const std::vector<uint8_t> before = Saved(host.work);
        size_t shown = 0;
        WhenOpen(PickerCaption, [&](HWND picker) {
            shown = ShownButtons(picker).size();
            QueueKey(VK_F4, kAlt);
        });
        EXPECT_EQ(host.Edit(), 0) << number;
        DisarmModalActions();
        EXPECT_EQ(shown, 36u) << number;
        EXPECT_EQ(Saved(host.work), before) << number;
    }
}

TEST(FlowCmdWin, ACancelledEditLeavesAnOverLongParameterVectorAsItWas)
{
    // ウエイト takes no parameters; a damaged file gave this one three.
    cFlowHost host(CmdPickerChara, {Command(CmdGroupNormal, CmdWait, 0, {1, 2, 3})});
    const std::vector<uint8_t> before = Saved(host.work);
    std::string shownTime;
    WhenOpen("ウエイト", [&](HWND dialog) {
        shownTime = ItemText(dialog, CmdTimeId);   // 0 is shown as the lowest time
        TypeOverAsAuthor(dialog, CmdTimeId, "99");
        ClickItem(dialog, FlowCmdCancelId);
    });
    EXPECT_EQ(host.Edit(), 0);
    DisarmModalActions();
    EXPECT_EQ(shownTime, "1");
    EXPECT_EQ(Saved(host.work), before);

    // OK keeps what the dialog made of it: the surplus is gone.
    WhenOpen("ウエイト", [](HWND dialog) { ClickItem(dialog, FlowCmdOkId); });
    EXPECT_EQ(host.Edit(), 1);
    DisarmModalActions();
    EXPECT_EQ(host.work[0].params.Count(), 0);
    EXPECT_EQ(host.work[0].time, 1);
}

namespace {

// A parameter dialog that counts its rule runs and changes a control while
// it initialises.
class cCountingDlg : public cFlowCmdDlg {
public:
    cCountingDlg(const sCmdEditContext& edit, cWindowManager* manager)
        : cFlowCmdDlg(CmdWaitDlgId, nullptr, WindowKindDialog, edit, manager, nullptr, 0)
    {
        m_Shared.Bind(Command());
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cFlowCmdDlg::OnInitDialog(wParam, lParam);
        m_Shared.Register(this);
        // The dialog's own start-up changes the boxes, not a hand: the dialog
        // is not shown yet.
        SetDlgItemTextA(m_hWnd, CmdTimeId, "7");
        SendItemCommand(m_hWnd, CmdParallelId);
        FinishInit();
    }
    void UpdateState() override { ++runs; }

    cCmdSharedCtrls m_Shared;
    int runs = 0;
};

}

TEST(FlowCmdWin, UpdateStateRunsOnceAtTheEndOfInitialisationThenOncePerChange)
{
    cWindowManager manager;
    for (int16_t group : {0, 1}) {
        cEdCommand command = Command(group, group == 0 ? CmdJump : 3, 4, {9});
        cCountingDlg dialog({&command, 0}, &manager);
        // The vector is sized as the dialog is made: 5 for ジャンプ, 1 for the system ゲームウエイト.
        EXPECT_EQ(command.params.Count(), group == 0 ? 5 : 1);
        EXPECT_EQ(command.params[0], 9);
        std::vector<int> runs;
        WhenOpen("ウエイト", [&](HWND hWnd) {
            runs.push_back(dialog.runs);
            // One key over the selected time: one change.
            TypeOverAsAuthor(hWnd, CmdTimeId, "8");
            runs.push_back(dialog.runs);
            ClickItem(hWnd, CmdParallelId);
            runs.push_back(dialog.runs);
            QueueKey(VK_ESCAPE);
        });
        EXPECT_EQ(dialog.DoModal(0), 0);
        DisarmModalActions();
        EXPECT_EQ(runs, (std::vector<int>{1, 2, 3})) << group;
        EXPECT_EQ(command.time, 4);   // nothing stored
    }
}

TEST(FlowCmdWin, TabGoesToTheNextFieldOfACommandDialogAndEnterConfirmsIt)
{
    cWindowManager manager;
    cEdCommand command = Command(CmdGroupNormal, CmdWait, 4);
    cCmdWaitDlg dialog(CmdWaitDlgId, nullptr, WindowKindDialog, {&command, 0}, &manager, nullptr, 1);
    int focusAfterTab = 0;
    bool openAfterEnter = false;
    // Each key goes in and the dialog's own loop takes it; the next look
    // comes when that loop waits again.
    WhenOpen("ウエイト", [&](HWND wait) {
        TypeOverAsAuthor(wait, CmdTimeId, "30");
        QueueKey(VK_TAB);
        WhenOpen("ウエイト", [&](HWND) {
            focusAfterTab = GetDlgCtrlID(GetFocus());
            QueueKey(VK_RETURN);
            WhenOpen("ウエイト", [&](HWND open) {
                openAfterEnter = true;
                ClickItem(open, FlowCmdCancelId);
            });
        });
    });
    const int result = dialog.DoModal(0);
    DisarmModalActions();
    EXPECT_EQ(focusAfterTab, CmdCloneId) << "the spin beside the time takes no focus";
    EXPECT_FALSE(openAfterEnter);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(command.time, 30);
}

TEST(FlowCmdWin, ThePagesLinesLookUpTheProgramsDocuments)
{
    const std::string saved = Stage.m_VarNameList[2].name;
    Stage.m_VarNameList[2].name = "扉";
    cEdCommand status = Command(CmdGroupNormal, CmdStatusOp, 0, std::vector<int32_t>(18, 0));
    status.params[0] = 1;   // a variable
    status.params[1] = 1;   // of the stage
    status.params[2] = 2;
    std::string line;
    CharaCmdRowText(line, 0, &status);
    Stage.m_VarNameList[2].name = saved;
    EXPECT_EQ(line, "0 ◆ ステータスの操作 ◆ 「002 扉」を ＝ 0");

    status.cmdGroup = CmdGroupSystem;
    status.cmdNumber = 7;
    status.params[1] = 2;   // no such scope
    ItemCmdRowText(line, 0, &status);
    EXPECT_EQ(line, "0 ◆ ステータスの操作 ◆ ＝ 0");
}
