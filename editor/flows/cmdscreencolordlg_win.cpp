/*
 * Edits a screen colour command: four sliders, two checks and two numbers bound to its parameter
 * slots, plus a preview of the colour. The restore and flash ticks decide in UpdateState which
 * controls are usable, and DrawPreview mixes the first three sliders into a bitmap on
 * initialisation and on each OnPaint.
 */
#include "editor/flows/cmdscreencolordlg_win.h"

#include "data/edcommand.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/mediacmdids.h"
#include "editor/flows/mediacmdrules.h"

namespace {

constexpr int PreviewSide = 32;

}

cCmdScreenColorDlg::cCmdScreenColorDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                       cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& c = Command();
    if (IsNew())
        SetNewMediaCmdValues(c);
    // Eight slots are used, 0 to 7, and the controls keep to their addresses, so params must not
    // be reallocated while the dialog is open.
    int32_t* slot = &c.params[0];
    m_Sliders[0].m_Param.Set(CmdColourRedId, &slot[0], 0, 255, 30, 1, CmdColourRedTextId);
    m_Sliders[1].m_Param.Set(CmdColourGreenId, &slot[1], 0, 255, 30, 1, CmdColourGreenTextId);
    m_Sliders[2].m_Param.Set(CmdColourBlueId, &slot[2], 0, 255, 30, 1, CmdColourBlueTextId);
    // Strength runs from 0 to 100, unlike the colour parts, which run from 0 to 255.
    m_Sliders[3].m_Param.Set(CmdColourStrengthId, &slot[3], 0, 100, 10, 1, CmdColourStrengthTextId);
    m_Checks[CheckRestore].m_Param.Set(CmdColourRestoreId, &slot[4]);
    m_Checks[CheckFlash].m_Param.Set(CmdColourFlashId, &slot[6]);
    m_Values[ValueTime].m_Param.Set(CmdTimeId, &slot[5], 0, 999, CmdTimeSpinId, 1);
    m_Values[ValueFlashCount].m_Param.Set(CmdScaleId, &slot[7], 1, 99, CmdScaleSpinId, 1);
    m_Preview[0].m_Param.Set(CmdColourPreviewId, PreviewSide, PreviewSide);
}

void cCmdScreenColorDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsSlider(this, m_Sliders);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsEditVal(this, m_Values);
    RegisterCtrlsBitmap(this, m_Preview);
    FinishInit();
    // Drawn last, because DrawPreview returns at once until m_Initialised is set and the bitmap
    // exists.
    DrawPreview();
}

void cCmdScreenColorDlg::UpdateState()
{
    const sScreenColourEnable e = ScreenColourEnableFor(m_Checks[CheckRestore].m_Ctrl.GetCheck() == BST_CHECKED,
                                                        m_Checks[CheckFlash].m_Ctrl.GetCheck() == BST_CHECKED);
    // Covers the strength slider as well as the three colours.
    for (int i = 0; i < m_Sliders.Count(); ++i)
        m_Sliders[i].m_Ctrl.Enable(e.sliders);
    m_Checks[CheckFlash].m_Ctrl.Enable(e.sliders);
    // Flash is cleared as well as disabled, so a tick left from before isn't stored with the
    // command.
    if (e.untickFlash)
        m_Checks[CheckFlash].m_Ctrl.SetCheck(0);
    m_Values[ValueFlashCount].m_Ctrl.Enable(e.flashCount);
}

void cCmdScreenColorDlg::OnPaint()
{
    DrawPreview();
}

void cCmdScreenColorDlg::DrawPreview()
{
    cCtrlBitmap& picture = m_Preview[0].m_Ctrl;
    // A paint can arrive before the controls are ready; it is then skipped.
    if (!m_Initialised || !picture.m_hWnd || !picture.Back().HasBitmap())
        return;
    picture.Back().Fill(0);
    // Strength is left out: 255, 0, 0 shows pure red even at strength 10.
    picture.Back().Fill(RGB(m_Sliders[0].m_Ctrl.GetPos(), m_Sliders[1].m_Ctrl.GetPos(), m_Sliders[2].m_Ctrl.GetPos()));
    picture.Present();
}
