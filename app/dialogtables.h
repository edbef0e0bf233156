#pragma once
// The item tables of every dialog of the program: the framework's own
// (ui/dialogitems.h) and those of the editors, which the framework cannot
// name. The dialog item check walks this list.
#include "ui/dialogitems.h"

int ProgramDialogTableCount();
const sDlgItemTable& ProgramDialogTableAt(int index);
