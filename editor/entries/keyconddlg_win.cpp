/*
 * Edits one key condition through controls that hold addresses inside the record, which must
 * therefore outlive the dialog. The constructor sets the addresses, OnInitDialog registers and
 * fills the controls, and OnCommand calls UpdateState when a control has changed. ApplyCtrls runs
 * for the OK button alone; the other ways out close with 0.
 */
#include "editor/entries/keyconddlg_win.h"

#include "data/cmdnames.h"
#include "data/edkeycond.h"
#include "editor/entries/entryids.h"
#include "ui/ctrlregistry.h"

namespace {

constexpr int16_t LongestPress = 999;

}

cKeyCondDlg::cKeyCondDlg(uint16_t resId, cWindow* parent, int, cWindowManager* manager, cCtrl* centreOn, int centre,
                         cEdKeyCond* target)
    : cDialog(resId, parent, WindowKindDialog, manager, centreOn, centre), m_lpTarget(target)
{
    // Stands in when there is no target. It is static so that the addresses bound below stay valid
    // after the constructor returns.
    static cEdKeyCond unbound;
    cEdKeyCond& k = m_lpTarget ? *m_lpTarget : unbound;
    // A record from a file may hold fewer states than there are keys: the
    // keys it lacks stay unbound.
    for (int i = 0; i < KeyCount; ++i)
        m_Keys[i].m_Param.SetTable(KeyCondKeyIds[i], i < k.keyStates.Count() ? &k.keyStates[i] : nullptr,
                                   KeyStateNames, 0);
    m_Judge[0].m_Param.SetTable(KeyCondJudgeId, &k.judge, KeyJudgeNames, 0);
    m_Checks[0].m_Param.Set(KeyCondFrontBackId, &k.frontBack);
    m_Checks[1].m_Param.Set(KeyCondUnboundedId, &k.pressUnbounded);
    m_Times[0].m_Param.Set(KeyCondFromId, &k.pressMin, 1, LongestPress, KeyCondFromSpinId, 1);
    m_Times[1].m_Param.Set(KeyCondToId, &k.pressMax, 1, LongestPress, KeyCondToSpinId, 1);
}

cKeyCondDlg::~cKeyCondDlg()
{
    Destroy();
}

void cKeyCondDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (HWND focus = GetDlgItem(m_hWnd, KeyCondFocusPictureId))
        ShowWindow(focus, SW_HIDE);
    RegisterCtrlsCombo(this, m_Keys);
    RegisterCtrlsCombo(this, m_Judge);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsEditVal(this, m_Times);
    UpdateCtrls();
    // A key without a stored state has nowhere to put a choice, so its combo is disabled: with 10
    // states held, keys 10 to 18 are.
    for (auto& key : m_Keys)
        if (!key.m_Param.var)
            key.m_Ctrl.Enable(0);
    UpdateState();
    m_Initialised = 1;
}

// Works from the controls, not the record: a start of 30 gives the end a range of 30 to 999.
void cKeyCondDlg::UpdateState()
{
    cCtrlEditVal<int16_t>& from = m_Times[0].m_Ctrl;
    cCtrlEditVal<int16_t>& to = m_Times[1].m_Ctrl;
    // A start raised past the end brings the end up to it at once, but an
    // end the author is typing keeps its digits until the focus leaves it.
    to.ChangeRange(from.GetValue(), LongestPress);
    const int bounded = m_Checks[1].m_Ctrl.GetCheck() == BST_CHECKED ? 0 : 1;
    from.Enable(bounded);
    to.Enable(bounded);
}

void cKeyCondDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    if (id == KeyCondOkId && HIWORD(wParam) == BN_CLICKED) {
        ApplyCtrls();
        Close(IDOK);
        return;
    }
    if (id == KeyCondCancelId || id == IDCANCEL) {   // IDCANCEL: Escape
        Close(0);
        return;
    }
    // Before initialisation ends the controls may not all be registered and filled, so changes are
    // not followed yet.
    if (m_Initialised && FindChangedCtrl(wParam))
        UpdateState();
}

int cKeyCondDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Closing the window counts as a cancel and returns 0 to the caller.
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return DefProc(hWnd, msg, wParam, lParam);
}
