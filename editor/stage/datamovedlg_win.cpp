/*
 * Asks for a range of palette entries, a destination and an operation, and passes them to the
 * palette in one call. The constructor ties the controls to the number fields, OnInitDialog
 * registers and fills the controls, and OK applies them to the fields before MoveRange uses these.
 * Cancel, Escape and closing the window end the dialog without touching the list.
 */
#include "editor/stage/datamovedlg_win.h"

namespace {

constexpr DWORD DataMoveStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

}

cDataMoveDlg::cDataMoveDlg(uint16_t resId, cWindow* parent, cWindowManager* manager, const cPaletteOps& palette,
                           int x, int y)
    : cDialog(resId, parent, WindowKindDialog, manager, x, y), m_lpBlockList(palette.BlockList()),
      m_lpCharaList(palette.CharaList()), m_lpItemList(palette.ItemList()), m_Stage(palette.StageFlag()),
      m_EntryKind(palette.Kind()), m_Count(palette.EntryCount()),
      m_OperationNames({"移動", "コピー＆挿入", "削除"}), m_Palette(palette)
{
    // Entry 0 cannot be chosen, and the destination reaches one number further than the range:
    // with 10 entries, start and end go from 1 to 9 and the destination from 1 to 10, the place
    // behind the last entry.
    m_EditVal[0].m_Param.Set(DataMoveStartId, &m_Start, 1, m_Count - 1, DataMoveStartSpinId, 1);
    m_EditVal[1].m_Param.Set(DataMoveEndId, &m_End, 1, m_Count - 1, DataMoveEndSpinId, 1);
    m_EditVal[2].m_Param.Set(DataMoveDestId, &m_Dest, 1, m_Count, DataMoveDestSpinId, 1);
    m_Combo[0].m_Param.SetList(DataMoveOperationId, &m_Operation, &m_OperationNames, 0);
    SetLayout(0, 0, 100, 100, 640, 480, DataMoveStyle, 0, 0, 0, 0);
}

void cDataMoveDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    RegisterCtrlsEditVal(this, m_EditVal);
    RegisterCtrlsCombo(this, m_Combo);
    UpdateCtrls();
    // Reads the combo box, so it has to follow UpdateCtrls, which fills it.
    UpdateDestEnable();
    m_Initialised = 1;
}

int cDataMoveDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return result;
}

void cDataMoveDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case DataMoveOkId:
        // Has to come before MoveRange, which is given the fields and not the controls.
        ApplyCtrls();
        m_Palette.MoveRange(m_Start, m_End, m_Dest, m_Operation);
        Close(1);
        return;
    case DataMoveCancelId:
    case IDCANCEL:   // Escape
        Close(0);
        return;
    default:
        break;
    }
    // Notifications that arrive while the controls are still being set up are passed over;
    // OnInitDialog makes the first update itself.
    if (m_Initialised && FindChangedCtrl(wParam))
        UpdateDestEnable();
}

void cDataMoveDlg::UpdateDestEnable()
{
    // Asks the control and not m_Operation, so the destination follows the choice before OK
    // applies it.
    switch (m_Combo[0].m_Ctrl.GetData()) {
    case DataMoveMove:
    case DataMoveCopy:
        EnableCtrlEditVal(m_EditVal, DataMoveDestId, 1);
        break;
    case DataMoveDelete:
        EnableCtrlEditVal(m_EditVal, DataMoveDestId, 0);
        break;
    default:
        break;
    }
}
