#pragma once
// The launcher of the dialog of a condition kind (1 to 7), run from the
// condition chooser over the condition list in use. The result is the
// dialog's: 1 after OK, 0 otherwise.
#include "editor/entries/condeditparam.h"

#include <cstdint>

class cCtrl;
class cWindow;
class cWindowManager;

int OpenCondDlg(int kind, cWindow* parent, const CondEditParam& param, cWindowManager* manager, cCtrl* centreOn);
