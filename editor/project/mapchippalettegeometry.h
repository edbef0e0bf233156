#pragma once
// The arithmetic of the map-chip palette: five columns of 32-pixel chips, the
// chip under a click, how far the list scrolls and the status text.
#include "base/containers.h"
#include "data/worldmapchip.h"

#include <cstdint>
#include <string>

constexpr int32_t ChipPaletteColumns = 5;
constexpr int32_t ChipPaletteCanvasWidth = ChipPaletteColumns * 32;
constexpr int32_t ChipPaletteCanvasMinHeight = 32;
constexpr int32_t ChipPaletteCanvasMaxHeight = 64;
// The canvas shows at most this many rows.
constexpr int32_t ChipPaletteRowsShown = ChipPaletteCanvasMaxHeight / 32;

// Rows the chip list takes.
int32_t ChipPaletteRows(int32_t chipCount);

// The chip index under a canvas pixel with topRow at the top; not checked
// against the list, so a click on an empty slot names a chip that is not
// there.
int32_t ChipPaletteIndexAt(int32_t x, int32_t y, int32_t topRow);

// The lowest top row: the last rows of the list fill the canvas.
int32_t ChipPaletteLastTopRow(int32_t chipCount, int32_t canvasHeight);

// "%d : %s" with the selection and its chip's name; empty when the
// selection is no chip.
std::string ChipPaletteStatus(int32_t selection, const cVector<cWorldMapChip>& chips);
