#pragma once
// What the graphic picker computes without a window: which sheet a graphic
// kind opens, and the cell under a point of its canvas. A sheet is 8 columns
// of 15 cells of 32 pixels; cells are numbered down the columns.
constexpr int PickerCellSize = 32;
constexpr int PickerColumns = 8;
constexpr int PickerRows = 15;
constexpr int PickerCellCount = PickerColumns * PickerRows;
constexpr int PickerCanvasWidth = PickerColumns * PickerCellSize;   // 256
constexpr int PickerCanvasHeight = PickerRows * PickerCellSize;     // 480
constexpr int PickerSheetCount = 5;

// Graphic kinds of the graphic-kind combo boxes.
constexpr int GraphicKindBlock = 0;
constexpr int GraphicKindChara = 1;
constexpr int GraphicKindItem = 2;
constexpr int GraphicKindShot = 3;
constexpr int GraphicKindSpecial = 4;   // a special bitmap of the database: no sheet

// The sheet a graphic kind opens: its own for 1 to 3, none (-1) for the
// special bitmap, and the block sheet for every other kind.
int PickerSheetForKind(int kind);

// The cell under a canvas point (truncating divisions).
int PickerCellAt(int x, int y);
// The top-left corner of a cell on the canvas.
void PickerCellOrigin(int cell, int& x, int& y);
