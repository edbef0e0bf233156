#pragma once
// Dialog and item ids of the code command's dialog, and its item table.
#include "ui/dialogitems.h"

#include <cstdint>

constexpr uint16_t CmdCodeDlgId = 252;
constexpr uint16_t CmdCodeTextId = 1377;
constexpr uint16_t CmdCodeCommonVarId = 1045;
constexpr uint16_t CmdCodeCommonRenameId = 1378;
constexpr uint16_t CmdCodeStageVarId = 1049;
constexpr uint16_t CmdCodeStageRenameId = 1051;

// The most bytes of code a command holds.
constexpr int CmdCodeTextLimit = 100;

extern const sDlgItemTable CmdCodeItems;
