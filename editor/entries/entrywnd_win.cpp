/*
 * Runs a property sheet from building its pages to deleting them, and tells a sheet the author
 * closed from one deleted while open. Only the first case calls the closed handler.
 */
#include "editor/entries/entrywnd_win.h"

#include "ui/dialog_win.h"

cEntryWnd::cEntryWnd(cWindow* owner, cWindowManager* manager, const char* title, int32_t* rememberedPage,
                     ClosedHandler closed)
    : cPropWnd(1, owner, manager), m_Title(title), m_lpRememberedPage(rememberedPage), m_Closed(closed)
{
}

cEntryWnd::~cEntryWnd() = default;

void cEntryWnd::Teardown()
{
    // The window manager destroys the sheet of a closed window before it
    // deletes the object.
    const bool closed = m_Created && !m_hSheet;
    // Cleared so that a second Teardown cannot call the handler again.
    m_Created = false;
    DestroySheet();
    DeletePages();
    m_Pages.clear();
    iEditorHost* host = EditorHost();
    if (closed && host && m_Closed)
        (host->*m_Closed)();
}

int cEntryWnd::Create(int othersFlags)
{
    if (!MakePages())
        return 0;
    if (!cPropWnd::Create(othersFlags))
        return 0;
    m_Created = true;
    SetWindowTextA(m_hSheet, m_Title);
    OnCreated();
    const int remembered = m_lpRememberedPage ? *m_lpRememberedPage : 0;
    // Page 0 needs no switch, and a remembered number beyond this window's pages is ignored.
    if (remembered > 0 && remembered < m_Pages.Count())
        SetCurPage(remembered);
    return 1;
}

void cEntryWnd::RememberCurPage()
{
    if (m_lpRememberedPage && m_hSheet)
        *m_lpRememberedPage = GetCurPage();
}
