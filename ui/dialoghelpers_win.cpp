/*
 * Shows a numbered label in a control; a null control is skipped.
 */
#include "ui/dialoghelpers_win.h"

#include "ui/dialoghelpers.h"

void SetNoText(cCtrl* ctrl, int number)
{
    if (ctrl)
        ctrl->SetText(NoText(number).c_str());
}
