#include "editor/project/effectframedlg_win.h"

#include "editor/project/databaseids.h"

cEffectFrameDlg::cEffectFrameDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager,
                                 cCtrl* centreOn, int centre, cCtrlList<cDbEffectFrame>* list)
    : cDialog(resId, parent, kind, manager, centreOn, centre)
{
    const int row = list ? list->GetCurData() : -1;
    m_lpFrame = row >= 0 ? &list->WorkVec()->At(row) : &m_NoFrame;
    m_Values[0].m_Param.Set(EffectFrameCellId, &m_lpFrame->m_Frame, 0, 640, EffectFrameCellSpinId, 1);
    m_Values[1].m_Param.Set(EffectFrameTimeId, &m_lpFrame->m_Time, 0, 999, EffectFrameTimeSpinId, 1);
}

int cEffectFrameDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return result;
}

void cEffectFrameDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    CtrlIdParam focus;
    focus.Set(DbFocusPictureId);
    m_FocusPicture.Attach(this, focus);
    m_FocusPicture.Show(0);
    RegisterCtrlsEditVal(this, m_Values);
    UpdateCtrls();
    m_Initialised = 1;
}

void cEffectFrameDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case DbSubOkId:
        ApplyCtrls();
        Close(IDOK);
        break;
    case DbSubCancelId:
    case IDCANCEL:
        Close(0);
        break;
    default:
        break;
    }
}
