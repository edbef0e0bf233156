#pragma once
// Which of the sixty character groups the characters placed on a stage use,
// for the group window's buttons.
#include "data/celllayer.h"

#include <array>
#include <cstdint>

class cEdChara;

constexpr int CharaGroupCount = 60;

// A character counts only with its group switch on; a group number outside
// 0..59 (no editor control makes one) is skipped.
std::array<bool, CharaGroupCount> ScanCharaGroups(const cCellLayer<cEdChara>& layer);

// The button of group number i: group 0 is 1453, 1..40 are 1413..1452,
// 41..59 are 1454..1472. 0 outside 0..59.
uint16_t CharaGroupCtrlId(int group);
