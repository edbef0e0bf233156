/*
 * Binds the dialog's controls straight to the fields of one sword frame, picked in the constructor
 * from the list's current row. OnInitDialog then registers the control arrays and fills them from
 * that frame.
 */
#include "editor/project/swordposdlg_win.h"

#include "editor/project/databaseids.h"

cSwordPosDlg::cSwordPosDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn,
                           int centre, cCtrlList<cDbSwordFrame>* list)
    : cDbSubDlg(resId, parent, kind, manager, centreOn, centre)
{
    const int row = list ? list->GetCurData() : -1;
    // This points into the list's own vector, so its rows must not be added or removed while the
    // dialog is open. Without a list or a current row, the bindings go to m_NoFrame and the list
    // stays untouched.
    m_lpFrame = row >= 0 ? &list->WorkVec()->At(row) : &m_NoFrame;
    cDbSwordFrame& f = *m_lpFrame;
    m_Direction[0].m_Param.SetTable(SwordDirectionId, &f.m_Direction, SwordDirectionNames, 0);
    m_Flips[0].m_Param.Set(SwordFlipXId, &f.m_InvertXRight);
    m_Flips[1].m_Param.Set(SwordFlipYId, &f.m_InvertYRight);
    // Each value carries its lowest and highest allowed number and its spin control; offsets may
    // be negative, while sizes, source positions and the time start at 0.
    m_Values[0].m_Param.Set(SwordOffsetXId, &f.m_OffsetX, -320, 320, SwordOffsetXSpinId, 1);
    m_Values[1].m_Param.Set(SwordOffsetYId, &f.m_OffsetY, -240, 240, SwordOffsetYSpinId, 1);
    m_Values[2].m_Param.Set(SwordWidthId, &f.m_Width, 0, 640, SwordWidthSpinId, 1);
    m_Values[3].m_Param.Set(SwordHeightId, &f.m_Height, 0, 480, SwordHeightSpinId, 1);
    m_Values[4].m_Param.Set(SwordSourceXId, &f.m_SourceX, 0, 639, SwordSourceXSpinId, 1);
    m_Values[5].m_Param.Set(SwordSourceYId, &f.m_SourceY, 0, 479, SwordSourceYSpinId, 1);
    m_Values[6].m_Param.Set(SwordTimeId, &f.m_Time, 0, 999, SwordTimeSpinId, 1);
}

void cSwordPosDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDbSubDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Direction);
    RegisterCtrlsCheck(this, m_Flips);
    RegisterCtrlsEditVal(this, m_Values);
    UpdateCtrls();
    // Set once the controls are registered and filled, so the dialog counts as ready only with its
    // values in place.
    m_Initialised = 1;
}
