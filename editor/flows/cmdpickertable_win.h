#pragma once
// What each button of the two command pickers opens: one row per command
// (row number = command number in the picker's table) with its button, the
// parameter dialog's template and the function that creates the dialog.
#include "editor/flows/cmdeditcontext.h"
#include "ui/ctrl_win.h"

#include <cstdint>

class cFlowCmdDlg;
class cWindow;
class cWindowManager;

// Creates the parameter dialog of a row over the owner control; null when
// memory runs out.
using CmdDlgFactory = cFlowCmdDlg* (*)(uint16_t dialogId, cWindow* parent, const sCmdEditContext& edit,
                                       cWindowManager* manager, cCtrl* owner);

struct sCmdPickerRow {
    int row;
    uint16_t button;
    uint16_t dialog;
    CmdDlgFactory factory;
};

struct sCmdPickerTable {
    const sCmdPickerRow* rows;   // rows 1 to count, in order
    int count;
};

extern const sCmdPickerTable CharaPickerTable;   // the 36 catalogue commands
extern const sCmdPickerTable ItemPickerTable;    // the 21 system commands

// The row of a button, or null.
const sCmdPickerRow* FindPickerRow(const sCmdPickerTable& table, uint16_t button);
