#pragma once
// The controls most command dialogs share: the run time 1113 (up-down 1114,
// 1 to 9999 tenths of a second), its clone factor 1115 (up-down 1116, -500
// to 500) and the parallel check 1117, bound to the command's fields.
#include "ui/ctrlcheck_win.h"
#include "ui/ctrleditval_win.h"

#include <cstdint>

class cDialog;
class cEdCommand;

class cCmdSharedCtrls {
public:
    // In the dialog's constructor.
    void Bind(cEdCommand& command);
    // In its initialisation.
    void Register(cDialog* dialog);

    cCtrlEditValArray<int16_t> m_Times{2};     // time, clone factor
    cCtrlCheckArray<int8_t> m_Parallel{1};
};
