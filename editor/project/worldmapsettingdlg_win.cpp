/*
 * Runs the settings dialog of the world map. The constructor binds each control to a variable,
 * OnInitDialog registers and fills the controls, and OnOk writes them back and applies the result
 * to the shared WorldMap and the background surface. Cancel, Escape and the close box end with
 * result 0 and skip that step; OK ends with 1, which tells the caller to refresh.
 */
#include "editor/project/worldmapsettingdlg_win.h"

#include "app/appobjects_win.h"
#include "app/projectload.h"
#include "base/pathutil.h"
#include "base/strutil.h"
#include "editor/project/worldmapids.h"
#include "ui/commondlg_win.h"

namespace {

// One less than MAX_PATH leaves room for the terminating zero: 259 characters.
constexpr int PathLength = MAX_PATH - 1;
constexpr int SwatchSide = 32;
// A dialog filter is a list of zero-terminated pairs closed by an empty string; the literal's own
// final zero supplies that end.
const char BitmapFilter[] = "BitmapFile ( *.bmp )\0*.bmp\0";

}

// Width and height are bound to members, not to WorldMap, because the map's cells must change
// together with its size; OnOk passes both to SetSize.
cWorldMapSettingDlg::cWorldMapSettingDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager)
    : cDialog(resId, parent, kind, manager), m_Width(WorldMap.m_nWidth), m_Height(WorldMap.m_nHeight)
{
    m_Numbers[0].m_Param.Set(SettingWidthId, &m_Width, 20, 200, SettingWidthSpinId, 1);
    m_Numbers[1].m_Param.Set(SettingHeightId, &m_Height, 15, 150, SettingHeightSpinId, 1);
    // Whatever the size: the window moves the start cell into the map.
    m_Numbers[2].m_Param.Set(SettingStartXId, &WorldMap.m_nStartX, 0, 199, SettingStartXSpinId, 1);
    m_Numbers[3].m_Param.Set(SettingStartYId, &WorldMap.m_nStartY, 0, 149, SettingStartYSpinId, 1);
    // The colours an author chooses; 0 to 15 are transparency and lines.
    m_Numbers[4].m_Param.Set(SettingColourId, &WorldMap.m_nBgColour, 16, 207, SettingColourSpinId, 1);
    m_UseImage[0].m_Param.Set(SettingUseImageId, &WorldMap.m_nBgImage);
    m_Image[0].m_Param.Set(SettingImageId, &WorldMap.m_sBgFile, PathLength, 0);
    m_Browse[0].m_Param.Set(SettingBrowseId);
    m_Swatch[0].m_Param.Set(SettingSwatchId, SwatchSide, SwatchSide);
}

cWorldMapSettingDlg::~cWorldMapSettingDlg()
{
    // Called here while the control members still exist; they are gone before the base destructor
    // runs.
    Destroy();
}

int cWorldMapSettingDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    // Painted after DefProc, so the default handling does not cover the swatch.
    if (m_Initialised && msg == WM_PAINT)
        DrawSwatch();
    return result;
}

void cWorldMapSettingDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    RegisterCtrlsEditVal(this, m_Numbers);
    RegisterCtrlsText(this, m_Image);
    RegisterCtrlsCheck(this, m_UseImage);
    RegisterCtrlsButton(this, m_Browse);
    RegisterCtrlsBitmap(this, m_Swatch);
    UpdateCtrls();
    // Set only after UpdateCtrls, so the change notices sent while the fields are being filled do
    // not draw.
    m_Initialised = 1;
    DrawSwatch();
}

void cWorldMapSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case SettingOkId:
        OnOk();
        return;
    case SettingCancelId:
    case IDCANCEL:   // Escape
        Close(0);
        return;
    case SettingBrowseId:
        if (HIWORD(wParam) == BN_CLICKED)
            Browse();
        break;
    case SettingColourId:
        if (HIWORD(wParam) == EN_CHANGE && m_Initialised)
            DrawSwatch();
        break;
    default:
        break;
    }
}

void cWorldMapSettingDlg::DrawSwatch()
{
    cCtrlBitmap& swatch = m_Swatch[0].m_Ctrl;
    if (!swatch.m_hWnd || !swatch.Back().HasBitmap())
        return;
    // Read from the control and not from WorldMap, so the swatch follows typing before OK. A
    // number outside the palette keeps the last colour shown.
    const int colour = m_Numbers[4].m_Ctrl.GetValue();
    if (colour < 0 || colour >= BmpPaletteSize)
        return;
    swatch.Back().FillRGB(&SecondPalette[colour]);
    swatch.Present();
}

void cWorldMapSettingDlg::Browse()
{
    char file[MAX_PATH] = {};
    if (!OpenFileDialog(m_hWnd, file, sizeof file, "bmp\\", "背景画像の選択", BitmapFilter, "bmp", 0, nullptr))
        return;
    // A file whose path cannot be made relative is dropped and the field keeps its old text.
    if (!MakePathRelative(file))
        return;
    m_Image[0].m_Ctrl.SetText(file);
}

void cWorldMapSettingDlg::OnOk()
{
    // This must come first: it moves the control values into m_Width, m_Height and the WorldMap
    // fields that the next steps read.
    ApplyCtrls();
    WorldMap.SetSize(m_Width, m_Height);
    // An empty path keeps the background already loaded.
    if (!WorldMap.m_sBgFile.empty()) {
        SurfaceDesc& desc = TileSheetTable[SheetWorldBack];
        // The path is stored in the shared sheet table, so later loads through that entry use the
        // new picture too.
        CopyToBuffer(desc.path, sizeof desc.path, WorldMap.m_sBgFile.c_str());
        // A picture that cannot be read is named by its load, once.
        TileSurfaces[SheetWorldBack].LoadDesc(desc);
    }
    // The map window recomputes its scroll ranges for the new size before this dialog closes.
    if (m_lpParentWnd && m_lpParentWnd->m_hWnd)
        SendMessageA(m_lpParentWnd->m_hWnd, WM_SIZE, 0, 0);
    Close(1);
}
