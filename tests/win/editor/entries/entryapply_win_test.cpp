// 適用 of the entry windows lights after every command a page handles,
// whether or not it changed the entry: the graphic picker opened and closed,
// a row of a list clicked, a choice passed, work on the flow pages. The picker shows its
// sheet as soon as it opens.
#include "app/projectload.h"
#include "data/cmdcatalog.h"
#include "editor/entries/entryids.h"
#include "editor/flows/cmdpickerrows.h"
#include "editor/flows/flowcmdids.h"
#include "editor/shared/graphicpicker.h"
#include "editor/shared/stagetoolids.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/editor/entries/entrysheetfixture_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/sheettab_win.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const char* const PickerCaption = "グラフィック";
constexpr COLORREF SheetColour = RGB(200, 30, 90);

class EntryApplyTest : public EntrySheetFixture {
protected:
    void TearDown() override
    {
        DisarmModalActions();
        for (int sheet = 0; sheet < PickerSheetCount; ++sheet)
            TileSurfaces[SheetBlockSet + sheet].DeleteDib();
        EntrySheetFixture::TearDown();
    }
    // Every picker sheet in one colour.
    static void ColourSheets()
    {
        for (int sheet = 0; sheet < PickerSheetCount; ++sheet) {
            cSurface& s = TileSurfaces[SheetBlockSet + sheet];
            s.Create(PickerCanvasWidth, PickerCanvasHeight, 32, 0);
            s.Fill(SheetColour);
        }
    }
};

}

// A click on a row of the condition list; a choice the arrow keys only pass
// on 継承パレット, whose rule waits until the author settles on it.
TEST_F(EntryApplyTest, AClickOnAListRowOrAPassedChoiceLightsApply)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (bool passed : {false, true}) {
        for (int layer = 0; layer < 3; ++layer) {
            SCOPED_TRACE(std::string(passed ? "継承パレット passed, layer " : "a condition row, layer ") +
                         std::to_string(layer));
            const HWND sheet = OpenEntry(layer);
            ASSERT_TRUE(sheet);
            PressSheetButton(sheet, PSBTN_APPLYNOW);
            ASSERT_FALSE(SheetApplyEnabled(sheet)) << "applied";
            if (passed)
                StepToRow(Item(sheet, EntrySrcKindId), 1, Pumper());
            else
                ClickListRow(Item(sheet, EntryCondListId), 0, Pumper());
            EXPECT_TRUE(SheetApplyEnabled(sheet));
            PressSheetButton(sheet, PSBTN_CANCEL);
            Settle();
        }
    }
    EXPECT_EQ(Stage.m_StgBlockList[2].name, "b2");
    EXPECT_EQ(Stage.m_StgCharaList[2].name, "c2");
    EXPECT_EQ(Stage.m_StgItemList[2].name, "i2");
}

TEST_F(EntryApplyTest, OpeningAndClosingThePickerLightsApply)
{
    ColourSheets();
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    const HWND sheet = OpenEntry(0);
    ASSERT_TRUE(sheet);
    PressSheetButton(sheet, PSBTN_APPLYNOW);
    ASSERT_FALSE(SheetApplyEnabled(sheet)) << "applied";

    // Closed with its close box (Alt+F4): nothing picked, nothing changed.
    WhenOpen(PickerCaption, [](HWND) { QueueKey(VK_F4, kAlt); });
    ClickItemAsAuthor(Page(sheet), LookGraphicPickId, Pumper());
    Pump();
    DisarmModalActions();
    EXPECT_EQ(GetDlgItemInt(Page(sheet), LookGraphicNoId, nullptr, FALSE), 1u);
    EXPECT_TRUE(SheetApplyEnabled(sheet));

    // A click on cell 17 picks it.
    WhenOpen(PickerCaption, [](HWND picker) {
        QueueMoveAndPress(GetDlgItem(picker, StageToolCanvasId), POINT{40, 70});
        QueueMouseButton(MOUSEEVENTF_LEFTUP);
    });
    ClickItemAsAuthor(Page(sheet), LookGraphicPickId, Pumper());
    Pump();
    DisarmModalActions();
    EXPECT_EQ(GetDlgItemInt(Page(sheet), LookGraphicNoId, nullptr, FALSE), 17u);
}

TEST_F(EntryApplyTest, ThePickerShowsItsSheetAsSoonAsItOpens)
{
    ColourSheets();
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    const HWND sheet = OpenEntry(0);
    ASSERT_TRUE(sheet);
    // The author reaches the button from the number with Tab, the mouse
    // put aside, and presses Space: nothing moves over the picker.
    ClickItemAsAuthor(Page(sheet), LookGraphicNoId, Pumper());
    QueueMouseMove(POINT{2, 2});
    QueueKey(VK_TAB);
    LetInputArrive(Pumper());
    ASSERT_EQ(GetFocus(), Item(sheet, LookGraphicPickId));
    COLORREF shown[3] = {};
    bool looked = false;
    // A few turns of the picker's loop let it paint before the author looks.
    WhenOpen(PickerCaption, [&](HWND) {
        WhenOpen(PickerCaption, [&](HWND) {
            WhenOpen(PickerCaption, [&](HWND picker) {
                const HWND canvas = GetDlgItem(picker, StageToolCanvasId);
                const HDC dc = GetDC(canvas);
                const POINT points[] = {{112, 208}, {16, 16}, {240, 464}};
                for (int i = 0; i < 3; ++i)
                    shown[i] = GetPixel(dc, points[i].x, points[i].y);
                ReleaseDC(canvas, dc);
                looked = true;
                QueueKey(VK_F4, kAlt);
            });
        });
    });
    QueueKey(VK_SPACE);
    LetInputArrive(Pumper());
    Pump();
    DisarmModalActions();
    ASSERT_TRUE(looked) << "no picker opened";
    for (COLORREF c : shown)
        EXPECT_EQ(c, SheetColour) << std::hex << c;
}

// The character's flow page and the item's command page: a flow inserted,
// a flow's memo typed, a command inserted through the picker.
TEST_F(EntryApplyTest, WorkOnTheFlowPagesLightsApply)
{
    Stage.m_StgCharaList[2].flows.Reset(1);
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    // ゲームウエイト: its row in either picker, its dialog given a time and OK.
    const auto insertWait = [](int pickerRow) {
        return [pickerRow](HWND page) {
            WhenOpen("コマンド", [pickerRow](HWND picker) {
                WhenOpen("ゲームウエイト", [](HWND wait) {
                    TypeOverAsAuthor(wait, CmdTimeId, "12");
                    ClickItem(wait, FlowCmdOkId);
                });
                ClickItem(picker, CmdPickerButtonId(pickerRow));
            });
            ClickItemAsAuthor(page, FlowCmdInsertId, Pumper());
            DisarmModalActions();
        };
    };
    struct sCase {
        const char* what;
        int layer, page, list, added;   // rows the work adds to the list
        std::function<void(HWND)> work;
    } const cases[] = {
        {"a character's flow inserted", 1, 3, FlowListId, 1,
         [](HWND page) { ClickItemAsAuthor(page, FlowInsertId, Pumper()); }},
        {"a character's flow memo typed", 1, 3, FlowListId, 0,
         [](HWND page) { TypeOverAsAuthor(page, FlowMemoId, "memo", Pumper()); }},
        {"a character's command inserted", 1, 3, FlowCmdListId, 1, insertWait(CmdGameWait)},
        {"an item's command inserted", 2, 1, FlowCmdListId, 1, insertWait(CmdGameWait - SystemCmdOffset)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        const HWND sheet = OpenEntry(c.layer);
        ASSERT_TRUE(sheet);
        ClickSheetTab(sheet, c.page, Pumper());
        ASSERT_EQ(SheetPage(sheet), c.page);
        // Whatever the opening lit goes first, so that only the work lights it.
        if (SheetApplyEnabled(sheet))
            PressSheetButton(sheet, PSBTN_APPLYNOW);
        ASSERT_FALSE(SheetApplyEnabled(sheet)) << "applied";
        const HWND list = Item(sheet, c.list);
        const LRESULT rows = SendMessageA(list, LB_GETCOUNT, 0, 0);
        c.work(Page(sheet));
        EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), rows + c.added);
        EXPECT_TRUE(SheetApplyEnabled(sheet));
        PressSheetButton(sheet, PSBTN_CANCEL);
        Settle();
    }
    EXPECT_EQ(Stage.m_StgCharaList[2].flows.Count(), 1);
    EXPECT_EQ(Stage.m_StgItemList[2].commands.Count(), 0);
}
