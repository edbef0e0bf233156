#include "editor/entries/condchooserdlg_win.h"

#include "data/condnames.h"
#include "data/edcond.h"
#include "editor/shared/entryeditcontext.h"
#include "editor/entries/entryids.h"
#include "editor/entries/opencond_win.h"
#include "ui/dialogfocus_win.h"
#include "ui/messagebox.h"

cCondChooserDlg::cCondChooserDlg(uint16_t resId, cWindow* parent, int, cWindowManager* manager, cCtrl* centreOn,
                                 int centre, const CondEditParam& param)
    : cCondDlg(resId, parent, manager, centreOn, centre, param), m_lpParentClass(parent), m_lpCentreOn(centreOn)
{
    for (int kind = 1; kind < CondKindCount; ++kind)
        m_Buttons[kind - 1].m_Param.Set(CondKindButtonIds[kind]);
}

cCondChooserDlg::~cCondChooserDlg()
{
    Destroy();
}

void cCondChooserDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    RegisterCtrlsButton(this, m_Buttons);
    for (int kind = 1; kind < CondKindCount; ++kind)
        m_Buttons[kind - 1].m_Ctrl.SetText(CondKindNames[kind]);
    const bool distance = m_Param.context && m_Param.context->DistanceCondOffered(m_Param.distanceAllowed != 0);
    if (!distance)
        m_Buttons[CondDistance - 1].m_Ctrl.Enable(0);
    UpdateCtrls();
    m_Initialised = 1;
    // An existing condition opens the dialog of its kind at once; a blank
    // one (kind 0) matches no button and the chooser shows.
    if (!m_Param.isNew && m_Param.target) {
        const int kind = m_Param.target->kind;
        if (kind > 0 && kind < CondKindCount) {
            SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(CondKindButtonIds[kind], BN_CLICKED), 0);
            return;
        }
    }
    // The first kind's button takes the focus as the default one, so Enter
    // presses it; the template has no default button of its own.
    PlaceDialogFocus(GetNextDlgTabItem(m_hWnd, nullptr, FALSE));
}

void cCondChooserDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return;
    const uint16_t id = LOWORD(wParam);
    for (int kind = 1; kind < CondKindCount; ++kind) {
        if (CondKindButtonIds[kind] != id)
            continue;
        // The kind stays stored when its dialog is cancelled.
        if (m_Param.target)
            m_Param.target->kind = static_cast<int8_t>(kind);
        const int result = OpenCondDlg(kind, this, m_Param, m_lpWndMgr, m_lpCentreOn);
        Close(result);
        return;
    }
}

void cCondChooserDlg::OnPaint()
{
    if (!m_lpParentClass) {
        DebugMessage("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %p",
                     static_cast<void*>(m_lpParentClass));
        return;
    }
    m_lpParentClass->RedrawList();
}
