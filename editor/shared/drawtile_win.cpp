/*
 * Draws entry graphics by planning first and copying afterwards. The DrawTile variants build a
 * request, Draw has PlanTile turn it into a list of copies with the help of the program's
 * database, and DrawTileCopies puts those on the target surface. Only that last step touches
 * pixels, and it works on whatever surfaces it is handed.
 */
#include "editor/shared/drawtile_win.h"

#include "app/appobjects_win.h"

namespace {

// A COLORREF keeps red in its low byte; white is the same in either order.
constexpr COLORREF GridColour = 0xFFFFFF;

// The program's database and loaded surfaces.
class cProgramTileSources : public iTileSources {
public:
    bool AnimeShifts(int animeSet, int shifts[3]) const override
    {
        // An index outside the table returns false and leaves shifts as the caller had it.
        if (!Database.m_AnimeSets.IsIndex(animeSet))
            return false;
        const cDbAnimeSet& set = Database.m_AnimeSets[animeSet];
        shifts[0] = set.m_InvincibleShift;
        shifts[1] = set.m_BlockShift;
        shifts[2] = set.m_FlyShift;
        return true;
    }
    int CharaExcCount() const override { return Database.m_CharaExcs.Count(); }
    bool CharaExcEnlarged(int index, int& factor) const override
    {
        // No range test here, so index has to lie below CharaExcCount(). factor is written even
        // when the result is false.
        const cDbCharaExc& exc = Database.m_CharaExcs[index];
        factor = exc.m_GiantSize;
        return exc.m_Giant != 0;
    }
    bool CharaExcLoaded(int surface) const override
    {
        return CharaExcSurfaces.IsIndex(surface) && CharaExcSurfaces[surface].HasBitmap();
    }
};

void Draw(cSurface& surface, const sTileRequest& request)
{
    // Has no data members, so one instance serves every call.
    static cProgramTileSources sources;
    std::vector<sTileCopy> copies;
    PlanTile(request, sources, copies);
    DrawTileCopies(surface, copies, TileSurfaces, TileSheetCount, CharaExcSurfaces);
}

}

void DrawTileCopies(cSurface& surface, const std::vector<sTileCopy>& copies, const cSurface* tiles, int tileCount,
                    const cVector<cSurface>& charaExc)
{
    // The copies run in list order, so a later one covers an earlier one where they overlap.
    for (const sTileCopy& c : copies) {
        const cSurface* source = nullptr;
        if (c.charaExc)
            source = charaExc.IsIndex(c.surface) ? &charaExc[c.surface] : nullptr;
        else
            source = c.surface >= 0 && c.surface < tileCount ? &tiles[c.surface] : nullptr;
        // A copy whose surface is out of range or has no bitmap is skipped; the rest of the list
        // is still drawn.
        if (!source || !source->HasBitmap())
            continue;
        // Only the stretching call passes sw and sh; the plain one takes its size from dw and dh
        // alone.
        if (c.Stretched())
            surface.StretchMasked(c.dx, c.dy, c.dw, c.dh, *source, c.sx, c.sy, c.sw, c.sh);
        else
            surface.BltMasked(c.dx, c.dy, c.dw, c.dh, *source, c.sx, c.sy);
    }
}

void DrawTile(cSurface& surface, int x, int y, int entryKind, int kind, int index, int frame, const cEdChara* chara,
              int overlay, int overlayIndex, int half)
{
    sTileRequest r;
    r.x = x;
    r.y = y;
    r.entryKind = entryKind;
    r.kind = kind;
    r.index = index;
    r.frame = frame;
    r.chara = chara;
    r.overlay = overlay;
    r.overlayIndex = overlayIndex;
    r.half = half;
    Draw(surface, r);
}

void DrawBlockTile(cSurface& surface, int x, int y, const cEdBlock& entry, int half)
{
    Draw(surface, BlockTileRequest(x, y, entry, half));
}

void DrawCharaTile(cSurface& surface, int x, int y, const cEdChara& entry, int half)
{
    Draw(surface, CharaTileRequest(x, y, entry, half));
}

void DrawItemTile(cSurface& surface, int x, int y, const cEdItem& entry, int half)
{
    Draw(surface, ItemTileRequest(x, y, entry, half));
}

void DrawTileRequest(cSurface& surface, const sTileRequest& request)
{
    Draw(surface, request);
}

void DrawGrid(cSurface& surface, int width, int height)
{
    surface.DrawGrid(0, 0, width, height, 32, 32, GridColour);
}
