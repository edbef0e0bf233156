/*
 * Edits the undo count and the wheel direction through controls bound to the program's stage. The
 * fields change only in Apply, which OK calls before closing; Cancel, Escape and the close box
 * leave them untouched.
 */
#include "editor/stage/stageoptiondlg_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/stage.h"
#include "data/stageoptionnames.h"
#include "editor/stage/undocount.h"

namespace {

constexpr int32_t MaxUndoCount = 9;

}

cStageOptionDlg::cStageOptionDlg(cWindow* parent, cWindowManager* manager)
    : cDialog(StageOptionDlgDialog, parent, WindowKindDialog, manager, parent, 1)
{
    cStage& stage = ProgramStage();
    m_EditVal[0].m_Param.Set(StageOptionUndoCountId, &stage.m_UndoCount, 0, MaxUndoCount, StageOptionUndoSpinId, 1);
    m_Combo[0].m_Param.SetTable(StageOptionWheelId, &stage.m_WheelDirection, WheelDirectionNames, 0);
}

void cStageOptionDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(m_hWnd, StageOptionCanvasId), SW_HIDE);
    RegisterCtrlsEditVal(this, m_EditVal);
    RegisterCtrlsCombo(this, m_Combo);
    UpdateCtrls();
    // Until this is set the dialog counts as still being filled, so it comes after UpdateCtrls.
    m_Initialised = 1;
}

int cStageOptionDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        // The message is reported as handled, since Close has already ended the dialog with result
        // 0.
        return 1;
    }
    return result;
}

void cStageOptionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case StageDlgOkId:
        Apply();
        Close(1);
        break;
    case StageDlgCancelId:
    case IDCANCEL:   // Escape
        Close(0);
        break;
    default:
        break;
    }
}

void cStageOptionDlg::Apply()
{
    cStage& stage = ProgramStage();
    // Read before ApplyCtrls, which writes the new count into this same field; ChangeUndoCount
    // needs the old one beside it.
    const int32_t old = stage.m_UndoCount;
    ApplyCtrls();
    StageEdit.m_StageModified = 1;
    ChangeUndoCount(StageEdit, stage, old);
}
