/*
 * Binds a direction and a facing flag to the move record and takes the timing, inertia and
 * animation groups from the base, which also supplies all later behaviour.
 */
#include "editor/flows/cmdevadedlg_win.h"

#include "data/edmove.h"
#include "data/movenames.h"

cCmdEvadeDlg::cCmdEvadeDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                           cWindowManager* manager, cCtrl* owner, int centre)
    : cCmdMoveDlgBase(resId, parent, kind, edit, manager, owner, centre)
{
    m_Ctrls.Combo(1128, &Move().direction, DirectionNames);
    m_Ctrls.Check(1399, &Move().keepFacing);
    BindTimingAndInertia();
    BindAnime();
}
