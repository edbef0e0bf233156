/*
 * Edits a graphic as a kind, a number and an offset bound to the command's first three parameters,
 * and draws the result. The kind drives the rest: UpdateState fits the two number fields to the
 * ranges of the settled kind, while ShowState enables controls and redraws for the kind shown at
 * the moment. The picker only writes into the number field, so the command has one source for that
 * value.
 */
#include "editor/flows/cmdgraphicdlg_win.h"

#include "app/appobjects_win.h"
#include "data/edchara.h"
#include "data/edcommand.h"
#include "data/entrynames.h"
#include "editor/flows/mediacmdids.h"
#include "editor/flows/mediacmdrules.h"
#include "editor/shared/drawtile_win.h"
#include "editor/shared/graphicpickerdlg_win.h"

namespace {

constexpr int PreviewSide = 32;

void Narrow(cCtrlEditVal<int32_t>& edit, int minimum, int maximum)
{
    edit.ChangeRange(minimum, maximum);
}

}

cCmdGraphicDlg::cCmdGraphicDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                               cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& c = Command();
    if (IsNew())
        SetNewMediaCmdValues(c);
    m_Kind[0].m_Param.SetTable(CmdGraphicKindId, &c.params[0], GraphicSheetNames, 0);
    m_Values[0].m_Param.Set(CmdGraphicNumberId, &c.params[1], 1, 119, CmdGraphicNumberSpinId, 1);
    m_Values[1].m_Param.Set(CmdGraphicOffsetId, &c.params[2], -999, 999, CmdGraphicOffsetSpinId, 1);
    m_List[0].m_Param.Set(CmdGraphicListId);
    m_Preview[0].m_Param.Set(CmdGraphicPreviewId, PreviewSide, PreviewSide);
    // The kind narrows the number and the offset to its ranges: only the
    // kind the author settles on.
    SettleChoice(CmdGraphicKindId, {CmdGraphicNumberId, CmdGraphicOffsetId});
}

void cCmdGraphicDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Kind);
    RegisterCtrlsEditVal(this, m_Values);
    RegisterCtrlsPlain(this, m_List);
    RegisterCtrlsBitmap(this, m_Preview);
    FinishInit();
    // Drawn last, because DrawPreview does nothing until the dialog is initialised and the preview
    // has its window and bitmap.
    DrawPreview();
}

void cCmdGraphicDlg::UpdateState()
{
    // Narrowing brings a value within the range: the settled kind's only.
    const sGraphicRanges r = GraphicRangesForKind(m_Kind[0].m_Ctrl.SettledData(), Database.m_CharaExcs.Count());
    // A kind without an offset leaves the offset's range alone, so the number in the greyed field
    // is not changed.
    if (r.offsetEnabled)
        Narrow(m_Values[1].m_Ctrl, r.offsetMin, r.offsetMax);
    Narrow(m_Values[0].m_Ctrl, r.numberMin, r.numberMax);
    ShowState();
}

void cCmdGraphicDlg::ShowState()
{
    // This reads the shown kind, not the settled one. It may therefore run while the author is
    // still moving through the list, as it changes no range or value.
    const sGraphicRanges r = GraphicRangesForKind(m_Kind[0].m_Ctrl.GetData(), Database.m_CharaExcs.Count());
    m_Values[1].m_Ctrl.Enable(r.offsetEnabled);
    m_List[0].m_Ctrl.Enable(r.pickerEnabled);
    DrawPreview();
}

int cCmdGraphicDlg::OnOwnCommand(uint16_t id)
{
    if (id != CmdGraphicListId)
        return 0;
    // The picker works on a 16-bit copy, and the field takes it over only when the picker reports
    // success.
    int16_t number = static_cast<int16_t>(m_Values[0].m_Ctrl.GetValue());
    if (OpenGraphicPicker(&number, m_Kind[0].m_Ctrl.GetData(), this, &m_List[0].m_Ctrl))
        m_Values[0].m_Ctrl.SetValue(number);
    return 1;
}

void cCmdGraphicDlg::OnPaint()
{
    DrawPreview();
}

void cCmdGraphicDlg::DrawPreview()
{
    cCtrlBitmap& picture = m_Preview[0].m_Ctrl;
    if (!m_Initialised || !picture.m_hWnd || !picture.Back().HasBitmap())
        return;
    picture.Back().Fill(0);
    // A temporary character with default values carries the three shown values, so the preview
    // follows the controls and not the stored command.
    cEdChara chara;
    chara.graphicSheet = static_cast<int8_t>(m_Kind[0].m_Ctrl.GetData());
    chara.graphicNo = static_cast<int16_t>(m_Values[0].m_Ctrl.GetValue());
    chara.graphicOffset = static_cast<int16_t>(m_Values[1].m_Ctrl.GetValue());
    DrawCharaTile(picture.Back(), 0, 0, chara, 0);
    picture.Present();
}
