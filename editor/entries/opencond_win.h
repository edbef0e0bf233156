#pragma once
// The launcher of the dialog of a condition kind (1 to 7), run from the
// condition chooser over the condition list in use. The result is the
// dialog's: 1 after OK, 0 otherwise.
#include "editor/entries/condeditparam.h"

#include <cstdint>

class cCondDlg;
class cCtrl;
class cWindow;
class cWindowManager;

// The dialog of a condition kind (1 to 7) over the list, not yet run; null
// for another kind or when memory runs out.
cCondDlg* MakeCondDlg(int kind, cWindow* parent, const CondEditParam& param, cWindowManager* manager,
                      cCtrl* centreOn);

int OpenCondDlg(int kind, cWindow* parent, const CondEditParam& param, cWindowManager* manager, cCtrl* centreOn);
