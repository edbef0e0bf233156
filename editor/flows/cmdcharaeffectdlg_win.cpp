/*
 * Binds the first three params of a command to an effect list, a run type combo and a loop check
 * box. The public constructor delegates the binding to the protected one, which takes the id of
 * the list's combo, and then fills the names. OnInitDialog registers the controls afterwards.
 */
#include "editor/flows/cmdcharaeffectdlg_win.h"

#include "app/appobjects_win.h"
#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "editor/flows/mediacmdids.h"
#include "editor/flows/mediacmdrules.h"
#include "ui/namelist.h"

cCmdCharaEffectDlg::cCmdCharaEffectDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                       cWindowManager* manager, cCtrl* owner, int centre)
    : cCmdCharaEffectDlg(resId, parent, kind, edit, manager, owner, centre, CmdCharaEffectId)
{
    // The combo was bound to the address of m_Names while it was still empty, so the rows must be
    // filled before the dialog initialises. With offset 0, row 0 ("なし") stands for value 0.
    MakeNameListFrom(m_Names, Database.m_CharaEffects, "なし", 0, NameListWidth, 0);
}

cCmdCharaEffectDlg::cCmdCharaEffectDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                       cWindowManager* manager, cCtrl* owner, int centre, uint16_t comboId)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& c = Command();
    if (IsNew())
        SetNewMediaCmdValues(c);
    m_Combos[0].m_Param.SetList(comboId, &c.params[0], &m_Names, 0);
    m_Combos[1].m_Param.SetTable(CmdRunTypeId, &c.params[1], AnimePlayNames, 0);
    m_Loop[0].m_Param.Set(CmdLoopId, &c.params[2]);
}

void cCmdCharaEffectDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsCheck(this, m_Loop);
    FinishInit();
}
