// The stage clear, game wait, message, warp, target, both status and item get
// command dialogs as the author uses them, under Wine.
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/cmdcatalog.h"
#include "data/edcommand.h"
#include "data/edmove.h"
#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/projectfolder.h"
#include "data/stage.h"
#include "editor/shared/entryeditcontext.h"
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
#include "editor/shared/stageedit.h"
#include "tests/support/recorder.h"
#include "tests/win/dlgitems_win.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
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

// The entry is the extra context that the item dialog's tests pass; the others leave it null. As
// the action gets the window alone, these tests judge a dialog by its controls and by the stored
// command.
template <class TDialog>
int RunDialog(uint16_t dialogId, const char* caption, cEdCommand& command, int isNew,
              std::function<void(HWND)> action, cEntryEditContext* entry = nullptr)
{
    cWindowManager manager;
    const sCmdEditContext edit{&command, isNew, entry};
    TDialog dialog(dialogId, nullptr, WindowKindDialog, edit, &manager, nullptr, 1);
    // DoModal returns after the dialog has closed, so the action must be armed first and must
    // close the dialog itself.
    WhenOpen(caption, action);
    const int result = dialog.DoModal(0);
    DisarmModalActions();
    return result;
}

void NoticeChoice(HWND dialog, int id, int position)
{
    // CB_SETCURSEL moves the row without telling the parent window, so both notices have to be
    // sent by hand.
    HWND box = GetDlgItem(dialog, id);
    // The box's change notice without a hand, for a box the author cannot
    // reach: a stray notice from a disabled box must change nothing. The
    // focus leaving it settles the change, so that the dialog's rule sees it.
    SendMessageA(box, CB_SETCURSEL, position, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_KILLFOCUS), reinterpret_cast<LPARAM>(box));
}

bool PutOnClipboard(const std::string& text)
{
    // The clipboard is shared by all programs and opens for one at a time; a refusal is reported
    // to the caller.
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    // CF_TEXT ends at a zero byte, hence the extra byte here and in the copy.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    // Once this succeeds the memory belongs to the system, so it is not freed here.
    const bool put = SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
    return put;
}

// CommonPalette is shared by the whole program. Its items are put aside before each test and put
// back after it, so a test may refill them freely.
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

// Uses the 32-bit message because limits such as -999999 and 999999 do not fit into 16 bits.
void SpinRange(HWND dialog, int spin, int& low, int& high)
{
    SendDlgItemMessageA(dialog, spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
}

// The rename buttons write the common names file: a project folder of its
// own, with five common variables and the stage's.
class StatusRenameTest : public StateCmdDlgTest {
protected:
    void SetUp() override
    {
        StateCmdDlgTest::SetUp();
        const std::string dir = TestDir() + "statusrename\\";
        CreateDirectoryA(dir.c_str(), nullptr);
        // From here on relative paths, such as the "data" folder made next, lie in the test's own
        // directory.
        m_Cwd = std::make_unique<cCurrentDirScope>(dir);
        CreateDirectoryA("data", nullptr);
        // The current stage is noted before it is replaced, so that TearDown can point the program
        // back to it.
        m_SavedStage = &ProgramStage();
        m_Stage.Reset();
        SetProgramStage(&m_Stage);
        m_SavedNames = CommonVarNames;
        CommonVarNames.clear();
        // Five entries, 0 to 4. The lists leave out entry 0, which is why the tests count four
        // rows.
        CommonVarNames.Reset(5);
        // The file starts out with empty names, so a name found in it later was written by a
        // rename.
        ASSERT_TRUE(CommonVarNames.SaveFile(ProjectPath(PathGValInfo)));
        // Cleared so that a flag set after the dialog comes from renaming a stage variable.
        StageEdit.m_StageModified = 0;
    }
    void TearDown() override
    {
        // An action still waiting may refer to locals of a test that has already ended, so it goes
        // first.
        DisarmModalActions();
        CommonVarNames = m_SavedNames;
        // The program has to leave m_Stage before the fixture that owns it is destroyed.
        SetProgramStage(m_SavedStage);
        StageEdit.m_StageModified = 0;
        // Returns to the earlier directory while the fixture is still being taken down.
        m_Cwd.reset();
        StateCmdDlgTest::TearDown();
    }

    cStage m_Stage;
    cStage* m_SavedStage = nullptr;
    decltype(CommonVarNames) m_SavedNames;
    // Held by pointer because the scope can begin only after SetUp has made the directory, and has
    // to end in TearDown.
    std::unique_ptr<cCurrentDirScope> m_Cwd;
};

}

TEST_F(StateCmdDlgTest, ANewStageClearGoesToTheNextStageAndUnlocksThePlaceByItsBox)
{
    cEdCommand c = Command(CmdStageClear);
    // Set to the opposite of what is expected, so the checks fail if the action does not run.
    bool numberOn = true, facingOn = true, facingAfterTick = false;
    std::string facing;
    const int result = RunDialog<cCmdStageClearDlg>(CmdStageClearDlgId, "ステージクリア", c, 1, [&](HWND h) {
        numberOn = Enabled(h, StageClearNumberId);
        facingOn = Enabled(h, StageClearFacingId);
        facing = ItemText(h, StageClearFacingId);
        // The mode first: its list drops over the box, where the click on
        // the box would leave the mouse (Wine then moves the row unseen).
        Choose(h, StageClearModeId, 1);
        EXPECT_TRUE(Enabled(h, StageClearNumberId));
        // Only this tick frees the facing; the choice of mode before it freed the number alone.
        Tick(h, StageClearStartMoveId, true);
        facingAfterTick = Enabled(h, StageClearFacingId);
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
    // The dialog's time field belongs to the wait in params[0]. The command's own time must not
    // pick up the 20 as well.
    EXPECT_EQ(c.time, 0);
}

// The wait reaches 999: typed past it, it reads 999 once the focus leaves
// and OK stores 999.
TEST_F(StateCmdDlgTest, TheGameWaitGoesUpTo999)
{
    // The limit itself and the first number past it: 999 stays as typed, 1000 becomes 999.
    const struct {
        const char* typed;
        int stored;
    } cases[] = {{"999", 999}, {"1000", 999}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.typed);
        cEdCommand c = Command(CmdGameWait);
        std::string left;
        const int result = RunDialog<cCmdGameWaitDlg>(CmdGameWaitDlgId, "ゲームウエイト", c, 1, [&](HWND h) {
            TypeOverAsAuthor(h, CmdTimeId, t.typed);
            // Tab moves the focus out of the field, which brings a number past the limit down;
            // reading it before that would say nothing about the rule.
            PressKey(VK_TAB);
            left = ItemText(h, CmdTimeId);
            ClickItem(h, FlowCmdOkId);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(left, std::to_string(t.stored));
        EXPECT_EQ(c.params[0], t.stored);
    }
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
        // Both flips are ticked while they are still usable, so that the change of base has ticks
        // to take away.
        Tick(h, WarpFlipXId, true);
        Tick(h, WarpFlipYId, true);
        Choose(h, WarpBaseId, 1);
        flipXOn = Enabled(h, WarpFlipXId);
        flipYOn = Enabled(h, WarpFlipYId);
        flipXChecked = Checked(h, WarpFlipXId);
        flipYChecked = Checked(h, WarpFlipYId);
        // With an aim of 2 and absolute coordinates the distance has no use, so its field is off
        // as well.
        EXPECT_FALSE(Enabled(h, WarpDistanceId));
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(distance, "2");
    EXPECT_EQ(direction, "前");
    EXPECT_TRUE(flipsOnRelative);
    EXPECT_FALSE(flipXOn || flipYOn || flipXChecked || flipYChecked);
    // The lines below read through move, so a missing record has to end the test here.
    ASSERT_TRUE(c.move);
    EXPECT_EQ(c.move->aimMode, 2);
    EXPECT_EQ(c.move->coordBase, 1);
    EXPECT_EQ(c.move->mirrorX, 0);
    EXPECT_EQ(c.move->mirrorY, 0);
    EXPECT_EQ(c.parallel, 1);
}

TEST_F(StateCmdDlgTest, AWarpWithoutItsRecordBindsToADefaultOne)
{
    // Command leaves move unset, and the dialog is told that the command is not new, so this
    // stands for a stored warp that lost its record.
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
        // Starts as true outside and is cleared here, so a dialog that never opened cannot pass
        // for one with all filters off. The loop then turns it true if a single control takes
        // input.
        anyOnForHero = false;
        for (int id : ids)
            anyOnForHero = anyOnForHero || Enabled(h, id);
        EXPECT_TRUE(Checked(h, TargetNotSelfId));
        EXPECT_TRUE(Checked(h, TargetNotPassThroughId));
        Choose(h, TargetWhoId, 3);
        rangeOnById = Enabled(h, TargetRangeId);
        // The filters come on with this target, but the character's number does not come on with
        // them.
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
        // The row that reads しない is stored as 1, not 0, so the stored value is not simply the row
        // of the list.
        Choose(h, Status2FlagId, 5);
        EXPECT_EQ(ItemText(h, Status2ValueId), "しない");
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(c.params[1], 5);
    EXPECT_EQ(c.params[2], 1);

    // The same command is opened again with flag 5 still stored. Changing the object to the system
    // replaces that with flag 0 and value 0, which OK then stores.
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
    // An item of the common palette may refer only to common items, so the dialog has to offer a
    // single palette and hide its note.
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
    // Item 1 is the first row, so palette 0 and item 1 are stored without the author choosing
    // anything.
    EXPECT_EQ(c.params[0], 0);
    EXPECT_EQ(c.params[1], 1);

    // The same dialog opened for a character of the stage palette offers both palettes and shows
    // the note. It is cancelled, as only what it shows matters here.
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
    // Not empty at first, so that the empty text expected below must have been read from the
    // dialog.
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

    // Opens the command just stored, with its pause on, and changes only the kind of time. That
    // alone has to untick the pause and turn the command from serial to parallel.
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
    // Holds the ids that stay enabled after the erase, so that a failure names the controls.
    std::vector<int> enabled;
    bool idBox = false, idNumber = false;
    const int result = RunDialog<cCmdMessageDlg>(CmdMessageDlgId, "メッセージ", c, 1, [&](HWND h) {
        Tick(h, MessageEraseId, true);
        for (int id : {MessageTextId, MessageVarsId, MessageAutoUpdateId, MessageIntervalId, MessageWindowId,
                       MessagePlaceId, MessageXId, MessageYId, MessageShiftXId, MessageShiftYId,
                       MessageKeepOnScreenId, MessageFollowId, MessageTimeKindId, CmdTimeId, MessagePauseId})
            if (Enabled(h, id))
                enabled.push_back(id);
        // The erase still needs to say which message it means, so the id box must accept a tick,
        // and that tick must free the number.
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
    // Every flag starts as the opposite of its expected value, so none of the checks can pass on a
    // dialog that did not run.
    bool barChecked = false, barOn = true;
    bool percentOnHp = true, modeOnHp = false, barOnHp = false, percentOnId = true, modeOnId = true;
    int low = 0, high = 0;
    const int result = RunDialog<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作", c, 1, [&](HWND h) {
        number = ItemText(h, StatusCmdNumberId);
        op = ItemText(h, StatusCmdOperatorId);
        right = ItemText(h, StatusCmdRightKindId);
        barChecked = Checked(h, StatusCmdBarId);
        barOn = Enabled(h, StatusCmdBarId);
        // On this status the list for the percentage mode and the bar come on, while the
        // percentage itself stays off.
        Choose(h, StatusCmdStatusId, 1);
        percentOnHp = Enabled(h, StatusCmdPercentId);
        modeOnHp = Enabled(h, StatusCmdPercentModeId);
        barOnHp = Enabled(h, StatusCmdBarId);
        EXPECT_FALSE(Enabled(h, StatusCmdNumberId));
        // On this status both percentage controls go off and the constant is held between -99 and
        // 99.
        Choose(h, StatusCmdStatusId, 5);
        percentOnId = Enabled(h, StatusCmdPercentId);
        modeOnId = Enabled(h, StatusCmdPercentModeId);
        SendDlgItemMessageA(h, StatusCmdConstantSpinId, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                            reinterpret_cast<LPARAM>(&high));
        // Past the limit of 99 on purpose; the stored constant must not exceed it.
        TypeOverAsAuthor(h, StatusCmdConstantId, "500");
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
        NoticeChoice(h, StatusCmdStatusId, 1);   // disabled: its notice must not re-enable the bar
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
    // No row of the status list matches 99. The dialog must show no row instead of a wrong one and
    // fall back to the full range of -999999 to 999999.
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

TEST_F(StateCmdDlgTest, ARandomRangeChosenAfterOpeningTakesTheLeftStatusRange)
{
    // The command opens with a constant on the right, so the random fields get their limits only
    // when that kind is chosen in the open dialog.
    cEdCommand c = Command(CmdStatusOp);
    c.FitParams();
    c.params[4] = 5;   // キャラID
    // Beyond the status's limit of 99: it must read 99 once the random range is shown, and be
    // stored so.
    c.params[8] = 500;
    int low = 0, high = 0, constantLow = 0;
    std::string shownLow;
    const int result = RunDialog<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作", c, 0, [&](HWND h) {
        SpinRange(h, StatusCmdConstantSpinId, constantLow, high);
        Choose(h, StatusCmdRightKindId, 1);
        SpinRange(h, StatusCmdRandomLowSpinId, low, high);
        shownLow = ItemText(h, StatusCmdRandomLowId);
        // Brought up to -99, the lowest value. The pair is stored as 99 and -99, so the dialog
        // does not put a low end above the high one in order.
        TypeOverAsAuthor(h, StatusCmdRandomHighId, "-500");
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(constantLow, -99);
    EXPECT_EQ(low, -99);
    EXPECT_EQ(high, 99);
    EXPECT_EQ(shownLow, "99");
    EXPECT_EQ(c.params[6], 1);
    EXPECT_EQ(c.params[8], 99);
    EXPECT_EQ(c.params[9], -99);

    // A variable on the left lifts the limit again.
    const int second = RunDialog<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作", c, 0, [&](HWND h) {
        // With a variable on the left the status no longer sets the limit, so the 5000 typed below
        // is stored whole.
        Choose(h, StatusCmdLeftKindId, 1);
        SpinRange(h, StatusCmdRandomLowSpinId, low, high);
        TypeOverAsAuthor(h, StatusCmdRandomHighId, "5000");
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(second, IDOK);
    EXPECT_EQ(low, -999999);
    EXPECT_EQ(high, 999999);
    EXPECT_EQ(c.params[9], 5000);
}

// A line holds 39 characters, a double-byte one counting as one; the text
// holds 29 lines.
TEST_F(StateCmdDlgTest, AMessageWrapsLinesAt39CharactersAndRefusesA30thLine)
{
    // Forty double-byte characters, one more than a line holds, so the last one has to move to a
    // second line.
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += "あ";
    // Two bytes are taken off the end because a character here is two bytes long. What remains is
    // 39 characters, the line break and the fortieth.
    const std::string wrapped = forty.substr(0, forty.size() - 2) + "\r\nあ";
    cEdCommand c = Command(CmdMessage);
    std::string typed, afterRefused, afterTyped;
    const int result = RunDialog<cCmdMessageDlg>(CmdMessageDlgId, "メッセージ", c, 1, [&](HWND h) {
        // Each piece goes in at once, as the author pastes it at the end.
        auto type = [h](const std::string& text) {
            ASSERT_TRUE(PutOnClipboard(text));
            ASSERT_TRUE(QueueClickItem(h, MessageTextId));
            // The click gives the field the focus but can put the caret anywhere in the text;
            // Ctrl+End brings it to the end before the paste.
            QueueKey(VK_END, kCtrl);
            QueueKey('V', kCtrl);
            LetInputArrive();
        };
        type(forty);
        typed = ItemText(h, MessageTextId);
        std::string lines;
        // The text has two lines by now, so 28 more would make 30. The paste is refused whole; its
        // first 27 lines, which would fit, are not kept either.
        for (int i = 0; i < 28; ++i)
            lines += "\r\nx";
        type(lines);
        afterRefused = ItemText(h, MessageTextId);
        // After the refusal the field still accepts text that fits, here one more character on the
        // second line.
        type("い");
        afterTyped = ItemText(h, MessageTextId);
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(typed, wrapped);
    EXPECT_EQ(afterRefused, wrapped);
    EXPECT_EQ(afterTyped, wrapped + "い");
    EXPECT_EQ(c.text, afterTyped);
}

TEST_F(StatusRenameTest, EachRenameButtonRenamesTheVariableItsListShows)
{
    cEdCommand c = Command(CmdStatusOp);
    bool leftOnForStatus = true, asked = false;
    std::string left, right;
    const int result = RunDialog<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作", c, 1, [&](HWND h) {
        leftOnForStatus = Enabled(h, StatusCmdRenameId);
        Choose(h, StatusCmdLeftKindId, 1);
        // Entry 0 is not listed, so five names give four rows and row n shows variable n + 1.
        EXPECT_EQ(Rows(h, StatusCmdNumberId), 4);
        // No variable chosen: a beep and no input. Only a damaged command
        // shows the list on no row and a hand cannot empty a drop-down list,
        // so the box is put there directly.
        SendDlgItemMessageA(h, StatusCmdNumberId, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        // This input is not supposed to open. If it does, the action records it and closes it, so
        // the test fails instead of waiting on an open window.
        WhenOpen("変数名の入力", [&](HWND input) {
            asked = true;
            ClickItem(input, 1001);
        });
        ClickItem(h, StatusCmdRenameId);
        // The action above has not been used up, and left armed it could answer the input that the
        // next click opens.
        DisarmModalActions();
        // Row 2 is variable 3, whose new name must show in the list at once as "003 宝の数".
        Choose(h, StatusCmdNumberId, 2);
        WhenOpen("変数名の入力", [](HWND input) {
            TypeOverAsAuthor(input, 1003, "宝の数");
            ClickItem(input, 1000);
        });
        ClickItem(h, StatusCmdRenameId);
        left = ItemText(h, StatusCmdNumberId);

        // The right side is set to a stage variable with another number, 7 against 3, so a button
        // that renamed the other list's variable would be noticed.
        Choose(h, StatusCmdRightKindId, 3);
        Choose(h, StatusCmdRightScopeId, 1);
        EXPECT_EQ(Rows(h, StatusCmdRightNumberId), StageVarCount - 1);
        Choose(h, StatusCmdRightNumberId, 6);
        WhenOpen("変数名の入力", [](HWND input) {
            TypeOverAsAuthor(input, 1003, "扉");
            ClickItem(input, 1000);
        });
        ClickItem(h, StatusCmdRightRenameId);
        right = ItemText(h, StatusCmdRightNumberId);
        // Cancel drops the changes to the command, but the names written by the two buttons have
        // to remain.
        ClickItem(h, FlowCmdCancelId);
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(leftOnForStatus);
    EXPECT_FALSE(asked);
    EXPECT_EQ(left, "003 宝の数");
    EXPECT_EQ(right, "007 扉");
    // The names stay whatever the dialog's end; the common ones are in the file already.
    EXPECT_EQ(CommonVarNames[3].name, "宝の数");
    EXPECT_EQ(m_Stage.m_VarNameList[7].name, "扉");
    EXPECT_TRUE(StageEdit.m_StageModified);
    // Read into an object of its own, so the check sees the file and not the names held in memory.
    cGValInfo saved;
    ASSERT_TRUE(saved.LoadFile(ProjectPath(PathGValInfo)));
    ASSERT_EQ(saved.Count(), 5);
    EXPECT_EQ(saved[3].name, "宝の数");
    EXPECT_EQ(c.params[0], 0);   // the command itself is unchanged
}

TEST_F(StatusRenameTest, TheMessageRenameButtonsRenameTheVariableTheirListsShow)
{
    cEdCommand c = Command(CmdMessage);
    int commonRows = 0, stageRows = 0;
    std::string common, stage;
    const int result = RunDialog<cCmdMessageDlg>(CmdMessageDlgId, "メッセージ", c, 1, [&](HWND h) {
        commonRows = Rows(h, MessageCommonVarId);
        stageRows = Rows(h, MessageStageVarId);
        // The lists start at variable 1, so row 2 is variable 3 and row 6 further down is stage
        // variable 7.
        ChooseItemRowAsAuthor(h, MessageCommonVarId, 2);   // common variable 3
        WhenOpen("変数名の入力", [](HWND input) {
            TypeOverAsAuthor(input, 1003, "gold");
            Click(GetDlgItem(input, 1000));
        });
        Click(GetDlgItem(h, MessageCommonRenameId));
        // Nothing may stay armed between the two renames, or the first action could type "gold"
        // into the second input.
        DisarmModalActions();
        common = ItemText(h, MessageCommonVarId);
        ChooseItemRowAsAuthor(h, MessageStageVarId, 6);    // stage variable 7
        WhenOpen("変数名の入力", [](HWND input) {
            TypeOverAsAuthor(input, 1003, "door");
            Click(GetDlgItem(input, 1000));
        });
        Click(GetDlgItem(h, MessageStageRenameId));
        DisarmModalActions();
        stage = ItemText(h, MessageStageVarId);
        // The dialog is cancelled, so whatever the checks below find was done by the rename
        // buttons and not by OK.
        Click(GetDlgItem(h, FlowCmdCancelId));
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(commonRows, 4);
    EXPECT_EQ(stageRows, StageVarCount - 1);
    EXPECT_EQ(common, "003 gold");
    EXPECT_EQ(stage, "007 door");
    // Each button renamed its own list's variable and no other.
    EXPECT_EQ(CommonVarNames[3].name, "gold");
    // The stage variable with the same number as the renamed common one must still be without a
    // name.
    EXPECT_EQ(m_Stage.m_VarNameList[3].name, "");
    EXPECT_EQ(m_Stage.m_VarNameList[7].name, "door");
    EXPECT_EQ(CommonVarNames[4].name, "");
    // The common name has to be in the file although the dialog was cancelled.
    cGValInfo saved;
    ASSERT_TRUE(saved.LoadFile(ProjectPath(PathGValInfo)));
    ASSERT_EQ(saved.Count(), 5);
    EXPECT_EQ(saved[3].name, "gold");
}
