/*
 * Gives names to the numbers that tie the code to the dialog, menu and accelerator resources, and
 * declares the item tables built from them. The values must equal those in the resource script.
 * Ids repeat between dialogs, so one has a meaning only together with the dialog it came from.
 */
#pragma once
// Resource and item ids of the world-map window, its two palette windows and
// the dialogs they open.
#include "ui/dialogitems.h"

#include <cstdint>

constexpr uint16_t WorldMapWndDialog = 152;
constexpr uint16_t WorldMapMenu = 155;
constexpr uint16_t WorldMapPopupMenu = 163;
// Shares 1006 with the chip palette's canvas, and 1009 below is shared in the same way by the two
// vertical bars.
constexpr uint16_t WorldMapCanvasId = 1006;
constexpr uint16_t WorldMapHScrollId = 1008;
constexpr uint16_t WorldMapVScrollId = 1009;

constexpr uint16_t MapChipPaletteDialog = 154;
constexpr uint16_t MapChipPaletteCanvasId = 1006;
constexpr uint16_t MapChipPaletteScrollId = 1009;

constexpr uint16_t WorldEventPaletteDialog = 158;
// 1037, 1036 and 1035 return in other dialogs as other check boxes: the first two are
// EventPlayableId and EventPassableId, the last is SettingUseImageId.
constexpr uint16_t EventPaletteEditPlacedId = 1037;
constexpr uint16_t EventPaletteEditBeforeId = 1035;
constexpr uint16_t EventPaletteAutoNumberId = 1036;
constexpr uint16_t EventPaletteInsertId = 1066;
constexpr uint16_t EventPaletteEditId = 1226;
constexpr uint16_t EventPaletteDeleteId = 1067;
constexpr uint16_t EventPaletteCountId = 11071;
constexpr uint16_t EventPaletteGroupId = 1053;
constexpr uint16_t EventPaletteListId = 1241;
// The list's keys and right-click menu, and the menu's own insert command.
constexpr uint16_t EventPaletteAccelerators = 108;
// A menu resource has a number space apart from dialogs and controls.
constexpr uint16_t EventPalettePopupMenu = 115;
constexpr uint16_t EventPaletteCmdInsertNew = 40042;

constexpr uint16_t WorldEventDialog = 161;
constexpr uint16_t EventNameId = 1002;
constexpr uint16_t EventPagesId = 1254;
// Insert and delete have the same ids, 1066 and 1067, as in the event palette, so a handler must
// not be shared between the two windows on the id alone.
constexpr uint16_t EventPageInsertId = 1066;
constexpr uint16_t EventPageDeleteId = 1067;
constexpr uint16_t EventAfterWorldId = 1242;
constexpr uint16_t EventAfterWorldSpinId = 1243;
constexpr uint16_t EventVariableId = 1249;
constexpr uint16_t EventRenameId = 1250;
constexpr uint16_t EventCondValueId = 1251;
constexpr uint16_t EventCondValueSpinId = 1252;
constexpr uint16_t EventCompareId = 1253;
constexpr uint16_t EventScoreId = 1256;
constexpr uint16_t EventScoreSpinId = 1257;
constexpr uint16_t EventGraphicId = 1032;
constexpr uint16_t EventPreviewId = 1070;
constexpr uint16_t EventTypeId = 1033;
constexpr uint16_t EventWorldNameId = 1255;
constexpr uint16_t EventStageFileId = 1247;
constexpr uint16_t EventBrowseId = 1248;
constexpr uint16_t EventWorldNumberId = 1245;
constexpr uint16_t EventWorldNumberSpinId = 1246;
constexpr uint16_t EventPassableId = 1036;
constexpr uint16_t EventPlayableId = 1037;
constexpr uint16_t EventGameClearId = 1244;
// Not the standard IDOK and IDCANCEL, which are 1 and 2. Escape sends IDCANCEL, so a dialog with
// these buttons has to handle that id as well.
constexpr uint16_t EventOkId = 1000;
constexpr uint16_t EventCancelId = 1001;
constexpr uint16_t WorldMapSettingDialog = 153;
// The up-down ids follow no fixed step from their edits: 11210 goes with 11212, but 11211 with
// 11166. Name both ids instead of computing one.
constexpr uint16_t SettingWidthId = 11210;
constexpr uint16_t SettingWidthSpinId = 11212;
constexpr uint16_t SettingHeightId = 11211;
constexpr uint16_t SettingHeightSpinId = 11166;
constexpr uint16_t SettingStartXId = 1213;
constexpr uint16_t SettingStartXSpinId = 1214;
constexpr uint16_t SettingStartYId = 1215;
constexpr uint16_t SettingStartYSpinId = 1216;
constexpr uint16_t SettingColourId = 1257;
constexpr uint16_t SettingColourSpinId = 1258;
constexpr uint16_t SettingSwatchId = 1259;
constexpr uint16_t SettingUseImageId = 1035;
constexpr uint16_t SettingImageId = 1255;
constexpr uint16_t SettingBrowseId = 1256;
constexpr uint16_t SettingOkId = 1000;
constexpr uint16_t SettingCancelId = 1001;

extern const sDlgItemTable WorldMapWndItems;
extern const sDlgItemTable MapChipPaletteItems;
extern const sDlgItemTable WorldEventPaletteItems;
extern const sDlgItemTable WorldMapSettingItems;
extern const sDlgItemTable WorldEventDlgItems;
