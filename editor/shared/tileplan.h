#pragma once
// What drawing one entry's graphic copies: the source sheet and rectangle
// and the destination rectangle of every masked copy, worked out without a
// window. DrawTile (drawtile_win.h) carries the copies out on the program's
// surfaces; the map view, the palette windows and the entry editors all draw
// through it.
//
// A graphic is a 32 x 32 cell drawn at (x, y), or "half": shrunk to 16 x 16
// in the top-right quarter of the cell, at (x + 16, y).
#include <vector>

class cEdBlock;
class cEdChara;
class cEdItem;

// Graphic kinds of an entry (its graphic sheet field).
enum eGraphicKind : int {
    GraphicBlockSheet = 0,
    GraphicCharaSheet = 1,
    GraphicItemSheet = 2,
    GraphicShotSheet = 3,   // 16-pixel cells
    GraphicCharaExc = 4,    // the database's character-specific bitmaps
};

// Which kind of entry asks for the drawing.
enum eTileEntry : int { TileEntryBlock = 0, TileEntryChara = 1, TileEntryItem = 2 };

// Graphics per column of the 32-pixel sheets, and of the 16-pixel sheet.
constexpr int TileSheetRows = 15;
constexpr int ShotSheetRows = 30;
// Character graphics: eight sheet pairs of 15 rows.
constexpr int CharaGraphicCount = 8 * TileSheetRows;
// Frames on the first sheet of a pair for entries other than characters.
constexpr int FirstSheetFrames = 20;

// One masked copy. The source is a row of the tile-sheet table, or with
// charaExc an index into the character-specific surfaces.
struct sTileCopy {
    bool charaExc = false;
    int surface = 0;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    int dx = 0, dy = 0, dw = 0, dh = 0;

    bool Stretched() const { return sw != dw || sh != dh; }
    bool operator==(const sTileCopy&) const = default;
};

// What the plan reads besides the entry: the database and which of the
// character-specific surfaces hold a picture.
class iTileSources {
public:
    virtual ~iTileSources() = default;
    // The three frame shifts of an anime set, in field order; false for an
    // index outside the list.
    virtual bool AnimeShifts(int animeSet, int shifts[3]) const = 0;
    // Character-specific bitmaps of the database.
    virtual int CharaExcCount() const = 0;
    // The enlarged switch of one of them, and its size factor.
    virtual bool CharaExcEnlarged(int index, int& factor) const = 0;
    // Whether surface i of the character-specific surfaces holds a picture.
    virtual bool CharaExcLoaded(int surface) const = 0;
};

struct sTileRequest {
    int x = 0;
    int y = 0;
    int entryKind = TileEntryBlock;
    int kind = GraphicBlockSheet;
    int index = 0;                    // graphic index G; 0 draws nothing
    int frame = 0;
    const cEdChara* chara = nullptr;  // the character entry, or null
    int overlay = 0;                  // overlay switch
    int overlayIndex = 0;
    int half = 0;
};

// Appends the copies of one graphic in drawing order: the graphic, then the
// overlay mark. Nothing at all for graphic index 0. A graphic whose sheet
// does not exist (a character graphic past the eight pairs, a
// character-specific bitmap without its surface or with a size factor that
// leaves no cell) is left out; its overlay mark is still drawn.
void PlanTile(const sTileRequest& request, const iTileSources& sources, std::vector<sTileCopy>& out);

// The requests of the three entry kinds.
sTileRequest BlockTileRequest(int x, int y, const cEdBlock& entry, int half);
sTileRequest CharaTileRequest(int x, int y, const cEdChara& entry, int half);
sTileRequest ItemTileRequest(int x, int y, const cEdItem& entry, int half);
// A palette window's cell: the entry's graphic at full size, without the
// overlay mark that the map shows on it.
sTileRequest PaletteTileRequest(int x, int y, const cEdBlock& entry);
sTileRequest PaletteTileRequest(int x, int y, const cEdChara& entry);
sTileRequest PaletteTileRequest(int x, int y, const cEdItem& entry);
