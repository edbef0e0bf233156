/*
 * Edits a picture command by tying every control to one slot of the command's parameters. The
 * constructor sets the defaults of a new command and binds the slots, OnInitDialog registers the
 * controls, and OK writes them back and derives the parallel flag from the pause tick. Enabling
 * follows the choices currently shown, while the pause tick is forced only by settled choices.
 */
#include "editor/flows/cmdpicturedlg_win.h"

#include "app/appobjects_win.h"
#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/mediacmdids.h"
#include "editor/flows/mediacmdrules.h"
#include "ui/namelist.h"

namespace {

// Shared by the binding of the pause check and the OK handler, which must read the same slot.
constexpr int PauseSlot = 10;

}

cCmdPictureDlg::cCmdPictureDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                               cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& c = Command();
    // Defaults must be in place before the slot addresses are taken and the controls bound to
    // them.
    if (IsNew())
        SetNewMediaCmdValues(c);
    // The controls get addresses inside params, so it needs at least 14 entries (slot 13 is the
    // picture ID) and must not be reallocated while the dialog lives.
    int32_t* slot = &c.params[0];
    // m_Names is a member because the combo receives its address.
    MakeNameListFrom(m_Names, Database.m_Pictures, "ピクチャーの消去(ID非設定なら全消去)", 0, NameListWidth, 0);
    m_Combos[ComboPicture].m_Param.SetList(CmdPictureId, &slot[0], &m_Names, 0);
    m_Combos[ComboPlace].m_Param.SetTable(CmdPlaceId, &slot[1], PicturePosNames, 0);
    m_Combos[ComboTime].m_Param.SetTable(CmdPictureTimeKindId, &slot[8], PictureTimeNames, 0);
    m_Values[ValueX].m_Param.Set(CmdPlaceXId, &slot[2], 0, 511, CmdPlaceXSpinId, 1);
    m_Values[ValueY].m_Param.Set(CmdPlaceYId, &slot[3], 0, 511, CmdPlaceYSpinId, 1);
    m_Values[ValueShiftX].m_Param.Set(CmdShiftXId, &slot[4], -999, 999, CmdShiftXSpinId, 1);
    m_Values[ValueShiftY].m_Param.Set(CmdShiftYId, &slot[5], -999, 999, CmdShiftYSpinId, 1);
    m_Values[ValueScale].m_Param.Set(CmdScaleId, &slot[7], 1, 1000, CmdScaleSpinId, 1);
    m_Values[ValueTime].m_Param.Set(CmdTimeId, &slot[9], 1, 9999, CmdTimeSpinId, 1);
    m_Values[ValueId].m_Param.Set(CmdPictureIdNumberId, &slot[13], 0, 999, CmdPictureIdNumberSpinId, 1);
    m_Checks[CheckIdUsed].m_Param.Set(CmdPictureIdUsedId, &slot[12]);
    m_Checks[CheckFollow].m_Param.Set(CmdPictureFollowId, &slot[11]);
    m_Checks[CheckFront].m_Param.Set(CmdPictureFrontId, &slot[6]);
    m_Checks[CheckPause].m_Param.Set(CmdPauseId, &slot[PauseSlot]);
    // A picture (not the erasing) with its display time ticks or clears the
    // pause: only for the choices the author settles on.
    SettleChoice(CmdPictureId, {CmdPauseId});
    SettleChoice(CmdPictureTimeKindId, {CmdPauseId});
}

void cCmdPictureDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // The base class goes first, then the three arrays are registered, and FinishInit comes last,
    // when all controls are known.
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsEditVal(this, m_Values);
    RegisterCtrlsCheck(this, m_Checks);
    FinishInit();
}

void cCmdPictureDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != FlowCmdOkId) {
        cFlowCmdDlg::OnCommand(wParam, lParam);
        return;
    }
    // The controls are written back first; otherwise the parallel flag would follow the pause
    // value from before the edit.
    ApplyCtrls();
    Command().parallel = ParallelFromPause(Command().params[PauseSlot]);
    Close(IDOK);
}

// Place and ID tick are read from the controls, but picture and time kind come from the caller,
// who thereby chooses between shown and settled entries.
sPictureEnable cCmdPictureDlg::Rules(int picture, int timeKind)
{
    return PictureEnableFor(picture, m_Combos[ComboPlace].m_Ctrl.GetData(), timeKind,
                            m_Checks[CheckIdUsed].m_Ctrl.GetCheck() == BST_CHECKED);
}

void cCmdPictureDlg::UpdateState()
{
    ShowState();
    // A second evaluation with settled entries, so that merely passing over an entry in a list
    // doesn't change the pause tick. A negative pauseForced leaves the tick as the author set it.
    const sPictureEnable e = Rules(m_Combos[ComboPicture].m_Ctrl.SettledData(), m_Combos[ComboTime].m_Ctrl.SettledData());
    if (e.pauseForced >= 0)
        m_Checks[CheckPause].m_Ctrl.SetCheck(e.pauseForced);
}

void cCmdPictureDlg::ShowState()
{
    // Uses the shown entries and changes enabling only, no values, so it can run while the author
    // is still browsing a list.
    const sPictureEnable e = Rules(m_Combos[ComboPicture].m_Ctrl.GetData(), m_Combos[ComboTime].m_Ctrl.GetData());
    m_Combos[ComboPlace].m_Ctrl.Enable(e.place.place);
    m_Values[ValueX].m_Ctrl.Enable(e.place.coords);
    m_Values[ValueY].m_Ctrl.Enable(e.place.coords);
    m_Values[ValueShiftX].m_Ctrl.Enable(e.place.place);
    m_Values[ValueShiftY].m_Ctrl.Enable(e.place.place);
    m_Values[ValueScale].m_Ctrl.Enable(e.place.place);
    m_Checks[CheckFront].m_Ctrl.Enable(e.front);
    m_Combos[ComboTime].m_Ctrl.Enable(e.displayTime);
    m_Checks[CheckFollow].m_Ctrl.Enable(e.follow);
    m_Values[ValueTime].m_Ctrl.Enable(e.time);
    m_Checks[CheckPause].m_Ctrl.Enable(e.pause);
    m_Values[ValueId].m_Ctrl.Enable(e.id);
}
