/*
 * Binds a summon command and its shot record to dialog controls, and keeps the entry list in step
 * with the palette. The constructor builds the rows and binds the timing controls, and BindEntry
 * and BindPlaceAndOther are there for derived dialogs to bind the rest. Once the dialog is open,
 * UpdateState refills the entries after a settled palette change, and OnOwnCommand reloads the
 * formation when its combo changes.
 */
#include "editor/flows/cmdsummondlgbase_win.h"

#include "app/appobjects_win.h"
#include "data/edcommand.h"
#include "data/movenames.h"
#include "data/shotnames.h"
#include "editor/flows/cmdrowlists.h"
#include "editor/flows/flowcmdids.h"

namespace {

constexpr uint16_t PaletteId = 1379;
constexpr uint16_t EntryId = 1385;

}

cCmdSummonDlgBase::cCmdSummonDlgBase(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                     cWindowManager* manager, cCtrl* owner, int centre, eSummonKind summonKind)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre), m_Kind(summonKind)
{
    // The derived dialog has set a new command's values before binding.
    cEdCommand& command = Command();
    // Binds made through Shot() take field addresses from this record, so it must stay in place
    // while the dialog uses them.
    m_lpShot = &CmdShotGet(command);
    MakeDbRows(m_AnimeRows, Database.m_Animes, true);
    MakeDbRows(m_SoundRows, Database.m_Sounds, true);
    MakeSummonRows(m_EntryRows, m_Kind, m_lpShot->summonPalette);
    // Remembering the palette just listed lets the first UpdateState skip a rebuild when the
    // settled palette is the stored one.
    m_EntryPalette = m_lpShot->summonPalette;
    m_Ctrls.Edit(CmdTimeId, &command.time, 1, 9999, CmdTimeSpinId);
    m_Ctrls.Edit(CmdCloneId, &command.timeClone, -500, 500, CmdCloneSpinId);
    m_Ctrls.Check(CmdParallelId, &command.parallel);
}

void cCmdSummonDlgBase::BindEntry()
{
    m_Ctrls.Combo(PaletteId, &Shot().summonPalette, SummonPaletteTable());
    m_Ctrls.Combo(EntryId, &Shot().summonIndex, &m_EntryRows, 1);
    // The palette refills the entries (an entry the new list lacks moves to
    // its first): only for the palette the author settles on.
    SettleChoice(PaletteId, {EntryId});
}

void cCmdSummonDlgBase::BindPlaceAndOther()
{
    cEdShot& shot = Shot();
    cEdCommand& command = Command();
    cCmdCtrlSet& c = m_Ctrls;
    BindFormation(c, shot);
    // The formation loads its parameters' defaults once settled on.
    SettleChoice(FormationComboId, {FormationParamIds[0], FormationParamIds[1], FormationParamIds[2]});
    c.Combo(1128, &shot.fireDirection, DirectionNames);
    c.Edit(1040, &shot.offsetX, -640, 640, 1045);
    c.Check(1053, &shot.mirrorOffsetX);
    c.Edit(1048, &shot.offsetY, -640, 640, 1049);
    c.Check(1055, &shot.mirrorOffsetY);
    c.Combo(1263, &command.anime, &m_AnimeRows);
    c.Combo(1131, &command.sound, &m_SoundRows);
    c.Check(1435, &command.muteOffScreen);
}

void cCmdSummonDlgBase::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    m_Ctrls.Register(this);
    UpdateCtrls();
    UpdateState();
    UpdateFormation();
    // Set last, so a formation notice arriving during set-up does not run UpdateFormation through
    // OnOwnCommand; the direct call above covers opening.
    m_Initialised = 1;
}

void cCmdSummonDlgBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    PlaySoundOnSelect(m_hWnd, m_Ctrls, wParam);
    cFlowCmdDlg::OnCommand(wParam, lParam);
}

int cCmdSummonDlgBase::OnOwnCommand(uint16_t id)
{
    if (id == FormationComboId && m_Initialised)
        UpdateFormation();
    return 0;
}

void cCmdSummonDlgBase::UpdateState()
{
    ShowState();
    const int palette = m_Ctrls.SettledComboData(PaletteId);
    // A negative palette leaves the rows alone. With palette 1 listed, settling on 2 rebuilds
    // once, and further calls with 2 do nothing.
    if (palette >= 0 && palette != m_EntryPalette) {
        MakeSummonRows(m_EntryRows, m_Kind, palette);
        m_Ctrls.SetComboRows(EntryId, &m_EntryRows);
        m_EntryPalette = palette;
    }
}

void cCmdSummonDlgBase::ShowState()
{
    ShowFormationCtrls(m_Ctrls);
}

void cCmdSummonDlgBase::UpdateFormation()
{
    UpdateFormationCtrls(m_Ctrls, m_Formation);
}
