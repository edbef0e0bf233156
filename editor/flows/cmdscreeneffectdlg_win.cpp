/*
 * Reuses the character effect dialog with another list: the base gets CmdScreenEffectId as its
 * combo, and the inherited m_Names is filled from the screen effects.
 */
#include "editor/flows/cmdscreeneffectdlg_win.h"

#include "app/appobjects_win.h"
#include "editor/flows/mediacmdids.h"
#include "ui/namelist.h"

cCmdScreenEffectDlg::cCmdScreenEffectDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                         cWindowManager* manager, cCtrl* owner, int centre)
    : cCmdCharaEffectDlg(resId, parent, kind, edit, manager, owner, centre, CmdScreenEffectId)
{
    MakeNameListFrom(m_Names, Database.m_ScrEffects, "なし", 0, NameListWidth, 0);
}
