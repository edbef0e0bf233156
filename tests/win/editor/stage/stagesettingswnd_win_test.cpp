/*
 * Drives the stage settings property sheet with input like an author's and checks what reaches the
 * program's stage, EditConfig and the controls. The fixture opens the sheet on a test owner window
 * under its own window manager; a test then shows a page, works its controls, presses a sheet
 * button and reads the stage through S(). A page has a window only once it has been shown, and its
 * edits stay in the page until OK or Apply. Actions on the background dialog are armed with
 * WhenBackgroundOpens before the click that opens it, because they run from inside that dialog's
 * loop.
 */
#include "editor/stage/stagesettingswnd_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "editor/stage/stageadvanced2page_win.h"
#include "editor/stage/stageadvancedpage_win.h"
#include "editor/stage/stagebasicpage_win.h"
#include "editor/stage/stagememoryestimate.h"
#include "editor/stage/stagesettingsids.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/uitest_win.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// How often the background dialog opened under a test's actions.
int g_Opened = 0;

// Runs the action on the background dialog once it is open (from inside its loop).
void WhenBackgroundOpens(std::function<void(HWND)> action)
{
    // The action is copied into the lambda, so it outlives this call. What the action itself
    // captures by reference must still exist when the dialog opens.
    WhenOpen("背景", [action](HWND dialog) {
        // Counted before the action runs, so a test can tell a dialog that never opened from one
        // whose action found nothing.
        ++g_Opened;
        action(dialog);
    });
}

bool Checked(HWND dialog, int id);

// The author's hand on the pages and the background dialog; from inside the
// dialog's loop too.
void Click(HWND dialog, int id) { ClickItem(dialog, id); }

// A check box clicked into the state wanted.
void Tick(HWND dialog, int id, bool on)
{
    // A click toggles the box, so it is sent only when the state differs; clicking a box that is
    // already right would turn it wrong.
    if (Checked(dialog, id) != on)
        ClickItem(dialog, id);
    EXPECT_EQ(Checked(dialog, id), on) << id;
}

void Choose(HWND dialog, int id, int position) { ChooseRow(GetDlgItem(dialog, id), position); }

// A double click on a row of the list.
void DoubleClickRow(HWND dialog, int id, int row)
{
    HWND list = GetDlgItem(dialog, id);
    RECT r = {};
    // The list box answers LB_ERR for a row it does not have. A failed assertion leaves only this
    // helper, not the calling test.
    ASSERT_NE(SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r)), LB_ERR);
    // The rectangle is in the list's client coordinates; a row from y 16 to y 32 is hit at y 24.
    const POINT centre = { (r.left + r.right) / 2, (r.top + r.bottom) / 2 };
    if (QueueDoubleClickAt(list, centre))
        LetInputArrive();
}

void Type(HWND dialog, int id, const char* text) { TypeOverAsAuthor(dialog, id, text); }

std::string Text(HWND dialog, int id)
{
    // Zeroed first, so a control without text gives an empty string. Longer text is cut to 511
    // bytes.
    char buf[512] = {};
    GetDlgItemTextA(dialog, id, buf, sizeof buf);
    return buf;
}

bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

std::vector<std::string> Rows(HWND dialog, int id)
{
    std::vector<std::string> rows;
    const int n = static_cast<int>(SendDlgItemMessageA(dialog, id, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char buf[512] = {};
        // LB_GETTEXT takes no buffer size, so a row has to fit into 512 bytes with its terminator.
        SendDlgItemMessageA(dialog, id, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buf));
        rows.push_back(buf);
    }
    return rows;
}

// Sets only the fields that decide how a layer is listed; speeds and scrolling keep the defaults
// of cStageBg. Layer(0, 1, 16, "") is listed as "1 ‐ 色番号16".
cStageBg Layer(int shown, int colourOn, int colourNo, const char* bitmap)
{
    cStageBg layer;
    layer.m_ShownAtStart = shown;
    layer.m_ColourOn = colourOn;
    layer.m_ColourNo = colourNo;
    layer.m_Bitmap = bitmap;
    return layer;
}

// The row of 64 hyphens that closes the layer list, there even without layers, so n layers make n
// + 1 rows. The parentheses matter: braces would build a string of two characters.
const std::string AppendRow(64, '-');

// The stage, EditConfig, StageEdit and the recorder are global and outlive a test, so SetUp puts
// the values the tests start from in place and TearDown clears the stage and the resize directions
// again. The sheet belongs to the fixture until it is closed.
class StageSettingsWnd : public testing::Test {
protected:
    void SetUp() override
    {
        // 16 GiB, enough that memory is no limit unless a test lowers it. The ull suffix is needed
        // because the shift would overflow a 32-bit int.
        Recorder().fakeFreeMemory = 16ull << 30;
        // The tests rely on the values this leaves, among them a width of 20, a frame rate of 60
        // and hit level 10.
        S().Reset();
        EditConfig.m_ResizeDirX = EditConfig.m_ResizeDirY = 0;
        StageEdit.m_StageModified = 0;
        g_Opened = 0;
        owner.Create(0, 1);
    }
    void TearDown() override
    {
        // Disarmed first: an action whose dialog never opened would otherwise wait on into the
        // next test.
        DisarmModalActions();
        // Null after Closed(), which makes this delete do nothing. In the other tests the sheet
        // has to go here, before the owner and manager it points to are destroyed with the
        // fixture.
        delete sheet;
        sheet = nullptr;
        S().Reset();
        EditConfig.m_ResizeDirX = EditConfig.m_ResizeDirY = 0;
    }

    static cStage& S() { return ProgramStage(); }

    void Open()
    {
        // The sheet gets the address of the fixture's pointer, which is how the pointer becomes
        // null when the manager deletes the closed sheet.
        sheet = new cStageSettingsWnd(&owner, &manager, &sheet);
        ASSERT_EQ(sheet->Create(), 1);
        ASSERT_NE(sheet->m_hSheet, nullptr);
    }
    // The page's window, its tab clicked first.
    HWND Page(int index)
    {
        ClickSheetTab(sheet->m_hSheet, index, [this] { PumpMessages(&manager); });
        // Read after the tab click, because the window is created when the page is first shown.
        // The handle stays good when another tab is clicked later.
        return sheet->m_Pages[index]->m_hWnd;
    }
    void Press(int button)
    {
        ClickSheetButton(sheet->m_hSheet, button);
        PumpMessages(&manager);
    }
    // The manager finds the closed sheet on the next message and deletes it.
    void Closed()
    {
        // WM_NULL asks nothing of the owner window; it only gives the manager a message on which
        // to notice the closed sheet.
        PostMessageA(owner.m_hWnd, WM_NULL, 0, 0);
        PumpMessages(&manager);
    }

    // Declared before owner, which is built with its address; members are destroyed in reverse
    // order, so the manager also outlives the owner.
    cWindowManager manager;
    cTestDialog owner{IDD_TEST, nullptr, WindowKindDialog, &manager};
    cStageSettingsWnd* sheet = nullptr;
};

}

TEST_F(StageSettingsWnd, OpensWithItsCaptionAndThreePagesInOrder)
{
    Open();
    char caption[64] = {};
    GetWindowTextA(sheet->m_hSheet, caption, sizeof caption);
    EXPECT_STREQ(caption, "ステージの設定");
    ASSERT_EQ(sheet->m_Pages.Count(), 3);
    EXPECT_EQ(sheet->m_Pages[0], static_cast<cDialog*>(sheet->m_lpBasicPage));
    EXPECT_EQ(sheet->m_Pages[1], static_cast<cDialog*>(sheet->m_lpAdvancedPage));
    EXPECT_EQ(sheet->m_Pages[2], static_cast<cDialog*>(sheet->m_lpAdvanced2Page));
    EXPECT_EQ(sheet->m_Pages[0]->m_ResId, 144u);
    EXPECT_EQ(sheet->m_Pages[1]->m_ResId, 241u);
    EXPECT_EQ(sheet->m_Pages[2]->m_ResId, 242u);
    EXPECT_EQ(sheet->m_Pages[0]->m_Initialised, 1);
    EXPECT_EQ(sheet->m_Pages[1]->m_hWnd, nullptr);   // created when first shown
    EXPECT_TRUE(Recorder().messages.empty());
}

// All three pages are shown and edited, since a page never shown stores nothing anyway. The
// entries differ from what the stage holds, so any store would be seen: width 40 against 20, frame
// rate 90 against 60, and position 2, which means hit level 3, against 10.
TEST_F(StageSettingsWnd, CancelStoresNothingOnAnyPage)
{
    S().m_Name = "before";
    Open();
    HWND basic = Page(0);
    Type(basic, 1002, "after");
    Type(basic, 11210, "40");
    Choose(basic, 1286, 1);
    Tick(basic, 1269, true);
    HWND advanced = Page(1);
    Type(advanced, 11222, "90");
    Choose(advanced, 1271, 2);
    HWND advanced2 = Page(2);
    Type(advanced2, 1312, "30");
    Choose(advanced2, 1318, 2);
    Press(PSBTN_CANCEL);
    Closed();
    EXPECT_EQ(sheet, nullptr);
    EXPECT_EQ(S().m_Name, "before");
    EXPECT_EQ(S().m_nWidth, 20);
    EXPECT_EQ(S().m_TimeLimitOn, 0);
    EXPECT_EQ(EditConfig.m_ResizeDirX, 0);
    EXPECT_EQ(S().m_FrameRate, 60);
    EXPECT_EQ(S().m_HitLevel, 10);
    EXPECT_EQ(S().m_PlayerRange[PlayerWalkBlockW], 16);
    EXPECT_EQ(S().m_RangeShow[ShowBlock], 0);
    EXPECT_EQ(StageEdit.m_StageModified, 0);
}

TEST_F(StageSettingsWnd, OkStoresEveryPageMarksTheStageModifiedAndCloses)
{
    Open();
    HWND basic = Page(0);
    Type(basic, 1002, "ステージ1");
    Tick(basic, 1269, true);
    Type(basic, 1258, "300");
    Type(basic, 11223, "0.5");
    HWND advanced = Page(1);
    Type(advanced, 11222, "90");
    HWND advanced2 = Page(2);
    Type(advanced2, 11232, "20");
    Choose(advanced2, 1314, 0);
    Press(PSBTN_OK);
    Closed();
    EXPECT_EQ(sheet, nullptr);
    EXPECT_EQ(S().m_Name, "ステージ1");
    EXPECT_EQ(S().m_TimeLimitOn, 1);
    EXPECT_EQ(S().m_TimeLimit, 300);
    EXPECT_DOUBLE_EQ(S().m_Gravity, 0.5);
    EXPECT_EQ(S().m_FrameRate, 90);
    EXPECT_EQ(S().m_PlayerRange[PlayerWalkBlockH], 20);
    EXPECT_EQ(S().m_PlayerRangePos[PosWalkBlock], 0);
    EXPECT_EQ(StageEdit.m_StageModified, 1);
}

// Fields whose lowest value is more than one digit long.
struct sLowField {
    int page, id;
    // A pointer to member lets one loop check a different stage field for each row; it is applied
    // to S().
    int32_t cStageSettings::*field;
    int lowest;
};
// A scroll limit is the index of the last column or row still seen, so its lowest value is one
// screen less one cell: with a right limit of 19, columns 0 to 19 fill a screen 20 cells wide.
const sLowField LowFields[] = {
    {0, BasicScrollLimitEditIds[1], &cStageSettings::m_ScrollRight, ScreenCellsX - 1},
    {0, BasicScrollLimitEditIds[3], &cStageSettings::m_ScrollBottom, ScreenCellsY - 1},
    {1, 11222, &cStageSettings::m_FrameRate, 30},
};

TEST_F(StageSettingsWnd, NumbersWhoseFirstDigitsLieBelowTheLowestValueAreTypedAsTheyStand)
{
    // Switched on before opening, because the field of a limit that is off is greyed and could not
    // be typed into.
    S().m_ScrollLimitOn[SideRight] = S().m_ScrollLimitOn[SideBottom] = 1;
    // Each number passes through a value that is too low while it is typed: "100" through "1" and
    // "10", both below 19, and "45" through "4", below 30. Correcting the field at each key would
    // spoil the rest of the number.
    const char* const typed[] = {"100", "100", "45"};
    Open();
    std::vector<std::string> shown;
    for (size_t i = 0; i < std::size(LowFields); ++i) {
        HWND page = Page(LowFields[i].page);
        Type(page, LowFields[i].id, typed[i]);
        shown.push_back(Text(page, LowFields[i].id));
    }
    Press(PSBTN_OK);
    Closed();
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "100", "45"}));
    EXPECT_EQ(S().m_ScrollRight, 100);
    EXPECT_EQ(S().m_ScrollBottom, 100);
    EXPECT_EQ(S().m_FrameRate, 45);
}

// A digit below the lowest value stays while the author types; a page change
// and Enter (the sheet's OK, the focus still in the field) store the lowest
// value, never the digit.
TEST_F(StageSettingsWnd, ADigitBelowTheLowestValueIsStoredAsTheLowestValue)
{
    S().m_ScrollLimitOn[SideRight] = S().m_ScrollLimitOn[SideBottom] = 1;
    // Starting at 200 shows that the 19 found later was stored by the sheet and is not the old
    // value.
    S().m_ScrollRight = S().m_ScrollBottom = 200;
    S().m_FrameRate = 60;
    Open();
    std::vector<std::string> shown;
    std::string hidden;
    for (const sLowField& f : LowFields) {
        HWND page = Page(f.page);
        Type(page, f.id, "5");
        shown.push_back(Text(page, f.id));
        // Read while the field still shows "5". The hidden width is the stage width less one less
        // the limit: 20 - 1 - 19 = 0 with the corrected limit, where the bare digit would give 14.
        if (f.id == BasicScrollLimitEditIds[1])
            hidden = Text(page, BasicHiddenTextIds[1]);
    }
    // The focus is still in the frame rate field, the last row of LowFields, so Enter has to
    // correct that one; the two scroll limits were already left when the page changed.
    PressKey(VK_RETURN, kNoMods, [this] { PumpMessages(&manager); });
    Closed();
    EXPECT_EQ(sheet, nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "5", "5"}));
    // The page counts the limit it would store, 19 on a stage 20 wide.
    EXPECT_EQ(hidden, "隠れる幅 0(bl)");
    for (const sLowField& f : LowFields)
        EXPECT_EQ(S().*f.field, f.lowest) << f.id;
}

// The layer colour (16 to 207) through its dialog: typed digits stand as
// typed, "5" reads 16 once Tab moves on, and Enter at once stores 16.
TEST_F(StageSettingsWnd, TheLayerColourTakesNumbersTypedDigitByDigit)
{
    S().m_BgList.clear();
    S().m_BgList.push_back(Layer(1, 1, 100, ""));
    Open();
    HWND basic = Page(0);
    // shown is the field right after typing, left the field after Tab, and row the list entry once
    // the dialog has closed. Each case starts from the layer as the case before left it.
    const struct {
        const char* typed;
        bool enter;
        const char* shown;
        const char* left;
        const char* row;
    } cases[] = {
        {"50", false, "50", "50", "1 ○ 色番号50"},
        {"5", false, "5", "16", "1 ○ 色番号16"},
        {"180", false, "180", "180", "1 ○ 色番号180"},
        {"5", true, "5", "", "1 ○ 色番号16"},
        {"180", true, "180", "", "1 ○ 色番号180"},
    };
    for (const auto& c : cases) {
        std::string shown, left;
        WhenBackgroundOpens([&](HWND d) {
            Type(d, BgColourNoId, c.typed);
            shown = Text(d, BgColourNoId);
            if (c.enter) {
                CloseWithKey(d, VK_RETURN);
                // Enter closes the dialog, so there is no field left to read; left stays empty, as
                // these cases expect.
                return;
            }
            PressKey(VK_TAB);
            left = Text(d, BgColourNoId);
            Click(d, BgOkId);
        });
        // The edit button works on the current row, so the layer is selected before each round.
        ClickListRow(GetDlgItem(basic, BasicBgListId), 0, [this] { PumpMessages(&manager); });
        Click(basic, BasicBgEditId);
        PumpMessages(&manager);
        DisarmModalActions();
        EXPECT_EQ(shown, c.shown) << c.typed;
        EXPECT_EQ(left, c.left) << c.typed;
        EXPECT_EQ(Rows(basic, BasicBgListId), (std::vector<std::string>{c.row, AppendRow})) << c.typed;
    }
    // One opening for each case; without this, a round whose dialog never came would be harder to
    // tell from a wrong value.
    EXPECT_EQ(g_Opened, static_cast<int>(std::size(cases)));
    Press(PSBTN_APPLYNOW);
    ASSERT_EQ(S().m_BgList.Count(), 1);
    // The last case wins: the five accepted edits gathered in the page, and Apply replaces the
    // stage's 100 with 180.
    EXPECT_EQ(S().m_BgList[0].m_ColourNo, 180);
}

TEST_F(StageSettingsWnd, APageNeverShownStoresNothing)
{
    Open();
    // Changed behind the unopened pages' backs: their controls would put the
    // old values back if they stored anything.
    S().m_FrameRate = 77;
    S().m_OtherRange[ItemCharaW] = 4;
    // 適用 stays grey without an edit; OK stores the shown pages all the same.
    Press(PSBTN_OK);
    Closed();
    EXPECT_EQ(S().m_FrameRate, 77);
    EXPECT_EQ(S().m_OtherRange[ItemCharaW], 4);
}

TEST_F(StageSettingsWnd, AWidthOfFiveIsEstimatedAsTypedAndAppliedAsTwenty)
{
    S().SetSize(30, 15, 0, 0);
    Open();
    HWND basic = Page(0);
    Type(basic, 11210, "5");
    // The expected text is built from the typed size, 5 by 15, the present size, 30 by 15, and the
    // free memory set in SetUp. The estimate takes the 5 as it stands, although Apply raises it to
    // 20.
    EXPECT_EQ(Text(basic, 1427), MemoryEstimateText(EstimateStageMemory(5, 15, 30, 15, 16ull << 30)));
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(S().m_nWidth, 20);
    EXPECT_EQ(S().m_nHeight, 15);
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(StageSettingsWnd, ExpandingToTheLeftShiftsTheCellsAndIsRemembered)
{
    cEdBlock block;
    block.graphicNo = 3;
    S().m_BlockLayer.Set(S().CellIndex(0, 0), block);
    Open();
    HWND basic = Page(0);
    Choose(basic, 1286, 1);
    Type(basic, 11210, "30");
    Press(PSBTN_APPLYNOW);
    ASSERT_EQ(S().m_nWidth, 30);
    // Growing from 20 to 30 columns to the left puts ten empty columns in front, so the block from
    // column 0 is now in column 10 and column 0 holds graphic 0.
    EXPECT_EQ(S().m_BlockLayer[S().CellIndex(10, 0)].graphicNo, 3);
    EXPECT_EQ(S().m_BlockLayer[S().CellIndex(0, 0)].graphicNo, 0);
    EXPECT_EQ(EditConfig.m_ResizeDirX, 1);
}

TEST_F(StageSettingsWnd, WithoutMemoryTheUndoCountFallsToZeroAndAGrowthIsRefusedOncePerApply)
{
    S().m_UndoCount = 5;
    StageEdit.AllocUndo(5, S().m_nPitch, S().m_nHeight);
    // Gives the history one step, so that the 0 read after opening shows it was emptied.
    StageEdit.PushSnapshot(LayerMaskAll);
    Open();
    EXPECT_EQ(StageEdit.UndoSteps(), 0);   // the estimate at opening empties the history
    // Lowered to one byte only once the sheet is open; typing the width then estimates again with
    // it.
    Recorder().fakeFreeMemory = 1;
    HWND basic = Page(0);
    Type(basic, 1002, "kept");
    Type(basic, 11210, "512");
    EXPECT_EQ(Text(basic, 1428), "※元に戻せる回数 5 → 0");
    Press(PSBTN_APPLYNOW);
    // The comparison is with the whole list, so a second message for the same Apply would fail
    // here, as would one raised while typing.
    EXPECT_EQ(Recorder().messages,
              (std::vector<std::string>{"エラー: メモリ不足により、サイズの変更に失敗しました！"}));
    EXPECT_EQ(S().m_nWidth, 20);
    EXPECT_EQ(S().m_Name, "kept");   // the other settings are stored all the same
}

TEST_F(StageSettingsWnd, HiddenWidthsFollowTheSizeAndShowOnlyWithTheirLimit)
{
    S().m_ScrollLimitOn[SideRight] = 1;
    S().m_ScrollRight = 19;
    Open();
    HWND basic = Page(0);
    EXPECT_EQ(Text(basic, 1430), "隠れる幅 0(bl)");
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(basic, 1430)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(basic, 1429)));
    EXPECT_FALSE(Enabled(basic, 11214));
    Type(basic, 11210, "40");
    // 40 - 1 - 19 leaves 20 columns beyond the limit; the text follows the typed width before
    // anything is applied.
    EXPECT_EQ(Text(basic, 1430), "隠れる幅 20(bl)");
    Tick(basic, 1265, true);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(basic, 1429)));
    EXPECT_TRUE(Enabled(basic, 11214));
}

TEST_F(StageSettingsWnd, QuickClearGreysTheRankingKeepingItsValues)
{
    Open();
    HWND basic = Page(0);
    // Unticked before quick clear greys the group, so the five boxes do not all look alike and a
    // reset of their states would show in 1317.
    Tick(basic, 1317, false);
    Tick(basic, 1285, true);
    for (int id = 1316; id <= 1320; ++id)
        EXPECT_FALSE(Enabled(basic, id)) << id;
    EXPECT_TRUE(Checked(basic, 1316));
    EXPECT_FALSE(Checked(basic, 1317));
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(S().m_Ranking[0], 1);
    EXPECT_EQ(S().m_Ranking[1], 0);
    EXPECT_EQ(S().m_QuickClear, 1);
}

TEST_F(StageSettingsWnd, PlayingNoMusicDoesNothing)
{
    Open();
    HWND basic = Page(0);
    // Control ids are unique only within a page: 11222 is the music list here but the frame rate
    // field on the second page.
    Choose(basic, 11222, 0);
    char first[64] = {};
    SendDlgItemMessageA(basic, 11222, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
    EXPECT_STREQ(first, "なし");
    Click(basic, 1217);
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(StageSettingsWnd, WithoutLayersInsertOpensTheDialogOnDefaultsAndCancelTakesTheRowAway)
{
    S().m_BgList.clear();
    Open();
    HWND basic = Page(0);
    EXPECT_EQ(Rows(basic, 1222), std::vector<std::string>{AppendRow});
    Click(basic, 1220);   // nothing to edit
    EXPECT_EQ(g_Opened, 0);

    struct {
        bool shown, colourOn, colourEnabled, bitmapEnabled;
        std::string colourNo, speedX, speedY;
    } seen{};
    WhenBackgroundOpens([&](HWND d) {
        // Copied out while the dialog is open, since its controls are gone after the cancel; the
        // checks follow outside the modal loop.
        seen = {Checked(d, 1182), Checked(d, 1250), Enabled(d, 1251), Enabled(d, 1253),
                Text(d, 1251), Text(d, 1256), Text(d, 1259)};
        Click(d, 1001);
    });
    Click(basic, 1219);
    EXPECT_EQ(g_Opened, 1);
    EXPECT_TRUE(seen.shown);
    EXPECT_FALSE(seen.colourOn);
    EXPECT_FALSE(seen.colourEnabled);
    EXPECT_TRUE(seen.bitmapEnabled);
    EXPECT_EQ(seen.colourNo, "16");
    EXPECT_EQ(seen.speedX, "0.10");
    EXPECT_EQ(seen.speedY, "0.10");
    EXPECT_EQ(Rows(basic, 1222), std::vector<std::string>{AppendRow});
    EXPECT_EQ(sheet->m_lpBasicPage->m_lpBgDlg, nullptr);
}

TEST_F(StageSettingsWnd, AnAcceptedLayerReachesTheStageOnlyOnApply)
{
    S().m_BgList.clear();
    Open();
    HWND basic = Page(0);
    WhenBackgroundOpens([](HWND d) {
        // The switch comes first because the colour number field is greyed while it is off.
        ClickItem(d, 1250);
        Type(d, 1251, "20");
        Click(d, 1000);
    });
    Click(basic, 1219);
    EXPECT_EQ(Rows(basic, 1222), (std::vector<std::string>{"1 ○ 色番号20", AppendRow}));
    // The list already shows the layer, but the page works on its own copy until Apply.
    EXPECT_TRUE(S().m_BgList.empty());
    Press(PSBTN_APPLYNOW);
    ASSERT_EQ(S().m_BgList.Count(), 1);
    EXPECT_EQ(S().m_BgList[0].m_ColourOn, 1);
    EXPECT_EQ(S().m_BgList[0].m_ColourNo, 20);
}

TEST_F(StageSettingsWnd, EightLayersRefuseAnInsertWithoutADialog)
{
    S().m_BgList.clear();
    for (int i = 0; i < 8; ++i)
        S().m_BgList.push_back(Layer(1, 0, 16, "a.bmp"));
    Open();
    HWND basic = Page(0);
    // No dialog is expected; should one open, this cancels it so the test does not hang, and
    // g_Opened records it.
    WhenBackgroundOpens([](HWND d) { Click(d, 1001); });
    Click(basic, 1219);
    PumpMessages(&manager);
    EXPECT_EQ(g_Opened, 0);
    // Eight layers and the closing row of hyphens.
    EXPECT_EQ(Rows(basic, 1222).size(), 9u);
    EXPECT_EQ(Rows(basic, 1222)[0], "1 ○ a.bmp");
}

TEST_F(StageSettingsWnd, AColourLayerNotShownReadsItsNumber)
{
    S().m_BgList.clear();
    S().m_BgList.push_back(Layer(0, 1, 16, ""));
    Open();
    EXPECT_EQ(Rows(Page(0), 1222), (std::vector<std::string>{"1 ‐ 色番号16", AppendRow}));
}

TEST_F(StageSettingsWnd, ADoubleClickEditsTheRowAndDeleteCanEmptyTheList)
{
    S().m_BgList.clear();
    S().m_BgList.push_back(Layer(1, 0, 16, "a.bmp"));
    Open();
    HWND basic = Page(0);
    WhenBackgroundOpens([](HWND d) {
        ClickItem(d, 1182);
        Click(d, 1000);
    });
    DoubleClickRow(basic, 1222, 0);
    EXPECT_EQ(g_Opened, 1);
    EXPECT_EQ(Rows(basic, 1222), (std::vector<std::string>{"1 ‐ a.bmp", AppendRow}));
    // Delete acts on the current row, which the double click left on the layer. The stage keeps
    // its layer until Apply.
    Click(basic, 1221);
    EXPECT_EQ(Rows(basic, 1222), std::vector<std::string>{AppendRow});
    EXPECT_EQ(S().m_BgList.Count(), 1);
    Press(PSBTN_APPLYNOW);
    EXPECT_TRUE(S().m_BgList.empty());
}

TEST_F(StageSettingsWnd, ARightClickOnALayerOpensThePopupMenuForThatRow)
{
    S().m_BgList.clear();
    S().m_BgList.push_back(Layer(1, 0, 16, "a.bmp"));
    S().m_BgList.push_back(Layer(1, 0, 16, "b.bmp"));
    Open();
    HWND basic = Page(0);
    SetForegroundWindow(sheet->m_hSheet);
    HWND box = GetDlgItem(basic, 1222);
    RECT row = {};
    SendMessageA(box, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    POINT at = {(row.left + row.right) / 2, (row.top + row.bottom) / 2};
    ClientToScreen(box, &at);
    // Queued input arrives with a delay, so the queue is emptied five times, 10 ms apart.
    auto pump = [&] {
        for (int i = 0; i < 5; ++i) {
            PumpMessages(&manager);
            Sleep(10);
        }
    };
    SetCursorPos(at.x, at.y);
    QueueMouseButton(MOUSEEVENTF_MOVE);
    pump();
    // The click goes to whatever window lies under the cursor; this stops the test before another
    // window gets it.
    ASSERT_EQ(WindowFromPoint(at), box) << "the list is covered";
    // The menu's last item, "削除", chosen with the keys from inside its loop.
    static int menus = 0;
    menus = 0;
    // The menu runs its own message loop inside pump(), so the test's code stands still until it
    // closes. That loop still dispatches timer messages, which lets this callback send the keys.
    const UINT_PTR watch = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        // #32768 is the window class of Windows menus. Until one exists the callback returns and
        // looks again 50 ms later.
        if (!FindWindowA("#32768", nullptr))
            return;
        KillTimer(nullptr, id);
        ++menus;
        // With nothing selected yet, Up goes to the last item and Enter chooses it; each key is
        // sent as a press and a release.
        for (WORD key : {WORD(VK_UP), WORD(VK_RETURN)}) {
            INPUT in[2] = {};
            in[0].type = in[1].type = INPUT_KEYBOARD;
            in[0].ki.wVk = in[1].ki.wVk = key;
            in[1].ki.dwFlags = KEYEVENTF_KEYUP;
            SendInput(2, in, sizeof(INPUT));
        }
    });
    QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
    pump();
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    pump();
    pump();
    // Needed when no menu came, as the timer would go on firing into later tests; after a menu it
    // has already been removed.
    KillTimer(nullptr, watch);
    EXPECT_EQ(menus, 1);
    // The second row was clicked, so "b.bmp" goes; had the menu worked on another row, "a.bmp"
    // would be missing.
    EXPECT_EQ(Rows(basic, 1222), (std::vector<std::string>{"1 ○ a.bmp", AppendRow}));
}

// A right press on a layer let go over the desktop is over for the program
// once it sees the button up: a press made on the desktop and let go on
// another layer opens no menu and leaves the current layer.
TEST_F(StageSettingsWnd, APressLetGoOverTheDesktopAndOneMadeThereOpenNoMenu)
{
    S().m_BgList.clear();
    for (const char* bitmap : {"a.bmp", "b.bmp", "c.bmp"})
        S().m_BgList.push_back(Layer(1, 0, 16, bitmap));
    Open();
    HWND basic = Page(0);
    SetForegroundWindow(sheet->m_hSheet);
    HWND box = GetDlgItem(basic, 1222);
    const auto pump = [&] { PumpMessages(&manager); };
    const cCtrlList<cStageBg>& list = sheet->m_lpBasicPage->m_BgList;
    ClickListRow(box, 0, pump);
    ASSERT_EQ(list.CurRow(), 0);

    // Row 0 takes the first press and row 2 the release of the press made on the desktop. An empty
    // result means no menu appeared.
    EXPECT_TRUE(RightPressLetGoOverTheDesktopThenPressedThere(box, 0, 2, pump).empty())
        << "a menu opened";
    EXPECT_EQ(list.CurRow(), 0);

    // The list's own click still opens its menu, once the sheet has the
    // keyboard back from the desktop.
    BringToFront(sheet->m_hSheet);
    // Escape closes the menu without choosing an item, so only the current row changes, to the
    // clicked row 2.
    EXPECT_FALSE(RightClickListRow(box, 2, {VK_ESCAPE}, pump).empty());
    EXPECT_EQ(list.CurRow(), 2);
}

TEST_F(StageSettingsWnd, ColourLayerSwitchGreysTheBitmapFieldsKeepingTheirValues)
{
    S().m_BgList.clear();
    cStageBg layer = Layer(1, 0, 30, "bmp\\back\\sky.bmp");
    // Different from the 0.10 a new layer shows, so a field reset by the switch would be noticed;
    // it is displayed with two decimals, as "0.50".
    layer.m_SpeedX = 0.5;
    layer.m_AutoScrollY = 1;
    S().m_BgList.push_back(layer);
    Open();
    HWND basic = Page(0);
    struct {
        bool bitmap, browse, speedX, autoX, speedY, autoY, colourNo;
        std::string path, speed;
        bool autoYChecked;
    } seen{};
    WhenBackgroundOpens([&](HWND d) {
        ClickItem(d, 1250);
        seen = {Enabled(d, 1253), Enabled(d, 1254), Enabled(d, 1256), Enabled(d, 1258), Enabled(d, 1259),
                Enabled(d, 1261), Enabled(d, 1251), Text(d, 1253), Text(d, 1256), Checked(d, 1261)};
        Click(d, 1001);
    });
    Click(basic, 1220);
    EXPECT_EQ(g_Opened, 1);
    EXPECT_FALSE(seen.bitmap);
    EXPECT_FALSE(seen.browse);
    EXPECT_FALSE(seen.speedX);
    EXPECT_FALSE(seen.autoX);
    EXPECT_FALSE(seen.speedY);
    EXPECT_FALSE(seen.autoY);
    EXPECT_TRUE(seen.colourNo);
    EXPECT_EQ(seen.path, "bmp\\back\\sky.bmp");
    EXPECT_EQ(seen.speed, "0.50");
    EXPECT_TRUE(seen.autoYChecked);
    EXPECT_EQ(sheet->m_lpBasicPage->m_BgWork[0].m_ColourOn, 0);   // cancelled
}

TEST_F(StageSettingsWnd, HitLevelsAreStoredAsPositionPlusOne)
{
    Open();
    HWND advanced = Page(1);
    char text[64] = {};
    SendDlgItemMessageA(advanced, 1271, CB_GETLBTEXT, 9, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "レベル10 (速度制限=600)");
    // Position 9 is level 10, which the stage holds already, so it is the next choice, position 10
    // for level 11, that shows a changed value being stored.
    Choose(advanced, 1271, 9);
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(S().m_HitLevel, 10);
    Choose(advanced, 1271, 10);
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(S().m_HitLevel, 11);
}

TEST_F(StageSettingsWnd, AVanishMarginIsGreyedWhileItsSwitchIsOffAndKeepsItsValue)
{
    Open();
    HWND advanced = Page(1);
    EXPECT_TRUE(Enabled(advanced, 11239));   // the enemy shots' left edge, on by default
    Tick(advanced, 1450, false);
    EXPECT_FALSE(Enabled(advanced, 11239));
    EXPECT_EQ(Text(advanced, 11239), "10");
    EXPECT_FALSE(Enabled(advanced, 11223));   // the enemies' left edge, off by default
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(S().m_Vanish[VanishEnemyShot].m_On[SideLeft], 0);
    // The switch and the distance are stored apart: turning the margin off writes 0 to m_On and
    // leaves the 10 for when it is turned on again.
    EXPECT_EQ(S().m_Vanish[VanishEnemyShot].m_Distance[SideLeft], 10);
}

TEST_F(StageSettingsWnd, RangeLabelsShowTheDefaultsWhateverTheStageHolds)
{
    // 30 instead of the default 16: the label still has to read 16, while the field 1312 shows the
    // stage's 30.
    S().m_PlayerRange[PlayerWalkBlockW] = 30;
    Open();
    HWND advanced2 = Page(2);
    EXPECT_EQ(Text(advanced2, 12862), "歩行時：対ブロック (16,24,下)");
    EXPECT_EQ(Text(advanced2, 12863), "飛行時：対ブロック (16,16,中)");
    EXPECT_EQ(Text(advanced2, 1290), "対ショット (12,8)");
    EXPECT_EQ(Text(advanced2, 1312), "30");
    Page(0);
    Page(2);   // shown again: the defaults are not appended twice
    EXPECT_EQ(Text(advanced2, 12862), "歩行時：対ブロック (16,24,下)");
}

TEST_F(StageSettingsWnd, ADisplayModeOfNoneGreysItsColourKeepingIt)
{
    // Set before opening, so the colour list starts at position 3 although the display mode is
    // none; the last check finds it there after the mode was switched on and off.
    S().m_RangeColour[ShowChara] = 3;
    Open();
    HWND advanced2 = Page(2);
    EXPECT_FALSE(Enabled(advanced2, 1269));
    Choose(advanced2, 1268, 1);
    EXPECT_TRUE(Enabled(advanced2, 1269));
    Choose(advanced2, 1268, 0);
    EXPECT_FALSE(Enabled(advanced2, 1269));
    EXPECT_EQ(SendDlgItemMessageA(advanced2, 1269, CB_GETCURSEL, 0, 0), 3);
}
