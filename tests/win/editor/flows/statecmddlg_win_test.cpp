// The stage clear, game wait, message, warp, target, both status and item get
// command dialogs as the author uses them, under Wine.
#include "app/appobjects_win.h"
#include "data/cmdcatalog.h"
#include "data/edcommand.h"
#include "data/edmove.h"
#include "data/palette.h"
#include "editor/entries/entryeditcontext.h"
#include "editor/flows/cmdgamewaitdlg_win.h"
#include "editor/flows/cmditemgetdlg_win.h"
#include "editor/flows/cmdmessagedlg_win.h"
#include "editor/flows/cmdstagecleardlg_win.h"
#include "editor/flows/cmdstatus2dlg_win.h"
#include "editor/flows/cmdstatusdlg_win.h"
#include "editor/flows/cmdtargetdlg_win.h"
#include "editor/flows/cmdwarpdlg_win.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/statecmdids.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

cEdCommand Command(int number)
{
    cEdCommand c;
    c.cmdGroup = CmdGroupNormal;
    c.cmdNumber = static_cast<int8_t>(number);
    return c;
}

template <class TDialog>
int RunDialog(uint16_t dialogId, const char* caption, cEdCommand& command, int isNew,
              std::function<void(HWND)> action, cEntryEditContext* entry = nullptr)
{
    cWindowManager manager;
    const sCmdEditContext edit{&command, isNew, entry};
    TDialog dialog(dialogId, nullptr, WindowKindDialog, edit, &manager, nullptr, 1);
    WhenOpen(caption, action);
    const int result = dialog.DoModal(0);
    DisarmModalActions();
    return result;
}

std::string ItemText(HWND dialog, int id)
{
    char text[256] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

bool Enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

bool Checked(HWND dialog, int id)
{
    return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int Rows(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0));
}

void Choose(HWND dialog, int id, int position)
{
    HWND box = GetDlgItem(dialog, id);
    SendMessageA(box, CB_SETCURSEL, position, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
}

void Tick(HWND dialog, int id, bool on)
{
    SendDlgItemMessageA(dialog, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class StateCmdDlgTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override { m_SavedItems = CommonPalette.items; }
    void TearDown() override { CommonPalette.items = m_SavedItems; }

    decltype(CommonPalette.items) m_SavedItems;
};

}

TEST_F(StateCmdDlgTest, ANewStageClearGoesToTheNextStageAndUnlocksThePlaceByItsBox)
{
    cEdCommand c = Command(CmdStageClear);
    bool numberOn = true, facingOn = true, facingAfterTick = false;
    std::string facing;
    const int result = RunDialog<cCmdStageClearDlg>(CmdStageClearDlgId, "ステージクリア", c, 1, [&](HWND h) {
        numberOn = Enabled(h, StageClearNumberId);
        facingOn = Enabled(h, StageClearFacingId);
        facing = ItemText(h, StageClearFacingId);
        Tick(h, StageClearStartMoveId, true);
        facingAfterTick = Enabled(h, StageClearFacingId);
        Choose(h, StageClearModeId, 1);
        EXPECT_TRUE(Enabled(h, StageClearNumberId));
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(numberOn);
    EXPECT_FALSE(facingOn);
    EXPECT_EQ(facing, "右向き");
    EXPECT_TRUE(facingAfterTick);
    ASSERT_EQ(c.params.Count(), 9);
    EXPECT_EQ(c.params[0], 1);
    EXPECT_EQ(c.params[1], 1);
    EXPECT_EQ(c.params[5], 1);
    EXPECT_EQ(c.params[8], 1);
    EXPECT_EQ(c.parallel, 0);
}

TEST_F(StateCmdDlgTest, ANewGameWaitShowsTwentyInTheWaitAndKeepsTheRunTimeZero)
{
    cEdCommand c = Command(CmdGameWait);
    std::string shown;
    const int result = RunDialog<cCmdGameWaitDlg>(CmdGameWaitDlgId, "ゲームウエイト", c, 1, [&](HWND h) {
        shown = ItemText(h, CmdTimeId);
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown, "20");
    EXPECT_EQ(c.params[0], 20);
    EXPECT_EQ(c.time, 0);
}

TEST_F(StateCmdDlgTest, WarpToAbsoluteCoordinatesUnticksAndDisablesBothFlips)
{
    cEdCommand c = Command(CmdWarp);
    std::string distance, direction;
    bool flipsOnRelative = false, flipXOn = true, flipYOn = true, flipXChecked = true, flipYChecked = true;
    const int result = RunDialog<cCmdWarpDlg>(CmdWarpDlgId, "ワープ", c, 1, [&](HWND h) {
        distance = ItemText(h, WarpDistanceId);
        direction = ItemText(h, WarpDirectionId);
        Choose(h, WarpAimId, 2);
        flipsOnRelative = Enabled(h, WarpFlipXId) && Enabled(h, WarpFlipYId);
        Tick(h, WarpFlipXId, true);
        Tick(h, WarpFlipYId, true);
        Choose(h, WarpBaseId, 1);
        flipXOn = Enabled(h, WarpFlipXId);
        flipYOn = Enabled(h, WarpFlipYId);
        flipXChecked = Checked(h, WarpFlipXId);
        flipYChecked = Checked(h, WarpFlipYId);
        EXPECT_FALSE(Enabled(h, WarpDistanceId));
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(distance, "2");
    EXPECT_EQ(direction, "前");
    EXPECT_TRUE(flipsOnRelative);
    EXPECT_FALSE(flipXOn || flipYOn || flipXChecked || flipYChecked);
    ASSERT_TRUE(c.move);
    EXPECT_EQ(c.move->aimMode, 2);
    EXPECT_EQ(c.move->coordBase, 1);
    EXPECT_EQ(c.move->mirrorX, 0);
    EXPECT_EQ(c.move->mirrorY, 0);
    EXPECT_EQ(c.parallel, 1);
}

TEST_F(StateCmdDlgTest, AWarpWithoutItsRecordBindsToADefaultOne)
{
    cEdCommand c = Command(CmdWarp);
    const int result = RunDialog<cCmdWarpDlg>(CmdWarpDlgId, "ワープ", c, 0, [&](HWND h) {
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(c.move);
}

TEST_F(StateCmdDlgTest, TargetFiltersFollowTheChoiceOfTarget)
{
    cEdCommand c = Command(CmdSetTarget);
    bool anyOnForHero = true, rangeOnById = true, filtersOnById = false;
    const int ids[] = {TargetRangeId, TargetFactionId, TargetAllFactionsId, TargetUseCharaId, TargetCharaId,
                       TargetNotSelfId, TargetNotInvincibleId, TargetNotPassThroughId, TargetNotBlockCharaId};
    const int result = RunDialog<cCmdTargetDlg>(CmdTargetDlgId, "ターゲットの設定", c, 1, [&](HWND h) {
        anyOnForHero = false;
        for (int id : ids)
            anyOnForHero = anyOnForHero || Enabled(h, id);
        EXPECT_TRUE(Checked(h, TargetNotSelfId));
        EXPECT_TRUE(Checked(h, TargetNotPassThroughId));
        Choose(h, TargetWhoId, 3);
        rangeOnById = Enabled(h, TargetRangeId);
        filtersOnById = Enabled(h, TargetFactionId) && Enabled(h, TargetNotBlockCharaId) && !Enabled(h, TargetCharaId);
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(anyOnForHero);
    EXPECT_FALSE(rangeOnById);
    EXPECT_TRUE(filtersOnById);
    EXPECT_EQ(c.params[0], 3);
    EXPECT_EQ(c.params[4], 1);
    EXPECT_EQ(c.params[6], 1);
}

TEST_F(StateCmdDlgTest, EnlargeStoresItsLowestValueAndTheSystemFallsBackToTheFirstScrollFlag)
{
    cEdCommand c = Command(CmdStatusOp2);
    const int result = RunDialog<cCmdStatus2Dlg>(CmdStatus2DlgId, "ステータスの操作2", c, 1, [&](HWND h) {
        Choose(h, Status2FlagId, 5);
        EXPECT_EQ(ItemText(h, Status2ValueId), "しない");
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(c.params[1], 5);
    EXPECT_EQ(c.params[2], 1);

    std::string flag, value;
    const int second = RunDialog<cCmdStatus2Dlg>(CmdStatus2DlgId, "ステータスの操作2", c, 0, [&](HWND h) {
        Choose(h, Status2ObjectId, 2);
        flag = ItemText(h, Status2FlagId);
        value = ItemText(h, Status2ValueId);
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(second, IDOK);
    EXPECT_EQ(flag, "横スクロール");
    EXPECT_EQ(value, "主人公の位置に合わせてスクロール");
    EXPECT_EQ(c.params[0], 2);
    EXPECT_EQ(c.params[1], 0);
    EXPECT_EQ(c.params[2], 0);
}

TEST_F(StateCmdDlgTest, ACommonEntryGetsItemsOfTheCommonPaletteOnly)
{
    CommonPalette.items.Reset(3);
    CommonPalette.items[1].name = "剣";
    cEntryEditContext entry;
    entry.source = EntrySourceCommonPalette;
    entry.kind = EntryItem;
    cEdCommand c = Command(CmdGetItem);
    int palettes = 0;
    std::string item;
    bool noteShown = true;
    const int result = RunDialog<cCmdItemGetDlg>(
        CmdItemGetDlgId, "アイテムの取得", c, 1,
        [&](HWND h) {
            palettes = Rows(h, ItemGetPaletteId);
            item = ItemText(h, ItemGetItemId);
            noteShown = IsWindowVisible(GetDlgItem(h, ItemGetNoteId)) != FALSE;
            ClickItem(h, FlowCmdOkId);
        },
        &entry);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(palettes, 1);
    EXPECT_EQ(item, "001 剣");
    EXPECT_FALSE(noteShown);
    EXPECT_EQ(c.params[0], 0);
    EXPECT_EQ(c.params[1], 1);

    entry.kind = EntryChara;
    entry.source = EntrySourceStagePalette;
    const int second = RunDialog<cCmdItemGetDlg>(
        CmdItemGetDlgId, "アイテムの取得", c, 0,
        [&](HWND h) {
            palettes = Rows(h, ItemGetPaletteId);
            noteShown = IsWindowVisible(GetDlgItem(h, ItemGetNoteId)) != FALSE;
            ClickItem(h, FlowCmdCancelId);
        },
        &entry);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(palettes, 2);
    EXPECT_TRUE(noteShown);
}

TEST_F(StateCmdDlgTest, AMessageThatPausesIsSerialAndOneShownUntilTheStageEndsIsParallel)
{
    cEdCommand c = Command(CmdMessage);
    bool pauseChecked = false, pauseOn = true;
    std::string text = "x";
    const int result = RunDialog<cCmdMessageDlg>(CmdMessageDlgId, "メッセージ", c, 1, [&](HWND h) {
        text = ItemText(h, MessageTextId);
        pauseChecked = Checked(h, MessagePauseId);
        pauseOn = Enabled(h, MessagePauseId);
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(pauseChecked);
    EXPECT_FALSE(pauseOn);
    EXPECT_EQ(c.params[8], 1);
    EXPECT_EQ(c.parallel, 0);

    const int second = RunDialog<cCmdMessageDlg>(CmdMessageDlgId, "メッセージ", c, 0, [&](HWND h) {
        Choose(h, MessageTimeKindId, 1);
        pauseChecked = Checked(h, MessagePauseId);
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(second, IDOK);
    EXPECT_FALSE(pauseChecked);
    EXPECT_EQ(c.params[6], 1);
    EXPECT_EQ(c.params[8], 0);
    EXPECT_EQ(c.parallel, 1);
}

TEST_F(StateCmdDlgTest, ErasingAMessageKeepsOnlyItsIdUsable)
{
    cEdCommand c = Command(CmdMessage);
    std::vector<int> enabled;
    bool idBox = false, idNumber = false;
    const int result = RunDialog<cCmdMessageDlg>(CmdMessageDlgId, "メッセージ", c, 1, [&](HWND h) {
        Tick(h, MessageEraseId, true);
        for (int id : {MessageTextId, MessageVarsId, MessageAutoUpdateId, MessageIntervalId, MessageWindowId,
                       MessagePlaceId, MessageXId, MessageYId, MessageShiftXId, MessageShiftYId,
                       MessageKeepOnScreenId, MessageFollowId, MessageTimeKindId, CmdTimeId, MessagePauseId})
            if (Enabled(h, id))
                enabled.push_back(id);
        Tick(h, MessageIdUsedId, true);
        idBox = Enabled(h, MessageIdUsedId);
        idNumber = Enabled(h, MessageIdNumberId);
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(enabled.empty());
    EXPECT_TRUE(idBox);
    EXPECT_TRUE(idNumber);
    EXPECT_EQ(c.params[15], 1);
    EXPECT_EQ(c.params[12], 1);
}

TEST_F(StateCmdDlgTest, TheLeftStatusDecidesThePercentageControlsAndTheConstantRange)
{
    cEdCommand c = Command(CmdStatusOp);
    std::string number, op, right;
    bool barChecked = false, barOn = true;
    bool percentOnHp = true, modeOnHp = false, barOnHp = false, percentOnId = true, modeOnId = true;
    int low = 0, high = 0;
    const int result = RunDialog<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作", c, 1, [&](HWND h) {
        number = ItemText(h, StatusCmdNumberId);
        op = ItemText(h, StatusCmdOperatorId);
        right = ItemText(h, StatusCmdRightKindId);
        barChecked = Checked(h, StatusCmdBarId);
        barOn = Enabled(h, StatusCmdBarId);
        Choose(h, StatusCmdStatusId, 1);
        percentOnHp = Enabled(h, StatusCmdPercentId);
        modeOnHp = Enabled(h, StatusCmdPercentModeId);
        barOnHp = Enabled(h, StatusCmdBarId);
        EXPECT_FALSE(Enabled(h, StatusCmdNumberId));
        Choose(h, StatusCmdStatusId, 5);
        percentOnId = Enabled(h, StatusCmdPercentId);
        modeOnId = Enabled(h, StatusCmdPercentModeId);
        SendDlgItemMessageA(h, StatusCmdConstantSpinId, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                            reinterpret_cast<LPARAM>(&high));
        SetDlgItemTextA(h, StatusCmdConstantId, "500");
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(number, "1 キャラ変数-1");
    EXPECT_EQ(op, "＝");
    EXPECT_EQ(right, "定数");
    EXPECT_TRUE(barChecked);
    EXPECT_FALSE(barOn);
    EXPECT_FALSE(percentOnHp);
    EXPECT_TRUE(modeOnHp);
    EXPECT_TRUE(barOnHp);
    EXPECT_FALSE(percentOnId);
    EXPECT_FALSE(modeOnId);
    EXPECT_EQ(low, -99);
    EXPECT_EQ(high, 99);
    EXPECT_EQ(c.params[4], 5);
    EXPECT_LE(c.params[7], 99);
    EXPECT_EQ(c.params[16], 1);
}

TEST_F(StateCmdDlgTest, AVariableOnTheLeftOffersTheVariablesAndADamagedStatusShowsNone)
{
    cEdCommand c = Command(CmdStatusOp);
    bool renameOn = false, barOn = true, modeOn = true;
    const int result = RunDialog<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作", c, 1, [&](HWND h) {
        Choose(h, StatusCmdLeftKindId, 1);
        renameOn = Enabled(h, StatusCmdRenameId);
        Choose(h, StatusCmdStatusId, 1);   // disabled, but a notification must not re-enable the bar
        barOn = Enabled(h, StatusCmdBarId);
        modeOn = Enabled(h, StatusCmdPercentModeId);
        ClickItem(h, FlowCmdCancelId);
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(renameOn);
    EXPECT_FALSE(barOn);
    EXPECT_FALSE(modeOn);

    cEdCommand damaged = Command(CmdStatusOp);
    damaged.FitParams();
    damaged.params[4] = 99;
    int sel = 0, low = 0, high = 0;
    const int second = RunDialog<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作", damaged, 0, [&](HWND h) {
        sel = static_cast<int>(SendDlgItemMessageA(h, StatusCmdStatusId, CB_GETCURSEL, 0, 0));
        SendDlgItemMessageA(h, StatusCmdConstantSpinId, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                            reinterpret_cast<LPARAM>(&high));
        ClickItem(h, FlowCmdCancelId);
    });
    EXPECT_EQ(second, 0);
    EXPECT_EQ(sel, -1);
    EXPECT_EQ(low, -999999);
    EXPECT_EQ(high, 999999);
}
