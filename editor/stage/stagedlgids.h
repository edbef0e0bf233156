#pragma once
// Resource and item ids of the new-stage dialog and the stage options dialog.
#include "ui/dialogitems.h"

#include <cstdint>

constexpr uint16_t NewStageDlgDialog = 247;
constexpr uint16_t NewStageTemplateId = 1247;
constexpr uint16_t NewStageTemplateBrowseId = 1248;
constexpr uint16_t NewStagePaletteChoiceId = 1310;
constexpr uint16_t NewStagePalettePathId = 1311;
constexpr uint16_t NewStagePaletteBrowseId = 1312;

constexpr uint16_t StageOptionDlgDialog = 195;
// The canvas picture every dialog of the kind has; this one hides it.
constexpr uint16_t StageOptionCanvasId = 1006;
constexpr uint16_t StageOptionUndoCountId = 1036;
constexpr uint16_t StageOptionUndoSpinId = 1037;
constexpr uint16_t StageOptionWheelId = 1288;

// OK and "ｷｬﾝｾﾙ" of both.
constexpr uint16_t StageDlgOkId = 1000;
constexpr uint16_t StageDlgCancelId = 1001;

extern const sDlgItemTable NewStageItems;
extern const sDlgItemTable StageOptionItems;
