#pragma once
// cEntryCondList: the appearance conditions on the first page of an entry
// window. The list with its 挿入/編集/削除 buttons, its keys and popup menu,
// the condition chooser on a row, and the window's condition clipboard,
// which comes from the stage editing state as the page is made and goes
// back as the page goes.
#include "base/containers.h"
#include "data/edcond.h"
#include "ui/ctrllist_win.h"

class cCondChooserDlg;
class cDialog;
class cEntryEditContext;
class cStageEdit;

class cEntryCondList {
public:
    // The list edits these conditions (the page's working copy); its rows and
    // the chooser read the context.
    void Bind(cVector<cEdCond>* conditions, const cEntryEditContext* context);
    void Attach(cDialog* page);
    // Adds the list to the page with its keys and popup, on the first row.
    void Register(cDialog* page);
    // The clipboard on the page's creation and destruction; any other
    // message may be the right click that opens the popup.
    void OnPageMessage(cDialog* page, UINT msg, cStageEdit* edit);
    // The list's and its buttons' own commands; false for any other.
    bool OnCommand(cDialog* page, WPARAM wParam, LPARAM lParam);
    // After every command of the page: the list's keys and menu items.
    void AfterCommand(WPARAM wParam);
    // A paste whose rows this page may not take is refused with a message.
    bool RefusesPaste(WPARAM wParam);
    // The rows again after the conditions changed underneath.
    void Refill() { m_List.Refill(); }

    cCtrlList<cEdCond> m_List;

private:
    void Edit(cDialog* page);
    void Insert(cDialog* page);

    CtrlListParam<cEdCond> m_Param;
    cVector<cEdCond>* m_lpConditions = nullptr;
    const cEntryEditContext* m_lpContext = nullptr;
    cCondChooserDlg* m_lpChooser = nullptr;
};
