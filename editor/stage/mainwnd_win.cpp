// The main editor window: construction, initialisation, its bars, the class
// procedure, the layer windows and the calls of the windows it opened.
#include "editor/stage/mainwnd_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/projectfolder.h"
#include "data/setinherit.h"
#include "editor/project/worldmapwnd_win.h"
#include "editor/stage/bitmapconvdlg_win.h"
#include "editor/stage/charagroupwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/mapgeometry.h"
#include "editor/stage/newstagedlg_win.h"
#include "editor/stage/palettewnd_win.h"
#include "ui/messagebox.h"
#include "ui/toolbarseparator_win.h"

#include <algorithm>
#include <new>

namespace {

// The style of dialog 104, for the layout before the window exists.
constexpr DWORD MainWndStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME;

// x and y place the window, while width and height are those of the canvas inside it.
// OnDestroyWindow saves the same mixture.
struct sPlacement {
    int x, y, width, height;
};

// The saved place, or a 640 x 480 canvas at (50, 50). A saved canvas size
// outside the limits (a configuration from elsewhere) is brought into them.
sPlacement MainPlacement()
{
    const cWindowPos& saved = EditConfig.m_Windows[WndMain];
    if (!saved.m_Saved)
        return {50, 50, MapCanvasMaxWidth, MapCanvasMaxHeight};
    return {saved.m_X, saved.m_Y, std::clamp<int>(saved.m_Width, MapCanvasMinWidth, MapCanvasMaxWidth),
            std::clamp<int>(saved.m_Height, MapCanvasMinHeight, MapCanvasMaxHeight)};
}

// Each row holds the picture's index in its strip, the command, the button style and the text. The
// STD_ indices belong to the system's standard pictures.
const sToolbarEntry StandardButtons[] = {
    {STD_FILENEW, CmdNewStage, TBSTYLE_BUTTON, "新規作成"},
    {STD_FILEOPEN, CmdOpenStage, TBSTYLE_BUTTON, "開く"},
    {STD_FILESAVE, CmdSaveStage, TBSTYLE_BUTTON, "上書き保存"},
    ToolSeparator,
    {STD_UNDO, CmdUndo, TBSTYLE_BUTTON, "元に戻す"},
    {STD_REDOW, CmdRedo, TBSTYLE_BUTTON, "やり直し"},
    ToolSeparator,
};
// The picture indices start again at 0 because they count within LayerStrip. The check group style
// keeps one of the neighbouring buttons pressed at a time.
const sToolbarEntry LayerButtonEntries[] = {
    {0, CmdBlockButton, TBSTYLE_CHECKGROUP, "ブロックパレット"},
    {1, CmdCharaButton, TBSTYLE_CHECKGROUP, "キャラパレット"},
    {2, CmdItemButton, TBSTYLE_CHECKGROUP, "アイテムパレット"},
};
const sToolbarEntry TestPlayButtons[] = {
    {0, CmdTestPlayButton, TBSTYLE_BUTTON, "テストプレイ"},
    {1, CmdGameTestPlayButton, TBSTYLE_BUTTON, "ゲーム全体のテストプレイ"},
};

const char* const LayerStrip = "e_bmp\\ToolBar_Palette.bmp";
const char* const TestPlayStrip = "e_bmp\\ToolBar_TestPlay.bmp";

// Takes a null window, since a layer window is missing before its creation and after a failed one.
void ShowWnd(cWindow* w, bool show)
{
    if (w)
        w->Show(show ? 1 : 0);
}

}

cMainWnd::cMainWnd(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager)
    : cDialog(resId, parent, kind, manager, MainPlacement().x, MainPlacement().y)
{
    EditorMode = 0;
    const sPlacement p = MainPlacement();
    LayOut(p.width, p.height);
    m_CanvasParam.Set(MainWndCanvas, p.width, p.height);
}

cMainWnd::~cMainWnd()
{
    // The windows that have this one as their parent go first. The pointers are cleared so that
    // LayerWindow and PaletteWindow give null from then on. Destroy is called here and not left to
    // the base destructor, where virtual calls no longer reach this class and its handling of
    // WM_DESTROY.
    WithdrawSteps();
    delete m_lpNewStageDlg;
    m_lpNewStageDlg = nullptr;
    delete m_lpCharaGroup;
    m_lpCharaGroup = nullptr;
    DeletePaletteWindows();
    delete m_lpWorldMapWnd;
    m_lpWorldMapWnd = nullptr;
    delete m_lpBitmapConvDlg;
    m_lpBitmapConvDlg = nullptr;
    Destroy();
}

void cMainWnd::LayOut(int canvasW, int canvasH)
{
    // The constructor lays out before there is a window and uses the constant; later calls take
    // the style the window really has.
    const DWORD style = m_hWnd ? static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE)) : MainWndStyle;
    SetLayout(canvasW, canvasH, MapCanvasMinWidth, MapCanvasMinHeight, MapCanvasMaxWidth, MapCanvasMaxHeight, style, 1,
              1, 1, LayoutHorzBar | LayoutVertBar);
}

void cMainWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    HICON icon = LoadIconA(m_hInst, MAKEINTRESOURCEA(MainWndIcon));
    if (icon)
        SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    UpdateTitle();
    // The bars and the menu have to exist before the update calls below can set their state.
    CreateBars();
    UpdateMenu();
    UpdateToolbar();
    UpdateViewMenu();
    UpdateLayerMenu();
    UpdateLayerButtons();
    UpdateUndoMenu();
    UpdateUndoButtons();
    // The bars' real heights replace the configured ones before the canvas
    // takes its place.
    RecordBarHeights();
    AddCanvas();
    OnSize();
    SetInitialOrigin();
    AddAccelerator(m_hWnd, MainWndAccelerators);
    UpdateCtrls();
    // Set last, after the bars, the canvas and the origin are in place.
    m_Initialised = 1;
}

void cMainWnd::CreateBars()
{
    if (AddBars(MainWndStatusId, "", MainWndMenu, MainWndToolbarId))
        AddToolbarButtons();
}

void cMainWnd::AddToolbarButtons()
{
    AddToolButtons(StandardButtons);
    // A strip that cannot be loaded adds none of its buttons.
    AddToolBitmap(LayerButtonEntries, LayerStrip);
    AddToolButtons(SeparatorEntry);
    AddToolBitmap(TestPlayButtons, TestPlayStrip);
}

// Measures the bars and keeps their heights in the shared StatusBarHeight and ToolbarRowHeight. A
// bar that is missing or has no height leaves its configured value, and without a difference the
// layout stays as it is.
void cMainWnd::RecordBarHeights()
{
    RECT rc;
    bool changed = false;
    if (m_hStatus && GetWindowRect(m_hStatus, &rc) && rc.bottom - rc.top > 0) {
        // Compared before the assignment, which would otherwise hide the change.
        changed |= StatusBarHeight != rc.bottom - rc.top;
        StatusBarHeight = rc.bottom - rc.top;
    }
    if (m_hToolbar && GetWindowRect(m_hToolbar, &rc) && rc.bottom - rc.top > 0) {
        changed |= ToolbarRowHeight != rc.bottom - rc.top;
        ToolbarRowHeight = rc.bottom - rc.top;
    }
    if (!changed)
        return;
    // The canvas keeps the size asked for.
    LayOut(m_Layout.m_WantW, m_Layout.m_WantH);
    // LayOut only works out the new client size; this call gives it to the window.
    SetClientSize(m_Layout.m_InitClient.SpanX(), m_Layout.m_InitClient.SpanY());
}

void cMainWnd::SetInitialOrigin()
{
    const cStage& stage = ProgramStage();
    int x = 0, y = 0;
    // Without a block layer or a player on the stage the scroll bars stay where they are. x and y
    // are used only when FindPlayer has succeeded.
    if (stage.m_BlockLayer.Count() > 0 && stage.FindPlayer(x, y)) {
        m_HScroll.SetPos(InitialOriginX(x, stage.m_nWidth));
        m_VScroll.SetPos(InitialOriginY(y, stage.m_nHeight));
        // Read back from the bars and not set from the computed values, so the origin agrees with
        // the positions the bars took.
        ReadOrigin();
    }
}

void cMainWnd::ReadOrigin()
{
    m_OriginX = m_HScroll.GetPos();
    m_OriginY = m_VScroll.GetPos();
}

int cMainWnd::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The base handling runs first for each message, and the switch adds what this window does.
    // Cases that break go on to redraw the map at the end; cases that return skip the drawing.
    const int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY:
        OnDestroyWindow(hWnd);
        return 1;
    case WM_CLOSE:
        // When AskSave returns false the window stays open. The message still counts as handled,
        // so no default closing follows.
        if (AskSave()) {
            Close(0);
            if (AppHwnd)
                DestroyWindow(AppHwnd);
        }
        return 1;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of wParam itself, so they are masked off before the
        // comparison. Other system commands return 0 and are left to the default handling.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            MinimizeAll();
            return 1;
        }
        return 0;
    case WM_SIZE:
        OnSize();
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        OnScroll(msg);
        break;
    case WM_MOUSEWHEEL:
        OnWheel(wParam);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        OnMouse(msg);
        break;
    case WM_CAPTURECHANGED:
        // For this message lParam is the window that gains the mouse capture.
        OnMouseLost(reinterpret_cast<HWND>(lParam));
        break;
    case WM_KEYDOWN:
        OnKey(wParam);
        break;
    case WM_DRAWITEM:
        // The canvas asks to be drawn when it was uncovered.
        if (wParam != MainWndCanvas)
            return result;
        break;
    case WM_INITDIALOG:
        break;
    default:
        // A message that neither the base nor this switch handled is reported as such and causes
        // no drawing.
        if (!result)
            return 0;
        break;
    }
    // Draws only while the message's window is the one this object holds.
    if (hWnd == m_hWnd)
        OnPaint();
    return 1;
}

void cMainWnd::OnDestroyWindow(HWND hWnd)
{
    // Stores the window's corner with the canvas size, the form in which MainPlacement reads it
    // back. The window still exists during WM_DESTROY, so its rectangle can be asked for.
    RECT rc;
    if (GetWindowRect(hWnd, &rc))
        EditConfig.m_Windows[WndMain].Set(rc.left, rc.top, Canvas().width, Canvas().height);
    PrjOption.SaveFile(ProjectPath(PathPrjOption));
    // The global is cleared only if it still points here, so another main window that has taken
    // its place is kept.
    if (MainWnd == this)
        MainWnd = nullptr;
}

void cMainWnd::OnKey(WPARAM vk)
{
    switch (vk) {
    case VK_SPACE:
        NextLayer();
        // The key may have been passed on by another window, as the character group window does
        // with the space bar, so the focus is brought here.
        SetFocus(m_hWnd);
        break;
    case VK_F7:
        SendMessageA(m_hWnd, WM_COMMAND, CmdKeyGameTestPlay, 0);
        break;
    // F5 starts test play through its accelerator (40165); the key the
    // keyboard hook forwards as well is not turned into a second start.
    case 'D':
    case 'Q':
    case 'R':
        OnSelectionKey(static_cast<int>(vk));
        break;
    default:
        break;
    }
}

// Returns the address of the member pointer, so that callers can delete and replace the window
// through it. Any stage other than 0 picks the stage row, and a kind outside 0 to 2 falls back to
// blocks: (1, 2) gives m_lpStageItem and (0, 7) gives m_lpCommonBlock.
cPaletteWnd** cMainWnd::PaletteSlot(int stage, int kind)
{
    cPaletteWnd** slots[2][3] = {
        {&m_lpCommonBlock, &m_lpCommonChara, &m_lpCommonItem},
        {&m_lpStageBlock, &m_lpStageChara, &m_lpStageItem},
    };
    return slots[stage ? 1 : 0][kind >= 0 && kind < 3 ? kind : 0];
}

cPaletteWnd* cMainWnd::PaletteWindow(int stage, int kind) const
{
    // The const_cast only allows the shared lookup; the pointer is read and no member is changed.
    return *const_cast<cMainWnd*>(this)->PaletteSlot(stage, kind);
}

cDialog* cMainWnd::LayerWindow(eLayerWindow w) const
{
    switch (w) {
    case LayerWndCommonBlock: return m_lpCommonBlock;
    case LayerWndStageBlock: return m_lpStageBlock;
    case LayerWndCommonChara: return m_lpCommonChara;
    case LayerWndStageChara: return m_lpStageChara;
    case LayerWndCharaGroup: return m_lpCharaGroup;
    case LayerWndCommonItem: return m_lpCommonItem;
    case LayerWndStageItem: return m_lpStageItem;
    default: return nullptr;
    }
}

void cMainWnd::DeletePaletteWindows()
{
    for (int stage = 0; stage < 2; ++stage) {
        for (int kind = 0; kind < 3; ++kind) {
            cPaletteWnd** slot = PaletteSlot(stage, kind);
            delete *slot;
            *slot = nullptr;
        }
    }
}

// Can be called again: each old window is deleted before its successor is made. If memory runs
// out, the slot stays null, the message appears and the loop goes on with the remaining windows.
void cMainWnd::CreatePaletteWindows()
{
    for (int w = 0; w < LayerWindowCount; ++w) {
        const eLayerWindow which = static_cast<eLayerWindow>(w);
        cDialog* created = nullptr;
        if (which == LayerWndCharaGroup) {
            delete m_lpCharaGroup;
            m_lpCharaGroup = new (std::nothrow) cCharaGroupWnd(this, m_lpWndMgr);
            created = m_lpCharaGroup;
        } else {
            // The layer number doubles as the palette kind: 0 blocks, 1 characters, 2 items.
            // LayerWndStageChara therefore gives stage 1 and kind 1.
            const int stage = which == LayerWndStageBlock || which == LayerWndStageChara || which == LayerWndStageItem;
            cPaletteWnd** slot = PaletteSlot(stage, LayerOfWindow(which));
            delete *slot;
            *slot = new (std::nothrow) cPaletteWnd(PaletteWndDialog, this, 1, m_lpWndMgr, stage, LayerOfWindow(which));
            created = *slot;
        }
        if (!created) {
            OutOfMemory();
            continue;
        }
        created->Create(0, 0);
    }
    // Visibility is settled once, after the loop, from the edit layer and the flags.
    ShowLayerWindows();
}

void cMainWnd::ApplyShowAction(eLayerWindow w, eShowAction action)
{
    if (action != eShowAction::Leave)
        ShowWnd(LayerWindow(w), action == eShowAction::Show);
}

void cMainWnd::ShowLayer(int layer)
{
    // LayerSwitchAction knows nothing of an open stage, so without this test a layer change could
    // bring up palette windows that have no stage.
    if (!StageEdit.m_StageOpen)
        return;
    for (int w = 0; w < LayerWindowCount; ++w)
        ApplyShowAction(static_cast<eLayerWindow>(w),
                        LayerSwitchAction(static_cast<eLayerWindow>(w), layer, EditConfig));
}

void cMainWnd::ShowBlockWindows()
{
    ShowLayer(0);
}

void cMainWnd::ShowCharaWindows()
{
    ShowLayer(1);
}

void cMainWnd::ShowItemWindows()
{
    ShowLayer(2);
}

void cMainWnd::ShowLayerWindows()
{
    // The qualified call skips virtual dispatch and shows just this window; the loop then deals
    // with the others.
    cWindow::Show(1);
    for (int w = 0; w < LayerWindowCount; ++w) {
        const eLayerWindow which = static_cast<eLayerWindow>(w);
        ApplyShowAction(which, LayerWindowsAction(which, StageEdit.m_EditLayer, StageEdit.m_StageOpen != 0, EditConfig));
    }
}

void cMainWnd::HideAllWindows()
{
    cWindow::Show(0);
    for (int w = 0; w < LayerWindowCount; ++w)
        ShowWnd(LayerWindow(static_cast<eLayerWindow>(w)), false);
}

// This window is hidden rather than minimised, together with its layer windows, and the
// application's window is minimised in its place.
void cMainWnd::MinimizeAll()
{
    m_Minimised = 1;
    HideAllWindows();
    if (AppHwnd)
        ShowWindow(AppHwnd, SW_MINIMIZE);
}

void cMainWnd::RedrawPaletteWindows()
{
    // Draws only the two palette windows of the edit layer, plus the group window when that is the
    // character layer. A layer number outside 0 to 2 draws nothing.
    const int layer = StageEdit.m_EditLayer;
    if (layer < 0 || layer > 2)
        return;
    for (int stage = 0; stage < 2; ++stage)
        if (cPaletteWnd* p = PaletteWindow(stage, layer))
            p->OnPaint();
    if (layer == 1 && m_lpCharaGroup)
        m_lpCharaGroup->OnPaint();
}

void cMainWnd::UpdateTitle()
{
    if (m_hWnd)
        SetWindowTextA(m_hWnd, MainWindowTitle(StageEdit.m_StagePath).c_str());
}

void cMainWnd::PushUndo(int layerMask)
{
    StageEdit.PushUndo(layerMask);
    // A new step can change what undo and redo offer, so buttons and menu are brought up to date
    // together.
    UpdateUndoButtons();
    UpdateUndoMenu();
}

void cMainWnd::PushUndoLayer()
{
    // Indexed by the edit layer. For a layer outside 0 to 2 no step is recorded.
    const int masks[3] = {LayerMaskBlock, LayerMaskChara, LayerMaskItem};
    const int layer = StageEdit.m_EditLayer;
    if (layer >= 0 && layer < 3)
        PushUndo(masks[layer]);
}

void cMainWnd::FreeUndo()
{
    StageEdit.ResetUndo();
    UpdateUndoButtons();
    UpdateUndoMenu();
}

void cMainWnd::AllocStageUndo()
{
    const cStage& stage = ProgramStage();
    // The undo storage is sized by the stage's pitch and height, so it has to be allocated again
    // once these change.
    StageEdit.AllocUndo(stage.m_UndoCount, stage.m_nPitch, stage.m_nHeight);
    UpdateUndoButtons();
    UpdateUndoMenu();
}

void cMainWnd::UndoTail()
{
    AllocStageUndo();
}

// The order matters: the stage is normalised first, then the map and the palette windows take up
// the new sizes, and the undo storage is allocated last for the final dimensions.
void cMainWnd::RefreshAfterStageSettings()
{
    ProgramStage().Normalize();
    // Sent as a message so that ClassProc runs OnSize and then redraws the map. The zero
    // parameters do no harm, as OnSize is given none of them.
    if (m_hWnd)
        SendMessageA(m_hWnd, WM_SIZE, 0, 0);
    for (int stage = 0; stage < 2; ++stage)
        for (int kind = 0; kind < 3; ++kind)
            if (cPaletteWnd* p = PaletteWindow(stage, kind))
                p->UpdateSize();
    RedrawPaletteWindows();
    UndoTail();
    EditorMode = 0;
}

void cMainWnd::RefreshAfterWorldMap()
{
    EditorMode = 0;
}

void cMainWnd::RefreshAfterDatabase()
{
    CommonPalette.Normalize();
    ProgramStage().Normalize();
    RedrawPaletteWindows();
}

void cMainWnd::RefreshAfterSettings()
{
    RefreshAfterDatabase();
}

void cMainWnd::RefreshAfterPrjOption()
{
    ProgramStage().Normalize();
    RedrawPaletteWindows();
}

void cMainWnd::OnBlockEntryClosed()
{
    OnEntryClosed(0);
}

void cMainWnd::OnCharaEntryClosed()
{
    OnEntryClosed(1);
}

void cMainWnd::OnItemEntryClosed()
{
    OnEntryClosed(2);
}

void cMainWnd::RefreshAfterEntry()
{
    // The entry window's button is no message of this window, after which
    // the map would be drawn; nor does a compositing window system ask for
    // the map when the entry window goes.
    OnPaint();
    RedrawPaletteWindows();
}

namespace {

// The first held entry of the layer becomes a copy of a palette entry that
// follows it in the fields of the default inheritance for placed entries.
template <class Entry, class SetInherit>
void TakePaletteEntry(cVector<Entry>& held, const cVector<Entry>& list, eEntryKind kind, int stagePalette, int index,
                      SetInherit setInherit)
{
    // An index that is no longer in the list leaves the held entries as they are.
    if (!list.IsIndex(index))
        return;
    // Only the first entry is replaced; when several are held, the rest stay.
    if (held.empty())
        held.Resize(1);
    const int situation = stagePalette ? SituationStagePlaced : SituationCommonPlaced;
    held[0] = list[index];
    // Works on the copy made just before, so the palette entry keeps its own inheritance. The
    // index tells the copy which entry it follows, and the project options give the source kind
    // and the inherited fields for this situation.
    setInherit(held[0], kind, PrjOption.SrcKind(situation, kind), index, PrjOption.InheritCheck(situation, kind),
               CurrentDataContext());
}

// Picks the held list, the palette list and the matching inherit function by layer, then leaves
// the work to the template above.
void TakePaletteEntry(int layer, int stagePalette, int index)
{
    const cStage& stage = ProgramStage();
    switch (layer) {
    case 0:
        TakePaletteEntry(StageEdit.m_HeldBlocks, stagePalette ? stage.m_StgBlockList : CommonPalette.blocks, EntryBlock,
                         stagePalette, index, SetBlockInherit);
        break;
    case 1:
        TakePaletteEntry(StageEdit.m_HeldCharas, stagePalette ? stage.m_StgCharaList : CommonPalette.charas, EntryChara,
                         stagePalette, index, SetCharaInherit);
        break;
    case 2:
        TakePaletteEntry(StageEdit.m_HeldItems, stagePalette ? stage.m_StgItemList : CommonPalette.items, EntryItem,
                         stagePalette, index, SetItemInherit);
        break;
    default:
        break;
    }
}

}

void cMainWnd::OnEntryClosed(int layer)
{
    // Goes back to the layer edited before the entry window opened. It runs first because
    // ShowLayerWindows and RedrawPaletteWindows go by the edit layer, and again at the end in case
    // showing or activating windows has moved it; if nothing moved, the second call does nothing.
    auto returnToLayer = [this] {
        if (StageEdit.m_PrevLayer != StageEdit.m_EditLayer)
            ChangeLayer(StageEdit.m_PrevLayer);
    };
    returnToLayer();
    const int opener = StageEdit.m_EditSource;
    // A default entry was not opened from the map or a palette, so the windows are neither shown
    // nor redrawn for it.
    if (opener != EditSourceDefaultEntry) {
        ShowLayerWindows();
        RedrawPaletteWindows();
    }
    switch (opener) {
    case EditSourceMapCell:
        // The map window is activated only if it can take the activation at this moment.
        if (CanTakeActivation(m_hWnd))
            SetActiveWindow(m_hWnd);
        break;
    case EditSourceStagePalette:
    case EditSourceCommonPalette: {
        const int stagePalette = opener == EditSourceStagePalette;
        // The palette window may be missing if its creation failed, so the pointer is tested
        // before its handle is used.
        if (cPaletteWnd* p = PaletteWindow(stagePalette, layer); p && CanTakeActivation(p->m_hWnd))
            SetActiveWindow(p->m_hWnd);
        // The held entry is a copy and would otherwise keep the values from before the edit, so it
        // is taken again from the edited palette entry.
        TakePaletteEntry(layer, stagePalette, StageEdit.m_ChosenIndex);
        break;
    }
    default:
        break;
    }
    if (opener != EditSourceDefaultEntry)
        returnToLayer();
}
