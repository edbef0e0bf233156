// The drop-down lists of the flow command dialogs whose choice rewrites,
// clears, narrows or refills other fields, under Wine: the arrow keys only
// pass a choice; the rule acts once the author settles on it (the focus
// leaves, OK, the open list closes), and a step away and back keeps the
// author's values; what the author puts into a field the rule touches while
// a choice is only passed settles that choice first and stands.
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/cmdcatalog.h"
#include "data/edcommand.h"
#include "data/edmove.h"
#include "data/edshot.h"
#include "data/gvalinfo.h"
#include "data/stage.h"
#include "editor/flows/cmdcharasummondlg_win.h"
#include "editor/flows/cmdblocksummondlg_win.h"
#include "editor/flows/cmdgraphicdlg_win.h"
#include "editor/flows/cmditemgetdlg_win.h"
#include "editor/flows/cmdlinemovedlg_win.h"
#include "editor/flows/cmdmessagedlg_win.h"
#include "editor/flows/cmdnewvalues.h"
#include "editor/flows/cmdpicturedlg_win.h"
#include "editor/flows/cmdshotdlg_win.h"
#include "editor/flows/cmdstatus2dlg_win.h"
#include "editor/flows/cmdstatusdlg_win.h"
#include "editor/flows/cmditemsummondlg_win.h"
#include "editor/flows/cmdsworddlg_win.h"
#include "editor/flows/cmdwarpdlg_win.h"
#include "data/shotnames.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/flowcmdids2.h"
#include "editor/flows/mediacmdids.h"
#include "editor/flows/mediacmdrules.h"
#include "editor/flows/statecmdids.h"
#include "editor/flows/statecmdrules.h"
#include "editor/shared/stageedit.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/settledlist_win.h"
#include "tests/win/modaldriver_win.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Opener = std::function<int(cEdCommand&, const std::function<void(HWND)>&)>;

// Makes an opener for one dialog class. Each call of the opener builds its own window manager and
// dialog, runs the dialog modally on the caller's command and returns what DoModal gave. The rows
// of the tables below can so name different dialog classes and still share one type, Opener. The
// caption is kept as a bare pointer and has to outlive the opener, which the string literals
// passed here do.
template <class TDialog>
Opener Opens(uint16_t dialogId, const char* caption)
{
    return [dialogId, caption](cEdCommand& command, const std::function<void(HWND)>& action) {
        cWindowManager manager;
        // The context points at the caller's own command, so what the dialog stores at OK can be
        // read from that command once the run is over.
        const sCmdEditContext edit{&command, 0};
        TDialog dialog(dialogId, nullptr, WindowKindDialog, edit, &manager, nullptr, 1);
        // The action has to be armed before DoModal: that call does not return until the dialog is
        // closed, so nothing after it could drive the dialog.
        WhenOpen(caption, action);
        const int result = dialog.DoModal(0);
        // An action whose dialog never came up must not stay armed for the dialog the next run
        // opens.
        DisarmModalActions();
        return result;
    };
}

// One row of the tables on settled choices. The list part says which control is driven and what is
// expected; the rest says how to build the command, open its dialog and read the result back. The
// text made by fields has to have the same numbers in the same order as the record strings in the
// list part.
struct sCmdCase {
    sSettledListCase list;
    Opener open;
    int number;                                          // the command
    std::function<void(cEdCommand&)> make;               // its values as stored
    std::function<std::string(const cEdCommand&)> fields;
};

// The command as made, opened afresh on every run; its fields as text.
sSettledListRecord CommandRecord(cEdCommand& command, int number, const std::function<void(cEdCommand&)>& make,
                                 const Opener& open, const std::function<std::string(const cEdCommand&)>& fields)
{
    // The lambdas hold command, make, open and fields by reference and number by value. The record
    // is therefore good only as long as the caller's command and table row live.
    sSettledListRecord record;
    record.run = [&command, number, &make, &open](const std::function<void(HWND)>& action) {
        // Starting from an empty command keeps what one run stored out of the next. The order
        // matters: group and number come first, then FitParams, and make last, because make writes
        // straight into params by index and through the shot or move record.
        command = cEdCommand();
        command.cmdGroup = CmdGroupNormal;
        // The number is cut to eight signed bits, so a command number above 127 would not survive
        // here.
        command.cmdNumber = static_cast<int8_t>(number);
        command.FitParams();
        make(command);
        return open(command, action);
    };
    // The text is made when stored is called, not when the record is built, so it shows the
    // command as the latest run left it.
    record.stored = [&command, &fields] { return fields(command); };
    return record;
}

// Runs one row through the shared check of settled choices, with FlowCmdOkId as the button that
// confirms the dialog.
void Check(const sCmdCase& c)
{
    // Declared before the record is made, because the record refers to this object and each run
    // refills it.
    cEdCommand command;
    ExpectTheRuleActsOnTheSettledChoiceOnly(c.list, CommandRecord(command, c.number, c.make, c.open, c.fields),
                                            FlowCmdOkId);
}

// Writes the numbers with single spaces between them and none at the ends, so {4, 0, 0, 0, 0}
// becomes "4 0 0 0 0" and an empty list gives an empty text. Taking int also turns the small
// fields of the records into numbers, where an eight-bit value could otherwise be written as a
// character.
std::string Join(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values)
        text += (text.empty() ? "" : " ") + std::to_string(v);
    return text;
}

// Does for chosen slots of params what Join does for plain values: slots {0, 1} of an item command
// holding 1 and 2 give "1 2". The text follows the order of the list, not of the slots, and each
// slot has to exist in the command.
std::string Params(const cEdCommand& c, std::initializer_list<int> slots)
{
    std::string text;
    for (int s : slots)
        text += (text.empty() ? "" : " ") + std::to_string(c.params[s]);
    return text;
}

// The dialogs under test take their rows from global palettes, database tables and variable names,
// which the tests replace with small known sets. The fixture keeps the former contents in its
// members for the length of a test and puts them back, so one test's sets do not reach the next.
class CmdSettledListsTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The window classes of the common controls, the up-down spins among them, have to be
        // registered before a dialog that contains them can be created. Once for the suite is
        // enough, as the registration lasts for the process.
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override
    {
        // The old source is read before the next line overwrites it; the other way round TearDown
        // would restore the test's own value.
        m_Source = StageEdit.m_EditSource;
        StageEdit.m_EditSource = EditSourceStagePalette;
        // From here on SetUp only saves. The tests fill the tables themselves, each with the
        // entries its rows need, so a test that replaces a further global has to get a pair of
        // lines here and in TearDown.
        m_CommonBlocks = CommonPalette.blocks;
        m_CommonItems = CommonPalette.items;
        m_StageBlocks = Stage.m_StgBlockList;
        m_StageItems = Stage.m_StgItemList;
        m_CommonCharas = CommonPalette.charas;
        m_StageCharas = Stage.m_StgCharaList;
        m_SwordTypes = Database.m_SwordTypes;
        m_Pictures = Database.m_Pictures;
        m_CharaExcs = Database.m_CharaExcs;
        m_CommonVars = CommonVarNames;
        m_StageVars = ProgramStage().m_VarNameList;
    }
    void TearDown() override
    {
        // Covers a run that was left before the opener reached its own disarming call.
        DisarmModalActions();
        // Puts back what SetUp saved, one line for each line there. A table forgotten here would
        // stay as the test left it for whatever runs next in the same process.
        StageEdit.m_EditSource = m_Source;
        CommonPalette.blocks = m_CommonBlocks;
        CommonPalette.items = m_CommonItems;
        Stage.m_StgBlockList = m_StageBlocks;
        Stage.m_StgItemList = m_StageItems;
        CommonPalette.charas = m_CommonCharas;
        Stage.m_StgCharaList = m_StageCharas;
        Database.m_SwordTypes = m_SwordTypes;
        Database.m_Pictures = m_Pictures;
        Database.m_CharaExcs = m_CharaExcs;
        CommonVarNames = m_CommonVars;
        ProgramStage().m_VarNameList = m_StageVars;
    }

    // Five common entries and two of the stage, of each kind a list offers.
    static void TwoPalettes()
    {
        // Six places give five usable entries, because the loop below begins at 1 and leaves entry
        // 0 unnamed. The stage lists get three places for entries 1 and 2. Number 5 thus exists in
        // the common palette but not in the stage's, which the refill cases rely on: a stored 5
        // has no row after the switch and becomes 1.
        CommonPalette.blocks.Reset(6);
        CommonPalette.items.Reset(6);
        CommonPalette.charas.Reset(6);
        Stage.m_StgBlockList.Reset(3);
        Stage.m_StgItemList.Reset(3);
        Stage.m_StgCharaList.Reset(3);
        // The prefixes keep the texts apart: c or s for the palette, then b, i or c for the kind.
        // A list that was refilled from the wrong table would show ci1 where the cases expect si1.
        for (int i = 1; i < 6; ++i) {
            CommonPalette.blocks[i].name = "cb" + std::to_string(i);
            CommonPalette.items[i].name = "ci" + std::to_string(i);
            CommonPalette.charas[i].name = "cc" + std::to_string(i);
        }
        for (int i = 1; i < 3; ++i) {
            Stage.m_StgBlockList[i].name = "sb" + std::to_string(i);
            Stage.m_StgItemList[i].name = "si" + std::to_string(i);
            Stage.m_StgCharaList[i].name = "sc" + std::to_string(i);
        }
    }

    // Four named variables of each scope.
    static void NamedVariables()
    {
        // As in the palettes, place 0 stays unnamed, so five places give the variables 1 to 4. The
        // names differ by scope, cv3 against sv3, so that picking a row by its text also proves
        // from which scope the list was filled.
        CommonVarNames.Reset(5);
        ProgramStage().m_VarNameList.Reset(5);
        for (int i = 1; i < 5; ++i) {
            CommonVarNames[i].name = "cv" + std::to_string(i);
            ProgramStage().m_VarNameList[i].name = "sv" + std::to_string(i);
        }
    }

    // The saved globals. Taking each type from the global itself with decltype keeps the members
    // in step when a table's type changes.
    int32_t m_Source = 0;
    decltype(CommonPalette.blocks) m_CommonBlocks;
    decltype(CommonPalette.items) m_CommonItems;
    decltype(CommonPalette.charas) m_CommonCharas;
    decltype(Stage.m_StgCharaList) m_StageCharas;
    decltype(Stage.m_StgBlockList) m_StageBlocks;
    decltype(Stage.m_StgItemList) m_StageItems;
    decltype(Database.m_SwordTypes) m_SwordTypes;
    decltype(Database.m_Pictures) m_Pictures;
    decltype(Database.m_CharaExcs) m_CharaExcs;
    decltype(CommonVarNames) m_CommonVars;
    decltype(ProgramStage().m_VarNameList) m_StageVars;
};

// The formation's record as its defaults load it, the aim box off.
std::string FormationDefaults(int formation)
{
    // A row of the table has three entries, one for each parameter. Reading the defaults from it,
    // instead of writing them out, keeps the expected text right when a default is changed. The
    // formation has to be a valid row number.
    const cCatalogEntry* row = ShotPatternParams[formation];
    return Join({formation, row[0].defaultValue, row[1].defaultValue, row[2].defaultValue, 0});
}

// Gives five numbers: the formation, its three parameters and the aim box. "3 7 3 2 1" is
// formation 3 with 7, 3 and 2 and the box ticked. The command needs a shot record, which the
// summon commands have as well.
std::string ShotFormation(const cEdCommand& c)
{
    const cEdShot& s = *c.shot;
    return Join({s.formation, s.formParams[0], s.formParams[1], s.formParams[2], s.aimAtTarget});
}

}

// A formation or movement type loads its parameters' defaults (and the
// formation may tick or clear the aim box); the sword type writes the time.
TEST_F(CmdSettledListsTest, AParameterListLoadsItsDefaultsOnlyForTheSettledChoice)
{
    // Entries 1 and 2 are the sword types the last row switches between. Type 1 gets two frames of
    // 6 and 9, so the 15 that row stores is their sum; type 2 gets no frames here, and the row
    // expects the time 1 for it.
    Database.m_SwordTypes.Reset(3);
    Database.m_SwordTypes[1].m_Frames.Reset(2);
    Database.m_SwordTypes[1].m_Frames[0].m_Time = 6;
    Database.m_SwordTypes[1].m_Frames[1].m_Time = 9;
    // How to read a row: the name, the list's control, the row to settle on, the fields its rule
    // touches, what they show after that, then the stored record before and after. In the first
    // row control 12641 goes to row 4, the fields show "0 | 0 | 0 | off", and the record goes from
    // "3 7 3 2 1" to "4 0 0 0 0".
    const sCmdCase cases[] = {
        {{"ショット, フォーメーション 落雷 to 爆発", 12641, 4, {1041, 1042, 1043, 1063}, "0 | 0 | 0 | off", "3 7 3 2 1",
          "4 0 0 0 0"},
         Opens<cCmdShotDlg>(209, "ショット"), CmdShot,
         [](cEdCommand& c) {
             // The new command's values come first and the row's own are set over them. In the
             // other order they would overwrite what the row needs.
             SetNewShotCmd(c);
             cEdShot& s = *c.shot;
             s.formation = 3;
             // None of the three parameters is 0, the value 爆発 loads, so a rule that acted too
             // early would show in each of them.
             s.formParams[0] = 7;
             s.formParams[1] = 3;
             s.formParams[2] = 2;
             s.aimAtTarget = 1;
         },
         ShotFormation},
        // 拡散 leaves the aim box to the author; 爆発 clears it.
        {{"ショット, フォーメーション 拡散 to 爆発", 12641, 4, {1041, 1042, 1043, 1063}, "0 | 0 | 0 | off", "2 45 0 0 1",
          "4 0 0 0 0"},
         Opens<cCmdShotDlg>(209, "ショット"), CmdShot,
         [](cEdCommand& c) {
             SetNewShotCmd(c);
             cEdShot& s = *c.shot;
             s.formation = 2;
             // With the other two parameters already at 0, the rule shows here in the first, 45 to
             // 0, and in the aim box, 1 to 0.
             s.formParams[0] = 45;
             s.formParams[1] = 0;
             s.formParams[2] = 0;
             s.aimAtTarget = 1;
         },
         ShotFormation},
        {{"ショット, 移動タイプ ウェーブ to 落下", 1265, 9, {1044, 1058, 1060}, "0 | 0 | 0", "8 10 20 90", "9 0 0 0"},
         Opens<cCmdShotDlg>(209, "ショット"), CmdShot,
         [](cEdCommand& c) {
             SetNewShotCmd(c);
             cEdShot& s = *c.shot;
             // The movement type keeps its values in trajectory and trajParams, apart from the
             // formation's, hence the reader of its own below. Row 9 turns "8 10 20 90" into "9 0
             // 0 0".
             s.trajectory = 8;
             s.trajParams[0] = 10;
             s.trajParams[1] = 20;
             s.trajParams[2] = 90;
         },
         [](const cEdCommand& c) {
             const cEdShot& s = *c.shot;
             return Join({s.trajectory, s.trajParams[0], s.trajParams[1], s.trajParams[2]});
         }},
        {{"キャラ召喚, フォーメーション 包囲 to 爆発", 12641, 4, {1041, 1042, 1043}, "0 | 0 | 0", "5 12 0 0 0",
          "4 0 0 0 0"},
         Opens<cCmdCharaSummonDlg>(256, "キャラ召喚"), CmdSummonChara,
         [](cEdCommand& c) {
             SetNewCharaSummonCmd(c);
             cEdShot& s = *c.shot;
             s.formation = 5;
             s.formParams[0] = 12;
             s.formParams[1] = 0;
             s.formParams[2] = 0;
             // The box is off before and after, and its control is not among the touched fields of
             // this row. ShotFormation still writes it as the fifth number, so both record texts
             // end in 0.
             s.aimAtTarget = 0;
         },
         ShotFormation},
        // 落雷 passed on the way ticks the aim box: 拡散, picked, leaves it.
        {{"ショット, フォーメーション 直進A, 落雷 passed, 拡散 picked", 12641, 2, {1063}, "off", "0 1 0 0 0",
          FormationDefaults(2), 3},
         Opens<cCmdShotDlg>(209, "ショット"), CmdShot,
         [](cEdCommand& c) {
             SetNewShotCmd(c);
             cEdShot& s = *c.shot;
             s.formation = 0;
             s.formParams[0] = 1;
             s.formParams[1] = 0;
             s.formParams[2] = 0;
             // The box starts off, which makes it the witness: the 3 at the end of the list part
             // is the row passed on the way to row 2. Had passing 落雷 ticked the box, the stored
             // text would end in 1 and differ from FormationDefaults(2).
             s.aimAtTarget = 0;
         },
         ShotFormation},
        {{"ソード, ソードタイプ", 1221, 2, {CmdTimeId}, "1", "1 15", "2 1"}, Opens<cCmdSwordDlg>(224, "ソード"),
         CmdSword,
         [](cEdCommand& c) {
             SetNewSwordCmd(c);
             // In a sword command the sword type is held in the shot record's trajectory, so the
             // first number read back is the type and the second the time: "1 15" becomes "2 1".
             c.shot->trajectory = 1;
             c.time = 15;
         },
         [](const cEdCommand& c) { return Join({c.shot->trajectory, c.time}); }},
    };
    // Check makes a new command for each row, so no row builds on the values another one stored.
    for (const sCmdCase& c : cases)
        Check(c);
}

// Absolute coordinates clear both flips; a display time ticks or clears the
// pause.
TEST_F(CmdSettledListsTest, AListThatTicksOrClearsABoxDoesSoOnlyForTheSettledChoice)
{
    // Entry 1 is the picture that the picture rows show or pick as row 1; row 0 of that list is
    // the erasing.
    Database.m_Pictures.Reset(2);
    // Four numbers: the aim, the coordinate base and the two flips. "1 2 0 0" is an aim of 1 with
    // base 2 and both flips off.
    const auto moveFields = [](const cEdCommand& c) {
        const cEdMove& m = *c.move;
        return Join({m.aimMode, m.coordBase, m.mirrorX, m.mirrorY});
    };
    // Each move starts with both flips on, so clearing them can be seen. The message and picture
    // rows read the pause together with parallel, and the two are opposite in their records: pause
    // 1 goes with parallel 0, and pause 0 with parallel 1.
    const sCmdCase cases[] = {
        {{"直線移動, 目標座標 相対 to 絶対", 1129, 2, {1144, 1145}, "off | off", "1 0 1 1", "1 2 0 0"},
         Opens<cCmdLineMoveDlg>(208, "直線移動"), CmdStraightMove,
         [](cEdCommand& c) {
             SetNewMoveCmd(c, CmdStraightMove);
             cEdMove& m = *c.move;
             m.aimMode = 1;
             // The base goes from 0 to 2. Absolute coordinates are 2 in this dialog but 1 in the
             // warp dialog, so the numbers of the two must not be mixed.
             m.coordBase = 0;
             m.useTargetX = 1;
             m.useTargetY = 1;
             m.mirrorX = 1;
             m.mirrorY = 1;
         },
         moveFields},
        {{"直線移動, 方向 to 目標座標", 1127, 1, {1144, 1145}, "off | off", "0 2 1 1", "1 2 0 0"},
         Opens<cCmdLineMoveDlg>(208, "直線移動"), CmdStraightMove,
         [](cEdCommand& c) {
             SetNewMoveCmd(c, CmdStraightMove);
             cEdMove& m = *c.move;
             m.aimMode = 0;
             // The base is absolute from the start but has no say while the aim is 0. Settling on
             // aim 1 brings it into force and the flips go; with base 0 they would stay, as the
             // aim alone does not clear them.
             m.coordBase = 2;
             m.useTargetX = 1;
             m.useTargetY = 1;
             m.mirrorX = 1;
             m.mirrorY = 1;
         },
         moveFields},
        {{"ワープ, 座標 相対 to 絶対", WarpBaseId, 1, {WarpFlipXId, WarpFlipYId}, "off | off", "2 0 1 1", "2 1 0 0"},
         Opens<cCmdWarpDlg>(CmdWarpDlgId, "ワープ"), CmdWarp,
         [](cEdCommand& c) {
             SetNewWarpCmd(c);
             cEdMove& m = *c.move;
             m.aimMode = 2;
             // Aim 2 is the target coordinates here, against 1 in the straight move. It stays as
             // it is, and only the base changes from 0 to 1.
             m.coordBase = 0;
             m.mirrorX = 1;
             m.mirrorY = 1;
         },
         moveFields},
        {{"ワープ, 指定 方向と距離 to 目標座標", WarpAimId, 2, {WarpFlipXId, WarpFlipYId}, "off | off", "0 1 1 1",
          "2 1 0 0"},
         Opens<cCmdWarpDlg>(CmdWarpDlgId, "ワープ"), CmdWarp,
         [](cEdCommand& c) {
             SetNewWarpCmd(c);
             cEdMove& m = *c.move;
             m.aimMode = 0;
             // Absolute already, as in the second straight move: it is the change of the aim from
             // 0 to 2 that makes the base count and clears the flips.
             m.coordBase = 1;
             m.mirrorX = 1;
             m.mirrorY = 1;
         },
         moveFields},
        // 時間で指定 leaves the pause to the author; ステージ終了まで clears it.
        {{"メッセージ, 表示時間", MessageTimeKindId, 1, {MessagePauseId}, "off", "2 1 0", "1 0 1"},
         Opens<cCmdMessageDlg>(CmdMessageDlgId, "メッセージ"), CmdMessage,
         [](cEdCommand& c) {
             SetNewMessageCmd(c);
             // Slot 6 is the kind of display time and slot 8 the pause. Kind 1 clears the pause
             // and sets parallel, so "2 1 0" becomes "1 0 1".
             c.params[6] = 2;
             c.params[8] = 1;
             c.parallel = 0;
         },
         [](const cEdCommand& c) { return Params(c, {6, 8}) + " " + std::to_string(c.parallel); }},
        {{"ピクチャーの表示, 表示時間", CmdPictureTimeKindId, 1, {CmdPauseId}, "off", "1 2 1 0", "1 1 0 1"},
         Opens<cCmdPictureDlg>(CmdPictureDlgId, "ピクチャーの表示"), CmdShowPicture,
         [](cEdCommand& c) {
             SetNewMediaCmdValues(c);
             // Slot 0 is the picture, 8 the kind of time and 10 the pause. The picture stays 1
             // while the kind goes from 2 to 1, and the text from "1 2 1 0" to "1 1 0 1".
             c.params[0] = 1;
             c.params[8] = 2;
             c.params[10] = 1;
             c.parallel = 0;
         },
         [](const cEdCommand& c) { return Params(c, {0, 8, 10}) + " " + std::to_string(c.parallel); }},
        // The erasing leaves the pause alone; a picture shown until the key ticks it.
        {{"ピクチャーの表示, ピクチャー 消去 to 1", CmdPictureId, 1, {CmdPauseId}, "on", "0 0 0 1", "1 0 1 0"},
         Opens<cCmdPictureDlg>(CmdPictureDlgId, "ピクチャーの表示"), CmdShowPicture,
         [](cEdCommand& c) {
             SetNewMediaCmdValues(c);
             // Picture 0 is the erasing, stored with the pause off and parallel on. Picking
             // picture 1 with time kind 0 turns both round, from "0 0 0 1" to "1 0 1 0".
             c.params[0] = 0;
             c.params[8] = 0;
             c.params[10] = 0;
             c.parallel = 1;
         },
         [](const cEdCommand& c) { return Params(c, {0, 8, 10}) + " " + std::to_string(c.parallel); }},
    };
    for (const sCmdCase& c : cases)
        Check(c);
}

// A kind or a status narrows the numbers to its range.
TEST_F(CmdSettledListsTest, AListThatNarrowsANumberDoesSoOnlyForTheSettledChoice)
{
    // Entry 0 and two special bitmaps.
    Database.m_CharaExcs.Reset(3);
    // These lists leave the touched fields their values as far as the new range allows, instead of
    // loading defaults.
    const sCmdCase cases[] = {
        {{"グラフィックの変更, 種類 キャラ to 専用bmp", CmdGraphicKindId, 4, {CmdGraphicNumberId, CmdGraphicOffsetId},
          "2 | 15", "1 100 15", "4 2 15"},
         Opens<cCmdGraphicDlg>(CmdGraphicDlgId, "グラフィックの変更"), CmdChangeGraphic,
         [](cEdCommand& c) {
             SetNewMediaCmdValues(c);
             // Slots 0, 1 and 2 are the kind, the number and the offset. Kind 4 ends at bitmap 2,
             // so 100 is cut to 2, while the offset of 15 is in range and stays: "1 100 15"
             // becomes "4 2 15".
             c.params[0] = 1;
             c.params[1] = 100;
             c.params[2] = 15;
         },
         [](const cEdCommand& c) { return Params(c, {0, 1, 2}); }},
        {{"ステータスの操作, ステータス キャラID to Z座標", StatusCmdStatusId, 6, {StatusCmdConstantId}, "8", "5 50",
          "6 8"},
         Opens<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作"), CmdStatusOp,
         [](cEdCommand& c) {
             SetNewStatusCmd(c);
             // Slot 4 is the status and slot 7 the constant. Status 6 takes no more than 8, so the
             // stored 50 comes down to 8.
             c.params[4] = 5;
             c.params[7] = 50;
         },
         [](const cEdCommand& c) { return Params(c, {4, 7}); }},
    };
    for (const sCmdCase& c : cases)
        Check(c);
}

// A palette, an object or a flag refills another list; a value the new list
// has no row for moves to its first row.
TEST_F(CmdSettledListsTest, AListThatRefillsAnotherDoesSoOnlyForTheSettledChoice)
{
    // The palettes have to be filled before a dialog opens, since the lists offer their entries.
    // Common entry 5, stored by the palette rows, has no counterpart among the stage's two.
    TwoPalettes();
    // Shared by the shot and the sword, which keep the item they get in the same two fields and
    // use the same control numbers, 1270 and 12640.
    const auto itemFields = [](const cEdCommand& c) { return Join({c.shot->itemPalette, c.shot->itemIndex}); };
    const sCmdCase cases[] = {
        {{"ブロック召喚, パレット", 1379, 1, {1385}, "001 sb1", "0 5", "1 1"},
         Opens<cCmdBlockSummonDlg>(258, "ブロック召喚"), CmdSummonBlock,
         [](cEdCommand& c) {
             SetNewBlockSummonCmd(c);
             // Palette 0 is the common one and 1 the stage's. The switch turns "0 5" into "1 1",
             // and the refilled list shows "001 sb1".
             c.shot->summonPalette = 0;
             c.shot->summonIndex = 5;
         },
         [](const cEdCommand& c) { return Join({c.shot->summonPalette, c.shot->summonIndex}); }},
        {{"ショット, 取得アイテム", 1270, 2, {12640}, "001 si1", "1 5", "2 1"}, Opens<cCmdShotDlg>(209, "ショット"),
         CmdShot,
         [](cEdCommand& c) {
             SetNewShotCmd(c);
             // The item palette counts one higher than the summon palette: 1 is common and 2 the
             // stage's, because its row 0 stands for no item and disables the item list.
             c.shot->itemPalette = 1;
             c.shot->itemIndex = 5;
         },
         itemFields},
        {{"ソード, 取得アイテム", 1270, 2, {12640}, "001 si1", "1 5", "2 1"}, Opens<cCmdSwordDlg>(224, "ソード"),
         CmdSword,
         [](cEdCommand& c) {
             SetNewSwordCmd(c);
             c.shot->itemPalette = 1;
             c.shot->itemIndex = 5;
         },
         itemFields},
        {{"アイテムの取得, パレット", ItemGetPaletteId, 1, {ItemGetItemId}, "001 si1", "0 5", "1 1"},
         Opens<cCmdItemGetDlg>(CmdItemGetDlgId, "アイテムの取得"), CmdGetItem,
         [](cEdCommand& c) {
             SetNewItemGetCmd(c);
             // This command keeps the palette and the item in slots 0 and 1 of params, not in a
             // shot record, and counts palettes from 0 like the summons.
             c.params[0] = 0;
             c.params[1] = 5;
         },
         [](const cEdCommand& c) { return Params(c, {0, 1}); }},
        {{"ステータスの操作2, 対象 自分 to システム", Status2ObjectId, 2, {Status2FlagId, Status2ValueId},
          "横スクロール | 主人公の位置に合わせてスクロール", "0 5 7", "2 0 0"},
         Opens<cCmdStatus2Dlg>(CmdStatus2DlgId, "ステータスの操作2"), CmdStatusOp2,
         [](cEdCommand& c) {
             SetNewStatus2Cmd(c);
             // Slots 0, 1 and 2 are the object, the flag and the value. One choice reaches two
             // lists, since the new object brings other flags and the flag decides the values;
             // both fall to their first rows, so "0 5 7" becomes "2 0 0".
             c.params[0] = 0;
             c.params[1] = 5;   // 巨大化
             c.params[2] = 7;
         },
         [](const cEdCommand& c) { return Params(c, {0, 1, 2}); }},
        {{"ステータスの操作2, フラグ 飛行 to 無敵", Status2FlagId, 4, {Status2ValueId}, "OFF", "0 3 3", "0 4 0"},
         Opens<cCmdStatus2Dlg>(CmdStatus2DlgId, "ステータスの操作2"), CmdStatusOp2,
         [](cEdCommand& c) {
             SetNewStatus2Cmd(c);
             c.params[0] = 0;
             // Here the object stays and only the value list is refilled: value 3 of flag 3 has no
             // row under flag 4 and becomes 0.
             c.params[1] = 3;
             c.params[2] = 3;
         },
         [](const cEdCommand& c) { return Params(c, {0, 1, 2}); }},
        {{"ステータスの操作, 対象 自分 to システム", StatusCmdObjectId, 2, {StatusCmdStatusId}, "時間", "0 14", "2 0"},
         Opens<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作"), CmdStatusOp,
         [](cEdCommand& c) {
             SetNewStatusCmd(c);
             // Slot 3 is the object and slot 4 the status. The system has no status 14, so the
             // list falls back to its first, 時間, and "0 14" becomes "2 0".
             c.params[3] = 0;
             c.params[4] = 14;
         },
         [](const cEdCommand& c) { return Params(c, {3, 4}); }},
    };
    for (const sCmdCase& c : cases)
        Check(c);
}

namespace {

// A row without a reader of fields: these cases compare the command as a whole, so a change in a
// value that nobody listed is caught as well.
struct sPassedCase {
    sPassedChoiceCase list;
    Opener open;
    int number;
    std::function<void(cEdCommand&)> make;
};

// Writes each {slot, value} pair in the order given, so a slot named twice keeps the last value.
// It is meant to run after the function that fills in a new command's values, which it overrides.
void SetParams(cEdCommand& c, std::initializer_list<std::pair<int, int>> slots)
{
    for (const auto& [slot, value] : slots)
        c.params[slot] = value;
}

}

// Every list a flow command dialog settles: while the keys (or the wheel)
// have only passed a row, another control's command (a wheel notch over
// another list, typing) runs the dialog's rules; they read the settled choice
// and change nothing, while labels and enabling follow the row passed.
TEST_F(CmdSettledListsTest, AnotherControlSpeakingWhileAChoiceIsPassedChangesNoValue)
{
    // The table below opens nearly the whole range of these dialogs, so it needs the palettes,
    // pictures, special bitmaps and sword types together.
    TwoPalettes();
    Database.m_Pictures.Reset(2);
    Database.m_CharaExcs.Reset(3);
    Database.m_SwordTypes.Reset(3);
    Database.m_SwordTypes[1].m_Frames.Reset(1);
    Database.m_SwordTypes[1].m_Frames[0].m_Time = 6;
    // Turns a function that sets shot fields into one that makes a whole command. The setter is
    // captured by value because the result is kept in the table, long after this call's parameter
    // is gone.
    const auto shot = [](std::function<void(cEdShot&)> set) {
        return [set](cEdCommand& c) {
            SetNewShotCmd(c);
            set(*c.shot);
        };
    };
    // The expected caption comes from the catalog's first entry of that row. An entry may have no
    // label, and a std::string must not be built from a null pointer, so that case gives an empty
    // text.
    const auto label = [](const cCatalogEntry (*table)[3], int row) {
        return std::string(table[row][0].label ? table[row][0].label : "");
    };
    // The pairs are copied into a vector because an initializer_list does not own its elements:
    // their array ends with the expression that wrote them, while the returned function runs much
    // later.
    const auto status = [](std::initializer_list<std::pair<int, int>> slots) {
        return [slots = std::vector<std::pair<int, int>>(slots)](cEdCommand& c) {
            SetNewStatusCmd(c);
            for (const auto& [slot, value] : slots)
                c.params[slot] = value;
        };
    };
    // Like shot, but the function that fills in the new command is passed in too, which lets the
    // block, character and item summons share the setters below.
    const auto summon = [](void (*make)(cEdCommand&), std::function<void(cEdShot&)> set) {
        return [make, set](cEdCommand& c) {
            make(c);
            set(*c.shot);
        };
    };
    // Entry 5 of the common palette. It would turn to 1 if the rule ran for the stage palette that
    // is merely passed.
    const auto palette5 = [](cEdShot& s) {
        s.summonPalette = 0;
        s.summonIndex = 5;
    };
    // Formation 5 with a first parameter of 12. The rows pass row 4, whose rule would load its own
    // defaults over the 12.
    const auto encircle = [](cEdShot& s) {
        s.formation = 5;
        s.formParams[0] = 12;
    };
    // Both flips are on, so a rule that read the passed row, and with it absolute target
    // coordinates, would give itself away by clearing them.
    const auto warp = [](int aim, int base) {
        return [aim, base](cEdCommand& c) {
            SetNewWarpCmd(c);
            cEdMove& m = *c.move;
            m.aimMode = static_cast<int8_t>(aim);
            m.coordBase = static_cast<int8_t>(base);
            m.mirrorX = m.mirrorY = 1;
        };
    };
    // The same for the straight move, with both target coordinates in use as well.
    const auto lineMove = [](int mode, int base) {
        return [mode, base](cEdCommand& c) {
            SetNewMoveCmd(c, CmdStraightMove);
            cEdMove& m = *c.move;
            m.aimMode = static_cast<int8_t>(mode);
            m.coordBase = static_cast<int8_t>(base);
            m.useTargetX = m.useTargetY = 1;
            m.mirrorX = m.mirrorY = 1;
        };
    };
    // After the name, the list and the row passed come the control that then speaks, the field
    // typed into with its text, and the controls to look at; 0 and an empty text leave a part out.
    // A positive number asks for the control's text, a negative one for whether it is enabled. So
    // {1151, -1136, -1063} expects a label, "disabled" and "enabled".
    const sPassedCase cases[] = {
        // Aiming at target coordinates in absolute ones clears both flips.
        // Target coordinates disable every other list but 目標タイプ, itself
        // settled, and the direction's fields: the spin of 目標X speaks.
        {{"ワープ, 指定", WarpAimId, 2, WarpTargetXSpinId, 0, "", {-WarpBaseId}, "enabled"},
         Opens<cCmdWarpDlg>(CmdWarpDlgId, "ワープ"), CmdWarp, warp(1, 1)},
        // Another aim, passed by the wheel, would disable the list itself.
        {{"ワープ, 座標", WarpBaseId, 1, 0, WarpTargetXId, "33", {-WarpFlipXId}, "disabled"},
         Opens<cCmdWarpDlg>(CmdWarpDlgId, "ワープ"), CmdWarp, warp(2, 0)},
        {{"直線移動, 方向", 1127, 1, 1126, CmdTimeId, "77", {-1129}, "enabled"},
         Opens<cCmdLineMoveDlg>(CmdLineMoveDlgId, "直線移動"), CmdStraightMove, lineMove(0, 2)},
        {{"直線移動, 目標座標", 1129, 2, 1126, 1135, "33", {-1144}, "disabled"},
         Opens<cCmdLineMoveDlg>(CmdLineMoveDlgId, "直線移動"), CmdStraightMove, lineMove(1, 1)},
        // ステージ終了まで clears the pause.
        {{"メッセージ, 表示時間", MessageTimeKindId, 1, MessagePlaceId, MessageShiftXId, "33", {-CmdTimeId},
          "disabled"},
         Opens<cCmdMessageDlg>(CmdMessageDlgId, "メッセージ"), CmdMessage,
         [](cEdCommand& c) {
             SetNewMessageCmd(c);
             // Kind 2 with the pause on. The passed row 1 disables the time field at once, but
             // slot 8 has to stay 1.
             SetParams(c, {{6, 2}, {7, 40}, {8, 1}});
         }},
        // A picture ticks the pause the erasing left off.
        {{"ピクチャーの表示, ピクチャー", CmdPictureId, 1, 0, CmdPictureIdNumberId, "12", {-CmdPictureFrontId},
          "enabled"},
         Opens<cCmdPictureDlg>(CmdPictureDlgId, "ピクチャーの表示"), CmdShowPicture,
         [](cEdCommand& c) {
             SetNewMediaCmdValues(c);
             // The erasing with the pause off, the reverse of the message row: picture 1 would
             // tick the pause, so slot 10 has to stay 0.
             SetParams(c, {{0, 0}, {8, 0}, {10, 0}, {12, 1}, {13, 7}});
         }},
        {{"ピクチャーの表示, 表示時間", CmdPictureTimeKindId, 1, CmdPlaceId, CmdShiftXId, "33", {-CmdTimeId}, "disabled"},
         Opens<cCmdPictureDlg>(CmdPictureDlgId, "ピクチャーの表示"), CmdShowPicture,
         [](cEdCommand& c) {
             SetNewMediaCmdValues(c);
             // Picture 1 shown by time with the pause on. Passing row 1 disables the time field,
             // and the pause has to outlast it.
             SetParams(c, {{0, 1}, {8, 2}, {9, 30}, {10, 1}});
         }},
        // 専用bmp narrows the number to its two bitmaps; the kind's rule
        // touches both edits the dialog has.
        {{"グラフィックの変更, 種類", CmdGraphicKindId, 4, 0, 0, "", {-CmdGraphicListId}, "disabled"},
         Opens<cCmdGraphicDlg>(CmdGraphicDlgId, "グラフィックの変更"), CmdChangeGraphic,
         [](cEdCommand& c) {
             SetNewMediaCmdValues(c);
             // The number 100 is the witness: the passed kind 4 allows no more than 2, so a rule
             // run too early would cut it.
             SetParams(c, {{0, 3}, {1, 100}, {2, 15}});
         }},
        {{"ショット, フォーメーション", FormationComboId, 2, 1128, 1130, "25", {1151, -1136, -1063},
          label(ShotPatternParams, 2) + " | disabled | enabled"},
         Opens<cCmdShotDlg>(CmdShotDlgId, "ショット"), CmdShot,
         shot([](cEdShot& s) {
             // Passing row 2 changes the label and disables 1136, yet 7, 3, 2 and the ticked box
             // have to remain for formation 3.
             s.formation = 3;
             s.formParams[0] = 7;
             s.formParams[1] = 3;
             s.formParams[2] = 2;
             s.aimAtTarget = 1;
         })},
        {{"ショット, 移動タイプ", 1265, 9, 1128, 1130, "25", {1154}, label(TrajectoryParams, 9)},
         Opens<cCmdShotDlg>(CmdShotDlgId, "ショット"), CmdShot,
         shot([](cEdShot& s) {
             // The label already belongs to row 9 while 10, 20 and 90 are still those of row 8.
             s.trajectory = 8;
             s.trajParams[0] = 10;
             s.trajParams[1] = 20;
             s.trajParams[2] = 90;
         })},
        {{"ショット, 取得アイテム", 1270, 0, 1128, 1130, "25", {-12640}, "disabled"},
         Opens<cCmdShotDlg>(CmdShotDlgId, "ショット"), CmdShot,
         shot([](cEdShot& s) {
             // Row 0 disables the item list while it is shown, but the stored common item 5 must
             // not be dropped for that.
             s.itemPalette = 1;
             s.itemIndex = 5;
         })},
        {{"ソード, ソードタイプ", 1221, 2, 1266, 1065, "1234", {}, ""}, Opens<cCmdSwordDlg>(CmdSwordDlgId, "ソード"),
         CmdSword,
         [](cEdCommand& c) {
             SetNewSwordCmd(c);
             // Type 1 with a time of 15. Type 2, which is passed, would write a time of its own if
             // its rule ran.
             c.shot->trajectory = 1;
             c.time = 15;
         }},
        {{"ソード, 取得アイテム", 1270, 0, 1266, 1065, "1234", {-12640}, "disabled"},
         Opens<cCmdSwordDlg>(CmdSwordDlgId, "ソード"), CmdSword,
         [](cEdCommand& c) {
             SetNewSwordCmd(c);
             c.shot->itemPalette = 1;
             c.shot->itemIndex = 5;
         }},
        {{"ブロック召喚, パレット", 1379, 1, 1128, 1040, "33", {}, ""},
         Opens<cCmdBlockSummonDlg>(CmdBlockSummonDlgId, "ブロック召喚"), CmdSummonBlock,
         summon(SetNewBlockSummonCmd, palette5)},
        {{"ブロック召喚, フォーメーション", FormationComboId, 4, 1128, 1040, "33", {-1136}, "disabled"},
         Opens<cCmdBlockSummonDlg>(CmdBlockSummonDlgId, "ブロック召喚"), CmdSummonBlock,
         summon(SetNewBlockSummonCmd, encircle)},
        {{"キャラ召喚, パレット", 1379, 1, 1128, 1040, "33", {}, ""},
         Opens<cCmdCharaSummonDlg>(CmdCharaSummonDlgId, "キャラ召喚"), CmdSummonChara,
         summon(SetNewCharaSummonCmd, palette5)},
        {{"キャラ召喚, フォーメーション", FormationComboId, 4, 1128, 1040, "33", {-1136}, "disabled"},
         Opens<cCmdCharaSummonDlg>(CmdCharaSummonDlgId, "キャラ召喚"), CmdSummonChara,
         summon(SetNewCharaSummonCmd, encircle)},
        {{"アイテム召喚, パレット", 1379, 1, 1128, 1040, "33", {}, ""},
         Opens<cCmdItemSummonDlg>(CmdItemSummonDlgId, "アイテム召喚"), CmdSummonItem,
         summon(SetNewItemSummonCmd, palette5)},
        {{"アイテム召喚, フォーメーション", FormationComboId, 4, 1128, 1040, "33", {-1136}, "disabled"},
         Opens<cCmdItemSummonDlg>(CmdItemSummonDlgId, "アイテム召喚"), CmdSummonItem,
         summon(SetNewItemSummonCmd, encircle)},
        // The item list is the palette's to refill: a wheel notch over it
        // is the author's change there.
        {{"アイテムの取得, パレット", ItemGetPaletteId, 1, 0, 0, "", {}, ""},
         Opens<cCmdItemGetDlg>(CmdItemGetDlgId, "アイテムの取得"), CmdGetItem,
         [](cEdCommand& c) {
             SetNewItemGetCmd(c);
             // Common item 5 again, a number the stage palette lacks, so an early refill would
             // turn it into 1.
             SetParams(c, {{0, 0}, {1, 5}});
         }},
        {{"ステータスの操作2, 対象", Status2ObjectId, 2, 0, 0, "", {}, ""},
         Opens<cCmdStatus2Dlg>(CmdStatus2DlgId, "ステータスの操作2"), CmdStatusOp2,
         [](cEdCommand& c) {
             SetNewStatus2Cmd(c);
             // Passing the system object would refill the flags and values and lose 5 and 7.
             SetParams(c, {{0, 0}, {1, 5}, {2, 7}});
         }},
        {{"ステータスの操作2, フラグ", Status2FlagId, 4, 0, 0, "", {}, ""},
         Opens<cCmdStatus2Dlg>(CmdStatus2DlgId, "ステータスの操作2"), CmdStatusOp2,
         [](cEdCommand& c) {
             SetNewStatus2Cmd(c);
             // Flag 4 has no value 3, so a value list refilled too early would lose it.
             SetParams(c, {{0, 0}, {1, 3}, {2, 3}});
         }},
        // The slots: 0 the left kind, 1 its scope, 3 the object, 4 the
        // status, 6 the right kind, 7 the constant, 10 the right scope, 12
        // the right object, 13 the right status. The left kind and the
        // status move the ranges of every operand edit the dialog has.
        {{"ステータスの操作, 左辺", StatusCmdLeftKindId, 1, StatusCmdOperatorId, 0, "", {-StatusCmdScopeId},
          "enabled"},
         Opens<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作"), CmdStatusOp, status({{0, 0}, {4, 5}, {7, 50}})},
        {{"ステータスの操作, 対象", StatusCmdObjectId, 2, StatusCmdOperatorId, StatusCmdConstantId, "77", {}, ""},
         Opens<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作"), CmdStatusOp, status({{3, 0}, {4, 14}, {7, 50}})},
        {{"ステータスの操作, ステータス", StatusCmdStatusId, 6, StatusCmdOperatorId, 0, "", {}, ""},
         Opens<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作"), CmdStatusOp, status({{4, 5}, {7, 50}})},
        {{"ステータスの操作, 変数の種類", StatusCmdScopeId, 1, StatusCmdOperatorId, StatusCmdConstantId, "77", {},
          ""},
         Opens<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作"), CmdStatusOp,
         status({{0, 1}, {1, 0}, {2, 3}, {7, 50}})},
        {{"ステータスの操作, 右辺", StatusCmdRightKindId, 2, StatusCmdOperatorId, 0, "", {-StatusCmdRightObjectId},
          "enabled"},
         Opens<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作"), CmdStatusOp, status({{4, 5}, {6, 0}, {7, 50}})},
        {{"ステータスの操作, 右辺の対象", StatusCmdRightObjectId, 2, StatusCmdOperatorId, 0, "", {}, ""},
         Opens<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作"), CmdStatusOp,
         status({{6, 2}, {12, 0}, {13, 3}})},
        {{"ステータスの操作, 右辺のステータス", StatusCmdRightStatusId, 4, StatusCmdOperatorId, 0, "", {}, ""},
         Opens<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作"), CmdStatusOp,
         status({{6, 2}, {12, 0}, {13, 3}})},
        {{"ステータスの操作, 右辺の変数の種類", StatusCmdRightScopeId, 1, StatusCmdOperatorId, 0, "", {}, ""},
         Opens<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作"), CmdStatusOp,
         status({{6, 3}, {10, 0}, {11, 2}})},
    };
    // The failures are told apart by the name in each row's list part, as the loop itself adds
    // nothing to the messages.
    for (const sPassedCase& c : cases) {
        // Both commands live as long as the record, whose lambdas refer to them: one is refilled
        // by each run, the other holds the copy to compare with.
        cEdCommand command, kept;
        sPassedChoiceRecord record;
        // Builds the command in the same order as CommandRecord: empty, group and number,
        // FitParams, then the row's own values.
        record.run = [&](const std::function<void(HWND)>& action) {
            command = cEdCommand();
            command.cmdGroup = CmdGroupNormal;
            command.cmdNumber = static_cast<int8_t>(c.number);
            command.FitParams();
            c.make(command);
            return c.open(command, action);
        };
        // keep has to be called after the run that serves as the measure and before sameAsKept,
        // since until then kept is an empty command.
        record.keep = [&] { kept = command; };
        record.sameAsKept = [&] { return cEdCommand::Equals(command, kept); };
        ExpectAPassedChoiceChangesNoValue(c.list, record, FlowCmdOkId);
    }
}

namespace {

// Like sCmdCase, but the list part says what the author enters under the passed row and which
// single record has to be stored in the end.
struct sInputCase {
    sInputUnderPassedCase list;
    Opener open;
    int number;
    std::function<void(cEdCommand&)> make;
    std::function<std::string(const cEdCommand&)> fields;
};

// The text of a variable's row as the list shows it, made from the number and the name
// NamedVariables gave it: Var(3, "sv") asks for variable 3 named sv3. Only 1 to 4 have such names.
std::string Var(int number, const char* scope)
{
    return VarListText(number, scope + std::to_string(number));
}

}

// Every list a flow command dialog settles whose rule writes, ticks,
// refills or narrows a field an author can change while another choice is
// shown there: the focus in a field, a wheel notch over the list shows the
// next row, and what the author then types, picks or clicks in the fields
// the rule touches stands under that row at OK, in its ranges and rows, as
// after a mouse pick of the row. (ソードタイプ writes the time, which is
// never the author's to type.) A check box clicked is kept also by the
// click settling every passed choice before the dialog hears it; the rows
// of the boxes hold the same for the settling before the click.
TEST_F(CmdSettledListsTest, WhatTheAuthorPutsIntoAFieldTheRuleTouchesStandsUnderAPassedChoice)
{
    // The picks below go by the text of a row, so the names set here and in the next line have to
    // agree with texts such as "002 si2" and Var(3, "cv").
    TwoPalettes();
    NamedVariables();
    Database.m_Pictures.Reset(2);
    Database.m_CharaExcs.Reset(3);
    // The second argument is the function that makes the new command. It defaults to the shot's,
    // and the sword and the summons pass their own, so one helper serves them all.
    const auto shot = [](std::function<void(cEdShot&)> set, void (*make)(cEdCommand&) = SetNewShotCmd) {
        return [set, make](cEdCommand& c) {
            make(c);
            set(*c.shot);
        };
    };
    // Gives the starting formation, its three parameters and the aim box. They are chosen so that
    // the old row's ranges or ticks would spoil the input: 拡散 holds its last two parameters at 0,
    // so a 3 and a 2 typed under it would be lost.
    const auto formation = [](int row, int a, int b, int d, int aim) {
        return [=](cEdShot& s) {
            s.formation = static_cast<int8_t>(row);
            s.formParams[0] = static_cast<int16_t>(a);
            s.formParams[1] = static_cast<int16_t>(b);
            s.formParams[2] = static_cast<int16_t>(d);
            s.aimAtTarget = static_cast<int8_t>(aim);
        };
    };
    // Common entry 5. The rows switch to the stage palette and pick its entry 2, so "1 2" can come
    // neither from the old value nor from the first row a refill falls to.
    const auto palette0 = [](cEdShot& s) {
        s.summonPalette = 0;
        s.summonIndex = 5;
    };
    // The same for the items of a shot or sword, where the common palette is 1; the expected text
    // is therefore "2 2".
    const auto items1 = [](cEdShot& s) {
        s.itemPalette = 1;
        s.itemIndex = 5;
    };
    const auto summonFields = [](const cEdCommand& c) { return Join({c.shot->summonPalette, c.shot->summonIndex}); };
    const auto itemFields = [](const cEdCommand& c) { return Join({c.shot->itemPalette, c.shot->itemIndex}); };
    // A reader for the given slots, which it keeps in a vector of its own because the list passed
    // in is gone by the time the reader runs.
    const auto params = [](std::initializer_list<int> slots) {
        return [slots = std::vector<int>(slots)](const cEdCommand& c) {
            std::string text;
            for (int s : slots)
                text += (text.empty() ? "" : " ") + std::to_string(c.params[s]);
            return text;
        };
    };
    // The slots followed by parallel, each slot leaving the space before the next number. Slots
    // {6, 8} of a message shown by time with the pause on give "2 1 0".
    const auto withParallel = [](std::initializer_list<int> slots) {
        return [slots = std::vector<int>(slots)](const cEdCommand& c) {
            std::string text;
            for (int s : slots)
                text += std::to_string(c.params[s]) + " ";
            return text + std::to_string(c.parallel);
        };
    };
    // Slots that are not named keep the values of a new status command, so a row lists just those
    // its choice depends on. The pairs are copied for the later call.
    const auto status = [](std::initializer_list<std::pair<int, int>> slots) {
        return [slots = std::vector<std::pair<int, int>>(slots)](cEdCommand& c) {
            SetNewStatusCmd(c);
            for (const auto& [slot, value] : slots)
                c.params[slot] = value;
        };
    };
    // Both flips start on. A click under a row that leaves them alone therefore turns one off and
    // must not touch the other: "2 0 0 1" after a click on the horizontal one.
    const auto warp = [](int aim, int base) {
        return [aim, base](cEdCommand& c) {
            SetNewWarpCmd(c);
            cEdMove& m = *c.move;
            m.aimMode = static_cast<int8_t>(aim);
            m.coordBase = static_cast<int8_t>(base);
            m.mirrorX = m.mirrorY = 1;
        };
    };
    const auto lineMove = [](int mode, int base) {
        return [mode, base](cEdCommand& c) {
            SetNewMoveCmd(c, CmdStraightMove);
            cEdMove& m = *c.move;
            m.aimMode = static_cast<int8_t>(mode);
            m.coordBase = static_cast<int8_t>(base);
            m.useTargetX = m.useTargetY = 1;
            m.mirrorX = m.mirrorY = 1;
        };
    };
    // With both flips in the text, a row shows the clicked box as well as the one nobody clicked.
    const auto moveFields = [](const cEdCommand& c) {
        const cEdMove& m = *c.move;
        return Join({m.aimMode, m.coordBase, m.mirrorX, m.mirrorY});
    };
    // One opener can serve many rows, since it makes a new dialog at each call and keeps nothing
    // from the last.
    const Opener shotDialog = Opens<cCmdShotDlg>(CmdShotDlgId, "ショット");
    const Opener statusDialog = Opens<cCmdStatusDlg>(CmdStatusDlgId, "ステータスの操作");
    // The slots of ステータスの操作: 0 the left kind, 1 its scope, 2 its
    // variable, 3 the object, 4 the status, 6 the right kind, 7 the
    // constant, 8 and 9 the random range, 10 the right scope, 11 the right
    // variable, 12 the right object, 13 the right status.
    const sInputCase cases[] = {
        // The steps the parameters were lost in: 拡散 holds the second and
        // third at 0, 落雷 ticks the aim box.
        {{"ショット, フォーメーション 拡散 to 落雷", FormationComboId, 3, 1041,
          {Typed(1041, "7"), Typed(1042, "3"), Typed(1043, "2")}, "3 7 3 2 1"},
         shotDialog, CmdShot, shot(formation(2, 45, 0, 0, 0)), ShotFormation},
        // 直進B holds the first at 40, under 90.
        {{"ショット, フォーメーション 直進B to 拡散, the aim box clicked", FormationComboId, 2, 1041,
          {Clicked(1063), Typed(1041, "90")}, "2 90 0 0 0"},
         shotDialog, CmdShot, shot(formation(1, 5, 0, 0, 1)), ShotFormation},
        // 近いキャラへ誘導 holds the first at 40 and the third at 7.
        {{"ショット, 移動タイプ 近いキャラへ誘導 to ウェーブ", 1265, 8, 1044,
          {Typed(1044, "60"), Typed(1058, "50"), Typed(1060, "200")}, "8 60 50 200"},
         shotDialog, CmdShot,
         shot([](cEdShot& s) {
             // The typed 60 and 200 are above the 40 and 7 of movement type 7, so they stand only
             // if the ranges of row 8 are in force before the typing.
             s.trajectory = 7;
             s.trajParams[0] = 10;
             s.trajParams[1] = 500;
             s.trajParams[2] = 3;
         }),
         [](const cEdCommand& c) {
             const cEdShot& s = *c.shot;
             return Join({s.trajectory, s.trajParams[0], s.trajParams[1], s.trajParams[2]});
         }},
        {{"ショット, 取得アイテム コモン to ステージ", 1270, 2, 12640, {Picked(12640, "002 si2")}, "2 2"}, shotDialog,
         CmdShot, shot(items1), itemFields},
        {{"ソード, 取得アイテム コモン to ステージ", 1270, 2, 12640, {Picked(12640, "002 si2")}, "2 2"},
         Opens<cCmdSwordDlg>(CmdSwordDlgId, "ソード"), CmdSword, shot(items1, SetNewSwordCmd), itemFields},
        {{"ブロック召喚, パレット", 1379, 1, 1385, {Picked(1385, "002 sb2")}, "1 2"},
         Opens<cCmdBlockSummonDlg>(CmdBlockSummonDlgId, "ブロック召喚"), CmdSummonBlock,
         shot(palette0, SetNewBlockSummonCmd), summonFields},
        {{"キャラ召喚, パレット", 1379, 1, 1385, {Picked(1385, "002 sc2")}, "1 2"},
         Opens<cCmdCharaSummonDlg>(CmdCharaSummonDlgId, "キャラ召喚"), CmdSummonChara,
         shot(palette0, SetNewCharaSummonCmd), summonFields},
        {{"アイテム召喚, パレット", 1379, 1, 1385, {Picked(1385, "002 si2")}, "1 2"},
         Opens<cCmdItemSummonDlg>(CmdItemSummonDlgId, "アイテム召喚"), CmdSummonItem,
         shot(palette0, SetNewItemSummonCmd), summonFields},
        {{"ブロック召喚, フォーメーション 拡散 to 落雷", FormationComboId, 3, 1041,
          {Typed(1041, "7"), Typed(1042, "3"), Typed(1043, "2")}, "3 7 3 2 0"},
         Opens<cCmdBlockSummonDlg>(CmdBlockSummonDlgId, "ブロック召喚"), CmdSummonBlock,
         shot(formation(2, 45, 0, 0, 0), SetNewBlockSummonCmd), ShotFormation},
        {{"キャラ召喚, フォーメーション 拡散 to 落雷", FormationComboId, 3, 1041,
          {Typed(1041, "7"), Typed(1042, "3"), Typed(1043, "2")}, "3 7 3 2 0"},
         Opens<cCmdCharaSummonDlg>(CmdCharaSummonDlgId, "キャラ召喚"), CmdSummonChara,
         shot(formation(2, 45, 0, 0, 0), SetNewCharaSummonCmd), ShotFormation},
        {{"アイテム召喚, フォーメーション 拡散 to 落雷", FormationComboId, 3, 1041,
          {Typed(1041, "7"), Typed(1042, "3"), Typed(1043, "2")}, "3 7 3 2 0"},
         Opens<cCmdItemSummonDlg>(CmdItemSummonDlgId, "アイテム召喚"), CmdSummonItem,
         shot(formation(2, 45, 0, 0, 0), SetNewItemSummonCmd), ShotFormation},
        {{"アイテムの取得, パレット", ItemGetPaletteId, 1, ItemGetItemId, {Picked(ItemGetItemId, "002 si2")}, "1 2"},
         Opens<cCmdItemGetDlg>(CmdItemGetDlgId, "アイテムの取得"), CmdGetItem,
         [](cEdCommand& c) {
             SetNewItemGetCmd(c);
             // Common item 5 at first. Picking "002 si2" needs the list to hold the stage's items
             // by then, and the record becomes "1 2".
             SetParams(c, {{0, 0}, {1, 5}});
         },
         params({0, 1})},
        {{"ステータスの操作2, 対象 ターゲット to システム", Status2ObjectId, 2, Status2FlagId,
          {Picked(Status2FlagId, "縦スクロール"), Picked(Status2ValueId, "オートスクロール")}, "2 1 1"},
         Opens<cCmdStatus2Dlg>(CmdStatus2DlgId, "ステータスの操作2"), CmdStatusOp2,
         [](cEdCommand& c) {
             SetNewStatus2Cmd(c);
             // The picks have to go from flag to value, because picking the flag refills the value
             // list. Both rows exist for the system object, which gives "2 1 1".
             SetParams(c, {{0, 1}, {1, 5}, {2, 7}});
         },
         params({0, 1, 2})},
        {{"ステータスの操作2, フラグ 飛行 to 無敵", Status2FlagId, 4, Status2ValueId,
          {Picked(Status2ValueId, "ON (ショットがすり抜ける)")}, "0 4 2"},
         Opens<cCmdStatus2Dlg>(CmdStatus2DlgId, "ステータスの操作2"), CmdStatusOp2,
         [](cEdCommand& c) {
             SetNewStatus2Cmd(c);
             // Value 3 belongs to flag 3. The row picked is one of flag 4's, so "0 4 2" shows that
             // the value list had been refilled before the pick.
             SetParams(c, {{0, 0}, {1, 3}, {2, 3}});
         },
         params({0, 1, 2})},
        // Z座標 holds the constant within -8..8; a variable takes any value.
        {{"ステータスの操作, 左辺 ステータス to 変数", StatusCmdLeftKindId, 1, StatusCmdConstantId,
          {Typed(StatusCmdConstantId, "5000"), Picked(StatusCmdNumberId, Var(3, "cv"))}, "1 3 5000"},
         statusDialog, CmdStatusOp, status({{0, 0}, {3, 0}, {4, 6}, {6, 0}, {7, 5}}), params({0, 2, 7})},
        // The status list is left with the system's statuses and the
        // variable list with the common variables: a character's come back.
        {{"ステータスの操作, 対象 システム to ターゲット", StatusCmdObjectId, 1, StatusCmdStatusId,
          {Picked(StatusCmdNumberId, "3 キャラ変数-3"), Picked(StatusCmdStatusId, "キャラ変数")}, "0 3 1 0",
          {Picked(StatusCmdLeftKindId, "ステータス")}},
         statusDialog, CmdStatusOp, status({{0, 1}, {1, 0}, {2, 2}, {3, 2}, {4, 0}, {7, 50}}),
         params({0, 2, 3, 4})},
        {{"ステータスの操作, 対象 ターゲット to システム", StatusCmdObjectId, 2, StatusCmdStatusId,
          {Picked(StatusCmdStatusId, "スコア")}, "2 3"},
         statusDialog, CmdStatusOp, status({{3, 1}, {4, 5}, {7, 50}}), params({3, 4})},
        // Z座標 holds the operands within -8..8, マーク番号 within -121..119.
        {{"ステータスの操作, ステータス Z座標 to マーク番号, a constant", StatusCmdStatusId, 7, StatusCmdConstantId,
          {Typed(StatusCmdConstantId, "100")}, "7 100"},
         statusDialog, CmdStatusOp, status({{0, 0}, {3, 0}, {4, 6}, {6, 0}, {7, 5}}), params({4, 7})},
        {{"ステータスの操作, ステータス Z座標 to マーク番号, a random range", StatusCmdStatusId, 7,
          StatusCmdRandomLowId, {Typed(StatusCmdRandomLowId, "-100"), Typed(StatusCmdRandomHighId, "100")},
          "7 -100 100"},
         statusDialog, CmdStatusOp, status({{0, 0}, {3, 0}, {4, 6}, {6, 1}, {8, -5}, {9, 5}}), params({4, 8, 9})},
        {{"ステータスの操作, 変数の種類 コモン to ステージ", StatusCmdScopeId, 1, StatusCmdNumberId,
          {Picked(StatusCmdNumberId, Var(3, "sv"))}, "1 3"},
         statusDialog, CmdStatusOp, status({{0, 1}, {1, 0}, {2, 2}, {7, 50}}), params({1, 2})},
        {{"ステータスの操作, 右辺 ステータス to 変数", StatusCmdRightKindId, 3, StatusCmdRightStatusId,
          {Picked(StatusCmdRightNumberId, Var(3, "cv"))}, "3 3"},
         statusDialog, CmdStatusOp, status({{6, 2}, {10, 0}, {12, 0}, {13, 3}}), params({6, 11})},
        {{"ステータスの操作, 右辺の対象 ターゲット to システム", StatusCmdRightObjectId, 2, StatusCmdRightStatusId,
          {Picked(StatusCmdRightStatusId, "スコア")}, "2 3"},
         statusDialog, CmdStatusOp, status({{6, 2}, {12, 1}, {13, 5}}), params({12, 13})},
        // The right variable list is left with the common variables.
        {{"ステータスの操作, 右辺のステータス HP to キャラ変数", StatusCmdRightStatusId, 0, StatusCmdRightObjectId,
          {Picked(StatusCmdRightNumberId, "3 キャラ変数-3")}, "2 3 0", {Picked(StatusCmdRightKindId, "ステータス")}},
         statusDialog, CmdStatusOp, status({{6, 3}, {10, 0}, {11, 2}, {12, 0}, {13, 1}}), params({6, 11, 13})},
        {{"ステータスの操作, 右辺の変数の種類 コモン to ステージ", StatusCmdRightScopeId, 1, StatusCmdRightNumberId,
          {Picked(StatusCmdRightNumberId, Var(3, "sv"))}, "1 3"},
         statusDialog, CmdStatusOp, status({{6, 3}, {10, 0}, {11, 2}}), params({10, 11})},
        // 専用bmp holds the number within its two bitmaps.
        {{"グラフィックの変更, 種類 専用bmp to ショット", CmdGraphicKindId, 3, CmdGraphicNumberId,
          {Typed(CmdGraphicNumberId, "50")}, "3 50 0"},
         Opens<cCmdGraphicDlg>(CmdGraphicDlgId, "グラフィックの変更"), CmdChangeGraphic,
         [](cEdCommand& c) {
             SetNewMediaCmdValues(c);
             // Kind 4 would cut the typed 50 to 2, so 50 is stored only when the range of kind 3
             // applies.
             SetParams(c, {{0, 4}, {1, 1}, {2, 0}});
         },
         params({0, 1, 2})},
        // The boxes a rule ticks or clears, shown to the author under the
        // row passed.
        {{"ワープ, 指定 ターゲットから to 目標座標", WarpAimId, 2, WarpDistanceId, {Clicked(WarpFlipXId)}, "2 0 0 1"},
         Opens<cCmdWarpDlg>(CmdWarpDlgId, "ワープ"), CmdWarp, warp(1, 0), moveFields},
        {{"ワープ, 座標 絶対 to 相対", WarpBaseId, 0, WarpTargetXId, {Clicked(WarpFlipYId)}, "2 0 0 1"},
         Opens<cCmdWarpDlg>(CmdWarpDlgId, "ワープ"), CmdWarp, warp(2, 1), moveFields},
        {{"直線移動, 方向 to 目標座標", 1127, 1, 1130, {Clicked(1144)}, "1 0 0 1"},
         Opens<cCmdLineMoveDlg>(CmdLineMoveDlgId, "直線移動"), CmdStraightMove, lineMove(0, 0), moveFields},
        {{"直線移動, 目標座標 絶対 to 相対", 1129, 1, 1135, {Clicked(1145)}, "1 1 0 1"},
         Opens<cCmdLineMoveDlg>(CmdLineMoveDlgId, "直線移動"), CmdStraightMove, lineMove(1, 2), moveFields},
        {{"メッセージ, 表示時間 ステージ終了まで to 時間", MessageTimeKindId, 2, MessageShiftXId,
          {Clicked(MessagePauseId)}, "2 1 0"},
         Opens<cCmdMessageDlg>(CmdMessageDlgId, "メッセージ"), CmdMessage,
         [](cEdCommand& c) {
             SetNewMessageCmd(c);
             // Kind 1 with the pause off. Under kind 2 the click ticks it, and "2 1 0" has the
             // pause on and parallel off.
             SetParams(c, {{6, 1}, {8, 0}});
         },
         withParallel({6, 8})},
        {{"ピクチャーの表示, ピクチャー 消去 to 1", CmdPictureId, 1, CmdPictureIdNumberId, {Clicked(CmdPauseId)},
          "1 2 0 1"},
         Opens<cCmdPictureDlg>(CmdPictureDlgId, "ピクチャーの表示"), CmdShowPicture,
         [](cEdCommand& c) {
             SetNewMediaCmdValues(c);
             // The pause is stored ticked, so the click turns it off. Were picture 1 settled after
             // the click instead of before it, its rule could undo the author's choice; "1 2 0 1"
             // has the pause off.
             SetParams(c, {{0, 0}, {8, 2}, {10, 1}, {12, 1}});
         },
         withParallel({0, 8, 10})},
        {{"ピクチャーの表示, 表示時間 ステージ終了まで to 時間", CmdPictureTimeKindId, 2, CmdShiftXId,
          {Clicked(CmdPauseId)}, "1 2 1 0"},
         Opens<cCmdPictureDlg>(CmdPictureDlgId, "ピクチャーの表示"), CmdShowPicture,
         [](cEdCommand& c) {
             SetNewMediaCmdValues(c);
             // The counterpart of the message row: the pause is off under kind 1, and the click
             // under kind 2 ticks it for good.
             SetParams(c, {{0, 1}, {8, 1}, {10, 0}});
         },
         withParallel({0, 8, 10})},
    };
    // The command belongs to one pass of the loop and outlives the record made from it, as in
    // Check.
    for (const sInputCase& c : cases) {
        cEdCommand command;
        ExpectInputUnderAPassedChoiceStands(c.list, CommandRecord(command, c.number, c.make, c.open, c.fields),
                                            FlowCmdOkId);
    }
}

// メッセージ's 時間 takes up to 9999 frames: more is brought down to it.
TEST_F(CmdSettledListsTest, AMessageTimeTakesUpTo9999)
{
    // The first pair names its type, and the second can then be written with bare braces. 9999 is
    // the largest value kept as typed, and 10000 is the first one above it.
    for (const auto& [typed, stored] : {std::pair<const char*, int>{"9999", 9999}, {"10000", 9999}}) {
        // Both passes run the same checks, so the typed text in the trace tells which one failed.
        SCOPED_TRACE(typed);
        cEdCommand command;
        command.cmdGroup = CmdGroupNormal;
        command.cmdNumber = CmdMessage;
        command.FitParams();
        SetNewMessageCmd(command);
        // The time field takes part only with this kind; under kind 1 it is disabled.
        command.params[6] = 2;   // 時間で指定
        // The opener is made and called in one expression, and the action runs inside that call,
        // so it may hold typed by reference. Clicking OK ends the modal loop; without it the call
        // would not return.
        const int result = Opens<cCmdMessageDlg>(CmdMessageDlgId, "メッセージ")(command, [&](HWND dialog) {
            TypeOverAsAuthor(dialog, CmdTimeId, typed);
            ClickItem(dialog, FlowCmdOkId);
        });
        // Shows that the dialog was closed by OK. On any other way out the stored time would say
        // nothing about the limit.
        EXPECT_EQ(result, IDOK);
        // Slot 7 is the message's time, next to its kind in slot 6.
        EXPECT_EQ(command.params[7], stored);
    }
}
