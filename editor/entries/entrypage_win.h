#pragma once
// The base of every page of an entry window. A page edits its own working
// copy of the record; its controls are bound to that copy's fields. The
// base runs the page protocol that all entry pages share:
// - leaving the page (its drop-down lists' choices settled by then)
//   collects its controls and hands the copy to every other page, so the
//   pages always agree;
// - showing the page shows its copy again;
// - 適用 or OK: the first page writes the record back by its source; 適用 and
//   キャンセル remember the current page for the next window of the kind;
// - the ←/→ buttons (1021, 1022) and the "No." label (1023), shown only for
//   palette entries, step through the palette list.
#include "editor/entries/entryids.h"
#include "editor/entries/entrywndof_win.h"
#include "ui/ctrlarray.h"
#include "ui/ctrlregistry.h"
#include "ui/dialog_win.h"
#include "ui/dialoghelpers_win.h"

#include <prsht.h>


template <class Entry>
class cEntryPage : public cDialog {
public:
    // A page that also runs as a dialog of its own passes WindowKindDialog.
    cEntryPage(uint16_t resId, cEntryWndOf<Entry>* wnd, int pageIndex, cWindow* owner, cWindowManager* manager,
               int windowKind = WindowKindPage)
        : cDialog(resId, owner, windowKind, manager), m_lpEntryWnd(wnd), m_PageIndex(pageIndex)
    {
        m_Work = wnd->Model().Edited();
        wnd->Model().AddWorkingCopy(&m_Work);
        m_StepButtons[0].m_Param.Set(EntryStepLeftId);
        m_StepButtons[1].m_Param.Set(EntryStepRightId);
        m_NoLabel[0].m_Param.Set(EntryNoLabelId);
    }
    ~cEntryPage() override
    {
        Destroy();
        m_lpEntryWnd->Model().RemoveWorkingCopy(&m_Work);
    }

    Entry& Working() { return m_Work; }
    cEntryEditModel<Entry>& Model() { return m_lpEntryWnd->Model(); }
    cEntryEditContext& Context() { return m_lpEntryWnd->Context(); }
    cEntryWndOf<Entry>* EntryWnd() { return m_lpEntryWnd; }
    int PageIndex() const { return m_PageIndex; }
    bool IsFirstPage() const { return m_PageIndex == 0; }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        const int result = DefProc(hWnd, msg, wParam, lParam);
        switch (msg) {
        case WM_NOTIFY: {
            const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
            if (!header)
                break;
            switch (header->code) {
            case static_cast<UINT>(PSN_SETACTIVE):
                m_lpEntryWnd->OnPageShown(m_PageIndex);
                if (m_Initialised)
                    OnShown();
                break;
            case static_cast<UINT>(PSN_KILLACTIVE):
                // Sent to the current page before another is shown and
                // before 適用 or OK writes back; the dialog has settled its
                // lists' choices by now (a refused one kept the page).
                if (m_Initialised)
                    ApplyCtrls();
                m_lpEntryWnd->SyncPages(m_Work, m_PageIndex);
                SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, FALSE);
                return 1;
            case static_cast<UINT>(PSN_APPLY):
                if (IsFirstPage()) {
                    m_lpEntryWnd->RememberCurPage();
                    Model().WriteBack(m_Work);
                }
                SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
                return 1;
            case static_cast<UINT>(PSN_RESET):
                if (IsFirstPage())
                    m_lpEntryWnd->RememberCurPage();
                break;
            default:
                break;
            }
            break;
        }
        case WM_CLOSE:
            // A page goes only with its sheet.
            if (m_hSheet)
                PostMessageA(m_hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
            return 1;
        default:
            break;
        }
        return OnPageMessage(hWnd, msg, wParam, lParam, result);
    }

protected:
    // What a page adds to the protocol's messages; result is the default
    // procedure's answer.
    virtual int OnPageMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, int result) { return result; }
    // The page is shown again: its copy may have changed on another page.
    virtual void OnShown()
    {
        UpdateCtrls();
        ShowEntryNo();
    }
    // The working copy is another entry now: bindings that hold more than
    // a field's address (lists) attach again.
    virtual void Rebind() {}

    // The stepping controls, registered with the page's other controls; for
    // a map cell and a default entry they are hidden.
    void RegisterStepping()
    {
        RegisterCtrlsButton(this, m_StepButtons);
        RegisterCtrlsPlain(this, m_NoLabel);
        const int shown = Context().ShowsStepping() ? 1 : 0;
        for (auto& b : m_StepButtons)
            b.m_Ctrl.Show(shown);
        m_NoLabel[0].m_Ctrl.Show(shown);
        ShowEntryNo();
    }
    void ShowEntryNo()
    {
        if (Context().ShowsStepping() && m_NoLabel[0].m_Ctrl.m_hWnd)
            SetNoText(&m_NoLabel[0].m_Ctrl, Model().Index());
    }
    // ←/→: collect, store, step, show the new entry. False when nothing moved.
    bool StepEntry(int delta)
    {
        ApplyCtrls();
        if (!Model().StepEntry(m_Work, delta))
            return false;
        Rebind();
        UpdateCtrls();
        ShowEntryNo();
        OnPaint();
        return true;
    }

    cEntryWndOf<Entry>* m_lpEntryWnd;
    int m_PageIndex;
    Entry m_Work;
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_StepButtons{2};
    cCtrlArray<cCtrlElem<cCtrlPlain, CtrlIdParam>> m_NoLabel{1};
};
