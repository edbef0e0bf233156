#pragma once
// cSysPage: the base of the six pages of the system settings window. A page
// binds its controls straight to the fields of SystemData (no working copy)
// from its rows (syspagerows.h); the fields are written only when the window
// applies. What the base does for every page:
// - initialisation: hides the focus picture 1075, registers the rows'
//   controls and then the page's own (RegisterPageCtrls), shows every field
//   and applies the page's enabling rules (sysrules.h);
// - PSN_SETACTIVE: the fields are shown again when an apply has stored them
//   since, and the rules applied again;
// - every command: the page's own handling (OnPageCommand), the rules again
//   after a value change, and PSM_CHANGED to the sheet, whatever the
//   command changed;
// - WM_CLOSE presses the sheet's Cancel;
// - tab 1 answers the sheet's PSN_APPLY for the whole window; tabs 1 and 2,
//   when their window goes with the sheet, stop the music and hand the
//   editor back to the main window.
#include "editor/project/syspagerows.h"
#include "editor/project/systemwnd.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrltext_win.h"
#include "ui/dialog_win.h"

class cSystemWnd;

using cSysTextArray = cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>>;
using cSysButtonArray = cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>>;

class cSysPage : public cDialog, public iSysPageStore {
public:
    cSysPage(int tab, cWindow* owner, cWindowManager* manager);
    ~cSysPage() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // A page never shown has no controls and stores nothing.
    void StorePage() override { ApplyCtrls(); }
    // The fields were stored: the page shows them again when next activated.
    void MarkRefresh() { m_RefreshPending = 1; }
    void SetSheetOwner(cSystemWnd* window) { m_lpSystemWnd = window; }

    int Tab() const { return m_Tab; }
    // What a box or combo shows now: ticked, or a selection past the first.
    bool IsOn(uint16_t id) const;
    // The registered control of an item, or null.
    cCtrl* Bound(uint16_t id) const;
    void ApplyRules();

    cCtrlEditValArray<int32_t> m_Edits;
    cCtrlEditValArray<uint8_t> m_ByteEdits;
    cCtrlCheckArray<int32_t> m_Checks;
    cCtrlCheckArray<uint8_t> m_ByteChecks;
    cCtrlComboArray<int32_t> m_Combos;
    cSysTextArray m_Texts;

protected:
    // Sizes and binds the row controls; a combo without names shows lines.
    void BuildRows(const sSysPageRows& rows, const cVector<std::string>* lines = nullptr);
    // The page's own controls, registered after the rows'.
    virtual void RegisterPageCtrls() {}
    // A command of the page's own, before the rules run again.
    virtual void OnPageCommand(uint16_t id, unsigned code) {}

private:
    int OnNotify(const NMHDR* header);

    int m_Tab;
    cSystemWnd* m_lpSystemWnd = nullptr;
    cCtrlPlain m_FocusPicture;
    int32_t m_RefreshPending = 0;
    // The program itself is writing into the controls: no PSM_CHANGED.
    int32_t m_Showing = 0;
};
