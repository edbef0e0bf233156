/*
 * Gives the numbers by which code and dialog resources name the same windows, menus and controls,
 * so a value has to change on both sides at once.
 */
#pragma once
// Resource and item ids of the palette windows and their data move dialog.
#include "ui/dialogitems.h"

#include <cstdint>

constexpr uint16_t PaletteWndDialog = 103;
constexpr uint16_t PaletteWndMenu = 168;
constexpr uint16_t PaletteWndPopupMenu = 179;
constexpr uint16_t PaletteWndAccelerators = 105;
constexpr uint16_t PaletteWndToolbarId = 122;
constexpr uint16_t PaletteWndStatusId = 1;
constexpr uint16_t PaletteWndCanvas = 1006;
constexpr uint16_t PaletteWndScrollBar = 1009;

constexpr uint16_t DataMoveDlgId = 138;
constexpr uint16_t DataMoveStartId = 1038;
constexpr uint16_t DataMoveStartSpinId = 1039;
constexpr uint16_t DataMoveEndId = 1004;
constexpr uint16_t DataMoveEndSpinId = 1012;
constexpr uint16_t DataMoveDestId = 1005;
constexpr uint16_t DataMoveDestSpinId = 1013;
constexpr uint16_t DataMoveOperationId = 1040;
// OK and Cancel have ids of their own, apart from the Windows IDOK (1) and IDCANCEL (2) that Enter
// and Escape can send.
constexpr uint16_t DataMoveOkId = 1000;
constexpr uint16_t DataMoveCancelId = 1001;

extern const sDlgItemTable PaletteWndItems;
extern const sDlgItemTable DataMoveItems;
