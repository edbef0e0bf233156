/*
 * Enables or disables page items by id, through the page's own control object if one has that id,
 * otherwise through the item's window.
 */
#include "editor/entries/charapagerows_win.h"

#include "ui/ctrl_win.h"

void EnablePageItem(cDialog* page, uint16_t id, int enable)
{
    if (!page || !page->m_hWnd || !id)
        return;
    for (int i = 0; i < page->CtrlCount(); ++i) {
        cCtrl* c = page->CtrlAt(i);
        if (c && c->m_Id == id) {
            c->Enable(enable);
            return;
        }
    }
    if (HWND item = GetDlgItem(page->m_hWnd, id))
        EnableWindow(item, enable ? TRUE : FALSE);
}

void EnablePageItems(cDialog* page, const uint16_t* ids, int count, int enable)
{
    // A full row has no closing 0, so count has to stop the loop.
    for (int i = 0; i < count && ids[i]; ++i)
        EnablePageItem(page, ids[i], enable);
}
