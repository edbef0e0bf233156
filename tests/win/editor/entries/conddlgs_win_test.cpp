// The seven condition dialogs through their real windows, opened as the
// condition chooser opens them: what each shows and enables, what OK stores,
// that Cancel leaves the condition alone, and the renaming of common and
// stage variables.
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/edcond.h"
#include "data/gvalinfo.h"
#include "data/projectfolder.h"
#include "data/statustables.h"
#include "editor/entries/condids.h"
#include "editor/shared/entryeditcontext.h"
#include "editor/entries/opencond_win.h"
#include "editor/entries/statusconddlg_win.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/settledlist_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Indexed by cEdCond::kind, so the order must follow the Cond constants. The first slot is empty
// because the seven kinds start at 1. Run uses the entry to catch the dialog by its title and to
// name the kind in a failure.
const char* const Captions[8] = {"", "コモン変数条件", "ステージ変数条件", "キャラ変数条件", "ステータス条件",
                                 "ステータス条件2", "ステータス条件3", "距離条件"};

// Each test gets its own working directory, freshly named variables and a context built over the
// program's global objects. Tests go through Run, which opens a dialog, lets an action work it and
// hands back the result, and then look at the condition, the globals or the names file.
class CondDlgsTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // ICC_WIN95_CLASSES includes the up-down class. Windows cannot create a dialog whose
        // template names a control class that is not registered, so this comes before the first
        // dialog.
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
    }

    void SetUp() override
    {
        m_Dir = TestDir();
        // Relative paths resolve inside the test's directory from here on. The scope sits in a
        // pointer so that TearDown can end it at a chosen moment.
        m_Cwd = std::make_unique<cCurrentDirScope>(m_Dir);
        // The path is relative, so this has to come after the change of directory.
        CreateDirectoryA("data", nullptr);
        SetProgramStage(&Stage);
        Stage.Reset();
        // CommonVarNames belongs to the whole program and the loop below overwrites it. The copy
        // lets TearDown put it back for later tests.
        m_SavedCommon = CommonVarNames;
        // Slot 0 stays unnamed and 1 to 9 become c1 to c9, so a list of common variables has nine
        // rows and row r stands for variable r + 1.
        CommonVarNames.Reset(10);
        for (int i = 1; i < 10; ++i)
            CommonVarNames[i].name = "c" + std::to_string(i);
        // The rename tests read this file back: one expects its third name to change, the other
        // expects the names to be untouched. Both need a known file to start from.
        ASSERT_TRUE(CommonVarNames.SaveFile(ProjectPath(PathGValInfo)));
        // Six slots with slot 0 unnamed give s1 to s5, five rows. The count differs from the nine
        // common variables, so a list filled from the wrong scope shows up in its row count.
        Stage.m_VarNameList.Reset(6);
        for (int i = 1; i < 6; ++i)
            Stage.m_VarNameList[i].name = "s" + std::to_string(i);
        // Starts at 0 so that a test can tell whether a rename marked the stage.
        StageEdit.m_StageModified = 0;
        // This pick is static and outlives a dialog. Left over from an earlier test, it would make
        // the first status picked here count as a change and pull the numbers into range.
        cStatusCondDlg::LastStatusPick.Forget();
        m_Context = cEntryEditContext::ForPalette(StageEdit, Stage, CommonPalette, EntryChara, 1, 1);
        m_Context.commonVarNames = &CommonVarNames;
    }
    void TearDown() override
    {
        // The action armed by Run refers to Run's local variables, so it must not stay armed when
        // its dialog never appeared.
        DisarmModalActions();
        CommonVarNames = m_SavedCommon;
        m_Cwd.reset();
    }

    // Runs the dialog of the condition's kind; the action works it and
    // presses a button. The dialog's result.
    int Run(cEdCond& cond, int isNew, std::function<void(HWND)> action)
    {
        // Set from inside the action, which runs while OpenCondDlg is still on the stack, so the
        // reference captured below stays valid.
        bool seen = false;
        // Armed before the dialog opens, because OpenCondDlg returns after the dialog has closed
        // and nothing after that call could work it.
        WhenOpen(Captions[cond.kind], [&seen, action](HWND dlg) {
            seen = true;
            action(dlg);
        });
        CondEditParam param;
        // The dialog works on the caller's condition through this pointer, so the caller reads the
        // outcome from its own variable after Run returns.
        param.target = &cond;
        param.isNew = isNew;
        param.distanceAllowed = 1;
        param.context = &m_Context;
        // The tests rely on 1 for a dialog left by OK and 0 for one left by Cancel.
        const int result = OpenCondDlg(cond.kind, nullptr, param, &WindowManager, nullptr);
        // The expectations inside an action are skipped silently if the dialog never opens. This
        // check turns that case into a failure.
        EXPECT_TRUE(seen) << Captions[cond.kind];
        return result;
    }

    std::string m_Dir;
    std::unique_ptr<cCurrentDirScope> m_Cwd;
    cGValInfo m_SavedCommon;
    cEntryEditContext m_Context;
};

// Positions count from 0. In a variable list, position 3 therefore picks variable 4.
void Choose(HWND dlg, int combo, int position)
{
    ChooseRow(GetDlgItem(dlg, combo), position);
}

void Type(HWND dlg, int edit, const char* text)
{
    TypeOverAsAuthor(dlg, edit, text);
}

// For a drop-down list this is the text of the selected row, so the same helper reads edits and
// combos. Text beyond 127 bytes is cut off.
std::string Shown(HWND dlg, int id)
{
    char text[128] = {};
    GetDlgItemTextA(dlg, id, text, sizeof text);
    return text;
}

// Reads a row without selecting it, so the dialog's rules do not run. CB_GETLBTEXT takes no buffer
// length, so a row has to fit in 128 bytes with its terminator.
std::string Row(HWND dlg, int combo, int row)
{
    char text[128] = {};
    SendDlgItemMessageA(dlg, combo, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
    return text;
}

int Rows(HWND dlg, int combo)
{
    return static_cast<int>(SendDlgItemMessageA(dlg, combo, CB_GETCOUNT, 0, 0));
}

// Gives -1 (CB_ERR) when no row is selected. Check for that before using the result as a table
// index.
int Selected(HWND dlg, int combo)
{
    return static_cast<int>(SendDlgItemMessageA(dlg, combo, CB_GETCURSEL, 0, 0));
}

// A control that is absent, hidden or disabled gives false, which lets one list of ids serve
// dialogs with different controls.
bool Reachable(HWND dlg, int id)
{
    HWND control = GetDlgItem(dlg, id);
    return control && IsWindowVisible(control) && IsWindowEnabled(control);
}

bool Checked(HWND dlg, int id)
{
    return SendDlgItemMessageA(dlg, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// IsWindowEnabled gives 0 for a null window, so an id the dialog does not have reads as disabled.
bool Enabled(HWND dlg, int id)
{
    return IsWindowEnabled(GetDlgItem(dlg, id)) != 0;
}

// The message writes through the two pointers, which works because the dialog lives in the same
// process. A control that does not answer leaves both values as the caller set them.
void SpinRange(HWND dlg, int spin, int& low, int& high)
{
    SendDlgItemMessageA(dlg, spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
}

// Fields other than the kind keep the defaults of cEdCond, and tests then set what they need.
cEdCond Cond(int kind)
{
    cEdCond c;
    c.kind = static_cast<int8_t>(kind);
    return c;
}

}  // namespace

TEST_F(CondDlgsTest, NewConditionsTakeTheirStartingValues)
{
    // Walks the kinds by number, so the Cond constants have to stay consecutive from CondCommonVar
    // to CondDistance.
    for (int kind = CondCommonVar; kind <= CondDistance; ++kind) {
        SCOPED_TRACE(Captions[kind]);
        cEdCond c = Cond(kind);
        // OK is pressed with nothing touched, so what is stored comes from the dialog's own
        // starting values for a new condition.
        EXPECT_EQ(Run(c, 1, [](HWND dlg) { ClickItem(dlg, CondOkId); }), 1);
        EXPECT_EQ(c.kind, kind);
        // Variable numbers count from 1. The three variable kinds and the status kind start on
        // variable 1, and the kinds after CondStatus leave the number at 0.
        EXPECT_EQ(c.varNo, kind <= CondStatus ? 1 : 0);
        EXPECT_EQ(c.rightVarNo, kind == CondStatus ? 1 : 0);
        // Character flags also count from 1, so a new flag condition starts on flag 1 while the
        // other kinds keep 0.
        EXPECT_EQ(c.status, kind == CondState ? 1 : 0);
        EXPECT_EQ(c.value, kind == CondDistance ? 10 : 0);
    }
}

TEST_F(CondDlgsTest, CancelLeavesEveryField)
{
    for (int kind = CondCommonVar; kind <= CondDistance; ++kind) {
        SCOPED_TRACE(Captions[kind]);
        cEdCond c = Cond(kind);
        c.subject = 1;
        // The flag has to suit the stored varNo of 2, which must be one of its values. The other
        // kinds take a plain 2.
        c.status = kind == CondState ? 5 : 2;   // 巨大化, whose values start at 1
        c.varNo = 2;
        c.value = 7;
        c.compare = 1;
        c.shape = 2;
        const cEdCond before = c;
        EXPECT_EQ(Run(c, 0,
                      [](HWND dlg) {
                          // Every combo the author can reach moves and every
                          // number changes first.
                          for (int id : {1045, 1049, 1429, 11175, 1400, 1401, 11177, 11174, 1173, 1397, 1464, 1048,
                                         1407}) {
                              // The ids span several dialogs, so those this dialog lacks are
                              // passed over, and so are empty lists, which have no row 0 to pick.
                              if (Reachable(dlg, id) && Rows(dlg, id) > 0)
                                  Choose(dlg, id, 0);
                          }
                          // This list gets a second pick, different from the row 0 just chosen, so
                          // a rule that reacts to a changed choice has a change to react to.
                          if (Reachable(dlg, 11174) && Rows(dlg, 11174) > 2)
                              Choose(dlg, 11174, 2);
                          // The condition holds 7, so typing 3 is a real change that Cancel has to
                          // drop.
                          for (int id : {1046, 1403, 1183}) {
                              if (Reachable(dlg, id))
                                  Type(dlg, id, "3");
                          }
                          ClickItem(dlg, CondCancelId);
                      }),
                  0);
        EXPECT_TRUE(CondsEqual(c, before));
        EXPECT_EQ(c.varNo, 2);
        EXPECT_EQ(c.status, before.status);
    }
}

TEST_F(CondDlgsTest, CommonAndStageVariablesStoreTheirNumberValueAndComparison)
{
    for (int kind : {CondCommonVar, CondStageVar, CondCharaVar}) {
        SCOPED_TRACE(Captions[kind]);
        const int combo = kind == CondCommonVar ? CondCommonVarId : kind == CondStageVar ? CondStageVarId
                                                                                           : CondCharaVarId;
        cEdCond c = Cond(kind);
        c.varNo = 2;
        EXPECT_EQ(Run(c, 0,
                      [kind, combo](HWND dlg) {
                          // Nine and five follow from the lists made in SetUp, less their unnamed
                          // slot 0. A character has eight variables of its own, with fixed names.
                          EXPECT_EQ(Rows(dlg, combo), kind == CondCommonVar ? 9 : kind == CondStageVar ? 5 : 8);
                          EXPECT_EQ(Shown(dlg, combo), kind == CondCommonVar ? "002 c2"
                                                       : kind == CondStageVar ? "002 s2"
                                                                              : "2 キャラ変数-2");
                          // Row 3 is variable 4, since the rows start at variable 1.
                          Choose(dlg, combo, 3);
                          // One digit more than the largest value allowed. OK stores 999999, so
                          // the number is pulled to the limit and not refused.
                          Type(dlg, CondValueId, "1234567");
                          Choose(dlg, CondCompareId, 6);
                          ClickItem(dlg, CondOkId);
                      }),
                  1);
        EXPECT_EQ(c.varNo, 4);
        EXPECT_EQ(c.value, 999999);
        EXPECT_EQ(c.compare, 6);
    }
}

TEST_F(CondDlgsTest, CharaIdAgainstAConstantTakesItsRangeAndNoPercent)
{
    cEdCond c = Cond(CondStatus);
    c.status = 5;   // キャラID
    // Stored although キャラID takes no percentage, so the test shows the dialog dropping it: the box
    // opens unticked and OK stores 0.
    c.percent = 1;
    c.value = 5;
    EXPECT_EQ(Run(c, 0,
                  [](HWND dlg) {
                      int low = 0, high = 0;
                      SpinRange(dlg, StatusValueSpinId, low, high);
                      EXPECT_EQ(low, -99);
                      EXPECT_EQ(high, 99);
                      EXPECT_FALSE(Enabled(dlg, StatusPercentId));
                      EXPECT_EQ(SendDlgItemMessageA(dlg, StatusPercentId, BM_GETCHECK, 0, 0), BST_UNCHECKED);
                      EXPECT_TRUE(Enabled(dlg, StatusValueId));
                      // The right side is a constant here, so the number can be typed while the
                      // random range, the right-hand status and the variable list are out of
                      // reach.
                      EXPECT_FALSE(Enabled(dlg, StatusRangeLowId));
                      EXPECT_FALSE(Enabled(dlg, StatusOperandItemId));
                      EXPECT_FALSE(Enabled(dlg, StatusVarId));
                      // Below the low end of -99..99, so OK stores -99.
                      Type(dlg, StatusValueId, "-500");
                      ClickItem(dlg, CondOkId);
                  }),
              1);
    EXPECT_EQ(c.value, -99);
    EXPECT_EQ(c.percent, 0);
}

TEST_F(CondDlgsTest, PickingHpAllowsPercentAndAnotherStatusClampsTheNumbers)
{
    cEdCond c = Cond(CondStatus);
    c.status = 2;   // SP
    c.value = 500;
    EXPECT_EQ(Run(c, 0,
                  [](HWND dlg) {
                      // Picked once: nothing before it to differ from.
                      Choose(dlg, StatusItemId, 1);   // HP
                      // LastStatusPick was forgotten in SetUp, so this first pick has no earlier
                      // status to differ from and 500 stays as it was.
                      EXPECT_EQ(Shown(dlg, StatusValueId), "500");
                      EXPECT_TRUE(Enabled(dlg, StatusPercentId));
                      ClickItem(dlg, StatusPercentId);
                      EXPECT_TRUE(Checked(dlg, StatusPercentId));
                      // The second pick differs from HP, so the rules act: 500 is pulled to 8, the
                      // top of the range, and the percentage is disabled and cleared.
                      Choose(dlg, StatusItemId, 6);   // Z座標: -8..8
                      EXPECT_FALSE(Enabled(dlg, StatusPercentId));
                      EXPECT_EQ(Shown(dlg, StatusValueId), "8");
                      ClickItem(dlg, CondOkId);
                  }),
              1);
    // A row of the status list is the status number itself, unlike the variable lists, whose rows
    // start at number 1.
    EXPECT_EQ(c.status, 6);
    EXPECT_EQ(c.value, 8);
    EXPECT_EQ(c.percent, 0);
}

// ％で指定 (enabled, ticked) for a condition the author works to with the
// mouse, from a new one or a stored one, and for the same condition opened
// again: the two agree for each left side.
TEST_F(CondDlgsTest, PercentShowsTheSameForAConditionReachedAndReopened)
{
    // A list's control id and the row to pick in it, counted from 0.
    struct sPick {
        int list, row;
    };
    const struct {
        const char* what;
        std::function<void(cEdCond&)> stored;   // null: a new condition
        std::vector<sPick> picks;
        bool tick;                  // ％で指定 ticked after the picks, where offered
        std::vector<sPick> after;   // picked after the tick
        // The state expected of the box both before the first OK and after the condition is opened
        // again.
        bool enabled, ticked;
    } cases[] = {
        {"new, left 変数", nullptr, {{StatusLeftKindId, 1}}, false, {}, true, false},
        {"new, left 変数, ticked", nullptr, {{StatusLeftKindId, 1}}, true, {}, true, true},
        {"new, status HP, ticked", nullptr, {{StatusItemId, 1}}, true, {}, true, true},
        {"new, status キャラID", nullptr, {{StatusItemId, 5}}, false, {}, false, false},
        {"new, status HP ticked, then left 変数", nullptr, {{StatusItemId, 1}}, true, {{StatusLeftKindId, 1}},
         true, true},
        {"new, left 変数 ticked, then ステータス (キャラ変数)", nullptr, {{StatusLeftKindId, 1}}, true,
         {{StatusLeftKindId, 0}}, false, false},
        {"a variable keeping キャラID and ％, left ステータス",
         [](cEdCond& c) {
             // A variable on the left may take a percentage whatever status is left behind in the
             // condition. Once the left side becomes a status, the kept キャラID counts again, and it
             // allows none: disabled and cleared.
             c.leftType = 1;
             c.status = 5;
             c.percent = 1;
         },
         {{StatusLeftKindId, 0}}, false, {}, false, false},
        {"a variable keeping HP and ％, left ステータス",
         [](cEdCond& c) {
             // The counterpart with HP, which allows a percentage, so the kept tick survives the
             // switch to a status.
             c.leftType = 1;
             c.status = 1;
             c.percent = 1;
         },
         {{StatusLeftKindId, 0}}, false, {}, true, true},
        {"status キャラID, left 変数",
         [](cEdCond& c) { c.status = 5; },
         {{StatusLeftKindId, 1}}, false, {}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cEdCond cond = Cond(CondStatus);
        if (c.stored)
            c.stored(cond);
        // Filled inside the actions and compared after both dialogs have closed. Slot 0 is
        // enabled, slot 1 is ticked.
        bool reached[2] = {}, reopened[2] = {};
        // The first run reaches the state with the mouse and stores it with OK. A case without a
        // stored condition opens as new.
        EXPECT_EQ(Run(cond, c.stored ? 0 : 1,
                      [&](HWND dlg) {
                          for (const sPick& p : c.picks)
                              ChooseItemRowAsAuthor(dlg, p.list, p.row);
                          // A click toggles the box, so a box that is already ticked must be left
                          // alone, and a disabled one cannot be clicked.
                          if (c.tick && Enabled(dlg, StatusPercentId) && !Checked(dlg, StatusPercentId))
                              ClickItemAsAuthor(dlg, StatusPercentId);
                          for (const sPick& p : c.after)
                              ChooseItemRowAsAuthor(dlg, p.list, p.row);
                          // Read before OK, since the controls are gone once the dialog closes.
                          reached[0] = Enabled(dlg, StatusPercentId);
                          reached[1] = Checked(dlg, StatusPercentId);
                          ClickItemAsAuthor(dlg, CondOkId);
                      }),
                  1);
        EXPECT_EQ(cond.percent, c.ticked ? 1 : 0);
        // The second run opens what the first stored, now as an existing condition, and leaves by
        // Cancel so that looking at it changes nothing.
        EXPECT_EQ(Run(cond, 0,
                      [&](HWND dlg) {
                          reopened[0] = Enabled(dlg, StatusPercentId);
                          reopened[1] = Checked(dlg, StatusPercentId);
                          ClickItemAsAuthor(dlg, CondCancelId);
                      }),
                  0);
        EXPECT_EQ(reached[0], c.enabled) << "reached";
        EXPECT_EQ(reached[1], c.ticked) << "reached";
        EXPECT_EQ(reopened[0], c.enabled) << "reopened";
        EXPECT_EQ(reopened[1], c.ticked) << "reopened";
    }
}

TEST_F(CondDlgsTest, StageVariableOnTheLeftListsTheStagesVariables)
{
    cEdCond c = Cond(CondStatus);
    c.leftType = 1;
    c.leftScope = 1;
    c.varNo = 3;
    EXPECT_EQ(Run(c, 0,
                  [](HWND dlg) {
                      // With a variable on the left, the subject and status lists mean nothing and
                      // are disabled, while scope, variable and rename come into reach.
                      EXPECT_FALSE(Enabled(dlg, StatusSubjectId));
                      EXPECT_FALSE(Enabled(dlg, StatusItemId));
                      EXPECT_TRUE(Enabled(dlg, StatusScopeId));
                      EXPECT_TRUE(Enabled(dlg, StatusVarId));
                      EXPECT_TRUE(Enabled(dlg, StatusRenameId));
                      ASSERT_EQ(Rows(dlg, StatusVarId), 5);
                      // Row 0 is variable 1, so the stored number 3 sits on row 2.
                      EXPECT_EQ(Row(dlg, StatusVarId, 0), "001 s1");
                      EXPECT_EQ(Shown(dlg, StatusVarId), "003 s3");
                      // Common variables, then a status: the combo follows.
                      Choose(dlg, StatusScopeId, 0);
                      // The list is refilled from the nine common names, yet the number is kept:
                      // variable 3 was s3 and is now c3.
                      EXPECT_EQ(Rows(dlg, StatusVarId), 9);
                      EXPECT_EQ(Shown(dlg, StatusVarId), "003 c3");
                      Choose(dlg, StatusLeftKindId, 0);
                      EXPECT_TRUE(Enabled(dlg, StatusSubjectId));
                      EXPECT_FALSE(Enabled(dlg, StatusScopeId));
                      EXPECT_FALSE(Enabled(dlg, StatusRenameId));
                      // Back to a stage variable by the reverse path. Number 3 has to survive the
                      // detour through the common variables and the status side.
                      Choose(dlg, StatusLeftKindId, 1);
                      Choose(dlg, StatusScopeId, 1);
                      ClickItem(dlg, CondOkId);
                  }),
              1);
    EXPECT_EQ(c.leftType, 1);
    EXPECT_EQ(c.leftScope, 1);
    EXPECT_EQ(c.varNo, 3);
}

TEST_F(CondDlgsTest, Flag巨大化StoresしないAsOne)
{
    cEdCond c = Cond(CondState);
    EXPECT_EQ(Run(c, 1,
                  [](HWND dlg) {
                      EXPECT_EQ(Shown(dlg, StateItemId), "透明");
                      // Flags count from 1, so row 4 is flag 5, CharaStateEnlarge.
                      Choose(dlg, StateItemId, 4);
                      EXPECT_EQ(Shown(dlg, StateItemId), "巨大化");
                      // The values of this flag start at 1, so row 0 is stored as 1 and not as 0.
                      Choose(dlg, StateValueId, 0);
                      EXPECT_EQ(Shown(dlg, StateValueId), "しない");
                      ClickItem(dlg, CondOkId);
                  }),
              1);
    EXPECT_EQ(c.status, CharaStateEnlarge);
    // Row 0 plus the flag's first value of 1.
    EXPECT_EQ(c.varNo, 1);
}

TEST_F(CondDlgsTest, SubjectRoundTripKeepsTheStoredFlagInStepWithItsName)
{
    cEdCond c = Cond(CondState);
    c.status = CharaStateEnlarge;
    c.varNo = 3;
    std::string flagName, valueName;
    EXPECT_EQ(Run(c, 0,
                  [&](HWND dlg) {
                      EXPECT_EQ(Shown(dlg, StateItemId), "巨大化");
                      // Subject 2 is システム, which swaps the character flags for the two scroll
                      // flags and refills the value list as well.
                      Choose(dlg, StateSubjectId, 2);
                      ASSERT_EQ(Rows(dlg, StateItemId), 2);
                      const int scroll = Selected(dlg, StateItemId);
                      // -1 would mean that the refill left nothing selected, and the table lookup
                      // on the next line needs a real row.
                      ASSERT_GE(scroll, 0);
                      EXPECT_EQ(Shown(dlg, StateItemId), ScrollFlagTable[scroll].name);
                      EXPECT_EQ(Rows(dlg, StateValueId), 2);
                      Choose(dlg, StateSubjectId, 0);
                      // Going back refills the list with the six character flags. The flag
                      // selected now may differ from the one at the start, so the test holds the
                      // stored number against the name shown.
                      ASSERT_EQ(Rows(dlg, StateItemId), 6);
                      // Kept for after the dialog, when the stored numbers are turned back into
                      // names and compared with what the author saw.
                      flagName = Shown(dlg, StateItemId);
                      valueName = Shown(dlg, StateValueId);
                      ClickItem(dlg, CondOkId);
                  }),
              1);
    // The bounds are asserted first because the stored status indexes the table below.
    ASSERT_GE(c.status, 1);
    ASSERT_LT(c.status, CharaStatus2Count);
    const cStateInfo& flag = CharaFlagTable[c.status];
    EXPECT_EQ(flagName, flag.name);
    // Keeps the index below from going negative. For a flag whose values start at 1, a stored 3 is
    // option 2.
    ASSERT_GE(c.varNo, flag.firstValue);
    EXPECT_EQ(valueName, flag.options[c.varNo - flag.firstValue]);
}

TEST_F(CondDlgsTest, NewDistanceShowsTenWithinZeroToForty)
{
    cEdCond c = Cond(CondDistance);
    EXPECT_EQ(Run(c, 1,
                  [](HWND dlg) {
                      EXPECT_EQ(Shown(dlg, DistanceValueId), "10");
                      // Starts at -1 so that a low end of 0 has to come from the spin control and
                      // cannot be left over from here.
                      int low = -1, high = -1;
                      SpinRange(dlg, DistanceValueSpinId, low, high);
                      EXPECT_EQ(low, 0);
                      EXPECT_EQ(high, 40);
                      // One past the top of the range, so OK stores 40.
                      Type(dlg, DistanceValueId, "41");
                      Choose(dlg, DistanceShapeId, 6);
                      ClickItem(dlg, CondOkId);
                  }),
              1);
    EXPECT_EQ(c.value, 40);
    EXPECT_EQ(c.shape, 6);
}

TEST_F(CondDlgsTest, RenamingCommonVariableThreeRewritesItsRowAndTheNamesFile)
{
    cEdCond c = Cond(CondCommonVar);
    c.varNo = 1;
    EXPECT_EQ(Run(c, 0,
                  [](HWND dlg) {
                      // Row 2 is variable 3. The rename acts on the variable selected in the list,
                      // not on the stored variable 1.
                      Choose(dlg, CondCommonVarId, 2);
                      // Armed before the button is clicked, because the name window is worked
                      // while the click is still being handled.
                      WhenOpen("変数名の入力", [](HWND input) {
                          TypeOverAsAuthor(input, 1003, "宝の数");
                          ClickItem(input, 1000);
                      });
                      ClickItem(dlg, CondRenameId);
                      // The row is rewritten in place and stays selected.
                      EXPECT_EQ(Row(dlg, CondCommonVarId, 2), "003 宝の数");
                      EXPECT_EQ(Shown(dlg, CondCommonVarId), "003 宝の数");
                      // Cancel drops the choice of variable 3, so varNo stays 1, but the rename
                      // has already taken effect in memory and in the file.
                      ClickItem(dlg, CondCancelId);
                  }),
              0);
    EXPECT_EQ(c.varNo, 1);
    EXPECT_EQ(CommonVarNames[3].name, "宝の数");
    // Loaded into a separate list so that the check sees the file and not the names in memory. The
    // count of 10 includes the unnamed slot 0.
    cGValInfo saved;
    ASSERT_TRUE(saved.LoadFile(ProjectPath(PathGValInfo)));
    ASSERT_EQ(saved.Count(), 10);
    EXPECT_EQ(saved[3].name, "宝の数");
    EXPECT_EQ(saved[4].name, "c4");
    // Common names belong to the project and not to a stage, so renaming one must not mark the
    // stage as changed.
    EXPECT_EQ(StageEdit.m_StageModified, 0);
}

TEST_F(CondDlgsTest, RenamingAStageVariableMarksTheStage)
{
    // Stage variables can be renamed from two dialogs, their own and the status dialog with a
    // stage variable on the left.
    for (int kind : {CondStageVar, CondStatus}) {
        SCOPED_TRACE(Captions[kind]);
        // Cleared for each dialog, otherwise the mark left by the first would satisfy the check
        // for the second.
        StageEdit.m_StageModified = 0;
        cEdCond c = Cond(kind);
        // These two put a stage variable on the left of the status dialog, which brings its rename
        // button within reach.
        c.leftType = 1;
        c.leftScope = 1;
        c.varNo = 2;
        const int combo = kind == CondStageVar ? CondStageVarId : StatusVarId;
        const int button = kind == CondStageVar ? CondRenameId : StatusRenameId;
        EXPECT_EQ(Run(c, 0,
                      [combo, button](HWND dlg) {
                          WhenOpen("変数名の入力", [](HWND input) {
                              TypeOverAsAuthor(input, 1003, "扉");
                              ClickItem(input, 1000);
                          });
                          ClickItem(dlg, button);
                          EXPECT_EQ(Shown(dlg, combo), "002 扉");
                          ClickItem(dlg, CondOkId);
                      }),
                  1);
        EXPECT_EQ(Stage.m_VarNameList[2].name, "扉");
        EXPECT_EQ(StageEdit.m_StageModified, 1);
        // Puts the old name back so that the second dialog has to do the rename itself.
        Stage.m_VarNameList[2].name = "s2";
    }
    // The common names file is not the stage's.
    cGValInfo saved;
    // The file still holds what SetUp wrote, so a stage rename did not go through the common
    // names.
    ASSERT_TRUE(saved.LoadFile(ProjectPath(PathGValInfo)));
    EXPECT_EQ(saved[2].name, "c2");
}

// A status narrows the numbers or clears the percentage, a subject or a flag
// refills another list: only for the choice the author settles on (the
// focus leaves, OK, the open list closes); the arrow keys only pass.
TEST_F(CondDlgsTest, AListThatNarrowsClearsOrRefillsActsOnlyOnTheSettledChoice)
{
    // The list part names the list, the row to settle on, the controls its rule touches, how they
    // look afterwards, and the stored fields before and after. The other members build the
    // condition and print its fields.
    struct sCase {
        sSettledListCase list;
        int kind;
        std::function<void(cEdCond&)> make;
        std::function<std::string(const cEdCond&)> fields;
    };
    // Prints subject, status, value and percent in that order. "0 5 50 0" is キャラID with 50;
    // settling on row 6 makes it "0 6 8 0", since Z座標 ends at 8.
    const auto statusFields = [](const cEdCond& c) {
        return std::to_string(c.subject) + " " + std::to_string(c.status) + " " + std::to_string(c.value) + " " +
               std::to_string(c.percent);
    };
    const auto stateFields = [](const cEdCond& c) {
        return std::to_string(c.subject) + " " + std::to_string(c.status) + " " + std::to_string(c.varNo);
    };
    const sCase cases[] = {
        {{"ステータス条件, ステータス キャラID to Z座標", StatusItemId, 6, {StatusValueId}, "8", "0 5 50 0", "0 6 8 0"},
         CondStatus,
         [](cEdCond& c) {
             c.status = 5;
             c.value = 50;
         },
         statusFields},
        // SP on the way allows a percentage too; 最大HP does not.
        {{"ステータス条件, ステータス HP to 最大HP", StatusItemId, 3, {StatusPercentId}, "off", "0 1 500 1",
          "0 3 500 0"},
         CondStatus,
         [](cEdCond& c) {
             // 最大HP clears the percentage but keeps the number, so "0 1 500 1" becomes "0 3 500
             // 0".
             c.status = 1;
             c.value = 500;
             c.percent = 1;
         },
         statusFields},
        {{"ステータス条件, 対象 自分 to システム", StatusSubjectId, 2, {StatusItemId}, "時間", "0 14 0 0", "2 0 0 0"},
         CondStatus, [](cEdCond& c) { c.status = 14; }, statusFields},
        {{"ステータス条件2, 対象 自分 to システム", StateSubjectId, 2, {StateItemId, StateValueId},
          "横スクロール | 主人公の位置に合わせてスクロール", "0 5 7", "2 0 0"},
         CondState,
         [](cEdCond& c) {
             // A flag and value that the scroll flags do not have, so settling on システム starts over
             // at flag 0 with value 0.
             c.status = CharaStateEnlarge;
             c.varNo = 7;
         },
         stateFields},
        {{"ステータス条件2, フラグ 飛行 to 無敵", StateItemId, 3, {StateValueId}, "OFF", "0 3 3", "0 4 0"}, CondState,
         [](cEdCond& c) {
             // The list shows flag 3 on row 2. Row 3 is flag 4, whose values are refilled, so the
             // stored 3 gives way to 0.
             c.status = 3;
             c.varNo = 3;
         },
         stateFields},
    };
    for (const sCase& c : cases) {
        // Lives outside the lambdas because the run and the reading of the stored fields share it.
        cEdCond cond;
        sSettledListRecord record;
        record.run = [&](const std::function<void(HWND)>& action) {
            // Built anew on each run, so a run starts from the same condition whatever the one
            // before it stored.
            cond = Cond(c.kind);
            c.make(cond);
            // A status was picked before in this run of the program: a
            // different one asks the numbers to come within its range.
            cStatusCondDlg::LastStatusPick.Forget();
            // Records the condition's own status as the last pick, so moving to another status
            // counts as a change and narrows the numbers.
            cStatusCondDlg::LastStatusPick.Picked(cond.status);
            return Run(cond, 0, action);
        };
        record.stored = [&] { return c.fields(cond); };
        ExpectTheRuleActsOnTheSettledChoiceOnly(c.list, record, CondOkId);
    }
}

// Every list of the two status dialogs whose choice refills, narrows or
// clears: a choice passed by the keys while the wheel turns a notch down and
// up over the unfocused comparison list (whose change runs the dialog's
// rules) and then passed back keeps every field and what is stored; at the
// passed row the enabling follows it.
TEST_F(CondDlgsTest, EveryRuledListKeepsTheFieldsWhenAnotherListSpeaksWhileAChoiceIsPassed)
{
    // Covers both sides of the comparison, because a rule on one list can reset fields far from
    // it.
    const auto statusFields = [](const cEdCond& c) {
        return std::to_string(c.leftType) + " " + std::to_string(c.subject) + " " + std::to_string(c.status) + " " +
               std::to_string(c.leftScope) + " " + std::to_string(c.varNo) + " " + std::to_string(c.rightType) +
               " " + std::to_string(c.rightSubject) + " " + std::to_string(c.rightStatus) + " " +
               std::to_string(c.rightScope) + " " + std::to_string(c.rightVarNo) + " " + std::to_string(c.value) +
               " " + std::to_string(c.percent);
    };
    const auto stateFields = [](const cEdCond& c) {
        return std::to_string(c.subject) + " " + std::to_string(c.status) + " " + std::to_string(c.varNo);
    };
    // The controls that the rules refill, narrow, clear or enable. Their look is taken before the
    // keys move and again after the choice is back.
    const std::vector<uint16_t> statusIds = {StatusSubjectId, StatusItemId,        StatusScopeId,
                                             StatusVarId,     StatusOperandItemId, StatusOperandVarId,
                                             StatusValueId,   StatusPercentId};
    const std::vector<uint16_t> stateIds = {StateItemId, StateValueId};
    // Both sides hold HP, with 500 percent on the left, so a wrongly applied rule has a number, a
    // tick and a right-hand status to spoil.
    const auto statusOnOperand = [](cEdCond& c) {
        c.status = 1;
        c.value = 500;
        c.percent = 1;
        c.rightType = 2;   // ステータス
        c.rightStatus = 1;
    };
    // Variables on both sides put both scope lists within reach, so this serves the left and the
    // right case.
    const auto variableLeft = [](cEdCond& c) {
        c.leftType = 1;   // 変数
        c.rightType = 3;
    };
    const struct {
        const char* what;
        int kind;
        uint16_t list;
        int away;
        std::function<void(cEdCond&)> make;
        uint16_t follower;   // enabled or not at the passed row; 0 none
        bool followerEnabled;
    } cases[] = {
        {"左辺 ステータス to 変数", CondStatus, StatusLeftKindId, 1, [](cEdCond& c) { c.status = 14; },
         StatusSubjectId, false},
        {"対象 自分 to システム", CondStatus, StatusSubjectId, 2, [](cEdCond& c) { c.status = 14; }, 0, false},
        {"ステータス HP to 最大HP", CondStatus, StatusItemId, 3,
         [](cEdCond& c) {
             c.status = 1;
             c.value = 500;
             c.percent = 1;
         },
         0, false},
        {"スコープ コモン to ステージ", CondStatus, StatusScopeId, 1, variableLeft, 0, false},
        {"右辺 定数 to 乱数", CondStatus, StatusOperandModeId, 1, [](cEdCond& c) { c.status = 1; },
         StatusRangeLowId, true},
        {"右辺の対象 自分 to システム", CondStatus, StatusOperandSubjectId, 2, statusOnOperand, 0, false},
        {"右辺のステータス HP to 最大HP", CondStatus, StatusOperandItemId, 3, statusOnOperand, 0, false},
        {"右辺のスコープ コモン to ステージ", CondStatus, StatusOperandScopeId, 1, variableLeft, 0, false},
        {"ステータス条件2 対象 自分 to システム", CondState, StateSubjectId, 2,
         [](cEdCond& c) {
             c.status = CharaStateEnlarge;
             c.varNo = 7;
         },
         0, false},
        {"ステータス条件2 フラグ 飛行 to 無敵", CondState, StateItemId, 3,
         [](cEdCond& c) {
             c.status = 3;
             c.varNo = 3;
         },
         0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool state = c.kind == CondState;
        // Neither lambda captures anything, so both convert to the same function pointer type and
        // the conditional can choose between them.
        const auto fields = state ? stateFields : statusFields;
        const std::vector<uint16_t>& ids = state ? stateIds : statusIds;
        const uint16_t other = state ? CondCompareId : StatusCompareId;
        cEdCond cond = Cond(c.kind);
        c.make(cond);
        const std::string before = fields(cond);
        Run(cond, 0, [&](HWND dlg) {
            // Joins text, tick and enabling of the watched controls into one string, so a single
            // comparison catches a change in any of them.
            const auto texts = [&] {
                std::string all;
                for (uint16_t id : ids)
                    all += Shown(dlg, id) + (Checked(dlg, id) ? "[x]" : "") + (Enabled(dlg, id) ? "" : "(off)") + "|";
                return all;
            };
            const HWND list = GetDlgItem(dlg, c.list);
            const int start = Selected(dlg, c.list);
            const std::string shown = texts();
            // The arrow keys move the selection while the list keeps the focus, so the choice is
            // passed and not yet settled.
            StepToRow(list, c.away);
            // Enabling follows the row shown at once, unlike the refilling and clearing, which
            // wait for the settled choice.
            if (c.follower) {
                EXPECT_EQ(Enabled(dlg, c.follower), c.followerEnabled) << "at the passed row";
            }
            // One notch down and one up leave the comparison where it was, but each notch changes
            // that list and runs the dialog's rules while the other choice is still open.
            TurnWheel(GetDlgItem(dlg, other), -WHEEL_DELTA);
            TurnWheel(GetDlgItem(dlg, other), WHEEL_DELTA);
            StepToRow(list, start);
            // Moving the focus away settles the choice. It is back on its starting row, so the
            // rules must find nothing to do.
            PressKey(VK_TAB);
            EXPECT_EQ(texts(), shown) << "settled back";
            ClickItem(dlg, CondOkId);
        });
        EXPECT_EQ(fields(cond), before);
    }
}

// A choice of the two status dialogs passed by the wheel over its unfocused
// list, and the author puts something into a field its rule refills,
// narrows or clears (picks from a refilled list, types a number, clicks
// ％): the choice settles first, so the author picks from the rows of the
// choice shown and the number stands in its range, as after picking the
// choice with the mouse, in OK's condition and when the dialog opens again.
// A comparison picked while the wheel passes the choice there and back
// changes nothing else.
TEST_F(CondDlgsTest, WhatTheAuthorPutsIntoAFieldTheRuleTouchesStandsUnderAChoiceTheWheelPassed)
{
    // The value is read according to the kind of control: "6" picks row 6 in a list, while "50" is
    // typed into an edit.
    struct sPut {
        int id;
        std::string value;   // a row picked, a number typed or a box clicked (PutAsAuthor)
        std::string look;    // the field after it, and after the dialog opens again
    };
    // Three groups: the left side, the right side, then value and percent. In "1 0 0 0 7 | 0 0 0 0
    // 1 | 0 0", the left side is common variable 7 and the right side still has variable 1.
    const auto statusFields = [](const cEdCond& c) {
        return std::to_string(c.leftType) + " " + std::to_string(c.subject) + " " + std::to_string(c.status) + " " +
               std::to_string(c.leftScope) + " " + std::to_string(c.varNo) + " | " + std::to_string(c.rightType) +
               " " + std::to_string(c.rightSubject) + " " + std::to_string(c.rightStatus) + " " +
               std::to_string(c.rightScope) + " " + std::to_string(c.rightVarNo) + " | " + std::to_string(c.value) +
               " " + std::to_string(c.percent);
    };
    const auto stateFields = [](const cEdCond& c) {
        return std::to_string(c.subject) + " " + std::to_string(c.status) + " " + std::to_string(c.varNo);
    };
    const struct {
        const char* what;
        int kind;
        int list;
        int notch;   // the row the wheel passes: 1 the next one down, -1 up
        std::function<void(cEdCond&)> make;
        std::vector<sPut> puts;
        std::string putStored;
        int focus = 0;   // where the focus rests as the wheel turns; 0 the first field put into
    } rows[] = {
        {"左辺 ステータス to 変数: the common variables", CondStatus, StatusLeftKindId, 1,
         [](cEdCond& c) { c.varNo = 2; }, {{StatusVarId, "6", "007 c7"}}, "1 0 0 0 7 | 0 0 0 0 1 | 0 0"},
        {"対象 ターゲット to システム: the system's values", CondStatus, StatusSubjectId, 1,
         [](cEdCond& c) {
             // One notch down from subject 1 reaches 2, システム. Its values count from 0, so row 4 is
             // stored as status 4.
             c.subject = 1;
             c.status = 3;
         },
         {{StatusItemId, "4", "残り人数"}}, "0 2 4 0 1 | 0 0 0 0 1 | 0 0"},
        // 50 is past Z座標's range, within キャラID's.
        {"ステータス Z座標 to キャラID: the number in its range", CondStatus, StatusItemId, -1,
         [](cEdCond& c) {
             // Up from status 6 to 5. Had the rule not settled first, 50 would be cut to 8, the
             // top of the Z座標 range.
             c.status = 6;
             c.value = 5;
         },
         {{StatusValueId, "50", "50"}}, "0 0 5 0 1 | 0 0 0 0 1 | 50 0"},
        // ％ goes out of reach with 最大HP, as after picking it.
        {"ステータス SP to 最大HP: ％ clicked", CondStatus, StatusItemId, 1, [](cEdCond& c) { c.status = 2; },
         {{StatusPercentId, "", "off"}}, "0 0 3 0 1 | 0 0 0 0 1 | 0 0", StatusValueId},
        {"スコープ コモン to ステージ: the stage's variables", CondStatus, StatusScopeId, 1,
         [](cEdCond& c) {
             c.leftType = 1;
             c.varNo = 2;
         },
         {{StatusVarId, "3", "004 s4"}}, "1 0 0 1 4 | 0 0 0 0 1 | 0 0"},
        {"右辺 ステータス to 変数: the common variables", CondStatus, StatusOperandModeId, 1,
         [](cEdCond& c) {
             c.rightType = 2;
             c.rightVarNo = 2;
         },
         {{StatusOperandVarId, "6", "007 c7"}}, "0 0 0 0 1 | 3 0 0 0 7 | 0 0"},
        {"右辺の対象 ターゲット to システム: the system's values", CondStatus, StatusOperandSubjectId, 1,
         [](cEdCond& c) {
             c.rightType = 2;
             c.rightSubject = 1;
             c.rightStatus = 3;
         },
         {{StatusOperandItemId, "4", "残り人数"}}, "0 0 0 0 1 | 2 2 4 0 1 | 0 0"},
        {"右辺のステータス HP to キャラ変数: the character's variables", CondStatus, StatusOperandItemId, -1,
         [](cEdCond& c) {
             // Up from row 1 to row 0, キャラ変数, which fills the variable list with the character's
             // eight. Row 3 is then variable 4.
             c.rightType = 2;
             c.rightStatus = 1;
             c.rightVarNo = 2;
         },
         {{StatusOperandVarId, "3", "4 キャラ変数-4"}}, "0 0 0 0 1 | 2 0 0 0 4 | 0 0", StatusCompareId},
        {"右辺のスコープ コモン to ステージ: the stage's variables", CondStatus, StatusOperandScopeId, 1,
         [](cEdCond& c) {
             c.rightType = 3;
             c.rightVarNo = 2;
         },
         {{StatusOperandVarId, "3", "004 s4"}}, "0 0 0 0 1 | 3 0 0 1 4 | 0 0"},
        {"ステータス条件2 対象 ターゲット to システム: the scroll flags", CondState, StateSubjectId, 1,
         [](cEdCond& c) {
             // From a character flag to the scroll flags. Two fields are put in turn, the flag
             // first, because its choice decides the rows of the value list.
             c.subject = 1;
             c.status = 3;
         },
         {{StateItemId, "1", ScrollFlagTable[1].name}, {StateValueId, "1", ScrollFlagTable[1].options[1]}}, "2 1 1"},
        {"ステータス条件2 フラグ 飛行 to 無敵: its values", CondState, StateItemId, 1, [](cEdCond& c) { c.status = 3; },
         {{StateValueId, "2", CharaFlagTable[4].options[2]}}, "0 4 2"},
    };
    // The focus rests in a field: an edit clicked into, a list opened and
    // left by Escape.
    const auto focusOn = [](HWND dlg, int id) {
        HWND control = GetDlgItem(dlg, id);
        Click(control);
        char cls[32] = "";
        GetClassNameA(control, cls, sizeof cls);
        if (lstrcmpiA(cls, "ComboBox") == 0)
            PressKey(VK_ESCAPE);
        // The test is about a wheel over a list without the focus, so the focus has to be proven
        // to rest elsewhere.
        EXPECT_EQ(GetFocus(), control) << DescribeControl(control);
    };
    for (const auto& r : rows) {
        // The first pass puts values into the touched fields. The second picks a comparison while
        // the wheel goes there and back, and expects nothing else to change.
        for (bool put : {true, false}) {
            SCOPED_TRACE(std::string(r.what) + (put ? ": put into the fields the rule touches"
                                                    : ": a comparison picked while the wheel goes there and back"));
            const auto fields = r.kind == CondState ? stateFields : statusFields;
            const int compare = r.kind == CondState ? CondCompareId : StatusCompareId;
            cEdCond cond = Cond(r.kind);
            // Variable numbers count from 1, as in a new status condition. This comes before make,
            // which overrides the number a row cares about.
            if (r.kind == CondStatus)
                cond.varNo = cond.rightVarNo = 1;
            r.make(cond);
            const std::string opened = fields(cond);
            // Declared outside the action because the reopened dialog is compared with the same
            // starting row.
            int start = -1;
            cStatusCondDlg::LastStatusPick.Forget();
            EXPECT_EQ(Run(cond, 0,
                          [&](HWND dlg) {
                              const HWND list = GetDlgItem(dlg, r.list);
                              start = Selected(dlg, r.list);
                              // In the first pass the focus rests in the field about to be filled,
                              // unless the row names another, which is needed where that field
                              // cannot be used until the choice has moved.
                              focusOn(dlg, !put ? compare : r.focus ? r.focus : r.puts[0].id);
                              // Down the list is a wheel turned towards the author.
                              TurnWheel(list, -r.notch * WHEEL_DELTA);
                              // A notch of 1 sends -WHEEL_DELTA and moves to start + 1; a notch of
                              // -1 sends the opposite and moves to start - 1.
                              ASSERT_EQ(Selected(dlg, r.list), start + r.notch) << "the wheel shows the next row";
                              if (!put) {
                                  // The comparison is picked while the passed row is still
                                  // showing, and then the wheel takes the list back to its
                                  // starting row.
                                  PutAsAuthor(dlg, compare, "3");
                                  TurnWheel(list, r.notch * WHEEL_DELTA);
                                  ASSERT_EQ(Selected(dlg, r.list), start);
                              }
                              for (const sPut& p : r.puts) {
                                  if (!put)
                                      break;
                                  PutAsAuthor(dlg, p.id, p.value);
                                  // Checked right after each field is filled, before OK, so a
                                  // failure tells a wrong field apart from a wrong store.
                                  EXPECT_EQ(LookOf(dlg, {p.id}), p.look) << p.id << " as put";
                              }
                              ClickItem(dlg, CondOkId);
                          }),
                      1);
            // The comparison is touched in the second pass alone, where row 3 is stored as 3.
            EXPECT_EQ(cond.compare, put ? 0 : 3);
            if (!put) {
                EXPECT_EQ(fields(cond), opened);
                continue;
            }
            EXPECT_EQ(fields(cond), r.putStored);
            // Opening the stored condition must show the passed row and the same fields, which
            // proves that the choice was stored along with the value put under it.
            Run(cond, 0, [&](HWND dlg) {
                EXPECT_EQ(Selected(dlg, r.list), start + r.notch) << "opened again";
                for (const sPut& p : r.puts)
                    EXPECT_EQ(LookOf(dlg, {p.id}), p.look) << p.id << " opened again";
                ClickItem(dlg, CondCancelId);
            });
        }
    }
}
