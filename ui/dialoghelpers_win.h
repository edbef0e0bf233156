#pragma once
// Dialog helpers that touch a window.
#include "ui/ctrl_win.h"

// Shows "No.<number>" in the control.
void SetNoText(cCtrl* ctrl, int number);
