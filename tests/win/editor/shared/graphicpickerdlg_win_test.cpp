// The graphic picker as the author uses it: the cursor over a cell, a click,
// the close box; under Wine.
#include "editor/shared/graphicpickerdlg_win.h"

#include "app/appobjects_win.h"
#include "editor/shared/graphicpicker.h"
#include "editor/shared/stagetoolids.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"

#include <gtest/gtest.h>

namespace {

const char* const PickerCaption = "グラフィック";

// Moves the mouse over a point of the canvas, through the input queue.
void HoverCanvas(HWND dialog, int x, int y)
{
    QueueMouseMove(GetDlgItem(dialog, StageToolCanvasId), POINT{ x, y });
    // Waits for the queued move to be handled, so a caller that reads pixels straight afterwards
    // sees the frame at the new cell.
    LetInputArrive();
}

// The cast is unchecked, so pass only the handle of an open graphic picker, as the actions armed
// on PickerCaption do.
cGraphicPickerDlg* Picker(HWND dialog)
{
    return static_cast<cGraphicPickerDlg*>(cDialog::FromWindow(dialog));
}

// Fills the composed sheets with colours of their own, released afterwards.
struct cSheetColours {
    // Each sheet gets a different colour and none is white, so a pixel tells both which sheet was
    // drawn and whether the frame covers it: sheet 0 is RGB(40, 10, 200), sheet 4 is RGB(200, 10,
    // 80).
    static COLORREF Colour(int sheet) { return RGB(40 * (sheet + 1), 10, 200 - 30 * sheet); }
    cSheetColours()
    {
        for (int sheet = 0; sheet < PickerSheetCount; ++sheet) {
            cSurface& s = TileSurfaces[SheetBlockSet + sheet];
            s.Create(PickerCanvasWidth, PickerCanvasHeight, 32, 0);
            s.Fill(Colour(sheet));
        }
    }
    ~cSheetColours()
    {
        for (int sheet = 0; sheet < PickerSheetCount; ++sheet)
            TileSurfaces[SheetBlockSet + sheet].DeleteDib();
    }
};

}

TEST(GraphicPickerDlg, AClickPicksTheCellUnderTheCursor)
{
    // Cells are 32 pixels wide and high, eight to a row: (40, 70) is column 1, row 2, so 2 * 8 + 1
    // = 17, and (250, 470) is column 7, row 14, so 119.
    struct sCase {
        int x, y;
        int16_t cell;
    } cases[] = { { 3, 4, 0 }, { 40, 70, 17 }, { 250, 470, 119 } };
    for (const sCase& c : cases) {
        // No cell has the number -1, so even the case for cell 0 proves that the picker wrote its
        // result.
        int16_t result = -1;
        // Armed before the call below, because that call returns only after the dialog has closed.
        WhenOpen(PickerCaption, [&](HWND dialog) {
            // The press right behind its move, as a hand makes them.
            QueueMoveAndPress(GetDlgItem(dialog, StageToolCanvasId), POINT{ c.x, c.y });
            QueueMouseButton(MOUSEEVENTF_LEFTUP);
        });
        EXPECT_EQ(RunGraphicPicker(&result, 0, nullptr, nullptr), 1) << c.cell;
        EXPECT_EQ(result, c.cell);
    }
    DisarmModalActions();
}

TEST(GraphicPickerDlg, TheCloseBoxLeavesTheCallersValue)
{
    int16_t result = 42;
    WhenOpen(PickerCaption, [](HWND dialog) {
        HoverCanvas(dialog, 100, 100);
        if (QueueCaptionButton(dialog, HTCLOSE))
            ExpectClosedSoon(dialog);
        else
            PostMessageA(dialog, WM_CLOSE, 0, 0);   // failed already; the run goes on
    });
    EXPECT_EQ(OpenGraphicPicker(&result, GraphicKindItem, nullptr, nullptr), 0);
    EXPECT_EQ(result, 42);
    DisarmModalActions();
}

TEST(GraphicPickerDlg, EscapeLeavesTheCallersValue)
{
    int16_t result = 42;
    WhenOpen(PickerCaption, [](HWND dialog) {
        HoverCanvas(dialog, 100, 100);
        CloseWithKey(dialog, VK_ESCAPE);
    });
    EXPECT_EQ(OpenGraphicPicker(&result, GraphicKindItem, nullptr, nullptr), 0);
    EXPECT_EQ(result, 42);
    DisarmModalActions();
}

TEST(GraphicPickerDlg, TheSpecialBitmapKindOpensNoWindow)
{
    int16_t result = 9;
    bool shown = false;
    // This action should never run; the disarm at the end of the test keeps it from lingering for
    // a later picker.
    WhenOpen(PickerCaption, [&](HWND dialog) {
        shown = true;
        // Closed without a hand only when it wrongly opened, so the run goes on.
        SendMessageA(dialog, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(OpenGraphicPicker(&result, GraphicKindSpecial, nullptr, nullptr), 0);
    EXPECT_FALSE(shown);
    EXPECT_EQ(result, 9);
    DisarmModalActions();
}

TEST(GraphicPickerDlg, ShowsTheKindsSheetWithTheWhiteFrameUnderTheCursor)
{
    cSheetColours sheets;
    // Kind 7 has no sheet of its own and is expected to show sheet 0, the block sheet.
    struct sCase {
        int kind, sheet;
    } cases[] = { { GraphicKindBlock, 0 }, { GraphicKindChara, 1 }, { GraphicKindItem, 2 }, { GraphicKindShot, 3 },
                  { 7, 0 } };
    for (const sCase& c : cases) {
        COLORREF inside = 0, frame = 0, away = 0;
        RECT client = {};
        WhenOpen(PickerCaption, [&](HWND dialog) {
            GetClientRect(dialog, &client);
            HoverCanvas(dialog, 40, 70);   // cell 17: x 32 to 63, y 64 to 95
            // The pixels are copied out while the dialog is open, since its canvas cannot be read
            // after it closes.
            const HDC dc = Picker(dialog)->m_Canvas.Back().Dc();
            // The three points are the left edge of cell 17, its centre, and a spot in cell 102
            // that the frame must not touch.
            frame = GetPixel(dc, 32, 80);
            inside = GetPixel(dc, 48, 80);
            away = GetPixel(dc, 200, 400);
            CloseWithKey(dialog, VK_F4, kAlt);
        });
        int16_t result = 0;
        EXPECT_EQ(OpenGraphicPicker(&result, c.kind, nullptr, nullptr), 0);
        EXPECT_EQ(client.right, PickerCanvasWidth);
        EXPECT_EQ(client.bottom, PickerCanvasHeight);
        EXPECT_EQ(frame, RGB(255, 255, 255)) << c.kind;
        EXPECT_EQ(inside, cSheetColours::Colour(c.sheet)) << c.kind;
        EXPECT_EQ(away, cSheetColours::Colour(c.sheet)) << c.kind;
    }
    // The marks are opened by sheet.
    COLORREF away = 0;
    WhenOpen(PickerCaption, [&](HWND dialog) {
        HoverCanvas(dialog, 0, 0);
        away = GetPixel(Picker(dialog)->m_Canvas.Back().Dc(), 200, 400);
        CloseWithKey(dialog, VK_F4, kAlt);
    });
    int16_t result = 0;
    // The return value is ignored because only the colour captured inside the action matters here.
    RunGraphicPicker(&result, 4, nullptr, nullptr);
    EXPECT_EQ(away, cSheetColours::Colour(4));
    DisarmModalActions();
}
