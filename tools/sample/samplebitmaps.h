#pragma once
// Placeholder pictures of the sample project: every tile sheet the project
// load reads, both palette bitmaps and the toolbar strips. Each cell carries
// a frame, a colour of its own and its number (a letter on the symbols and
// toolbar buttons), so a person can tell the cells apart and check that the
// editor picks the right one.
#include "media/bmpfile.h"

#include <cstdint>
#include <string>
#include <vector>

// The sample project's palette: entry 0 the transparent key colour, 1 to 14
// strong colours, 15 black (the mask colour: no earlier entry is black),
// 16 to 231 a 6 × 6 × 6 colour cube, 232 to 254 a grey ramp, 255 white.
void MakeSamplePalette(PaletteEntry table[BmpPaletteSize]);
constexpr uint8_t SampleKeyIndex = 0;
constexpr uint8_t SampleMaskIndex = 15;

// How the cells of a picture look.
enum class eSampleArt {
    Palette,      // a swatch of every palette entry
    Tiles,        // opaque 32 × 32 blocks
    Characters,   // sprites facing right, one row per graphic, one column per frame
    Items,        // 32-pixel sprites, two frames a graphic
    SmallItems,   // 16-pixel sprites, two frames a graphic
    Shots,        // 16-pixel sprites facing right, two frames a graphic
    Marks,        // a numbered badge in the top-left corner of a clear cell
    MapChips,     // opaque world-map chips
    WorldEvents,  // a world sign (column 0) and a world-0 sign (column 1)
    Symbols,      // the letters a to z
    Accessories,  // ring sprites
    ToolStrip,    // 24-bit toolbar buttons, one letter each
};

struct SampleBitmap {
    const char* path;        // relative to the project folder
    eSampleArt art;
    int32_t width;
    int32_t height;
    int32_t cellWidth;
    int32_t cellHeight;
    int32_t framesAcross;    // cells side by side that show one graphic
    int32_t perLine;         // graphics per column (downColumns) or per row
    bool downColumns;        // graphics are numbered down the columns
    int32_t firstGraphic;    // number of the first graphic of the sheet
    const char* letters;     // one letter per cell, or null for numbers
};

extern const SampleBitmap SampleBitmaps[];
extern const int SampleBitmapCount;

// The graphic a cell of the sheet shows, and its frame.
int32_t SampleCellGraphic(const SampleBitmap& sheet, int32_t column, int32_t row);
int32_t SampleCellFrame(const SampleBitmap& sheet, int32_t column);

// Draws and writes every picture below the folder (empty, or ending with a
// separator); the path of each picture that could not be written goes to
// failed. True when all were written.
bool WriteSampleBitmaps(const std::string& folder, std::vector<std::string>& failed);
