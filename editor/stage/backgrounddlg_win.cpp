/*
 * Edits one background layer through controls bound to the fields of its record. The constructor
 * picks the record and binds the fields, OnInitDialog creates and fills the controls, and OK
 * writes them back with ApplyCtrls, while the other ways out close without that call. The colour
 * check decides which controls are enabled, and the preview is repainted from the number on screen
 * as messages arrive.
 */
#include "editor/stage/backgrounddlg_win.h"

#include "base/pathutil.h"
#include "editor/stage/stagebgtext.h"
#include "editor/stage/stagesettingsids.h"
#include "media/editorpalette.h"
#include "ui/commondlg_win.h"

namespace {

constexpr int BitmapPathLength = MAX_PATH - 1;
constexpr int PreviewSide = 32;
// The literal's own terminator follows the last written null, giving the double null that ends a
// Win32 filter list.
const char BitmapFilter[] = "BitmapFile ( *.bmp )\0*.bmp\0";

}

cBackgroundDlg::cBackgroundDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn,
                               int centre, cCtrlList<cStageBg>* list)
    : cDialog(resId, parent, kind, manager, centreOn, centre)
{
    const int row = list ? list->GetCurData() : -1;
    // The controls keep addresses inside this record, so the list's vector must not move its
    // elements while the dialog lives. Without a current row they point at m_NoLayer, which goes
    // away with the dialog.
    m_lpLayer = row >= 0 ? &list->WorkVec()->At(row) : &m_NoLayer;
    cStageBg& layer = *m_lpLayer;
    m_Checks[0].m_Param.Set(BgShownId, &layer.m_ShownAtStart);
    m_Checks[1].m_Param.Set(BgColourOnId, &layer.m_ColourOn);
    m_Checks[2].m_Param.Set(BgInFrontId, &layer.m_InFront);
    m_Checks[3].m_Param.Set(BgAutoScrollXId, &layer.m_AutoScrollX);
    m_Checks[4].m_Param.Set(BgAutoScrollYId, &layer.m_AutoScrollY);
    m_Bitmap[0].m_Param.Set(BgBitmapId, &layer.m_Bitmap, BitmapPathLength, 0);
    // The colours an author chooses; 0 to 15 are transparency and lines.
    m_ColourNo[0].m_Param.Set(BgColourNoId, &layer.m_ColourNo, 16, 207, BgColourNoSpinId, 1);
    m_Speeds[0].m_Param.Set(BgSpeedXId, &layer.m_SpeedX, -640.0, 640.0, BgSpeedXSpinId, 0.01);
    m_Speeds[1].m_Param.Set(BgSpeedYId, &layer.m_SpeedY, -480.0, 480.0, BgSpeedYSpinId, 0.01);
    m_Browse[0].m_Param.Set(BgBrowseId);
    m_Preview[0].m_Param.Set(BgPreviewId, PreviewSide, PreviewSide);
}

cBackgroundDlg::~cBackgroundDlg()
{
    // Destroying the window here, and not in a base destructor, means the control members and this
    // class's overrides still exist while it goes.
    Destroy();
}

int cBackgroundDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    // Repainting after nearly every message lets the preview follow typing and the spin button
    // without a handler for each. It waits until the controls are registered and stops once the
    // window is being destroyed.
    if (m_Initialised && msg != WM_DESTROY && msg != WM_NCDESTROY)
        DrawPreview();
    return result;
}

void cBackgroundDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsText(this, m_Bitmap);
    RegisterCtrlsEditVal(this, m_ColourNo);
    RegisterCtrlsEditVal(this, m_Speeds);
    RegisterCtrlsButton(this, m_Browse);
    RegisterCtrlsBitmap(this, m_Preview);
    UpdateCtrls();
    // UpdateEnable reads the colour check from the screen, so the controls must be filled first.
    // The flag comes last, holding back the preview and the enabling in OnCommand during set-up.
    UpdateEnable();
    m_Initialised = 1;
}

void cBackgroundDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    const uint16_t changed = FindChangedCtrl(wParam);
    switch (LOWORD(wParam)) {
    case BgOkId:
        // The controls must be read before Close ends the dialog.
        ApplyCtrls();
        Close(1);
        return;
    case BgCancelId:
    case IDCANCEL:   // Escape
        Close(0);
        return;
    case BgBrowseId:
        if (HIWORD(wParam) == BN_CLICKED)
            Browse();
        break;
    default:
        break;
    }
    if (m_Initialised && changed)
        UpdateEnable();
}

void cBackgroundDlg::UpdateEnable()
{
    cCtrlCheck<int32_t>* colourOn = FindCtrlCheck(m_Checks, BgColourOnId);
    // A check that cannot be found counts as off, which leaves the bitmap fields enabled.
    const int colour = colourOn && colourOn->GetCheck() == BST_CHECKED ? 1 : 0;
    m_ColourNo[0].m_Ctrl.Enable(colour);
    m_Bitmap[0].m_Ctrl.Enable(!colour);
    m_Browse[0].m_Ctrl.Enable(!colour);
    for (auto& speed : m_Speeds)
        speed.m_Ctrl.Enable(!colour);
    for (uint16_t id : {BgAutoScrollXId, BgAutoScrollYId})
        EnableCtrlCheck(m_Checks, id, !colour);
}

void cBackgroundDlg::DrawPreview()
{
    cCtrlBitmap& preview = m_Preview[0].m_Ctrl;
    if (!preview.m_hWnd || !preview.Back().HasBitmap())
        return;
    // The number comes from the field and not from the record, so the colour shows before OK. A
    // negative entry means there is no colour to show, and the last preview stays.
    const int entry = StageBgPreviewEntry(m_ColourNo[0].m_Ctrl.GetValue());
    if (entry < 0)
        return;
    preview.Back().FillRGB(&EditorPalette[entry]);
    preview.Present();
}

void cBackgroundDlg::Browse()
{
    char file[MAX_PATH] = {};
    if (!OpenFileDialog(m_hWnd, file, sizeof file, "bmp\\back\\", "ビットマップの選択", BitmapFilter, "bmp", 0, nullptr))
        return;
    // A path that cannot be made relative is dropped and the field keeps its text. A good one goes
    // only into the control and reaches the layer with OK.
    if (!MakePathRelative(file))
        return;
    m_Bitmap[0].m_Ctrl.SetText(file);
}
