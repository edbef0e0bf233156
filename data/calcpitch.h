#pragma once
// Row pitch of a cell grid: the stage layers and the world-map chip grid both
// keep each row at a power-of-two stride so that a cell index is
// x + (y << shift).
#include <cstdint>

// Largest width CalcPitch accepts; wider grids would need a pitch beyond
// 1 << 30, which no int32 index can address.
constexpr int32_t MaxPitchWidth = 1 << 30;

// The smallest power of two not below width, and its log2. A width of 1 or
// less gives pitch 1 (shift 0); a width above MaxPitchWidth is taken as
// MaxPitchWidth.
void CalcPitch(int32_t width, int32_t& pitch, int32_t& shift);
