#pragma once
// Resource and item ids of the graphic picker and the bitmap conversion tool.
#include "ui/dialogitems.h"

#include <cstdint>

constexpr uint16_t GraphicPickerDlgId = 276;
constexpr uint16_t BitmapConvDlgDialog = 188;

// The canvas picture of both (the tool hides its own).
constexpr uint16_t StageToolCanvasId = 1006;

constexpr uint16_t ConvFileListId = 1328;
constexpr uint16_t ConvUseTransparentId = 1334;
constexpr uint16_t ConvTransparentIndexId = 1329;
constexpr uint16_t ConvTransparentSpinId = 1330;
constexpr uint16_t ConvReplaceLineId = 1338;
constexpr uint16_t ConvLineInId = 1339;
constexpr uint16_t ConvLineInSpinId = 1340;
constexpr uint16_t ConvLineOutId = 1341;
constexpr uint16_t ConvLineOutSpinId = 1342;
constexpr uint16_t ConvInPlaceId = 1331;
constexpr uint16_t ConvOutputFolderId = 1332;
constexpr uint16_t ConvBrowseId = 1333;
// The two list buttons share their ids with a dialog's own scroll bars; the
// tool has none.
constexpr uint16_t ConvAddId = 1008;
constexpr uint16_t ConvClearId = 1009;
constexpr uint16_t ConvRunId = 1007;

extern const sDlgItemTable GraphicPickerItems;
extern const sDlgItemTable BitmapConvItems;
