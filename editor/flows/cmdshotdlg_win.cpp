/*
 * Edits one shot command. The constructor binds each control to a field of the command or its shot
 * record, OnInitDialog brings the controls up, and later events arrive through OnCommand and
 * OnOwnCommand. The Update methods act on settled combo choices and may change values, ranges or
 * rows, while the Show methods only relabel and enable for the row on display. m_Initialised holds
 * back the formation rules, the movement rules and the painting until set-up is done.
 */
#include "editor/flows/cmdshotdlg_win.h"

#include "app/appobjects_win.h"
#include "data/edcommand.h"
#include "data/entrynames.h"
#include "data/movenames.h"
#include "data/shotnames.h"
#include "editor/flows/cmdnewvalues.h"
#include "editor/flows/cmdrowlists.h"
#include "editor/flows/cmdshotctrls_win.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/shotpreview.h"
#include "editor/shared/playcombosound_win.h"
#include "editor/shared/graphicpickerdlg_win.h"

namespace {

constexpr uint16_t GraphicId = 1036;
constexpr uint16_t GraphicListId = 1446;
constexpr uint16_t PreviewId = 1070;
constexpr uint16_t MoveTypeId = 1265;
constexpr uint16_t SoundId = 1131;
constexpr uint16_t ItemPaletteId = 1270;
constexpr uint16_t ItemId = 12640;
constexpr uint16_t AimId = 1063;
// Entry i of both arrays belongs to the same parameter, trajParams[i], so the two must keep the
// same order.
constexpr uint16_t MoveTypeLabels[3] = {1154, 1155, 1156};
constexpr uint16_t MoveTypeEdits[3] = {1044, 1058, 1060};
// Goes to the picker as it is and, added to SheetBlockSet, picks the surface OnPaint copies from,
// so the choice and the preview use the same sheet.
constexpr int ShotSheet = 3;

}

cCmdShotDlg::cCmdShotDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                         cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& command = Command();
    // Defaults go in before anything is read: the item rows and m_ItemPalette below come from
    // shot.itemPalette.
    if (IsNew())
        SetNewShotCmd(command);
    // The controls are bound to addresses inside this record, so it must stay in place while the
    // dialog lives.
    m_lpShot = &CmdShotGet(command);
    cEdShot& shot = Shot();
    MakeDbRows(m_EffectRows, Database.m_Effects, true);
    MakeDbRows(m_AnimeRows, Database.m_Animes, true);
    MakeDbRows(m_SoundRows, Database.m_Sounds, true);
    MakeItemPaletteRows(m_ItemRows, shot.itemPalette);
    // Must match the palette the rows were just built for, because RefillItemsForSettledPalette
    // takes it as the list now shown.
    m_ItemPalette = shot.itemPalette;

    cCmdCtrlSet& c = m_Ctrls;
    // The arguments are the box, its field, the lowest and highest value and the spin control
    // beside it.
    c.Edit(CmdTimeId, &command.time, 1, 9999, CmdTimeSpinId);
    c.Edit(CmdCloneId, &command.timeClone, -500, 500, CmdCloneSpinId);
    c.Check(CmdParallelId, &command.parallel);
    c.Edit(GraphicId, &shot.graphic, 1, 120, 1037);
    c.Button(GraphicListId);
    c.Check(1147, &shot.transparent);
    c.Edit8(1256, &shot.zOrder, 0, 7, 1257);
    BindFormation(c, shot);
    c.Edit8(1259, &shot.cloneCount, 0, 20, 1260);
    c.Combo(1128, &shot.fireDirection, DirectionNames);
    c.Check(AimId, &shot.aimAtTarget);
    c.Edit(1130, &shot.angleOffset, -7200, 7200, 1132);
    c.Edit(1133, &shot.angleOffsetClone, -7200, 7200, 1134);
    c.Check(1158, &shot.userMirrorRotation);
    c.Edit(11135, &shot.spreadAngle, 0, 180, 11136);
    c.Check(1062, &shot.posByAngle);
    c.Edit(1040, &shot.offsetX, -640, 640, 1045);
    c.Edit(1046, &shot.offsetXClone, -640, 640, 1047);
    c.Check(1053, &shot.mirrorOffsetX);
    c.Edit(1048, &shot.offsetY, -640, 640, 1049);
    c.Edit(1050, &shot.offsetYClone, -640, 640, 1054);
    c.Check(1055, &shot.mirrorOffsetY);
    c.Combo(1263, &command.anime, &m_AnimeRows);
    c.Combo(SoundId, &command.sound, &m_SoundRows);
    c.Check(1435, &command.muteOffScreen);
    c.Edit8(1261, &shot.side, 0, 7, 1262);
    c.Check(1148, &shot.sameSide);
    c.Combo(1266, &shot.enlarge, GiantNames, 1);
    c.Combo(MoveTypeId, &shot.trajectory, TrajectoryNames);
    // The labels hold no value. They join the set because ShowParamLabels reaches them through it
    // by id.
    c.Plain(1154);
    c.Plain(1155);
    c.Plain(1156);
    // 0 to 999 is only the opening range; ApplyParamValues sets the one that goes with the settled
    // movement type.
    c.Edit(1044, &shot.trajParams[0], 0, 999, 1057);
    c.Edit(1058, &shot.trajParams[1], 0, 999, 1059);
    c.Edit(1060, &shot.trajParams[2], 0, 999, 1061);
    c.Check(1064, &shot.autoScrollSync);
    c.Edit(1118, &shot.shotSpeed, -200, 200, 1119);
    c.Edit(1120, &shot.shotSpeedClone, -200, 200, 1121);
    c.Check(1177, &shot.useAccel);
    c.Edit(1126, &shot.accel, -200, 200, 1127);
    c.Edit(1129, &shot.accelClone, -200, 200, 1135);
    c.Check(1176, &shot.useReach);
    c.Edit(1122, &shot.reach, 0, 64, 1123);
    c.Edit(11240, &shot.reachClone, -40, 40, 11270);
    c.Check(1157, &shot.noVanishAtEnd);
    c.Check(1393, &shot.useLifetime);
    c.Edit(1394, &shot.lifetime, 1, 999, 1395);
    c.Edit(11241, &shot.lifetimeClone, -99, 99, 11271);
    c.Check(1146, &shot.vanishOnShot);
    c.Edit8(1124, &shot.vanishValue, 1, 9, 1125);
    c.Check(1149, &shot.pierceBlock);
    c.Check(1150, &shot.pierceChara);
    c.Check(1159, &shot.pierceBlockChara);
    c.Edit32(1065, &shot.power, -999999, 999999, 1066);
    c.Edit8(1067, &shot.impact, -20, 20, 1068);
    c.Combo(1230, &shot.effect, &m_EffectRows);
    c.Combo(ItemPaletteId, &shot.itemPalette, ItemPaletteTable());
    c.Combo(ItemId, &shot.itemIndex, &m_ItemRows, 1);
    // The formation loads its parameters' defaults and ticks or clears the
    // aim box, the movement type loads its own, the item palette refills
    // the items: only for the choice the author settles on.
    SettleChoice(FormationComboId, {FormationParamIds[0], FormationParamIds[1], FormationParamIds[2], AimId});
    // The labels are not listed here, since they also follow a row that is only passed.
    SettleChoice(MoveTypeId, {MoveTypeEdits[0], MoveTypeEdits[1], MoveTypeEdits[2]});
    SettleChoice(ItemPaletteId, {ItemId});
}

void cCmdShotDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    m_Ctrls.Register(this);
    CtrlBitmapParam preview;
    preview.Set(PreviewId, 16, 16);
    AddCtrlBitmap(m_Preview, preview);
    UpdateCtrls();
    UpdateState();
    // Both are called by hand because OnOwnCommand ignores the two combos until m_Initialised is
    // set.
    UpdateFormation();
    UpdateMoveType();
    // Has to precede OnPaint, which returns without drawing while this is 0.
    m_Initialised = 1;
    OnPaint();
}

void cCmdShotDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const uint16_t id = LOWORD(wParam);
    // Reacts to each selection change, settled or not, so a sound is heard while the author is
    // still moving through the list.
    if (id == SoundId && HIWORD(wParam) == CBN_SELCHANGE)
        PlayComboSound(m_hWnd, m_Ctrls.m_Combo16, SoundId);
    cFlowCmdDlg::OnCommand(wParam, lParam);
}

int cCmdShotDlg::OnOwnCommand(uint16_t id)
{
    switch (id) {
    case GraphicListId: {
        // The picker works on a copy, and the box is written only when it returns nonzero;
        // otherwise the number stays as it was.
        int16_t graphic = static_cast<int16_t>(m_Ctrls.EditValue(GraphicId));
        if (RunGraphicPicker(&graphic, ShotSheet, this, FindCtrl(m_Ctrls.m_Buttons, GraphicListId)))
            m_Ctrls.SetEditValue(GraphicId, graphic);
        return 1;
    }
    case FormationComboId:
        if (m_Initialised)
            UpdateFormation();
        return 0;
    case MoveTypeId:
        if (m_Initialised)
            UpdateMoveType();
        return 0;
    default:
        return 0;
    }
}

void cCmdShotDlg::UpdateState()
{
    ShowState();
    RefillItemsForSettledPalette(m_Ctrls, ItemPaletteId, ItemId, m_ItemRows, &m_ItemPalette);
}

// Reads the boxes and combos as they stand, not the shot record.
void cCmdShotDlg::ShowState()
{
    cCmdCtrlSet& c = m_Ctrls;
    // The reverse of the boxes below: a tick here disables the side value instead of enabling it.
    c.Enable(1261, !c.IsChecked(1148));
    const bool accel = c.IsChecked(1177);
    c.Enable(1126, accel);
    c.Enable(1129, accel);
    const bool reach = c.IsChecked(1176);
    c.Enable(1122, reach);
    c.Enable(11240, reach);
    c.Enable(1157, reach);
    const bool lifetime = c.IsChecked(1393);
    c.Enable(1394, lifetime);
    c.Enable(11241, lifetime);
    c.Enable(1124, c.IsChecked(1146));
    // Follows the palette row on display, while the rows wait for the settled one: passing from 0
    // to 1 enables the combo before its list changes.
    c.Enable(ItemId, c.ComboData(ItemPaletteId) > 0);
    ShowFormation();
    ShowMoveType();
}

void cCmdShotDlg::UpdateFormation()
{
    // A negative forced value leaves the aim box alone, 0 clears it and a positive one ticks it.
    const sFormationAim aim = FormationAimRule(UpdateFormationCtrls(m_Ctrls, m_Formation));
    if (aim.forced >= 0)
        m_Ctrls.SetCheck(AimId, aim.forced != 0);
    // Still needed after UpdateFormationCtrls, because the enabling of the aim box and of 1062 is
    // done only here.
    ShowFormation();
}

// The formation may be one only passed, so this enables the aim box but never ticks or clears it.
void cCmdShotDlg::ShowFormation()
{
    const int formation = ShowFormationCtrls(m_Ctrls);
    m_Ctrls.Enable(AimId, FormationAimRule(formation).enabled);
    m_Ctrls.Enable(1062, FormationLaunchShiftEnabled(formation));
}

void cCmdShotDlg::UpdateMoveType()
{
    // m_MoveType is kept between calls so that a real change of type can be told from a repeat.
    ApplyParamValues(m_Ctrls,
                     m_MoveType.Update(m_Ctrls.SettledComboData(MoveTypeId), TrajectoryParams, TrajectoryCount),
                     MoveTypeEdits);
    ShowMoveType();
}

void cCmdShotDlg::ShowMoveType()
{
    // Describe works without m_MoveType, so a row only passed is not remembered as a change.
    ShowParamLabels(m_Ctrls,
                    cParamLabelState::Describe(m_Ctrls.ComboData(MoveTypeId), TrajectoryParams, TrajectoryCount),
                    MoveTypeLabels, MoveTypeEdits);
}

void cCmdShotDlg::OnPaint()
{
    if (!m_Initialised || !m_Preview.m_hWnd || !m_Preview.Back().HasBitmap())
        return;
    cSurface& back = m_Preview.Back();
    // Comes before the masked copy, which leaves pixels undrawn where the last graphic would
    // otherwise remain. Without a sheet bitmap the square stays black.
    back.Fill(RGB(0, 0, 0));
    const sShotCell cell = ShotGraphicCell(static_cast<int>(m_Ctrls.EditValue(GraphicId)));
    const cSurface& sheet = TileSurfaces[SheetBlockSet + ShotSheet];
    if (sheet.HasBitmap())
        back.BltMasked(0, 0, 16, 16, sheet, cell.x, cell.y);
    m_PreviewX = cell.x;
    m_PreviewY = cell.y;
    m_Preview.Present();
}
