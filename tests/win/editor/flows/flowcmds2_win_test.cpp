// The movement, shot, sword, facing, jump, summon and flow-operation command
// dialogs under Wine: each dialog run modally on a command, driven as a user
// would.
#include "tests/win/dlgitems_win.h"
#include "tests/win/uitest_win.h"

#include "app/appobjects_win.h"
#include "base/messagebox.h"
#include "data/cmdcatalog.h"
#include "data/edcommand.h"
#include "editor/flows/cmdblocksummondlg_win.h"
#include "editor/flows/cmdcharasummondlg_win.h"
#include "editor/flows/cmdflowopdlg_win.h"
#include "editor/flows/cmdjumpdlg_win.h"
#include "editor/flows/cmdlinemovedlg_win.h"
#include "editor/flows/cmdshotdlg_win.h"
#include "editor/flows/cmdsworddlg_win.h"
#include "editor/flows/cmdturndlg_win.h"
#include "editor/flows/flowcmdids.h"
#include "editor/shared/tileplan.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds a bare command of the normal group: the move and shot records stay unset, so a test that
// needs one calls NewMove or NewShot itself. The number is narrowed to int8_t and must fit in that
// range.
cEdCommand Command(int number)
{
    cEdCommand c;
    c.cmdGroup = CmdGroupNormal;
    c.cmdNumber = static_cast<int8_t>(number);
    return c;
}

// Runs a dialog class on a command; action runs once the dialog is up.
template <class TDialog>
int RunDialog(cEdCommand& command, int isNew, uint16_t dialogId, const char* caption, std::function<void(HWND)> action)
{
    // DoModal does not return until the dialog closes, so the action has to be armed before it and
    // must itself end the dialog with OK or Cancel. The return value is DoModal's: IDOK after OK,
    // 0 after Cancel. Disarming afterwards keeps an action whose caption did not turn up from
    // firing in a later dialog.
    cWindowManager manager;
    sCmdEditContext edit;
    edit.command = &command;
    edit.isNew = isNew;
    TDialog dialog(dialogId, nullptr, WindowKindDialog, edit, &manager, nullptr, 1);
    WhenOpen(caption, std::move(action));
    const int result = dialog.DoModal(0);
    DisarmModalActions();
    return result;
}

void Type(HWND dialog, int id, const char* text)
{
    TypeOverAsAuthor(dialog, id, text);
}

// Gives the row counted from zero, or CB_ERR, which is -1, when nothing is selected.
int Chosen(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

// Yields an empty string when no row is selected. CB_GETLBTEXT takes no buffer length, so a row's
// text must fit in 255 bytes plus the terminator.
std::string ChosenText(HWND dialog, int id)
{
    const int row = Chosen(dialog, id);
    char text[256] = {};
    if (row >= 0)
        SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
    return text;
}

}

TEST(FlowCmds2Win, TheRatioCheckRefusesTooShortAMoveAndStoresNothing)
{
    // The record starts with values that differ from what is typed below, so a refused OK that
    // stored anything would show up in speed, distance or speedMode.
    cEdCommand command = Command(CmdStraightMove);
    NewMove(command.move);
    command.time = 5;
    command.move->speed = 30;
    command.move->distance = 4;
    bool stayed = false;
    std::string ratio;
    const int result = RunDialog<cCmdLineMoveDlg>(command, 0, 208, "直線移動", [&](HWND dialog) {
        Choose(dialog, 1126, 2);
        Choose(dialog, 1131, 1);   // dots
        // Distance 1 over speed 11 is 0.0909, shown as 0.09 and just under the limit of 0.10.
        Type(dialog, 1122, "1");
        Type(dialog, 1118, "11");
        ratio = ItemText(dialog, 1440);
        // The refused OK leaves the dialog open, so the state is sampled here, before Cancel
        // closes it. Without that Cancel DoModal would not return.
        ClickItem(dialog, FlowCmdOkId);
        stayed = IsWindow(dialog) && IsWindowVisible(dialog);
        ClickItem(dialog, FlowCmdCancelId);
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(ratio, "距離(dot)÷速度　＝　0.09 (※分身は無視)");
    // Comparing the whole list proves that exactly one message came up, not merely that this one
    // was among several.
    EXPECT_EQ(Recorder().messages,
              std::vector<std::string>{std::string(ErrorCaption) + ": 「距離÷速度」を0.10以上、または-0.10以下にして下さい！"});
    EXPECT_EQ(command.move->speed, 30);
    EXPECT_EQ(command.move->distance, 4);
    EXPECT_EQ(command.move->speedMode, 0);

    // At speed 10 the ratio is exactly a tenth and OK stores.
    RunDialog<cCmdLineMoveDlg>(command, 0, 208, "直線移動", [&](HWND dialog) {
        // The same choices with one number changed: 1 / 10 = 0.10 sits on the limit and is
        // accepted. Row 2 of the first list ends up in speedMode and the dots row in distanceUnit.
        Choose(dialog, 1126, 2);
        Choose(dialog, 1131, 1);
        Type(dialog, 1122, "1");
        Type(dialog, 1118, "10");
        ClickItem(dialog, FlowCmdOkId);
    });
    EXPECT_EQ(command.move->speed, 10);
    EXPECT_EQ(command.move->distance, 1);
    EXPECT_EQ(command.move->speedMode, 2);
    EXPECT_EQ(command.move->distanceUnit, 1);
}

TEST(FlowCmds2Win, ANewStraightMoveStoresDistanceOneAndAbsoluteTargetsUntickTheFlips)
{
    cEdCommand command = Command(CmdStraightMove);
    // Each flag starts as the opposite of what is expected, so an action that did not run fails
    // the test instead of passing by default.
    bool flipEnabled = true, flipTicked = true, ratioShown = true, timeEnabled = false;
    const int result = RunDialog<cCmdLineMoveDlg>(command, 1, 208, "直線移動", [&](HWND dialog) {
        ratioShown = IsWindowVisible(GetDlgItem(dialog, 1440)) != 0;
        timeEnabled = Enabled(dialog, CmdTimeId);
        // These two choices make the target absolute. The flip box must then be both disabled and
        // cleared, since a tick left behind a disabled box would still be stored as mirrorX.
        Choose(dialog, 1127, 1);
        Choose(dialog, 1129, 2);
        flipEnabled = Enabled(dialog, 1144);
        flipTicked = Checked(dialog, 1144);
        ClickItem(dialog, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(ratioShown);
    EXPECT_TRUE(timeEnabled);
    EXPECT_FALSE(flipEnabled);
    EXPECT_FALSE(flipTicked);
    // The command came in without a move record, so OK has to create one. The assertion stops the
    // test before the lines below go through an empty pointer.
    ASSERT_TRUE(command.move);
    EXPECT_EQ(command.move->distance, 1);
    EXPECT_EQ(command.move->maxSpeed, 200);
    EXPECT_EQ(command.move->mirrorX, 0);
    EXPECT_EQ(command.time, 1);
}

TEST(FlowCmds2Win, AnOldMoveWithoutItsRecordEditsADefaultOne)
{
    // isNew is 0 here although the command has no move record. The dialog must cope by editing a
    // default record, recognisable by its speed of 10, and store it on OK.
    cEdCommand command = Command(CmdStraightMove);
    const int result = RunDialog<cCmdLineMoveDlg>(command, 0, 208, "直線移動",
                                            [](HWND dialog) { ClickItem(dialog, FlowCmdOkId); });
    EXPECT_EQ(result, IDOK);
    ASSERT_TRUE(command.move);
    EXPECT_EQ(command.move->speed, 10);
}

TEST(FlowCmds2Win, ShotFormationsRelabelTheirParameters)
{
    cEdCommand command = Command(CmdShot);
    cEdShot& shot = NewShot(command.shot);
    // Formation 3 uses all three parameters. Its middle one is a row count, so the stored 0 is
    // raised to 1 when the dialog opens and the fields read 5,1,7.
    shot.formation = 3;
    shot.formParams[0] = 5;
    shot.formParams[1] = 0;   // below the row count's minimum
    shot.formParams[2] = 7;
    shot.graphic = 30;
    shot.aimAtTarget = 0;
    std::string labels, opened, after;
    bool anyEnabled = true, aimEnabled = true, aimTicked = true, aimTickedFirst = false;
    int previewX = -1, previewY = -1;
    // The dialog is built here rather than through RunDialog because the action reads its preview
    // position. The pointer is captured by reference and is set before DoModal runs the action.
    cCmdShotDlg* self = nullptr;
    cWindowManager manager;
    sCmdEditContext edit{&command, 0};
    cCmdShotDlg dialog(209, nullptr, WindowKindDialog, edit, &manager, nullptr, 1);
    self = &dialog;
    WhenOpen("ショット", [&](HWND d) {
        labels = ItemText(d, 1151) + "|" + ItemText(d, 1152) + "|" + ItemText(d, 1153);
        opened = ItemText(d, 1041) + "," + ItemText(d, 1042) + "," + ItemText(d, 1043);
        aimTickedFirst = Checked(d, 1063);
        // Graphic 30 is the first cell of the second column: 30 / 30 = 1 column of 32 pixels, and
        // 30 % 30 = 0 rows of 16, giving 32,0.
        previewX = self->m_PreviewX;
        previewY = self->m_PreviewY;
        // Formation 4 has no parameters, so the fields drop to 0 and are disabled, and the aim box
        // goes the same way. Everything read before this line belongs to formation 3, everything
        // after it to formation 4.
        Choose(d, 12641, 4);   // 爆発
        after = ItemText(d, 1041) + "," + ItemText(d, 1042) + "," + ItemText(d, 1043);
        anyEnabled = Enabled(d, 1041) || Enabled(d, 1042) || Enabled(d, 1043);
        aimEnabled = Enabled(d, 1063);
        aimTicked = Checked(d, 1063);
        ClickItem(d, FlowCmdOkId);
    });
    EXPECT_EQ(dialog.DoModal(0), IDOK);
    DisarmModalActions();
    EXPECT_EQ(labels, "間隔(hbl)|列の数|列の間隔(hbl)");
    EXPECT_EQ(opened, "5,1,7");
    EXPECT_TRUE(aimTickedFirst);   // 落雷 aims by itself
    EXPECT_EQ(previewX, 32);
    EXPECT_EQ(previewY, 0);
    EXPECT_EQ(after, "0,0,0");
    EXPECT_FALSE(anyEnabled);
    EXPECT_FALSE(aimEnabled);
    EXPECT_FALSE(aimTicked);
    EXPECT_EQ(command.shot->formation, 4);
    EXPECT_EQ(command.shot->formParams[1], 0);
    // The aim box was ticked on opening only because of formation 3, while the record held 0.
    // Leaving that formation must not turn the forced tick into a stored one.
    EXPECT_EQ(command.shot->aimAtTarget, 0);
}

TEST(FlowCmds2Win, NewShotsAndSummonsStoreACountOfOne)
{
    // Both dialogs are confirmed untouched, so the values checked are the defaults that a new
    // command receives. A character summon keeps its data in the same shot record as a shot, which
    // is why chara.shot is examined below.
    cEdCommand shot = Command(CmdShot);
    EXPECT_EQ(RunDialog<cCmdShotDlg>(shot, 1, 209, "ショット", [](HWND d) { ClickItem(d, FlowCmdOkId); }), IDOK);
    ASSERT_TRUE(shot.shot);
    EXPECT_EQ(shot.shot->count, 1);
    EXPECT_EQ(shot.shot->graphic, 1);
    EXPECT_EQ(shot.shot->effect, 1);

    cEdCommand chara = Command(CmdSummonChara);
    EXPECT_EQ(RunDialog<cCmdCharaSummonDlg>(chara, 1, 256, "キャラ召喚", [](HWND d) { ClickItem(d, FlowCmdOkId); }), IDOK);
    ASSERT_TRUE(chara.shot);
    EXPECT_EQ(chara.shot->count, 1);
    EXPECT_EQ(chara.shot->reach, 100);
}

TEST(FlowCmds2Win, ErasingBlocksDisablesTheEntryButKeepsItsValues)
{
    cEdCommand command = Command(CmdSummonBlock);
    cEdShot& shot = NewShot(command.shot);
    shot.blockSummonMode = 0;
    shot.summonPalette = 0;
    shot.summonIndex = 2;
    shot.failOnHero = 1;
    shot.failOnEnemy = 1;
    // The common palette is shared by the whole test program, so its blocks are set aside and put
    // back at the end. Four blocks are enough to make the stored summonIndex of 2 a valid entry.
    // The checks in between are EXPECTs, which do not leave the function, so the restoring line is
    // reached even when one fails.
    const cVector<cEdBlock> blocks = CommonPalette.blocks;
    CommonPalette.blocks.Reset(4);
    bool anyEnabled = true;
    const int result = RunDialog<cCmdBlockSummonDlg>(command, 0, 258, "ブロック召喚", [&](HWND d) {
        Choose(d, 1129, 1);   // ブロックを消す
        // One enabled control out of the four is enough to make this true. Disabling is display
        // only: index 2 and both fail flags have to come through OK unchanged.
        anyEnabled = Enabled(d, 1379) || Enabled(d, 1385) || Enabled(d, 1054) || Enabled(d, 1057);
        ClickItem(d, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(anyEnabled);
    EXPECT_EQ(command.shot->blockSummonMode, 1);
    EXPECT_EQ(command.shot->summonIndex, 2);
    EXPECT_EQ(command.shot->failOnHero, 1);
    EXPECT_EQ(command.shot->failOnEnemy, 1);
    CommonPalette.blocks = blocks;
}

TEST(FlowCmds2Win, AnEntryOfTheCommonPaletteOffersOnlyTheCommonPalette)
{
    // The edit source is global state that the dialogs consult when filling their palette lists.
    // It is restored before the expectations run, so a failure cannot leave it altered for other
    // tests.
    const int32_t source = StageEdit.m_EditSource;
    StageEdit.m_EditSource = EditSourceCommonPalette;
    cEdCommand summon = Command(CmdSummonChara);
    int paletteRows = 0;
    RunDialog<cCmdCharaSummonDlg>(summon, 1, 256, "キャラ召喚", [&](HWND d) {
        paletteRows = Rows(d, 1379);
        // Only the row counts matter, so each run is cancelled, and the same summon command can be
        // opened again under the other edit source.
        ClickItem(d, FlowCmdCancelId);
    });
    cEdCommand shot = Command(CmdShot);
    int itemPaletteRows = 0;
    RunDialog<cCmdShotDlg>(shot, 1, 209, "ショット", [&](HWND d) {
        itemPaletteRows = Rows(d, 1270);
        ClickItem(d, FlowCmdCancelId);
    });
    // The same dialog under the stage palette offers two rows where it offered one before, which
    // shows that the row count follows the edit source and is not fixed.
    StageEdit.m_EditSource = EditSourceStagePalette;
    int stagePaletteRows = 0;
    RunDialog<cCmdCharaSummonDlg>(summon, 1, 256, "キャラ召喚", [&](HWND d) {
        stagePaletteRows = Rows(d, 1379);
        ClickItem(d, FlowCmdCancelId);
    });
    StageEdit.m_EditSource = source;
    EXPECT_EQ(paletteRows, 1);
    EXPECT_EQ(itemPaletteRows, 2);
    EXPECT_EQ(stagePaletteRows, 2);
}

TEST(FlowCmds2Win, AnOldJumpKeepsItsTimeAndParallelFlag)
{
    cEdCommand command = Command(CmdJump);
    command.time = 12;
    command.parallel = 0;
    // Type 1, with a last value of 3 where a new jump gets 4, so falling back to the defaults
    // would be noticed. The field typed into below is stored in params[2], turning 9 into 11 and
    // leaving its neighbours alone.
    command.params.assign({1, 50, 9, 20, 3});
    bool minEnabled = true, maxEnabled = false;
    const int result = RunDialog<cCmdJumpDlg>(command, 0, 243, "ジャンプ", [&](HWND d) {
        minEnabled = Enabled(d, 1307);
        maxEnabled = Enabled(d, 1305);
        Type(d, 1305, "11");
        ClickItem(d, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(minEnabled);
    EXPECT_TRUE(maxEnabled);
    EXPECT_EQ(command.time, 12);
    EXPECT_EQ(command.parallel, 0);
    EXPECT_EQ(command.params[2], 11);
    EXPECT_EQ(command.params[4], 3);
}

TEST(FlowCmds2Win, TheSwordTakesItsTimeFromTheSwordType)
{
    // The sword types belong to the global database and are put back on the last line. Type 0 gets
    // no frames and type 1 gets two, lasting 6 and 9, so the two types lead to clearly different
    // times.
    const cVector<cDbSwordType> swordTypes = Database.m_SwordTypes;
    Database.m_SwordTypes.Reset(2);
    Database.m_SwordTypes[1].m_Frames.Reset(2);
    Database.m_SwordTypes[1].m_Frames[0].m_Time = 6;
    Database.m_SwordTypes[1].m_Frames[1].m_Time = 9;
    cEdCommand command = Command(CmdSword);
    bool timeEnabled = true;
    std::string first, second;
    const int result = RunDialog<cCmdSwordDlg>(command, 1, 224, "ソード", [&](HWND d) {
        // The time is derived and not typed, so its field is disabled. It is read once for type 0,
        // where the empty frame list gives 1, and again after type 1 is chosen, where 6 + 9 = 15.
        timeEnabled = Enabled(d, CmdTimeId);
        first = ItemText(d, CmdTimeId);
        Choose(d, 1221, 1);
        second = ItemText(d, CmdTimeId);
        ClickItem(d, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(timeEnabled);
    EXPECT_EQ(first, "1");   // a type without frames
    EXPECT_EQ(second, "15");
    EXPECT_EQ(command.time, 15);
    // The chosen sword type is kept in the shot record's trajectory field.
    EXPECT_EQ(command.shot->trajectory, 1);
    EXPECT_EQ(command.shot->power, 10);
    Database.m_SwordTypes = swordTypes;
}

TEST(FlowCmds2Win, TheJumpsSpeedsAndMinimumAreEditableExactlyForTheInertiaType)
{
    cEdCommand command = Command(CmdJump);
    struct sStep {
        int type;            // chosen by the author; -1 keeps what the dialog opened with
        // True when the type is the inertia one, which unlocks the three fields that the other
        // types leave disabled.
        bool byInertia;
    } const steps[] = {{-1, false}, {2, true}, {1, false}, {2, true}, {0, false}};
    // The sequence enters type 2 twice and leaves it once for type 1 and once for type 0, so
    // fields that were enabled but not disabled again would be caught.
    std::vector<std::string> seen;
    const int result = RunDialog<cCmdJumpDlg>(command, 1, 243, "ジャンプ", [&](HWND d) {
        for (const sStep& step : steps) {
            if (step.type >= 0)
                ChooseItemRowAsAuthor(d, 1178, step.type);
            // Each step becomes one line such as "2: on on on on" or "1: off off off on". The row
            // is read back from the list, so a choice that did not take effect also shows as a
            // difference.
            std::string line = std::to_string(Chosen(d, 1178)) + ":";
            for (int id : {1309, 1311, 1307, 1305})
                line += Enabled(d, id) ? " on" : " off";
            seen.push_back(line);
        }
        Click(GetDlgItem(d, FlowCmdOkId));
    });
    EXPECT_EQ(result, IDOK);
    std::vector<std::string> expected;
    for (const sStep& step : steps) {
        const char* inertia = step.byInertia ? " on" : " off";
        // The first step expects row 0 although its type is -1, because a new jump opens on row 0.
        // The fourth field is editable for every type and is therefore always " on".
        expected.push_back(std::to_string(step.type < 0 ? 0 : step.type) + ":" + inertia + inertia + inertia + " on");
    }
    EXPECT_EQ(seen, expected);
    // The values the other types do not use keep what a new jump gave them.
    ASSERT_EQ(command.params.Count(), 5);
    EXPECT_EQ(command.params[0], 0);
    EXPECT_EQ(command.params[1], 100);
    EXPECT_EQ(command.params[3], 0);
    EXPECT_EQ(command.params[4], 4);

    // A stored inertia jump opens with all four values editable.
    command.params[0] = 2;
    // The type is chosen by nobody in this run, so the fields must be enabled from the stored
    // params[0] while the dialog opens, not only in response to a change of the list.
    bool allOn = false;
    RunDialog<cCmdJumpDlg>(command, 0, 243, "ジャンプ", [&](HWND d) {
        allOn = Enabled(d, 1309) && Enabled(d, 1311) && Enabled(d, 1307) && Enabled(d, 1305);
        Click(GetDlgItem(d, FlowCmdCancelId));
    });
    EXPECT_TRUE(allOn);
}

TEST(FlowCmds2Win, TheFacingDialogStoresTheChosenFacingAndANewOneTurnsAwayFromTheLastBlock)
{
    cEdCommand command = Command(CmdChangeFacing);
    std::string opened;
    bool editable = false;
    const int result = RunDialog<cCmdTurnDlg>(command, 1, 263, "向き変更", [&](HWND d) {
        // Row text and time are joined into one string, so a single comparison covers both
        // defaults of a new facing command.
        opened = ChosenText(d, 1127) + "|" + ItemText(d, CmdTimeId);
        editable = Enabled(d, 1127) && Enabled(d, CmdTimeId) && Enabled(d, CmdParallelId);
        ChooseItemRowAsAuthor(d, 1127, 2);
        Click(GetDlgItem(d, FlowCmdOkId));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(opened, "最後にブロックが当たった方の逆を向く|1");
    EXPECT_TRUE(editable);
    ASSERT_EQ(command.params.Count(), 1);
    EXPECT_EQ(command.params[0], 2);   // ターゲットがいる方を向く
    EXPECT_EQ(command.time, 1);

    // Cancel keeps the stored facing, whatever was chosen.
    std::string shown;
    // This run picks row 0 before Cancel, so the unchanged params[0] of 2 proves that the choice
    // lived in the dialog alone. The text shown on opening also proves that the stored 2 is read
    // back as a row.
    EXPECT_EQ(RunDialog<cCmdTurnDlg>(command, 0, 263, "向き変更", [&](HWND d) {
                  shown = ChosenText(d, 1127);
                  ChooseItemRowAsAuthor(d, 1127, 0);
                  Click(GetDlgItem(d, FlowCmdCancelId));
              }),
              0);
    EXPECT_EQ(shown, "ターゲットがいる方を向く");
    EXPECT_EQ(command.params[0], 2);
}

TEST(FlowCmds2Win, TheFlowIdIsChosenExactlyWhenTheOperandIsById)
{
    cEdCommand command = Command(CmdFlowOp);
    std::vector<bool> idOn;
    const int result = RunDialog<cCmdFlowOpDlg>(command, 1, 225, "フローの操作", [&](HWND d) {
        // The id list is sampled after each change of the operand, giving off, on, off, on.
        idOn.push_back(Enabled(d, 1096));   // このフロー
        ChooseItemRowAsAuthor(d, 11175, 2);        // IDで指定
        idOn.push_back(Enabled(d, 1096));
        ChooseItemRowAsAuthor(d, 1096, 3);         // C
        ChooseItemRowAsAuthor(d, 11175, 1);        // このフロー以外全て
        idOn.push_back(Enabled(d, 1096));
        // Going back to the operand by id must bring back the row picked earlier: row 3 is not
        // chosen again, yet params[2] is expected to be 3. Disabling the list therefore may not
        // reset it.
        ChooseItemRowAsAuthor(d, 11175, 2);
        idOn.push_back(Enabled(d, 1096));
        ChooseItemRowAsAuthor(d, 1178, 2);         // 一時停止
        Click(GetDlgItem(d, FlowCmdOkId));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(idOn, (std::vector<bool>{false, true, false, true}));
    ASSERT_EQ(command.params.Count(), 3);
    EXPECT_EQ(command.params[0], 2);
    EXPECT_EQ(command.params[1], 2);
    EXPECT_EQ(command.params[2], 3);
    EXPECT_EQ(command.time, 0);
    EXPECT_EQ(command.parallel, 1);
}

TEST(FlowCmds2Win, TheSummonedCharactersFactionIsTypedExactlyForTheNumberedMode)
{
    cEdCommand command = Command(CmdSummonChara);
    std::vector<bool> factionOn;
    const int result = RunDialog<cCmdCharaSummonDlg>(command, 1, 256, "キャラ召喚", [&](HWND d) {
        factionOn.push_back(Enabled(d, 1261));   // パレットの設定に準ずる
        // Mode 2 is entered from the opening mode and again from mode 1, so the faction field has
        // to be switched on twice and off once in between.
        for (int mode : {2, 1, 2}) {
            ChooseItemRowAsAuthor(d, 1129, mode);
            factionOn.push_back(Enabled(d, 1261));
        }
        Click(GetDlgItem(d, FlowCmdOkId));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(factionOn, (std::vector<bool>{false, true, false, true}));
    ASSERT_TRUE(command.shot);
    EXPECT_EQ(command.shot->summonSideMode, 2);
}

// The preview shows the cell of the graphic typed: thirty 16-pixel cells down
// a column, the columns 32 pixels apart. Every pixel of the shot sheet has a
// colour of its own, so the preview tells which pixels it was drawn from.
TEST(FlowCmds2Win, TheShotPreviewShowsTheCellOfTheGraphicTyped)
{
    // The dialog draws from this shared sheet surface, so it must be filled before the dialog
    // opens. It is 480 pixels high, exactly thirty cells of 16.
    cSurface& sheet = TileSurfaces[SheetBlockSet + static_cast<int>(GraphicShotSheet)];
    ASSERT_TRUE(sheet.Create(256, 480, 32, 0));
    // Red holds x, green the low eight bits of y and blue the ninth bit, which is unique for x up
    // to 255 and y up to 479. The pixel at 5,300 gets red 5, green 44 and blue 0x41. The 0x40
    // keeps every colour from being black.
    const auto colourAt = [](int x, int y) { return RGB(x, y & 0xFF, 0x40 | (y >> 8)); };
    for (int y = 0; y < sheet.Height(); ++y) {
        uint8_t* row = sheet.Pixels() + static_cast<size_t>(y) * sheet.Pitch();
        for (int x = 0; x < sheet.Width(); ++x) {
            const COLORREF c = colourAt(x, y);
            // A 32-bit DIB stores blue first, then green and red, the reverse of the order in
            // which RGB takes its arguments.
            row[4 * x] = GetBValue(c);
            row[4 * x + 1] = GetGValue(c);
            row[4 * x + 2] = GetRValue(c);
        }
    }
    // GDI may batch its drawing, so the direct writes to the bitmap's memory are separated from
    // GDI's own work with a flush.
    GdiFlush();
    // x is the number / 30 * 32 and y is the number % 30 * 16. For 65 that is column 2 and row 5,
    // so 64,80. The pairs 29 and 30 lie on either side of a column change.
    const struct {
        const char* typed;
        int x, y;
    } cases[] = {
        {"1", 0, 16}, {"2", 0, 32}, {"29", 0, 464}, {"30", 32, 0}, {"31", 32, 16}, {"65", 64, 80}, {"120", 128, 0},
    };
    cEdCommand command = Command(CmdShot);
    NewShot(command.shot);
    cWindowManager manager;
    sCmdEditContext edit{&command, 0};
    cCmdShotDlg dialog(209, nullptr, WindowKindDialog, edit, &manager, nullptr, 1);
    std::vector<std::string> wrong;
    WhenOpen("ショット", [&](HWND d) {
        // All numbers are typed into one open dialog, so each has to replace the picture of the
        // one before. Differences are collected instead of asserted, and a failure lists every
        // wrong cell at once.
        for (const auto& c : cases) {
            TypeOverAsAuthor(d, 1036, c.typed);
            HDC shown = dialog.m_Preview.Back().Dc();
            int mismatches = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    mismatches += GetPixel(shown, x, y) != colourAt(c.x + x, c.y + y) ? 1 : 0;
            // Position and pixels are checked separately: a correct position with a stale picture
            // fails, and so does the reverse.
            if (mismatches || dialog.m_PreviewX != c.x || dialog.m_PreviewY != c.y)
                wrong.push_back(std::string(c.typed) + ": cell " + std::to_string(dialog.m_PreviewX) + "," +
                                std::to_string(dialog.m_PreviewY) + ", " + std::to_string(mismatches) +
                                " pixels not of the cell");
        }
        ClickItem(d, FlowCmdCancelId);
    });
    dialog.DoModal(0);
    DisarmModalActions();
    sheet.DeleteDib();
    EXPECT_TRUE(wrong.empty()) << testing::PrintToString(wrong);
}
