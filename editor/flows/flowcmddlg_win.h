#pragma once
// cFlowCmdDlg: the base of every flow command parameter dialog. It keeps the
// edit context, opens centred over the command list, sizes the command's
// parameter vector to its command's count, closes with IDOK after storing
// every bound control (1000) or with 0 (1001, Escape, the close box), and
// calls UpdateState after every change of a bound control once the dialog
// has initialised. A list whose choice rewrites other fields is listed with
// SettleChoice, naming every field its rule writes, ticks, refills or
// narrows: its change arrives once the author settles on it, OK (1000, the
// default button) settling it too, and so does the author's first change of
// one of those fields while the choice is only passed. Since UpdateState
// runs after any control's change, also while a choice is only passed on
// such a list, it reads that list's settled choice for every value it
// changes (SettledData), and the shown row only for what ShowState shows.
//
// A derived dialog: writes its new-command values and binds its controls in
// its constructor; in OnInitDialog runs the base, registers its controls and
// ends with FinishInit.
#include "editor/flows/cmdeditcontext.h"
#include "ui/ctrl_win.h"
#include "ui/dialog_win.h"

#include <cstdint>

class cEdCommand;

class cFlowCmdDlg : public cDialog {
public:
    cFlowCmdDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                cCtrl* owner, int centre);
    ~cFlowCmdDlg() override { Destroy(); }

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    // The rules after a change: values from the settled choices of the
    // listed lists, and what ShowState shows.
    virtual void UpdateState() {}
    // What only shows of the rules (labels, enabling, a preview), from the
    // rows the lists show; it changes no value. Each choice passed on a
    // listed list runs it.
    virtual void ShowState() {}
    void ShowPassedChoice(uint16_t id) override;

    cEdCommand& Command() { return *m_Edit.command; }
    int IsNew() const { return m_Edit.isNew; }

protected:
    // Shows the bound values, applies the rules once, and lets changes reach
    // UpdateState from now on: the last step of a derived OnInitDialog.
    void FinishInit();
    // A derived dialog's own buttons; non-zero when the command was its own.
    virtual int OnOwnCommand(uint16_t id) { return 0; }
    // Asked on OK before anything is stored; 0 keeps the dialog open.
    virtual int CanApply() { return 1; }

    sCmdEditContext m_Edit;
    cCtrlPlain m_FocusPicture;
};

// The parameter count of a command's table row: the catalogue for group 0,
// the system command set for any other group; 0 for a number outside it.
int CmdParamCount(int group, int number);
