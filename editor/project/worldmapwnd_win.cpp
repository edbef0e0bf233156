/*
 * Runs the world map editor window: it draws the map, turns mouse strokes into chip or event edits
 * and serves the toolbar, menus and popup. ClassProc sends mouse messages to OnMouse, which
 * updates the cursor and then calls Pen or CopyDrag; menu and button commands arrive in OnCommand.
 * The map, editing state and settings are the shared objects WorldMap, WorldMapEdit and
 * EditConfig, and the unsaved mark lives in StageEdit. An undo snapshot has to be taken before the
 * map changes, or it would hold the new state. Opening one palette deletes the other.
 */
#include "editor/project/worldmapwnd_win.h"

#include "app/appobjects_win.h"
#include "app/projectload.h"
#include "base/strutil.h"
#include "data/projectfolder.h"
#include "editor/shared/editorhost.h"
#include "editor/project/mapchippalettewnd_win.h"
#include "editor/shared/savefailure.h"
#include "editor/project/worldeventdlg_win.h"
#include "editor/project/worldeventpalettewnd_win.h"
#include "editor/project/worldmapfile.h"
#include "editor/project/worldmapsettingdlg_win.h"
#include "editor/shared/drawtile_win.h"
#include "ui/ctrlregistry.h"
#include "ui/messagebox.h"
#include "ui/msgbox_win.h"
#include "ui/toolbarseparator_win.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace {

constexpr uint16_t CanvasId = WorldMapCanvasId;
constexpr uint16_t StatusId = 1;
constexpr uint16_t ToolbarId = 2;
// These limits are for the canvas, not for the whole window with its frame and bars.
constexpr int CanvasMinWidth = 192, CanvasMinHeight = 160;
constexpr int CanvasMaxWidth = 640, CanvasMaxHeight = 480;
constexpr DWORD WorldMapStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME;

enum : uint16_t {
    CmdKeySave = 40005,
    CmdKeyUndo = 40011,
    CmdKeyRedo = 40010,
    CmdSave = 40015,
    CmdExit = 40055,
    CmdUndo = 40052,
    CmdRedo = 40053,
    CmdChipLayer = 40073,
    CmdEventLayer = 40050,
    CmdChipButton = 40071,
    CmdEventButton = 40072,
    CmdClearChips = 40066,
    CmdClearEvents = 40068,
    CmdSettings = 40056,
    CmdEdit = 50059,
    CmdCut = 40038,
    CmdCopy = 40039,
    CmdPaste = 40040,
    CmdNew = 40028,
    CmdDelete = 40043,
};

struct sPlace {
    int x, y, width, height;
};

// Gives position and canvas size for a new window. A saved size is clamped, so a stored width of
// 1000 becomes 640 and 100 becomes 192; the saved position is taken as it is. With nothing saved,
// the canvas gets its largest size and the position comes from the parent, or is 50, 50 without
// one.
sPlace WorldMapPlace(cWindow* parent)
{
    const cWindowPos& saved = EditConfig.m_Windows[WndWorldMap];
    if (saved.m_Saved)
        return {saved.m_X, saved.m_Y, std::clamp<int>(saved.m_Width, CanvasMinWidth, CanvasMaxWidth),
                std::clamp<int>(saved.m_Height, CanvasMinHeight, CanvasMaxHeight)};
    POINT pt{50, 50};
    if (parent)
        parent->GetWindowPos(pt);
    return {pt.x, pt.y, CanvasMaxWidth, CanvasMaxHeight};
}

const sToolbarEntry StandardButtons[] = {
    {STD_FILESAVE, CmdSave, TBSTYLE_BUTTON, "上書き保存"},
    ToolSeparator,
    {STD_UNDO, CmdUndo, TBSTYLE_BUTTON, "元に戻す"},
    {STD_REDOW, CmdRedo, TBSTYLE_BUTTON, "やり直し"},
    ToolSeparator,
};
// TBSTYLE_CHECKGROUP makes the two buttons exclusive: pressing one releases the other.
const sToolbarEntry LayerButtons[] = {
    {0, CmdChipButton, TBSTYLE_CHECKGROUP, "マップチップパレット"},
    {1, CmdEventButton, TBSTYLE_CHECKGROUP, "イベントパレット"},
};

bool LeftHeld(WPARAM wParam) { return (wParam & MK_LBUTTON) != 0; }

}

cWorldMapWnd::cWorldMapWnd(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager)
    : cDialog(resId, parent, kind, manager, WorldMapPlace(parent).x, WorldMapPlace(parent).y)
{
    const sPlace p = WorldMapPlace(parent);
    SetLayout(p.width, p.height, CanvasMinWidth, CanvasMinHeight, CanvasMaxWidth, CanvasMaxHeight, WorldMapStyle, 1,
              1, 1, LayoutHorzBar | LayoutVertBar);
    m_CanvasParam.Set(CanvasId, p.width, p.height);
}

cWorldMapWnd::~cWorldMapWnd()
{
    // The owned windows go first and their pointers are cleared, so the DeletePalettes in
    // OnDestroyWindow has nothing to delete a second time.
    DeletePalettes();
    DeleteAndNull(m_lpSettingDlg);
    DeleteAndNull(m_lpEventDlg);
    if (m_hPopup)
        DestroyMenu(m_hPopup);
    m_hPopup = nullptr;
    Destroy();
}

void cWorldMapWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    // The order matters: the four updates below return early without a toolbar or menu, and OnSize
    // can place the canvas and set the scroll bars only once they exist. m_Initialised is set last
    // and holds back OnPaint until everything is ready.
    CreateBars();
    UpdateLayerButtons();
    UpdateLayerMenu();
    UpdateUndoButtons();
    UpdateUndoMenu();
    AddCanvas();
    OnSize();
    OpenChipPalette();
    AddAccelerator(m_hWnd, MainWndAccelerators);
    m_hPopup = LoadMenuA(m_hInst, MAKEINTRESOURCEA(WorldMapPopupMenu));
    UpdateCtrls();
    m_Initialised = 1;
}

void cWorldMapWnd::CreateBars()
{
    if (!AddBars(StatusId, "", WorldMapMenu, ToolbarId))
        return;
    AddToolButtons(StandardButtons);
    AddToolBitmap(LayerButtons, "e_bmp\\ToolBar_WorldPalette.bmp");
}

void cWorldMapWnd::ShowAll(int flag)
{
    // Shown back without taking the activation one after the other: whoever
    // hid them hands it back.
    const int show = flag ? SW_SHOWNA : SW_HIDE;
    // The list may hold null for a palette that is not open, and a palette object may have no
    // window; both are passed over.
    for (cWindow* w : {static_cast<cWindow*>(this), static_cast<cWindow*>(m_lpChipPalette),
                       static_cast<cWindow*>(m_lpEventPalette)})
        if (w && w->m_hWnd)
            ShowWindow(w->m_hWnd, show);
}

void cWorldMapWnd::DeletePalettes()
{
    DeleteAndNull(m_lpChipPalette);
    DeleteAndNull(m_lpEventPalette);
}

// Fits the canvas and scroll bars to the current layout and map. It also runs when only the map
// size has changed, through the WM_SIZE sent by the settings dialog.
void cWorldMapWnd::OnSize()
{
    const sCanvas& c = Canvas();
    if (m_Canvas.m_hWnd && c.width > 0 && c.height > 0) {
        m_Canvas.MoveTo(c.x, c.y);
        // Attaching again is needed only for a new size; a mere move keeps the canvas as it is.
        if (m_Canvas.Width() != c.width || m_Canvas.Height() != c.height) {
            m_CanvasParam.Set(CanvasId, c.width, c.height);
            m_Canvas.Attach(this, m_CanvasParam);
        }
    }
    if (m_HScroll.m_hWnd) {
        // The range ends at the last cell index, so a map 20 cells wide has 0 to 19. With a page
        // of 10 cells Windows stops the thumb at 19 - 10 + 1 = 10, and cells 10 to 19 fill the
        // view.
        m_HScroll.SetRange(0, std::max(WorldMap.m_nWidth - 1, 0));
        m_HScroll.SetPage(c.width / WorldCellSize);
    }
    if (m_VScroll.m_hWnd) {
        m_VScroll.SetRange(0, std::max(WorldMap.m_nHeight - 1, 0));
        m_VScroll.SetPage(c.height / WorldCellSize);
    }
    // Read after the ranges are set, since a smaller range can move the thumb.
    ReadOrigin();
}

// The origin is the map cell at the canvas's top left, counted in cells and not in pixels.
void cWorldMapWnd::ReadOrigin()
{
    m_OriginX = m_HScroll.m_hWnd ? m_HScroll.GetPos() : 0;
    m_OriginY = m_VScroll.m_hWnd ? m_VScroll.GetPos() : 0;
}

void cWorldMapWnd::MarkModified()
{
    StageEdit.m_WorldMapModified = 1;
}

// Call this before changing the map. The buttons and menu are updated at once because a new record
// can change what undo and redo offer.
void cWorldMapWnd::PushUndo()
{
    WorldMapEdit.RecordEdit(WorldMap);
    UpdateUndoButtons();
    UpdateUndoMenu();
}

// Only the palette of the current layer is redrawn; if it is not open, nothing happens.
void cWorldMapWnd::RefreshPalette()
{
    if (WorldMapEdit.m_EditLayer == 0) {
        if (m_lpChipPalette)
            m_lpChipPalette->OnPaint();
    } else if (m_lpEventPalette) {
        m_lpEventPalette->Refresh();
    }
}

void cWorldMapWnd::UpdateUndoButtons()
{
    if (!m_hToolbar)
        return;
    // The comparison gives 1 or 0, which the toolbar takes as enabled or disabled.
    SendMessageA(m_hToolbar, TB_ENABLEBUTTON, CmdUndo, WorldMapEdit.UndoCount() > 0);
    SendMessageA(m_hToolbar, TB_ENABLEBUTTON, CmdRedo, WorldMapEdit.RedoCount() > 0);
}

void cWorldMapWnd::UpdateUndoMenu()
{
    if (!m_hMenu)
        return;
    EnableMenuItem(m_hMenu, CmdUndo, MF_BYCOMMAND | (WorldMapEdit.UndoCount() > 0 ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(m_hMenu, CmdRedo, MF_BYCOMMAND | (WorldMapEdit.RedoCount() > 0 ? MF_ENABLED : MF_GRAYED));
}

void cWorldMapWnd::UpdateLayerButtons()
{
    if (!m_hToolbar)
        return;
    const int layer = WorldMapEdit.m_EditLayer;
    SendMessageA(m_hToolbar, TB_ENABLEBUTTON, CmdChipButton, TRUE);
    SendMessageA(m_hToolbar, TB_ENABLEBUTTON, CmdEventButton, TRUE);
    SendMessageA(m_hToolbar, TB_CHECKBUTTON, CmdChipButton, layer == 0);
    SendMessageA(m_hToolbar, TB_CHECKBUTTON, CmdEventButton, layer == 1);
}

void cWorldMapWnd::UpdateLayerMenu()
{
    if (!m_hMenu)
        return;
    const int layer = WorldMapEdit.m_EditLayer;
    CheckMenuItem(m_hMenu, CmdChipLayer, MF_BYCOMMAND | (layer == 0 ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(m_hMenu, CmdEventLayer, MF_BYCOMMAND | (layer == 1 ? MF_CHECKED : MF_UNCHECKED));
}

// Does nothing when this palette is already open, so its state is kept. Otherwise any other
// palette is deleted before the new one is made.
void cWorldMapWnd::OpenChipPalette()
{
    if (m_lpChipPalette)
        return;
    DeletePalettes();
    // The nothrow form returns null on failure, which the test below relies on; plain new would
    // throw past it.
    m_lpChipPalette = new (std::nothrow) cMapChipPaletteWnd(MapChipPaletteDialog, this, WindowKindDialog, m_lpWndMgr);
    if (!m_lpChipPalette) {
        OutOfMemory();
        return;
    }
    m_lpChipPalette->Create(0, 1);
}

void cWorldMapWnd::OpenEventPalette()
{
    if (m_lpEventPalette)
        return;
    DeletePalettes();
    m_lpEventPalette =
        new (std::nothrow) cWorldEventPaletteWnd(WorldEventPaletteDialog, this, WindowKindDialog, m_lpWndMgr);
    if (!m_lpEventPalette) {
        OutOfMemory();
        return;
    }
    m_lpEventPalette->Create(0, 1);
}

eSaveAnswer cWorldMapWnd::AskSaveChanges()
{
    switch (MessageBoxSafe(m_hWnd, "ワールドマップが変更された可能性があります。\n保存しますか？", "保存確認",
                           MB_YESNOCANCEL)) {
    case IDYES: return eSaveAnswer::Yes;
    case IDNO: return eSaveAnswer::No;
    // Escape, the close box and a message box that could not be shown all count as Cancel, so no
    // edits are lost.
    default: return eSaveAnswer::Cancel;
    }
}

// The leading :: is needed: without it the name would find this method, the text would convert to
// std::string, and the call would repeat without end.
void cWorldMapWnd::ReportSaveFailure(const std::string& path)
{
    ::ReportSaveFailure(path.c_str());
}

void cWorldMapWnd::ReportLoadFailure(const std::string& path)
{
    ::ReportLoadFailure(path.c_str());
}

// Handles commands from the toolbar, menu bar, keys and popup; undo, redo and save have one id for
// the key and another for the menu and button. A handled command breaks out and repaints, while an
// unknown one returns without painting.
void cWorldMapWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    // A light object holding references, made for each command; this window itself answers its
    // prompts.
    cWorldMapFile file(WorldMap, StageEdit.m_WorldMapModified, *this);
    switch (id) {
    case CmdKeySave:
    case CmdSave:
        file.Save();
        break;
    case CmdKeyUndo:
    case CmdUndo:
        // With nothing to undo the map stays as it was.
        if (WorldMapEdit.UndoCount() > 0) {
            WorldMapEdit.Undo(WorldMap);
            // Undo changes the map as much as an edit does, so it sets the unsaved mark too.
            MarkModified();
        }
        UpdateUndoButtons();
        UpdateUndoMenu();
        break;
    case CmdKeyRedo:
    case CmdRedo:
        if (WorldMapEdit.RedoCount() > 0) {
            WorldMapEdit.Redo(WorldMap);
            MarkModified();
        }
        UpdateUndoButtons();
        UpdateUndoMenu();
        break;
    case CmdChipButton:
    case CmdChipLayer:
        WorldMapEdit.SetLayer(0, this);
        // Takes the keyboard back from the palette or toolbar, so that keys such as Space reach
        // this window.
        SetFocus(m_hWnd);
        break;
    case CmdEventButton:
    case CmdEventLayer:
        WorldMapEdit.SetLayer(1, this);
        SetFocus(m_hWnd);
        break;
    case CmdClearChips:
        ClearAll(0);
        break;
    case CmdClearEvents:
        ClearAll(1);
        break;
    case CmdSettings:
        RunSettings();
        break;
    case CmdExit:
        OnClose();
        break;
    case CmdEdit:
    case CmdCut:
    case CmdCopy:
    case CmdPaste:
    case CmdNew:
    case CmdDelete:
        OnPopupCommand(id);
        break;
    default:
        return;
    }
    OnPaint();
}

void cWorldMapWnd::ClearAll(int events)
{
    const char* text = events ? "全てのイベントをクリアしますか？" : "全てのマップチップをクリアしますか？";
    if (MessageBoxSafe(m_hWnd, text, "データクリアの確認", MB_YESNO) != IDYES)
        return;
    // Taken after the question, so answering No leaves no empty undo step.
    PushUndo();
    if (events)
        WorldMap.m_Events.clear();
    else
        WorldMap.ClearChips();
    // The pointer may refer to an event that has just been cleared.
    WorldMapEdit.m_EventAtCursor = nullptr;
    MarkModified();
}

// Runs the event dialog on the given event and returns its result, or 0 when memory runs out. The
// dialog works through a pointer, so the event must stay in place until it ends. A non-zero
// created marks an event that is not on the map yet; the caller puts it there if the result is not
// 0.
int cWorldMapWnd::RunEventDialog(cWorldMapEvent& event, int created)
{
    sWorldEventSource source;
    source.target = &event;
    source.inserted = created;
    // Handed over as a callback, so the dialog chooses when the snapshot is taken and this window
    // still updates its undo controls.
    source.pushUndo = [this] { PushUndo(); };
    DeleteAndNull(m_lpEventDlg);
    m_lpEventDlg = new (std::nothrow) cWorldEventDlg(WorldEventDialog, this, WindowKindDialog, m_lpWndMgr, nullptr, 0,
                                                     source);
    if (!m_lpEventDlg) {
        OutOfMemory();
        return 0;
    }
    const int result = m_lpEventDlg->DoModal(DialogDisableOthers);
    DeleteAndNull(m_lpEventDlg);
    return result;
}

void cWorldMapWnd::RunSettings()
{
    DeleteAndNull(m_lpSettingDlg);
    m_lpSettingDlg = new (std::nothrow) cWorldMapSettingDlg(WorldMapSettingDialog, this, WindowKindDialog, m_lpWndMgr);
    if (!m_lpSettingDlg) {
        OutOfMemory();
        return;
    }
    // The map and its palettes step aside (hidden) while the settings run,
    // held disabled by the run as every other window is, and are back
    // before the dialog goes, so the map takes the activation again.
    m_lpSettingDlg->SetOpenerSteps([this] { Hide(); }, [this] { Show(); });
    // Non-zero means OK was pressed; after a cancel the map, undo records and unsaved mark stay as
    // they were.
    if (m_lpSettingDlg->DoModal(DialogDisableOthers)) {
        // Comes before the resize message and the palette refresh, so both work on the corrected
        // map.
        WorldMap.Normalize();
        WorldMapEdit.m_EventAtCursor = nullptr;
        SendMessageA(m_hWnd, WM_SIZE, 0, 0);
        RefreshPalette();
        // Earlier undo steps are dropped, so undo cannot reach back across a change of settings.
        WorldMapEdit.ClearUndo();
        UpdateUndoButtons();
        UpdateUndoMenu();
        MarkModified();
    }
    DeleteAndNull(m_lpSettingDlg);
}

void cWorldMapWnd::OnPopupCommand(uint16_t id)
{
    // The commands act on the cell under the mouse when the menu opened.
    const CursorPos* saved = CursorStack.Previous();
    // UpdateCursor overwrites only the current entry, so the one saved by OpenPopup still holds
    // the right cell after the mouse has moved over the menu. If nothing was saved, the current
    // cell serves.
    const CursorPos cell = saved ? *saved : CursorStack.Current();
    cWorldMapEvent* under = WorldMap.EventAt(cell.x, cell.y);
    const bool autoNumber = EditConfig.m_AutoWorldNumbers != 0;
    switch (id) {
    case CmdEdit:
        if (under)
            RunEventDialog(*under, 0);
        break;
    case CmdNew:
        // The new event is built in m_WorkEvent, outside the map, and reaches the map only when
        // the dialog returns non-zero.
        m_WorkEvent = cWorldMapEdit::EventForCell(WorldMap, cWorldMapEvent(), cell.x, cell.y, autoNumber);
        // The cell is tested first, so no dialog opens for a place outside the map.
        if (WorldMap.IsCell(cell.x, cell.y) && RunEventDialog(m_WorkEvent, 1))
            WorldMap.PutEvent(m_WorkEvent, cell.x, cell.y);
        MarkModified();
        break;
    case CmdCut:
    case CmdCopy:
        WorldMapEdit.m_ClipboardFilled = 1;
        if (!under)
            break;
        // Only Cut changes the map; Copy needs no undo step.
        if (id == CmdCut)
            PushUndo();
        // Must come before RemoveEvent, after which the pointer no longer refers to this event.
        WorldMapEdit.CopyToClipboard(*under);
        // The palette's list keeps its own clipboard, so it is given the event as well and can
        // paste it among the templates.
        if (m_lpEventPalette)
            m_lpEventPalette->m_List.SetClipboard(*under);
        if (id == CmdCut) {
            WorldMap.RemoveEvent(under);
            MarkModified();
        }
        break;
    case CmdPaste:
        if (!WorldMapEdit.m_ClipboardFilled || !WorldMap.IsCell(cell.x, cell.y))
            break;
        PushUndo();
        // The clipboard event is adapted to the target cell by EventForCell, which is also told
        // whether automatic numbering is on.
        WorldMap.PutEvent(
            cWorldMapEdit::EventForCell(WorldMap, WorldMapEdit.m_ClipboardEvent, cell.x, cell.y, autoNumber), cell.x,
            cell.y);
        MarkModified();
        break;
    case CmdDelete:
        if (!under)
            break;
        PushUndo();
        WorldMap.RemoveEventsAt(cell.x, cell.y);
        MarkModified();
        break;
    default:
        break;
    }
    // Cut, Delete and a placement can remove the event this points to or move it in memory, so it
    // is cleared after every command.
    WorldMapEdit.m_EventAtCursor = nullptr;
    // Removes the entry OpenPopup pushed. The test on the count keeps the last entry, which
    // UpdateCursor writes to.
    if (CursorStack.Count() > 1)
        CursorStack.Pop(1);
}

void cWorldMapWnd::OpenPopup(POINT at)
{
    if (!m_hPopup)
        return;
    HMENU menu = GetSubMenu(m_hPopup, 0);
    if (!menu)
        return;
    const CursorPos& cursor = CursorStack.Current();
    // Looked up when the menu opens, because it decides which items are live: edit, cut, copy and
    // delete need an event under the cursor, paste needs a filled clipboard.
    WorldMapEdit.m_EventAtCursor = WorldMap.EventAt(cursor.x, cursor.y);
    const UINT onEvent = MF_BYCOMMAND | (WorldMapEdit.m_EventAtCursor ? MF_ENABLED : MF_GRAYED);
    for (uint16_t id : {CmdEdit, CmdCut, CmdCopy, CmdDelete})
        EnableMenuItem(menu, id, onEvent);
    EnableMenuItem(menu, CmdPaste, MF_BYCOMMAND | (WorldMapEdit.m_ClipboardFilled ? MF_ENABLED : MF_GRAYED));
    // Saves the cell for OnPopupCommand, and must come before the menu is shown, since mouse
    // messages can change the current entry afterwards.
    CursorStack.Push(1);
    PopupMenu(menu, at);
}

void cWorldMapWnd::OfferPopup()
{
    // The click is a press and its release on the map's canvas; asking uses
    // it up, on either layer, so one release opens at most one menu.
    POINT at;
    // The call stands first so that it also runs on the chip layer; the other order would leave
    // the click unused there.
    if (RightClickOnCanvas(at) && WorldMapEdit.m_EditLayer == 1)
        OpenPopup(at);
}

// Converts canvas pixels to a map cell and stores it twice: in CursorStack for the popup commands,
// and in WorldMapEdit for the pen, the copy drag and the drawing.
void cWorldMapWnd::UpdateCursor(int pixelX, int pixelY)
{
    const sCanvas& c = Canvas();
    const CursorPos pos = cWorldMapEdit::CursorCell(pixelX, pixelY, c.width, c.height, m_OriginX, m_OriginY);
    CursorStack.Current() = pos;
    WorldMapEdit.m_CursorX = pos.x;
    WorldMapEdit.m_CursorY = pos.y;
}

// The cursor is updated first for every mouse message, since Pen and CopyDrag read the cell from
// WorldMapEdit and not from the message.
void cWorldMapWnd::OnMouse(UINT msg, WPARAM wParam, LPARAM lParam)
{
    const sCanvas& c = Canvas();
    // The cast to short keeps the sign: while the mouse is captured, a point left of the window
    // arrives as 0xFFFF and must become -1, not 65535. Subtracting the canvas corner then gives
    // canvas coordinates.
    m_MouseX = static_cast<short>(LOWORD(lParam)) - c.x;
    m_MouseY = static_cast<short>(HIWORD(lParam)) - c.y;
    UpdateCursor(m_MouseX, m_MouseY);
    if (m_MouseX >= 0 && m_MouseY >= 0 && m_MouseX < c.width && m_MouseY < c.height) {
        const bool press = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN;
        // A click alone changes nothing: the pen marks the map when it does.
        Pen(msg, LeftHeld(wParam) || msg == WM_LBUTTONDOWN);
        if (WorldMapEdit.m_EditLayer == 0)
            CopyDrag(msg);
        if (press)
            SetFocus(m_hWnd);
    } else if (WorldMapEdit.m_Dragging) {
        // Outside the canvas only the copy drag goes on, at the clamped
        // cell: the view scrolls while the pointer moves with the button
        // held, and the release copies.
        if (msg == WM_RBUTTONUP) {
            CopyDrag(msg);
        } else if (msg == WM_MOUSEMOVE && (wParam & MK_RBUTTON)) {
            int h = m_OriginX, v = m_OriginY;
            AutoScroll(&h, &v);
            // The origin is taken from the scroll bars, the same source OnSize and the scroll
            // messages use, so the drawing and the bars agree.
            ReadOrigin();
        }
    }
    // The copy drag has the mouse from its press to its release.
    HoldMouse(WorldMapEdit.m_Dragging != 0);
}

// Runs when another window takes the mouse during a copy drag. Without it the drag would stay
// active, as the release would go elsewhere.
void cWorldMapWnd::OnMouseLost(HWND taker)
{
    // Ended at the cell last seen, as its release would end it: the copy
    // only fills the stamp.
    if (taker != m_hWnd && WorldMapEdit.m_Dragging)
        WorldMapEdit.EndCopy(WorldMap, WorldMapEdit.m_CursorX, WorldMapEdit.m_CursorY);
}

// Applies the left button on the current layer. The undo snapshot is tied to the press alone, so a
// press and the moves that follow make a single undo step.
void cWorldMapWnd::Pen(UINT msg, bool leftHeld)
{
    if (msg != WM_LBUTTONDOWN && msg != WM_MOUSEMOVE)
        return;
    cWorldMapEdit& edit = WorldMapEdit;
    const int32_t x = edit.m_CursorX, y = edit.m_CursorY;
    const bool editPlaced = EditConfig.m_EditPlacedEvents != 0;
    const bool editBefore = EditConfig.m_EditBeforePlacing != 0;
    if (msg == WM_LBUTTONDOWN && edit.PenTakesUndo(WorldMap, x, y, editPlaced, editBefore))
        PushUndo();
    if (!leftHeld)
        return;
    if (edit.m_EditLayer == 0) {
        // Asked before stamping, because afterwards the cells already equal the stamp and no
        // difference would be found.
        if (edit.StampChanges(WorldMap, x, y))
            MarkModified();
        edit.StampChips(WorldMap, x, y);
    } else {
        PlaceEvent(x, y);
    }
    RefreshPalette();
}

// Carries out what EventPlacing decides from the cell and the two placement options: nothing, the
// dialog on the event already there, the dialog on a new copy, or placement without a dialog.
void cWorldMapWnd::PlaceEvent(int32_t x, int32_t y)
{
    cWorldMapEdit& edit = WorldMapEdit;
    const bool autoNumber = EditConfig.m_AutoWorldNumbers != 0;
    switch (edit.EventPlacing(WorldMap, x, y, EditConfig.m_EditPlacedEvents != 0,
                              EditConfig.m_EditBeforePlacing != 0)) {
    case eWorldEventPlacing::Nothing:
        break;
    case eWorldEventPlacing::EditPlaced:
        // The dialog gets the event inside the map itself, so no PutEvent follows.
        if (cWorldMapEvent* placed = WorldMap.EventAt(x, y))
            RunEventDialog(*placed, 0);
        break;
    case eWorldEventPlacing::EditBeforePlace:
        // A copy is edited, so the buffer it came from keeps its values for the next placement.
        m_WorkEvent = cWorldMapEdit::EventForCell(WorldMap, edit.m_EditBuffer, x, y, autoNumber);
        if (RunEventDialog(m_WorkEvent, 1))
            WorldMap.PutEvent(m_WorkEvent, x, y);
        break;
    case eWorldEventPlacing::PlaceAtOnce:
        WorldMap.PutEvent(cWorldMapEdit::EventForCell(WorldMap, edit.m_EditBuffer, x, y, autoNumber), x, y);
        MarkModified();
        break;
    }
}

// A right press sets the anchor and the release ends the copy. A release without a started drag,
// such as one whose press fell outside the canvas, is ignored.
void cWorldMapWnd::CopyDrag(UINT msg)
{
    cWorldMapEdit& edit = WorldMapEdit;
    if (msg == WM_RBUTTONDOWN)
        edit.BeginCopy(edit.m_CursorX, edit.m_CursorY);
    else if (msg == WM_RBUTTONUP && edit.m_Dragging)
        edit.EndCopy(WorldMap, edit.m_CursorX, edit.m_CursorY);
}

void cWorldMapWnd::OnClose()
{
    cWorldMapFile file(WorldMap, StageEdit.m_WorldMapModified, *this);
    // A result of 0 means the user cancelled or the save failed, and the window stays open with
    // its edits.
    if (file.Close())
        Close(0);
}

void cWorldMapWnd::OnDestroyWindow(HWND hWnd)
{
    RECT rc;
    // The position is the window's but the size is the canvas's, matching what WorldMapPlace reads
    // back. Storing the window size would make the canvas grow at each opening.
    if (GetWindowRect(hWnd, &rc))
        EditConfig.m_Windows[WndWorldMap].Set(rc.left, rc.top, Canvas().width, Canvas().height);
    // The palettes are gone with their owner by now; deleting them unlists them.
    DeletePalettes();
    // Written after the placement has been stored, so the file includes it.
    EditConfig.SaveFile(ProjectPath(PathEditConfig));
    WorldMapEdit.ClearUndo();
    if (iEditorHost* host = EditorHost())
        host->RefreshAfterWorldMap();
}

// The default handling runs first and its result is returned for messages not treated here. Cases
// that break out of the switch lead to a repaint and the result 1; those that return inside it
// skip both.
int cWorldMapWnd::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_SIZE:
        OnSize();
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The bars have already moved in DefProc, so their new positions can be read here.
        ReadOrigin();
        break;
    case WM_CLOSE:
        OnClose();
        return 1;
    case WM_DESTROY:
        OnDestroyWindow(hWnd);
        return 1;
    case WM_KEYDOWN:
        if (wParam != VK_SPACE)
            return result;
        // A copy drag ends before its layer goes: the other layer has none.
        if (WorldMapEdit.m_Dragging) {
            WorldMapEdit.EndCopy(WorldMap, WorldMapEdit.m_CursorX, WorldMapEdit.m_CursorY);
            HoldMouse(false);
        }
        WorldMapEdit.ToggleLayer(this);
        SetFocus(m_hWnd);
        break;
    case WM_CAPTURECHANGED:
        OnMouseLost(reinterpret_cast<HWND>(lParam));
        break;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of the command itself, so they are masked off: 0xF023
        // becomes 0xF020, which is SC_MINIMIZE.
        return (wParam & 0xFFF0) == SC_MINIMIZE ? 1 : 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        OnMouse(msg, wParam, lParam);
        break;
    // The second press of a quick double click comes as these: the pen and
    // the copy drag take them as the presses they are, so a stroke begun
    // with one has its undo snapshot.
    case WM_LBUTTONDBLCLK:
        OnMouse(WM_LBUTTONDOWN, wParam, lParam);
        break;
    case WM_RBUTTONDBLCLK:
        OnMouse(WM_RBUTTONDOWN, wParam, lParam);
        break;
    default:
        return result;
    }
    OnPaint();
    // Asked once the release has ended a copy drag; a release over the bars
    // or the caption opens no menu.
    if (msg == WM_RBUTTONUP)
        OfferPopup();
    return 1;
}

// Draws from back to front into the canvas's back surface: colour, image, chips, events, grid and
// cursor frame. Present then shows the finished picture in one go, which avoids flicker.
void cWorldMapWnd::OnPaint()
{
    if (!m_Initialised)
        return;
    cSurface& s = m_Canvas.Back();
    if (s.HasBitmap()) {
        // A colour number outside the palette would index past its end, so such a map gets fill 0.
        const int bg = WorldMap.m_nBgColour;
        if (bg >= 0 && bg < BmpPaletteSize)
            s.FillRGB(&SecondPalette[bg]);
        else
            s.Fill(0);
        const int width = m_Canvas.Width(), height = m_Canvas.Height();
        if (WorldMap.m_nBgImage && TileSurfaces[SheetWorldBack].HasBitmap())
            s.BltMasked(0, 0, width, height, TileSurfaces[SheetWorldBack], m_OriginX * WorldCellSize,
                        m_OriginY * WorldCellSize);
        const cSurface& chips = TileSurfaces[SheetWorldChip];
        // The <= adds one column and row for a cell cut by the edge. With 32-pixel cells and a
        // width of 200, 6 whole cells fit, and column 6 covers the last 8 pixels.
        for (int row = 0; row <= height / WorldCellSize; ++row)
            for (int col = 0; col <= width / WorldCellSize; ++col) {
                const cWorldMapChip* chip = WorldMap.ChipAt(m_OriginX + col, m_OriginY + row);
                // ChipAt can give null for a cell off the map, and a negative graphic stands for
                // no chip; in both cases the background shows through.
                if (!chip || !chips.HasBitmap() || chip->m_nGraphic < 0)
                    continue;
                const int g = chip->m_nGraphic;
                // The chip sheet is five cells wide: graphic 7 is taken from column 7 % 5 = 2 and
                // row 7 / 5 = 1.
                s.BltMasked(col * WorldCellSize, row * WorldCellSize, WorldCellSize, WorldCellSize, chips,
                            (g % 5) * WorldCellSize, (g / 5) * WorldCellSize);
            }
        DrawEvents(s);
        DrawGrid(s, width, height);
        DrawCursorFrame(s);
        m_Canvas.Present();
    }
    ShowStatus();
}

void cWorldMapWnd::DrawEvents(cSurface& s)
{
    const cSurface& sheet = TileSurfaces[SheetWorldEvent];
    const int width = m_Canvas.Width(), height = m_Canvas.Height();
    for (const cWorldMapEvent& event : WorldMap.m_Events) {
        const WorldEventMarker m = cWorldMapEdit::MarkerOf(event, m_OriginX, m_OriginY);
        // Skips markers wholly outside the canvas; one that starts less than a cell beyond the
        // left or top edge is still drawn, because part of it may show.
        if (!m.shown || m.x < -WorldCellSize || m.y < -WorldCellSize || m.x >= width || m.y >= height)
            continue;
        // The image shrinks from a full cell to 16 x 16. With no sheet, or a row outside it, the
        // yellow frame below still marks the event.
        if (sheet.HasBitmap() && m.srcY >= 0 && m.srcY < sheet.Height())
            s.StretchMasked(m.x, m.y, 16, 16, sheet, m.srcX, m.srcY, WorldCellSize, WorldCellSize, 1);
        if (s.SelectPen(PS_SOLID, 1, RGB(0xFF, 0xFF, 0))) {
            s.FrameRect(m.x, m.y, 16, 16);
            // Called only after SelectPen succeeded, so every selected pen is put back once.
            s.RestorePen();
        }
        if (m.numbered)
            s.TextF(m.textX, m.y, "%d", m.number);
    }
}

// Frames the cells the next action concerns: the area being copied during a right drag, otherwise
// the size of the stamp at the cursor.
void cWorldMapWnd::DrawCursorFrame(cSurface& s)
{
    const cWorldMapEdit& edit = WorldMapEdit;
    const bool drag = edit.m_RightDrag != 0;
    if (!s.SelectPen(PS_SOLID, 2, drag ? RGB(0xFF, 0, 0x80) : RGB(0x80, 0, 0xFF)))
        return;
    if (drag) {
        // The smaller coordinate gives the corner, so a drag may run in any direction. Both end
        // cells count, hence the + 1: from anchor 5 to cursor 3 the frame starts at 3 and is 3
        // cells wide.
        const int left = std::min(edit.m_AnchorX, edit.m_CursorX), top = std::min(edit.m_AnchorY, edit.m_CursorY);
        const int w = std::abs(edit.m_CursorX - edit.m_AnchorX) + 1, h = std::abs(edit.m_CursorY - edit.m_AnchorY) + 1;
        s.FrameRect((left - m_OriginX) * WorldCellSize, (top - m_OriginY) * WorldCellSize, w * WorldCellSize,
                    h * WorldCellSize);
    } else {
        s.FrameRect((edit.m_CursorX - m_OriginX) * WorldCellSize, (edit.m_CursorY - m_OriginY) * WorldCellSize,
                    edit.m_StampWidth * WorldCellSize, edit.m_StampHeight * WorldCellSize);
    }
    s.RestorePen();
}

void cWorldMapWnd::ShowStatus()
{
    if (!m_hStatus)
        return;
    // The string lives until the method ends, and SendMessageA returns only after the status bar
    // has handled the text, so the pointer stays valid.
    const std::string text = Format("座標 (%d,%d)", WorldMapEdit.m_CursorX, WorldMapEdit.m_CursorY);
    SendMessageA(m_hStatus, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text.c_str()));
}
