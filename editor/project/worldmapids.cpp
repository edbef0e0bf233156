/*
 * Describes five dialogs as data: for each one, an array pairs the control ids with the kind of
 * control expected there, and a table joins that array to the dialog's resource id, its class name
 * and its row count. The arrays are private to this unit; other code reaches them through the
 * tables.
 */
#include "editor/project/worldmapids.h"

#include <iterator>

namespace {

// The horizontal and vertical bars are separate rows, since each is a control with its own id.
const sDlgItem WorldMapWndRows[] = {
    { WorldMapCanvasId, ItemStatic },
    { WorldMapHScrollId, ItemScrollBar },
    { WorldMapVScrollId, ItemScrollBar },
};

// These ids have the same values as the map window's canvas and vertical bar. They do not clash,
// because a control id needs to be unique only within its own dialog.
const sDlgItem MapChipPaletteRows[] = {
    { MapChipPaletteCanvasId, ItemStatic },
    { MapChipPaletteScrollId, ItemScrollBar },
};

// Three check boxes, four buttons and the list: 8 rows.
const sDlgItem WorldEventPaletteRows[] = {
    { EventPaletteEditPlacedId, ItemCheckBox }, { EventPaletteEditBeforeId, ItemCheckBox },
    { EventPaletteAutoNumberId, ItemCheckBox }, { EventPaletteInsertId, ItemButton },
    { EventPaletteEditId, ItemButton },         { EventPaletteDeleteId, ItemButton },
    { EventPaletteCountId, ItemButton },        { EventPaletteListId, ItemListBox },
};

// Each number field takes two rows, the edit and the up-down beside it, so a field added to the
// dialog needs both.
const sDlgItem WorldMapSettingRows[] = {
    { SettingWidthId, ItemEdit },       { SettingWidthSpinId, ItemUpDown },  { SettingHeightId, ItemEdit },
    { SettingHeightSpinId, ItemUpDown }, { SettingStartXId, ItemEdit },      { SettingStartXSpinId, ItemUpDown },
    { SettingStartYId, ItemEdit },      { SettingStartYSpinId, ItemUpDown }, { SettingColourId, ItemEdit },
    { SettingColourSpinId, ItemUpDown }, { SettingSwatchId, ItemStatic },    { SettingUseImageId, ItemCheckBox },
    { SettingImageId, ItemEdit },       { SettingBrowseId, ItemButton },     { SettingOkId, ItemButton },
    { SettingCancelId, ItemButton },
};

// Row order differs from the numeric order of the ids, so a row is to be found by its id and not
// by its position.
const sDlgItem WorldEventDlgRows[] = {
    { EventNameId, ItemEdit },          { EventPagesId, ItemListBox },         { EventPageInsertId, ItemButton },
    { EventPageDeleteId, ItemButton },  { EventAfterWorldId, ItemEdit },       { EventAfterWorldSpinId, ItemUpDown },
    { EventVariableId, ItemComboBox },  { EventRenameId, ItemButton },         { EventCondValueId, ItemEdit },
    { EventCondValueSpinId, ItemUpDown }, { EventCompareId, ItemComboBox },    { EventScoreId, ItemEdit },
    { EventScoreSpinId, ItemUpDown },   { EventGraphicId, ItemComboBox },      { EventPreviewId, ItemStatic },
    { EventTypeId, ItemComboBox },      { EventWorldNameId, ItemEdit },        { EventStageFileId, ItemEdit },
    { EventBrowseId, ItemButton },      { EventWorldNumberId, ItemEdit },      { EventWorldNumberSpinId, ItemUpDown },
    { EventPassableId, ItemCheckBox },  { EventPlayableId, ItemCheckBox },     { EventGameClearId, ItemComboBox },
    { EventOkId, ItemButton },          { EventCancelId, ItemButton },
};

}

// std::size takes the count from the array itself, here 3, so adding a row needs no second edit.
// The extern declaration in the header matters too: a const object at namespace scope is otherwise
// local to its unit and the other units could not link to it.
const sDlgItemTable WorldMapWndItems = { WorldMapWndDialog, "cWorldMapWnd", WorldMapWndRows,
                                         static_cast<int>(std::size(WorldMapWndRows)) };
const sDlgItemTable MapChipPaletteItems = { MapChipPaletteDialog, "cMapChipPaletteWnd", MapChipPaletteRows,
                                            static_cast<int>(std::size(MapChipPaletteRows)) };
const sDlgItemTable WorldEventPaletteItems = { WorldEventPaletteDialog, "cWorldEventPaletteWnd",
                                               WorldEventPaletteRows,
                                               static_cast<int>(std::size(WorldEventPaletteRows)) };
const sDlgItemTable WorldMapSettingItems = { WorldMapSettingDialog, "cWorldMapSettingDlg", WorldMapSettingRows,
                                             static_cast<int>(std::size(WorldMapSettingRows)) };
const sDlgItemTable WorldEventDlgItems = { WorldEventDialog, "cWorldEventDlg", WorldEventDlgRows,
                                           static_cast<int>(std::size(WorldEventDlgRows)) };
