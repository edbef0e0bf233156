/*
 * Works out source and destination rectangles for drawing an entry's graphic, touching no surface
 * itself. A request is built from a block, character or item entry, and PlanTile passes it to
 * PlanGraphic, which picks the sheet layout by graphic kind. Character sheets and
 * character-specific bitmaps have planners of their own, which share the rules for facing and
 * frame shifts. PlanTile then adds the overlay mark, which palette requests have switched off
 * beforehand.
 */
#include "editor/shared/tileplan.h"

#include "app/projectload.h"
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/editem.h"

namespace {

constexpr int Cell = 32;
constexpr int HalfCell = 16;
constexpr int ShotCell = 16;
// A character-specific bitmap is 16 cells of 32 pixels wide.
constexpr int CharaExcColumns = 16;

// Where a graphic lands: the whole cell, or its top-right quarter.
void PlaceInCell(sTileCopy& c, const sTileRequest& r)
{
    if (r.half) {
        c.dx = r.x + HalfCell;
        c.dy = r.y;
        c.dw = c.dh = HalfCell;
    } else {
        c.dx = r.x;
        c.dy = r.y;
        c.dw = c.dh = Cell;
    }
}

sTileCopy SheetCopy(int row, int sx, int sy, int size)
{
    sTileCopy c;
    c.surface = row;
    c.sx = sx;
    c.sy = sy;
    c.sw = c.sh = size;
    return c;
}

bool IsCharaEntry(const sTileRequest& r)
{
    return r.entryKind == TileEntryChara && r.chara;
}

// The result is added to a surface number, so the picture facing right must sit directly after its
// partner. Blocks and items get 0.
int Facing(const sTileRequest& r)
{
    return IsCharaEntry(r) && r.chara->facingRight ? 1 : 0;
}

// A character's frame: its own, shifted by the anime set for each state
// switch that is on. The switches (flying, invincible, block) take the
// shifts in the order third, first, second.
int CharaFrame(const sTileRequest& r, const iTileSources& sources)
{
    // The shifts add up when several switches are on. With frame 4, shifts 2, 4 and 6, and a
    // flying, invincible character, the result is 4 + 6 + 2 = 12.
    int frame = r.frame;
    if (!IsCharaEntry(r))
        return frame;
    int shifts[3] = {};
    if (!sources.AnimeShifts(r.chara->animeSet, shifts))
        return frame;
    if (r.chara->flying)
        frame += shifts[2];
    if (r.chara->invincible)
        frame += shifts[0];
    if (r.chara->asBlock)
        frame += shifts[1];
    return frame;
}

bool PlanCharaSheet(const sTileRequest& r, const iTileSources& sources, sTileCopy& c)
{
    if (r.index < 0 || r.index >= CharaGraphicCount)
        return false;
    // Fifteen graphics share a pair of sheets, one per row: index 32 is pair 2, row 2, so sy is
    // 64.
    const int pair = CharaSheetRow(r.index / TileSheetRows);
    const int sy = (r.index % TileSheetRows) * Cell;
    // The second sheet of a pair has two uses. For a character entry it is the other facing; for
    // other entries it continues the frames, so frame 23 is read from it at column 3, sx 96.
    if (r.entryKind == TileEntryChara) {
        c = SheetCopy(pair + Facing(r), CharaFrame(r, sources) * Cell, sy, Cell);
    } else if (r.frame < FirstSheetFrames) {
        c = SheetCopy(pair, r.frame * Cell, sy, Cell);
    } else {
        c = SheetCopy(pair + 1, (r.frame - FirstSheetFrames) * Cell, sy, Cell);
    }
    PlaceInCell(c, r);
    return true;
}

bool PlanCharaExc(const sTileRequest& r, const iTileSources& sources, sTileCopy& c)
{
    if (r.index < 0 || r.index >= sources.CharaExcCount())
        return false;
    // Each bitmap owns two neighbouring surfaces, one per facing: bitmap 3 facing right is surface
    // 7.
    const int surface = 2 * r.index + Facing(r);
    // The database can name more bitmaps than were loaded (an entry added
    // before its sheet was read).
    if (!sources.CharaExcLoaded(surface))
        return false;
    const int frame = CharaFrame(r, sources);
    int factor = 1;
    int size = Cell;
    int columns = CharaExcColumns;
    if (sources.CharaExcEnlarged(r.index, factor)) {
        // Each cell is factor x 32 pixels; no whole cell fits a row outside 1..16.
        if (factor <= 0 || factor > CharaExcColumns)
            return false;
        size = factor * Cell;
        // Larger cells leave fewer per row. A factor of 3 gives 96-pixel cells in 5 columns, so
        // frame 7 is column 2, row 1, at (192, 96). A factor above 16 would make this 0 and the
        // remainder below would divide by zero.
        columns = CharaExcColumns / factor;
    }
    c.charaExc = true;
    c.surface = surface;
    c.sx = (frame % columns) * size;
    c.sy = (frame / columns) * size;
    c.sw = c.sh = size;
    // The destination size does not depend on the factor, so an enlarged cell is shrunk to the
    // normal cell or its quarter.
    PlaceInCell(c, r);
    return true;
}

bool PlanGraphic(const sTileRequest& r, const iTileSources& sources, sTileCopy& c)
{
    const int g = r.index;
    switch (r.kind) {
    case GraphicBlockSheet:
        // Graphics run down a column before the next one starts: 17 is column 1, row 2, at (32,
        // 64).
        c = SheetCopy(SheetBlock, (g / TileSheetRows) * Cell, (g % TileSheetRows) * Cell, Cell);
        PlaceInCell(c, r);
        return true;
    case GraphicCharaSheet:
        return PlanCharaSheet(r, sources, c);
    case GraphicItemSheet:
        if (r.half) {
            // The small sheet holds the half-size pictures (columns of 32
            // pixels, the first half the picture), copied as they are.
            c = SheetCopy(SheetItemMini, (g / TileSheetRows) * Cell, (g % TileSheetRows) * HalfCell, HalfCell);
            c.dx = r.x + HalfCell;
            c.dy = r.y;
            c.dw = c.dh = HalfCell;
        } else {
            // Item columns are two cells wide; the first holds the picture.
            c = SheetCopy(SheetItem, (g / TileSheetRows) * 2 * Cell, (g % TileSheetRows) * Cell, Cell);
            PlaceInCell(c, r);
        }
        return true;
    case GraphicShotSheet:
        // Columns are 32 pixels apart although a cell is 16 wide: graphic 31 is column 1, row 1,
        // at (32, 16).
        c = SheetCopy(SheetShot, (g / ShotSheetRows) * Cell, (g % ShotSheetRows) * ShotCell, ShotCell);
        if (r.half) {
            // An 8-pixel picture centred in the top-right quarter, which starts at x + 16: 4
            // pixels of margin on each side.
            c.dx = r.x + 20;
            c.dy = r.y + 4;
            c.dw = c.dh = 8;
        } else {
            // Only the full-size shot follows the character's facing; the half-size one keeps the
            // first surface.
            c.surface += Facing(r);
            c.dx = r.x + 8;
            c.dy = r.y + 8;
            c.dw = c.dh = ShotCell;
        }
        return true;
    case GraphicCharaExc:
        return PlanCharaExc(r, sources, c);
    default:
        return false;
    }
}

}

void PlanTile(const sTileRequest& request, const iTileSources& sources, std::vector<sTileCopy>& out)
{
    if (request.index == 0)
        return;
    sTileCopy graphic;
    // The copies are appended and out is never cleared, so one list can gather several tiles.
    if (PlanGraphic(request, sources, graphic))
        out.push_back(graphic);
    if (request.overlay) {
        const int o = request.overlayIndex;
        // The mark sheet is laid out in columns of 15 too: mark 16 is at (32, 32). It shrinks into
        // the quarter together with a half-size graphic.
        sTileCopy mark = SheetCopy(SheetMark, (o / TileSheetRows) * Cell, (o % TileSheetRows) * Cell, Cell);
        PlaceInCell(mark, request);
        out.push_back(mark);
    }
}

namespace {

// The fields every palette entry shares: graphic, frame and mark.
template <class Entry>
sTileRequest EntryTileRequest(int x, int y, int entryKind, const Entry& entry, int frame, int half)
{
    // Works for any entry type that has these field names. The chara pointer stays null here.
    sTileRequest r;
    r.x = x;
    r.y = y;
    r.entryKind = entryKind;
    r.kind = entry.graphicSheet;
    r.index = entry.graphicNo;
    r.frame = frame;
    r.overlay = entry.markMode;
    r.overlayIndex = entry.markNo;
    r.half = half;
    return r;
}

}

sTileRequest BlockTileRequest(int x, int y, const cEdBlock& entry, int half)
{
    return EntryTileRequest(x, y, TileEntryBlock, entry, entry.graphicFrame, half);
}

sTileRequest CharaTileRequest(int x, int y, const cEdChara& entry, int half)
{
    sTileRequest r = EntryTileRequest(x, y, TileEntryChara, entry, entry.graphicOffset, half);
    // Keeps the address of the entry, not a copy, so the entry must outlive the request. Without
    // this pointer the facing and the frame shifts would be ignored.
    r.chara = &entry;
    return r;
}

sTileRequest ItemTileRequest(int x, int y, const cEdItem& entry, int half)
{
    return EntryTileRequest(x, y, TileEntryItem, entry, entry.graphicFrame, half);
}

namespace {

// Works on its own copy of the request and leaves the chara pointer in place, so a palette cell
// still shows facing and frame shifts.
sTileRequest WithoutOverlay(sTileRequest r)
{
    r.overlay = 0;
    r.overlayIndex = 0;
    return r;
}

}

sTileRequest PaletteTileRequest(int x, int y, const cEdBlock& entry)
{
    return WithoutOverlay(BlockTileRequest(x, y, entry, 0));
}

sTileRequest PaletteTileRequest(int x, int y, const cEdChara& entry)
{
    return WithoutOverlay(CharaTileRequest(x, y, entry, 0));
}

sTileRequest PaletteTileRequest(int x, int y, const cEdItem& entry)
{
    return WithoutOverlay(ItemTileRequest(x, y, entry, 0));
}
