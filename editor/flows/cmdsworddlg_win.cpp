/*
 * Edits a sword command through its shot record, with two fields that follow other choices.
 * Settling on a sword type recomputes the time, and settling on an item palette refills the item
 * list. The constructor prepares the record and rows before binding them; OnInitDialog registers
 * the controls, brings the dependent ones up to date and only then lets OnOwnCommand react.
 */
#include "editor/flows/cmdsworddlg_win.h"

#include "app/appobjects_win.h"
#include "data/edcommand.h"
#include "data/entrynames.h"
#include "editor/flows/cmdnewvalues.h"
#include "editor/flows/cmdrowlists.h"
#include "editor/flows/cmdshotctrls_win.h"
#include "editor/flows/flowcmdids.h"

namespace {

constexpr uint16_t SwordTypeId = 1221;
constexpr uint16_t ItemPaletteId = 1270;
constexpr uint16_t ItemId = 12640;

}

cCmdSwordDlg::cCmdSwordDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                           cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& command = Command();
    // New values go in first because the item rows below are built from the palette held in the
    // record.
    if (IsNew())
        SetNewSwordCmd(command);
    cEdShot& shot = CmdShotGet(command);
    MakeDbRows(m_SwordRows, Database.m_SwordTypes, false);
    MakeDbRows(m_EffectRows, Database.m_Effects, true);
    MakeDbRows(m_AnimeRows, Database.m_Animes, true);
    MakeDbRows(m_SoundRows, Database.m_Sounds, true);
    MakeItemPaletteRows(m_ItemRows, shot.itemPalette);
    // Records which palette the rows were built for, so that UpdateState can tell when they are
    // out of date.
    m_ItemPalette = shot.itemPalette;

    cCmdCtrlSet& c = m_Ctrls;
    c.Edit(CmdTimeId, &command.time, 1, 9999, CmdTimeSpinId);
    c.Check(CmdParallelId, &command.parallel);
    c.Edit8(1261, &shot.side, 0, 7, 1262);
    c.Check(1148, &shot.sameSide);
    c.Combo(SwordTypeId, &shot.trajectory, &m_SwordRows);
    c.Combo(1266, &shot.enlarge, GiantNames, 1);
    c.Edit32(1065, &shot.power, -999999, 999999, 1066);
    c.Edit8(1067, &shot.impact, -20, 20, 1068);
    c.Combo(1230, &shot.effect, &m_EffectRows);
    c.Combo(ItemPaletteId, &shot.itemPalette, ItemPaletteTable());
    c.Combo(ItemId, &shot.itemIndex, &m_ItemRows, 1);
    c.Check(1147, &shot.transparent);
    c.Edit8(1256, &shot.zOrder, 0, 7, 1257);
    c.Combo(1263, &command.anime, &m_AnimeRows);
    c.Combo(1131, &command.sound, &m_SoundRows);
    c.Check(1435, &command.muteOffScreen);
    // The sword type writes the time and the item palette refills the
    // items: only for the choice the author settles on.
    SettleChoice(SwordTypeId, {CmdTimeId});
    SettleChoice(ItemPaletteId, {ItemId});
}

void cCmdSwordDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    m_Ctrls.Register(this);
    m_Ctrls.Enable(CmdTimeId, false);
    UpdateCtrls();
    UpdateState();
    SetTimeFromSwordType();
    // Until this is set, OnOwnCommand ignores sword type notices; the time has already been
    // written once by the call above.
    m_Initialised = 1;
}

void cCmdSwordDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    PlaySoundOnSelect(m_hWnd, m_Ctrls, wParam);
    cFlowCmdDlg::OnCommand(wParam, lParam);
}

int cCmdSwordDlg::OnOwnCommand(uint16_t id)
{
    if (id == SwordTypeId && m_Initialised)
        SetTimeFromSwordType();
    return 0;
}

void cCmdSwordDlg::SetTimeFromSwordType()
{
    const int type = m_Ctrls.SettledComboData(SwordTypeId);
    // With no settled type the data is negative, so SwordCmdTime gets 0 and the database is not
    // asked for a type that does not exist.
    m_Ctrls.SetEditValue(CmdTimeId, SwordCmdTime(type < 0 ? 0 : Database.SwordTime(type)));
}

void cCmdSwordDlg::UpdateState()
{
    ShowState();
    RefillItemsForSettledPalette(m_Ctrls, ItemPaletteId, ItemId, m_ItemRows, &m_ItemPalette);
}

void cCmdSwordDlg::ShowState()
{
    m_Ctrls.Enable(1261, !m_Ctrls.IsChecked(1148));
    // This follows the palette shown, not the settled one, so the item list greys at once: palette
    // 0 disables it, 3 enables it.
    m_Ctrls.Enable(ItemId, m_Ctrls.ComboData(ItemPaletteId) > 0);
}
