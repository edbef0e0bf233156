/*
 * Binds the controls of a charge move directly to the fields of its move record, then has the base
 * add the timing, inertia and animation groups. It overrides nothing, so all behaviour after
 * construction comes from the base.
 */
#include "editor/flows/cmdchargedlg_win.h"

#include "data/edmove.h"

cCmdChargeDlg::cCmdChargeDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                             cWindowManager* manager, cCtrl* owner, int centre)
    : cCmdMoveDlgBase(resId, parent, kind, edit, manager, owner, centre)
{
    // The bindings take addresses inside this record, so it must stay in place while the dialog is
    // open.
    cEdMove& move = Move();
    m_Ctrls.Edit(1135, &move.targetX, -640, 640, 1136);
    m_Ctrls.Edit(1137, &move.targetXDot, -640, 640, 1138);
    m_Ctrls.Check(1144, &move.mirrorX);
    m_Ctrls.Edit(1388, &move.targetY, -640, 640, 1389);
    m_Ctrls.Edit(1390, &move.targetYDot, -640, 640, 1391);
    m_Ctrls.Check(1145, &move.mirrorY);
    m_Ctrls.Edit(1130, &move.angle, -7200, 7200, 1132);
    m_Ctrls.Edit(1133, &move.angleClone, -7200, 7200, 1134);
    m_Ctrls.Check(1150, &move.mirrorRotation);
    m_Ctrls.Check(1146, &move.noHorizontal);
    m_Ctrls.Check(1148, &move.noVertical);
    m_Ctrls.Check(1399, &move.keepFacing);
    BindTimingAndInertia();
    BindAnime();
}
