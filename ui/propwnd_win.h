#pragma once
// cPropWnd: the base of the modeless property sheets whose pages are cDialog
// objects. A derived window builds its pages, creates the sheet and lists
// itself with the window manager together with the owner's member that
// points to it; once the user closes the sheet the manager deletes the
// object and clears that member.
#include "base/containers.h"
#include "ui/othersaway_win.h"
#include "ui/windowmanager_win.h"

#include <windows.h>
#include <prsht.h>

#include <functional>
#include <memory>

class cDialog;
class cWindow;

class cPropWnd {
public:
    cPropWnd(int modeless, cWindow* owner, cWindowManager* manager);
    virtual ~cPropWnd();
    cPropWnd(const cPropWnd&) = delete;
    cPropWnd& operator=(const cPropWnd&) = delete;

    // Lists the sheet with the owner's member that holds it (null: no owner member).
    template <class TDerived>
    void Register(TDerived* self, TDerived** ownerMember)
    {
        m_lpRegKey = self;
        if (m_lpWndMgr)
            m_lpWndMgr->AddPropWnd(self, ownerMember);
    }

    // Creates the page records and the modeless sheet; 1 on success. The
    // flags disable the other managed windows while the sheet exists, as a
    // dialog's run does (DialogDisableOthers).
    int Create(int othersFlags = 0);
    // The opener's own steps aside and back around the sheet.
    void SetOpenerSteps(std::function<void()> stepAside, std::function<void()> comeBack)
    {
        m_Others.SetOpenerSteps(std::move(stepAside), std::move(comeBack));
    }
    // Moves the new sheet to where sheets open (ui/placement.h).
    void Place();
    // The sheet goes: what it took from the others comes back first, and
    // once it has gone the window that was active when it opened is active
    // again (else, when no window an author can reach is, its owner).
    void DestroySheet();
    void SetCurPage(int index);
    int GetCurPage() const;
    // Repaints the current page (the idle tick of some sheets).
    void TickCurrentPage();
    void PaintCurPage() { TickCurrentPage(); }

    static int CALLBACK PropSheetCallback(HWND hWnd, UINT msg, LPARAM lParam);

    int32_t m_Modeless = 1;
    HWND m_hOwner = nullptr;
    cWindow* m_lpOwner = nullptr;
    cPropWnd* m_lpRegKey = nullptr;
    cWindowManager* m_lpWndMgr = nullptr;
    cVector<cDialog*> m_Pages;   // in tab order; the derived class owns the pages
    std::unique_ptr<HPROPSHEETPAGE[]> m_hPages;
    HWND m_hSheet = nullptr;

private:
    cOthersAway m_Others;
};
