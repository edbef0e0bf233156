#pragma once
// Drawing one entry's graphic, full (32 x 32) or half size, and the cell
// grid: the map view, the palette windows, the entry editors, the
// flow-command dialogs, the database window and the world-map window draw
// through these. The copies come from the tile surfaces and the
// character-specific surfaces of the project load (tileplan.h says which).
#include "base/containers.h"
#include "editor/shared/tileplan.h"
#include "media/surface_win.h"

void DrawTile(cSurface& surface, int x, int y, int entryKind, int kind, int index, int frame, const cEdChara* chara,
              int overlay, int overlayIndex, int half);
void DrawBlockTile(cSurface& surface, int x, int y, const cEdBlock& entry, int half);
void DrawCharaTile(cSurface& surface, int x, int y, const cEdChara& entry, int half);
void DrawItemTile(cSurface& surface, int x, int y, const cEdItem& entry, int half);
// Any request (a palette cell's, say).
void DrawTileRequest(cSurface& surface, const sTileRequest& request);
// White lines of a grid of 32-pixel cells over width x height, closing
// lines at the last column and row included.
void DrawGrid(cSurface& surface, int width, int height);

// The copies on any surfaces: the tile-sheet table rows and the
// character-specific surfaces are given (tests draw on surfaces of their own).
void DrawTileCopies(cSurface& surface, const std::vector<sTileCopy>& copies, const cSurface* tiles, int tileCount,
                    const cVector<cSurface>& charaExc);
