#pragma once
// Dialog and item ids of the flow command editors, and the item tables that
// the dialog id check holds against resources/flows.rc.
#include "ui/dialogitems.h"

#include <cstdint>

// Items every command dialog and picker template carries.
constexpr uint16_t FlowCmdOkId = 1000;
constexpr uint16_t FlowCmdCancelId = 1001;
// The focus picture in the top-left corner, hidden by every command dialog;
// some templates carry it as 1075.
constexpr uint16_t FlowCmdFocusPictureId = 1006;
constexpr uint16_t FlowCmdFocusPictureAltId = 1075;

// The shared controls of most command dialogs.
constexpr uint16_t CmdTimeId = 1113;
constexpr uint16_t CmdTimeSpinId = 1114;
constexpr uint16_t CmdCloneId = 1115;
constexpr uint16_t CmdCloneSpinId = 1116;
constexpr uint16_t CmdParallelId = 1117;

constexpr uint16_t CmdPickerDlgId = 205;       // character flows
constexpr uint16_t ItemCmdPickerDlgId = 216;   // item command lists
constexpr uint16_t CmdWaitDlgId = 207;
constexpr uint16_t CmdMoveOffDlgId = 273;

extern const sDlgItemTable CmdPickerItems;
extern const sDlgItemTable ItemCmdPickerItems;
extern const sDlgItemTable CmdWaitItems;
extern const sDlgItemTable CmdMoveOffItems;
