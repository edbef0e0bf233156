#include "editor/project/worldmapids.h"

#include <iterator>

namespace {

const sDlgItem WorldMapWndRows[] = {
    { WorldMapCanvasId, ItemStatic },
    { WorldMapHScrollId, ItemScrollBar },
    { WorldMapVScrollId, ItemScrollBar },
};

const sDlgItem MapChipPaletteRows[] = {
    { MapChipPaletteCanvasId, ItemStatic },
    { MapChipPaletteScrollId, ItemScrollBar },
};

const sDlgItem WorldEventPaletteRows[] = {
    { EventPaletteEditPlacedId, ItemCheckBox }, { EventPaletteEditBeforeId, ItemCheckBox },
    { EventPaletteAutoNumberId, ItemCheckBox }, { EventPaletteInsertId, ItemButton },
    { EventPaletteEditId, ItemButton },         { EventPaletteDeleteId, ItemButton },
    { EventPaletteCountId, ItemButton },        { EventPaletteListId, ItemListBox },
};

}

const sDlgItemTable WorldMapWndItems = { WorldMapWndDialog, "cWorldMapWnd", WorldMapWndRows,
                                         static_cast<int>(std::size(WorldMapWndRows)) };
const sDlgItemTable MapChipPaletteItems = { MapChipPaletteDialog, "cMapChipPaletteWnd", MapChipPaletteRows,
                                            static_cast<int>(std::size(MapChipPaletteRows)) };
const sDlgItemTable WorldEventPaletteItems = { WorldEventPaletteDialog, "cWorldEventPaletteWnd",
                                               WorldEventPaletteRows,
                                               static_cast<int>(std::size(WorldEventPaletteRows)) };
