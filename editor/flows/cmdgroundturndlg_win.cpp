/*
 * Adds no fields of its own: the constructor binds the base class's timing, inertia and animation
 * groups.
 */
#include "editor/flows/cmdgroundturndlg_win.h"

cCmdGroundTurnDlg::cCmdGroundTurnDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                     cWindowManager* manager, cCtrl* owner, int centre)
    : cCmdMoveDlgBase(resId, parent, kind, edit, manager, owner, centre)
{
    BindTimingAndInertia();
    BindAnime();
}
