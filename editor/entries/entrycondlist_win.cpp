/*
 * Edits the page's condition vector in place through one list control and a chooser dialog. Bind
 * comes first, since Attach and Register both hand on the m_Param it fills. For a command,
 * RefusesPaste has to be asked before AfterCommand, which passes the command on to the list;
 * OnCommand deals with the buttons and the list's notifications in between.
 */
#include "editor/entries/entrycondlist_win.h"

#include "editor/entries/condchooserdlg_win.h"
#include "editor/entries/condeditparam.h"
#include "editor/entries/condline.h"
#include "editor/entries/condpasteguard.h"
#include "editor/entries/entryids.h"
#include "editor/shared/stageedit.h"

namespace {

constexpr int MaxConditions = 99;
constexpr uint16_t PasteAccelCmd = 40007;
constexpr uint16_t PastePopupCmd = 40040;

}

void cEntryCondList::Bind(cVector<cEdCond>* conditions, const cEntryEditContext* context)
{
    m_lpConditions = conditions;
    m_lpContext = context;
    m_Param.Set(EntryCondListId, nullptr, conditions, nullptr, 1, nullptr, 0, 0, MaxConditions, 0, 1, 0);
    m_Param.SetRowText(FormatCondLine, context);
}

void cEntryCondList::Attach(cDialog* page)
{
    m_List.Attach(page, m_Param);
}

void cEntryCondList::Register(cDialog* page)
{
    ::AddCtrl(page, m_List, m_Param);
    // No append, insert or clear keys of the list's own: rows are inserted
    // through the chooser.
    m_List.SetAccel(CondListAccelId, 40009, 40001, PasteAccelCmd, 0, 0, 0, 40032);
    m_List.SetPopupMenu(CondListMenuId, 40038, 40039, PastePopupCmd, 0, 0, 0, 40043);
    m_List.SetCurSel(0, 1);
}

void cEntryCondList::OnPageMessage(cDialog* page, UINT msg, cStageEdit* edit)
{
    switch (msg) {
    case WM_INITDIALOG:
        // Without an editing state nothing is loaded here or stored on destruction, so the
        // clipboard then lasts only as long as m_List.
        if (edit)
            m_List.Clipboard() = edit->m_CondClipboard;
        break;
    case WM_DESTROY:
        if (edit)
            edit->m_CondClipboard = m_List.Clipboard();
        break;
    default:
        m_List.OfferPopup(*page);
        break;
    }
}

bool cEntryCondList::OnCommand(cDialog* page, WPARAM wParam, LPARAM lParam)
{
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    if (id == EntryCondListId) {
        if (code == LBN_SELCHANGE)
            m_List.ReadSelection();
        else if (code == LBN_DBLCLK)
            Edit(page);
    } else if (id == EntryCondEditId && code == BN_CLICKED) {
        Edit(page);
    } else if ((id == EntryCondInsertId && code == BN_CLICKED) || (id == CondListInsertCmd && lParam == 0)) {
        // A menu item or accelerator arrives with lParam 0, whereas a control sends its window
        // handle there.
        Insert(page);
    } else if (id == EntryCondDeleteId && code == BN_CLICKED) {
        m_List.Delete(-1, 0);
    } else {
        return false;
    }
    return true;
}

void cEntryCondList::AfterCommand(WPARAM wParam)
{
    // The menu is tried only when the first call returns false; the rows are refilled if either
    // returns true.
    if (m_List.OnCommand(wParam) || m_List.OnMenuCommand(wParam))
        m_List.Refill();
}

bool cEntryCondList::RefusesPaste(WPARAM wParam)
{
    const uint16_t id = LOWORD(wParam);
    // The id is tested first, so that AllowCondPaste, which may open a message box, runs for the
    // two paste commands alone.
    return (id == PasteAccelCmd || id == PastePopupCmd) && !AllowCondPaste(m_List.Clipboard());
}

void cEntryCondList::Edit(cDialog* page)
{
    const int data = m_List.GetCurData();
    if (data < 0 || !m_lpConditions || !m_lpConditions->IsIndex(data))
        return;
    CondEditParam param;
    // This points at the element inside the vector, so no row may be added or removed while the
    // chooser uses it.
    param.target = &(*m_lpConditions)[data];
    param.context = m_lpContext;
    m_List.OpenRowDialog(m_lpChooser, CondChooserDlgId, page->m_lpWndMgr, DialogKeepOthers, 1, nullptr, param);
}

void cEntryCondList::Insert(cDialog* page)
{
    // The row is created before the chooser opens because param.target needs an element to point
    // at; if the dialog returns false, that row is deleted again.
    if (!m_List.InsertNew())
        return;
    const int data = m_List.GetCurData();
    if (data < 0 || !m_lpConditions || !m_lpConditions->IsIndex(data))
        return;
    CondEditParam param;
    param.target = &(*m_lpConditions)[data];
    param.isNew = 1;
    param.context = m_lpContext;
    if (m_List.OpenRowDialog(m_lpChooser, CondChooserDlgId, page->m_lpWndMgr, DialogKeepOthers, 1, nullptr, param))
        m_List.SelectNext(1);
    else
        m_List.Delete(m_List.CurRow(), 1);
}
