#include "editor/entries/statuscond2dlg_win.h"

#include "data/varwording.h"
#include "editor/entries/condids.h"

cStatusCond2Dlg::cStatusCond2Dlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                                 const CondEditParam& param)
    : cCondDlg(StatusCond2DlgId, parent, manager, centreOn, centre, param)
{
    cEdCond& c = m_Param.target ? *m_Param.target : m_Unbound;
    if (m_Param.isNew)
        c.status = 1;
    SubjectRows(m_Subjects, true);
    StatusCond2Flags(m_Flags, c.subject);
    m_ScrollFlags = m_Flags.offset == 0;
    m_ValueFlag = StatusCond2Flag(c.subject, c.status);
    int32_t lowest = 0;
    StatusCond2Values(m_Values, lowest, m_ValueFlag);
    m_Subject[0].m_Param.SetList(StateSubjectId, &c.subject, &m_Subjects, 0);
    m_Flag[0].m_Param.SetList(StateItemId, &c.status, &m_Flags.names, m_Flags.offset);
    m_Value[0].m_Param.SetList(StateValueId, &c.varNo, &m_Values, lowest);
    m_Compare[0].m_Param.SetTable(CondCompareId, &c.compare, CompareNames, 0);
    // The subject refills the flags and the flag the values: only for the
    // choice the author settles on.
    SettleChoice(StateSubjectId, {StateItemId, StateValueId});
    SettleChoice(StateItemId, {StateValueId});
}

cStatusCond2Dlg::~cStatusCond2Dlg()
{
    Destroy();
}

void cStatusCond2Dlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCondDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Subject);
    RegisterCtrlsCombo(this, m_Flag);
    RegisterCtrlsCombo(this, m_Value);
    RegisterCtrlsCombo(this, m_Compare);
    UpdateCtrls();
    UpdateValueList();
    UpdateEnables();
    m_Initialised = 1;
}

void cStatusCond2Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_Initialised && LOWORD(wParam) == StateItemId && HIWORD(wParam) == CBN_SELCHANGE) {
        cDialog::OnCommand(wParam, lParam);
        UpdateValueList();
        return;
    }
    cCondDlg::OnCommand(wParam, lParam);
}

void cStatusCond2Dlg::UpdateEnables()
{
    const cEdCond& c = m_Param.target ? *m_Param.target : m_Unbound;
    cCtrlCombo<int8_t>& flag = m_Flag[0].m_Ctrl;
    // The list keeps its position while the stored flag follows the new
    // list's first value, so the name shown is always the flag stored.
    sStatusCond2Flags flags;
    StatusCond2Flags(flags, Settled(m_Subject[0].m_Ctrl, c.subject));
    if ((flags.offset == 0) != m_ScrollFlags) {
        m_ScrollFlags = flags.offset == 0;
        m_Flags = flags;
        flag.SetStrings(&m_Flags.names);
        SetOffset(flag, m_Flags.offset);
    }
    UpdateValueList();
}

void cStatusCond2Dlg::UpdateValueList()
{
    const cEdCond& c = m_Param.target ? *m_Param.target : m_Unbound;
    // Any control's change comes here: the lists follow the subject and the
    // flag the author settled on, not ones passed on the way.
    const int32_t subject = Settled(m_Subject[0].m_Ctrl, c.subject);
    const int32_t item = Settled(m_Flag[0].m_Ctrl, c.status);
    const cStateInfo* shown = StatusCond2Flag(subject, item);
    if (shown == m_ValueFlag)
        return;
    m_ValueFlag = shown;
    int32_t lowest = 0;
    StatusCond2Values(m_Values, lowest, shown);
    cCtrlCombo<int16_t>& value = m_Value[0].m_Ctrl;
    value.SetStrings(&m_Values);
    SetOffset(value, lowest);
}
