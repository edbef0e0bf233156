/*
 * Holds what the condition dialogs share: opening on a condition, routing messages, storing on OK
 * and supplying combo rows. OnInitDialog copies the target first, so that RestoreTarget can put it
 * back later. OK stores the controls through ApplyCtrls and closes with IDOK, while cancelling
 * closes with 0 and stores nothing. The rows come from the context, and without one the lists are
 * empty.
 */
#include "editor/entries/conddlg_win.h"

#include "data/gvalinfo.h"
#include "data/stage.h"
#include "editor/entries/condids.h"
#include "editor/entries/condline.h"
#include "editor/shared/entryeditcontext.h"
#include "editor/entries/varnamelist.h"

cCondDlg::cCondDlg(uint16_t resId, cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                   const CondEditParam& param)
    : cDialog(resId, parent, WindowKindDialog, manager, centreOn, centre), m_Param(param)
{
    NameCancelButton(CondCancelId);
}

cCondDlg::~cCondDlg()
{
    Destroy();
}

int cCondDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Esc reaches a dialog as IDCANCEL, so it ends the run here just like the close box, before
    // DefProc sees it.
    if (msg == WM_CLOSE || (msg == WM_COMMAND && LOWORD(wParam) == IDCANCEL)) {
        Close(0);
        return 1;
    }
    const int handled = DefProc(hWnd, msg, wParam, lParam);
    if (!handled)
        return 0;
    OnPaint();
    return 1;
}

void cCondDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (HWND focus = GetDlgItem(m_hWnd, CondFocusPictureId))
        ShowWindow(focus, SW_HIDE);
    if (m_Param.target) {
        m_Opened = *m_Param.target;
        m_HasOpened = true;
    }
}

void cCondDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case CondOkId:
        ApplyCtrls();
        Close(IDOK);
        return;
    case CondCancelId:
        Close(0);
        return;
    default:
        break;
    }
    if (m_Initialised && FindChangedCtrl(wParam))
        UpdateEnables();
}

void cCondDlg::RestoreTarget()
{
    // m_HasOpened tells a real copy from the default-built m_Opened of a dialog that had no target
    // or was not initialised.
    if (m_Param.target && m_HasOpened)
        *m_Param.target = m_Opened;
}

void cCondDlg::VarRows(cVector<std::string>& out, int32_t scope) const
{
    const cEntryEditContext* c = m_Param.context;
    if (!c) {
        out.clear();
        return;
    }
    // Scope 1 takes the stage's names, or null without a stage; other scopes take the common
    // names.
    if (scope == 1)
        MakeVarNameList(out, c->stage ? &c->stage->m_VarNameList : nullptr);
    else
        MakeVarNameList(out, c->commonVarNames);
}

void cCondDlg::SubjectRows(cVector<std::string>& out, bool withSystem) const
{
    BuildSubjectList(out, withSystem, m_Param.context);
}
