#pragma once
// cCmdPickerDlg (205, "コマンド"): the command picker of character flows, one
// button per catalogue command. A click stores the command's group and
// number, opens its parameter dialog over the command list and closes the
// picker with that dialog's result. For an existing command the picker
// presses the command's button itself while it initialises, so only the
// parameter dialog is seen.
#include "editor/flows/cmdeditcontext.h"
#include "editor/flows/cmdpickerrows.h"
#include "editor/flows/cmdpickertable_win.h"
#include "ui/ctrlarray.h"
#include "ui/ctrlregistry.h"
#include "ui/dialog_win.h"

#include <cstdint>

class cFlowCmdDlg;

class cCmdPickerDlg : public cDialog {
public:
    cCmdPickerDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                  cCtrl* owner, int centre);
    ~cCmdPickerDlg() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    // The flow page redraws its list while the picker is up.
    void OnPaint() override;

    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Buttons{CmdPickerRowCount - 1};
    // The parameter dialog while it runs.
    cFlowCmdDlg* m_lpCmdDlg = nullptr;

protected:
    cCmdPickerDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                  cCtrl* owner, int centre, const sCmdPickerTable& table, int group);

private:
    void OpenRow(const sCmdPickerRow& row);

    sCmdEditContext m_Edit;
    const sCmdPickerTable& m_Table;
    int m_Group;
    cCtrl* m_lpList;   // the command list the parameter dialogs open over
    cCtrlPlain m_FocusPicture;
};
