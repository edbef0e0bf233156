#pragma once
// The arithmetic of a palette window: a grid of 8 columns of 32-pixel
// entries, the rows its list needs, how tall the window may grow, which row
// shows at the top, the entry under the mouse and where the window first
// opens. Canvas pixels are relative to the canvas corner.

constexpr int PaletteColumns = 8;
constexpr int PaletteCellPixels = 32;
// Canvas limits of the layout (the width is fixed at the 8 columns).
constexpr int PaletteCanvasWidth = PaletteColumns * PaletteCellPixels;
constexpr int PaletteCanvasMaxHeight = 960;
constexpr int PaletteCanvasMinHeight = 32;
// Rows a paint walks at most: the tallest canvas.
constexpr int PalettePaintRows = PaletteCanvasMaxHeight / PaletteCellPixels;
// Gap between the main window and the palette windows beside it.
constexpr int PaletteWindowGap = 8;

// Grid rows of a list of count entries; a list never shows fewer than one.
int PaletteRows(int count);

// The tallest client area the window may take: its rows with the toolbar and
// the status bar, but never past the bottom of the work area.
int PaletteMaxClientHeight(int count, int toolbarHeight, int statusHeight, int workAreaBottom);

// The entry under canvas pixel (x, y) with topRow at the top; not checked
// against the list.
int PaletteEntryAt(int x, int y, int topRow);

// The canvas position of an entry's cell (may lie above or below the canvas).
struct sPaletteCell {
    int x = 0;
    int y = 0;
};
sPaletteCell PaletteCellOf(int index, int topRow);

// The top row after the client area took a new height: a window grown past
// the last row scrolls back so that no empty rows show below it.
int PaletteTopRowAfterSize(int topRow, int clientHeight, int maxClientHeight);

// Scroll range (0 .. rows - 1) and page (the whole rows the canvas shows).
struct sPaletteScroll {
    int minimum = 0;
    int maximum = 0;
    int page = 0;
};
sPaletteScroll PaletteScroll(int count, int canvasHeight);

// Where a window without a saved place opens: right of the main window's
// client area, a common window near the main window's top, a stage window
// just below its common counterpart.
struct sPalettePlace {
    int x = 0;
    int y = 0;
};
sPalettePlace PaletteDefaultPlace(int stage, int mainX, int mainY, int mainClientWidth, int commonHeight);
