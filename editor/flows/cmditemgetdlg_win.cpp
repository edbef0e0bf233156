/*
 * Chooses an item by palette and entry, stored in the command's first two parameters. The item
 * rows depend on the palette, so m_RowsPalette remembers which palette they were built for.
 * UpdateState rebuilds them only when the settled palette differs from it.
 */
#include "editor/flows/cmditemgetdlg_win.h"

#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "editor/shared/entryeditcontext.h"
#include "editor/flows/cmdshotctrls_win.h"
#include "editor/flows/statecmdids.h"
#include "editor/flows/statecmdrules.h"

cCmdItemGetDlg::cCmdItemGetDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                               cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    if (IsNew())
        SetNewItemGetCmd(Command());
    int32_t* slot = &Command().params[0];
    // With no entry being edited the source is -1, and ItemGetPaletteCount decides from it whether
    // the list offers just the common palette.
    const int source = m_Edit.entry ? static_cast<int>(m_Edit.entry->source) : -1;
    m_RowsPalette = slot[0];
    // The rows are built before the item combo is bound, since the combo is given a pointer to
    // them.
    MakeSummonRows(m_ItemRows, SummonItem, m_RowsPalette);
    m_Combos[ComboPalette].m_Param.SetTable(ItemGetPaletteId, &slot[0],
                                            ItemGetPaletteCount(source) == 1 ? CommonPaletteNames : PaletteNames, 0);
    m_Combos[ComboItem].m_Param.SetList(ItemGetItemId, &slot[1], &m_ItemRows, 1);
    // The palette refills the items: only the one the author settles on.
    SettleChoice(ItemGetPaletteId, {ItemGetItemId});
}

void cCmdItemGetDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Combos);
    FinishInit();
    // The game cannot operate on flows an item added in the same tick: worth
    // saying where flows are edited.
    const bool note = m_Edit.entry && m_Edit.entry->ShowsFlowOperationNote();
    ShowWindow(GetDlgItem(m_hWnd, ItemGetNoteId), note ? SW_SHOW : SW_HIDE);
}

void cCmdItemGetDlg::UpdateState()
{
    cCtrlCombo<int32_t>& palette = m_Combos[ComboPalette].m_Ctrl;
    // Until a palette has settled, the stored parameter stands in, so the rows built by the
    // constructor stay.
    const int settled = palette.SettledSel() >= 0 ? palette.SettledData() : Command().params[0];
    if (settled == m_RowsPalette)
        return;
    // Recorded together with the rebuild; otherwise each later update would refill the item combo
    // again.
    m_RowsPalette = settled;
    MakeSummonRows(m_ItemRows, SummonItem, settled);
    m_Combos[ComboItem].m_Ctrl.SetStrings(&m_ItemRows);
}
