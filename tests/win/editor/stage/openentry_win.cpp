/*
 * Puts real mouse input on a palette entry or a map cell so that the editor opens its entry
 * window. Both click functions bring the window to the front, turn the index or stage cell into
 * the middle of its square in canvas client coordinates, and queue input only if the reach check
 * passes. They return nothing, so a test looks up the resulting sheet separately.
 */
#include "tests/win/editor/stage/openentry_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/shared/stageedit.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mapgeometry.h"
#include "editor/stage/palettegeometry.h"
#include "editor/stage/paletteids.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/win/authorinput_win.h"

#include <gtest/gtest.h>

namespace {

// Fails the test when the point of the canvas (client coordinates) is out of
// its client area or covered; the point in screen coordinates. The canvas
// lets the mouse through to the window that draws on it, which must be the
// one under the hand.
bool Reachable(HWND window, HWND canvas, POINT client, POINT& screen)
{
    RECT area = {};
    GetClientRect(canvas, &area);
    // PtInRect leaves out the right and bottom edges, so a point with x equal to the client width
    // already fails.
    if (!PtInRect(&area, client)) {
        ADD_FAILURE() << "(" << client.x << "," << client.y << ") lies outside " << DescribeControl(canvas);
        return false;
    }
    screen = client;
    ClientToScreen(canvas, &screen);
    const std::string why = WhyUnreachableAt(window, screen);
    if (!why.empty()) {
        // ADD_FAILURE records the failure without leaving the function; the false result is what
        // stops the callers from clicking on whatever covers the spot.
        ADD_FAILURE() << "an author cannot click " << DescribeControl(window) << " at (" << screen.x << ","
                      << screen.y << "): " << why;
        return false;
    }
    return true;
}

}

void RightClickPaletteEntry(cPaletteWnd* palette, int index, const std::function<void()>& pump)
{
    ASSERT_TRUE(palette && palette->m_hWnd);
    ASSERT_EQ(StageEdit.m_RightClickMode, 0) << "a right click opens the popup menu instead";
    BringToFront(palette->m_hWnd);
    HWND canvas = GetDlgItem(palette->m_hWnd, PaletteWndCanvas);
    const sPaletteCell cell = PaletteCellOf(index, palette->m_TopRow);
    POINT screen = {};
    if (!Reachable(palette->m_hWnd, canvas, POINT{cell.x + PaletteCellPixels / 2, cell.y + PaletteCellPixels / 2},
                   screen))
        return;
    // The button events carry no position and act where the cursor is, so the move has to be
    // queued first.
    QueueMouseMove(screen);
    QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    LetInputArrive(pump);
}

void RightDoubleClickMapCell(int x, int y, const std::function<void()>& pump)
{
    ASSERT_TRUE(MainWnd && MainWnd->m_hWnd);
    BringToFront(MainWnd->m_hWnd);
    HWND canvas = GetDlgItem(MainWnd->m_hWnd, MainWndCanvas);
    // With OriginX() at 10, stage column 12 gives 2 * MapCellPixels plus half a cell.
    const POINT client = {(x - MainWnd->OriginX()) * MapCellPixels + MapCellPixels / 2,
                          (y - MainWnd->OriginY()) * MapCellPixels + MapCellPixels / 2};
    POINT screen = {};
    if (!Reachable(MainWnd->m_hWnd, canvas, client, screen))
        return;
    QueueMouseMove(screen);
    QueueDoubleClickHere(true);
    LetInputArrive(pump);
}

HWND EntrySheetOf(const cPaletteWnd* palette, eEntryKind kind)
{
    switch (kind) {
    case EntryBlock:
        return palette->m_lpBlockDataWnd ? palette->m_lpBlockDataWnd->m_hSheet : nullptr;
    case EntryChara:
        return palette->m_lpCharaDataWnd ? palette->m_lpCharaDataWnd->m_hSheet : nullptr;
    // Every kind other than block and chara is looked up as an item.
    default:
        return palette->m_lpItemDataWnd ? palette->m_lpItemDataWnd->m_hSheet : nullptr;
    }
}
