// A palette window: construction, placement and size, its bars, painting,
// the mouse and the class procedure.
#include "editor/stage/palettewnd_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "base/strutil.h"
#include "data/projectfolder.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/shared/drawtile_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/palettecommands.h"
#include "editor/stage/palettegeometry.h"
#include "ui/ctrlregistry.h"
#include "ui/propwnd_win.h"
#include "ui/toolbarseparator_win.h"

#include <algorithm>
#include <span>

namespace {

// Shows one palette list as a scrolling grid of tiles and turns mouse, key and size messages into
// operations on the editing state. The constructor resolves the list pointers, the saved place and
// the layout before a window exists; OnInitDialog then builds the bars and the canvas and sets
// m_Initialised, without which OnPaint draws nothing. ClassProc lets the base procedure see each
// message first, then deals with right clicks, sizes and scrolling, and repaints. The chosen
// entry, the tool, the right-click mode and the clipboard marks live in StageEdit, so each paint
// reads them afresh. Work on the list goes through a cPaletteOps that Ops() makes on demand.
const char* const Titles[2][3] = {
    {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット"},
    {"[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット"},
};

// The style of dialog 103, for the layout before the window exists.
constexpr DWORD PaletteWndStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

const char* const PenStrip = "e_bmp\\ToolBar_Pen.bmp";
const char* const PaletteEditStrip = "e_bmp\\ToolBar_PltEdit.bmp";

// The buttons of a strip: a check group, each button with the strip's image
// at its place.
template <size_t N>
struct sCheckGroup {
    // The array sits in a struct because a function cannot return a plain array.
    sToolbarEntry entries[N];
};
template <size_t N>
sCheckGroup<N> CheckGroup(const sPaletteButton (&buttons)[N])
{
    sCheckGroup<N> group = {};
    // The image number is the button's place in the array, so the order of the buttons must follow
    // the order of the images in the strip.
    for (size_t i = 0; i < N; ++i)
        group.entries[i] = {static_cast<int>(i), buttons[i].command, TBSTYLE_CHECKGROUP, buttons[i].tip};
    return group;
}

constexpr COLORREF FrameColour = RGB(255, 255, 255);

int KindOf(int kind)
{
    // A kind outside 0..2 becomes 0, which keeps the indexes into Titles and the place records in
    // range.
    return kind >= 0 && kind < 3 ? kind : 0;
}

cWindowPos& PlaceRecord(int stage, int kind)
{
    // Each kind has two neighbouring records, common before stage: kind 2 of the stage palette is
    // WndCommonBlock + 2 * 2 + 1, five past the first.
    return EditConfig.m_Windows[WndCommonBlock + KindOf(kind) * 2 + (stage ? 1 : 0)];
}

// The saved place, or beside the main window (a stage window below its
// common counterpart).
POINT InitialPlace(cWindow* parent, int stage, int kind)
{
    const cWindowPos& saved = PlaceRecord(stage, kind);
    if (saved.m_Saved)
        return {saved.m_X, saved.m_Y};
    // Zeroed so that a missing parent or counterpart window still gives defined numbers to the
    // default place.
    RECT main = {}, client = {}, common = {};
    if (parent && parent->m_hWnd) {
        GetWindowRect(parent->m_hWnd, &main);
        ::GetClientRect(parent->m_hWnd, &client);
    }
    // The common window of the kind must already exist for its height to count; otherwise the
    // height passed on is 0.
    if (auto* m = dynamic_cast<cMainWnd*>(parent); m && stage)
        if (cPaletteWnd* c = m->PaletteWindow(0, kind); c && c->m_hWnd)
            GetWindowRect(c->m_hWnd, &common);
    const sPalettePlace p = PaletteDefaultPlace(stage, main.left, main.top, client.right, common.bottom - common.top);
    return {p.x, p.y};
}

template <class Entry>
void DrawEntries(cSurface& s, const cVector<Entry>* list, int topRow)
{
    // A window has just one of the three lists, so OnPaint can call this for each of them and the
    // null ones draw nothing.
    if (!list)
        return;
    for (int row = 0; row < PalettePaintRows; ++row) {
        for (int col = 0; col < PaletteColumns; ++col) {
            // Entries run row by row from the first visible row: with topRow 2 the top left cell
            // shows entry 2 * PaletteColumns. The first index past the list therefore ends the
            // whole drawing, not just its row.
            const int index = col + (topRow + row) * PaletteColumns;
            if (index >= list->Count())
                return;
            DrawTileRequest(s, PaletteTileRequest(col * PaletteCellPixels, row * PaletteCellPixels, (*list)[index]));
        }
    }
}

// Every button of the group enabled, the one at position checked.
void CheckButton(HWND toolbar, std::span<const sPaletteButton> buttons, int position)
{
    if (!toolbar)
        return;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // TB_SETSTATE replaces the whole state of a button, so the enabled bit has to be sent each
        // time or the button would turn grey. A position outside the group leaves all its buttons
        // unchecked.
        const LPARAM state = TBSTATE_ENABLED | (static_cast<int>(i) == position ? TBSTATE_CHECKED : 0);
        SendMessageA(toolbar, TB_SETSTATE, buttons[i].command, state);
    }
}

}

// The base class needs the coordinates before the members of this object exist, so InitialPlace is
// a free function that works from the arguments alone.
cPaletteWnd::cPaletteWnd(uint16_t resId, cWindow* parent, int modeless, cWindowManager* manager, int stage, int kind)
    : cDialog(resId, parent, WindowKindDialog, manager, InitialPlace(parent, stage, kind).x,
              InitialPlace(parent, stage, kind).y),
      m_Stage(stage ? 1 : 0), m_EntryKind(KindOf(kind)), m_lpPos(&PlaceRecord(stage, kind))
{
    // Ops() reads m_Stage and m_EntryKind, which the initialiser list has set by now. The list
    // pointers are taken only here, so the list objects must stay where they are while the window
    // lives.
    const cPaletteOps ops = Ops();
    m_lpBlockList = ops.BlockList();
    m_lpCharaList = ops.CharaList();
    m_lpItemList = ops.ItemList();
    // A new window is as tall as its list, so that it opens where it is
    // placed: one taller than the work area would be pushed to the top.
    const int height = m_lpPos->m_Saved
                           ? std::clamp<int>(m_lpPos->m_Height, PaletteCanvasMinHeight, PaletteCanvasMaxHeight)
                           : std::min(MaxCanvasHeight(), PaletteCanvasMaxHeight);
    SetLayout(PaletteCanvasWidth, height, PaletteCanvasWidth, PaletteCanvasMinHeight, PaletteCanvasWidth,
              PaletteCanvasMaxHeight, PaletteWndStyle, 1, 1, 1, LayoutVertBar);
    // The surface takes the largest canvas the window can ever show, so that
    // a list that grows never outruns it.
    const cRect& most = m_Layout.m_MaxClient;
    m_CanvasParam.Set(PaletteWndCanvas, most.SpanX(), most.SpanY());
}

int cPaletteWnd::MaxCanvasHeight() const
{
    // Starts as the whole screen, which remains the limit if the work area cannot be read.
    RECT work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int toolbar = ToolbarRowHeight;
    const int status = StatusBarHeight;
    // The geometry rule counts the toolbar and the status bar in; both are taken off to leave the
    // canvas, and UpdateSize adds them back for the client limit.
    return PaletteMaxClientHeight(EntryCount(), toolbar, status, work.bottom) - toolbar - status;
}

cPaletteWnd::~cPaletteWnd()
{
    DeleteAndNull(m_lpBlockDataWnd);
    DeleteAndNull(m_lpCharaDataWnd);
    DeleteAndNull(m_lpItemDataWnd);
    // Called here and not left to the base destructor, from where virtual calls no longer reach
    // this class: the WM_DESTROY branch of ClassProc still has to save the place.
    Destroy();
    // The menu is not attached to the window, so it is not freed with it. Destroying the root also
    // destroys the submenu in m_hPopup.
    if (m_hPopupRoot)
        DestroyMenu(m_hPopupRoot);
}

cPaletteOps cPaletteWnd::Ops() const
{
    return cPaletteOps(StageEdit, ProgramStage(), CommonPalette, PrjOption, m_Stage, m_EntryKind);
}

cMainWnd* cPaletteWnd::Main() const
{
    // Null when the parent is of another class; callers test for it.
    return dynamic_cast<cMainWnd*>(m_lpParentWnd);
}

cPaletteWnd* cPaletteWnd::Counterpart() const
{
    cMainWnd* main = Main();
    return main ? main->PaletteWindow(!m_Stage, m_EntryKind) : nullptr;
}

cPropWnd* cPaletteWnd::OpenEntryWnd() const
{
    switch (m_EntryKind) {
    case 0: return m_lpBlockDataWnd;
    case 1: return m_lpCharaDataWnd;
    case 2: return m_lpItemDataWnd;
    default: return nullptr;
    }
}

const char* cPaletteWnd::Title() const
{
    return Titles[m_Stage][m_EntryKind];
}

int cPaletteWnd::EntryCount() const
{
    return Ops().EntryCount();
}

int cPaletteWnd::EntryAtCursor() const
{
    return PaletteEntryAt(m_Mouse.x, m_Mouse.y, m_TopRow);
}

void cPaletteWnd::TakeChosenEntry()
{
    Ops().TakeChosenEntry();
}

// ---- Initialisation ----

void cPaletteWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetWindowTextA(m_hWnd, Title());
    CreateBars();
    // The bars must exist by now, since CheckButton does nothing without a toolbar.
    ShowToolButtons(StageEdit.m_Tool);
    ShowRightClickButtons(StageEdit.m_RightClickMode);
    UpdateSize();
    AddCanvas();
    const sCanvas& c = Canvas();
    if (m_Canvas.m_hWnd)
        SetWindowPos(m_Canvas.m_hWnd, nullptr, c.x, c.y, c.width, c.height, SWP_NOZORDER | SWP_NOACTIVATE);
    m_Canvas.RefreshPos();
    AddAccelerator(m_hWnd, PaletteWndAccelerators);
    UpdateCtrls();
    m_hPopupRoot = LoadMenuA(m_hInst, MAKEINTRESOURCEA(PaletteWndPopupMenu));
    m_hPopup = m_hPopupRoot ? GetSubMenu(m_hPopupRoot, 0) : nullptr;
    // Set last, so that messages arriving during the steps above cannot paint a half-built window.
    m_Initialised = 1;
}

void cPaletteWnd::CreateBars()
{
    if (!AddBars(PaletteWndStatusId, "DLG_PLT", PaletteWndMenu, PaletteWndToolbarId))
        return;
    // A strip that cannot be loaded adds none of its buttons; the separator
    // is always there.
    AddToolBitmap(CheckGroup(PaletteToolButtons).entries, PenStrip);
    AddToolButtons(SeparatorEntry);
    AddToolBitmap(CheckGroup(PaletteRightClickButtons).entries, PaletteEditStrip);
}

// ---- Size ----

void cPaletteWnd::UpdateSize()
{
    const int count = EntryCount();
    m_Layout.m_MaxH = MaxCanvasHeight();
    const int most = m_Layout.m_MaxH + ToolbarRowHeight + StatusBarHeight;
    m_Layout.m_MaxClient.Set(0, 0, m_Layout.m_MaxClient.SpanX(), most);
    if (m_WinY < 0)
        m_WinY = PaletteWindowGap;
    // Only ever shrinks: a window above the new limit is cut to it, while a shorter one keeps its
    // height when the list grows.
    if (m_hWnd && m_Layout.m_Client.SpanY() > most)
        SetClientSize(m_Layout.m_Client.SpanX(), most);
    MoveTo(m_WinX, m_WinY);
    // Worked out after the resize, because the page depends on the canvas height.
    const sPaletteScroll s = PaletteScroll(count, Canvas().height);
    if (m_VScroll.m_hWnd) {
        m_VScroll.SetRange(s.minimum, s.maximum);
        m_VScroll.SetPage(s.page);
    }
}

void cPaletteWnd::OnSize()
{
    const sCanvas& c = Canvas();
    // A canvas without area, as in a minimised window, is not applied.
    if (m_Canvas.m_hWnd && c.width > 0 && c.height > 0)
        SetWindowPos(m_Canvas.m_hWnd, nullptr, c.x, c.y, c.width, c.height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The first visible row is corrected before the scroll bar is set from it, so that the two
    // agree.
    m_TopRow = PaletteTopRowAfterSize(m_TopRow, m_Layout.m_Client.SpanY(), m_Layout.m_MaxClient.SpanY());
    if (m_VScroll.m_hWnd) {
        // The page counts whole rows: a canvas 200 pixels high with 32-pixel cells gives 6.
        m_VScroll.SetPage(c.height / PaletteCellPixels);
        m_VScroll.SetPos(m_TopRow);
    }
}

void cPaletteWnd::SavePlace(HWND hWnd)
{
    RECT rc;
    if (!m_lpPos || !GetWindowRect(hWnd, &rc))
        return;
    // The position is that of the outer window but the size is that of the canvas, because the
    // constructor hands the saved height to SetLayout as a canvas height.
    m_lpPos->Set(rc.left, rc.top, Canvas().width, Canvas().height);
    EditConfig.SaveFile(ProjectPath(PathEditConfig));
}

// ---- Buttons ----

void cPaletteWnd::SetToolButtons(int tool)
{
    if (cPaletteWnd* other = Counterpart())
        other->ShowToolButtons(tool);
}

void cPaletteWnd::SetRightClickButtons(int mode)
{
    if (cPaletteWnd* other = Counterpart())
        other->ShowRightClickButtons(mode);
}

void cPaletteWnd::ShowToolButtons(int tool)
{
    CheckButton(m_hToolbar, PaletteToolButtons, tool);
}

void cPaletteWnd::ShowRightClickButtons(int mode)
{
    CheckButton(m_hToolbar, PaletteRightClickButtons, mode);
}

// ---- Painting ----

void cPaletteWnd::DrawFrame(cSurface& s, int index, int style, int width)
{
    const sPaletteCell cell = PaletteCellOf(index, m_TopRow);
    // RestorePen may only follow a successful SelectPen, hence the early return.
    if (!s.SelectPen(style, width, FrameColour))
        return;
    s.FrameRect(cell.x, cell.y, PaletteCellPixels, PaletteCellPixels);
    s.RestorePen();
}

void cPaletteWnd::OnPaint()
{
    if (!m_Initialised)
        return;
    cSurface& s = m_Canvas.Back();
    if (s.HasBitmap()) {
        // The back surface is redrawn in full and shown at the end. The frames come after the
        // tiles, which would otherwise cover them.
        s.Fill(0);
        DrawEntries(s, m_lpBlockList, m_TopRow);
        DrawEntries(s, m_lpCharaList, m_TopRow);
        DrawEntries(s, m_lpItemList, m_TopRow);
        if (StageEdit.m_ChosenPalette == m_Stage && StageEdit.m_ChosenIndex != -1)
            DrawFrame(s, StageEdit.m_ChosenIndex, PS_SOLID, 2);
        if (StageEdit.m_ClipHeld && StageEdit.m_ClipPalette == m_Stage)
            DrawFrame(s, StageEdit.m_ClipIndex, PS_DOT, 1);
        m_Canvas.Present();
    }
    if (!m_hStatus)
        return;
    std::string text;
    const cPaletteOps ops = Ops();
    // The upper bound matters too: the chosen index may lie past the end of this list. The text
    // then stays empty and clears the old one.
    if (StageEdit.m_ChosenPalette == m_Stage && StageEdit.m_ChosenIndex >= 0 &&
        StageEdit.m_ChosenIndex < ops.EntryCount())
        text = Format("%d : %s", StageEdit.m_ChosenIndex, ops.EntryName(StageEdit.m_ChosenIndex).c_str());
    SendMessageA(m_hStatus, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text.c_str()));
}

// ---- Mouse ----

void cPaletteWnd::OnLButtonDown(WPARAM, LPARAM)
{
    // The index may lie past the list; Choose then leaves the choice as it is.
    Ops().Choose(EntryAtCursor());
    OnPaint();
}

void cPaletteWnd::OnRButtonDown(WPARAM, LPARAM)
{
    if (StageEdit.m_RightClickMode == 0) {
        const int index = EntryAtCursor();
        // Entry 0 is never edited. An index past the list goes on to PrepareEntryEdit, which
        // refuses it.
        if (index != 0) {
            OpenEntryWindow(index);
            StageEdit.m_StageModified = 1;
        }
    } else if (StageEdit.m_RightClickMode == 1) {
        // The menu opens when the button is released.
        Ops().MarkChanged();
    }
    OnPaint();
}

void cPaletteWnd::OpenPopup(POINT at)
{
    cPaletteOps ops = Ops();
    POINT pt = at;
    ScreenToClient(m_hWnd, &pt);
    // The canvas origin is taken off because the grid starts there: with the canvas at client y
    // 28, a click at client y 60 is canvas y 32, the top of the second visible row.
    const int index = PaletteEntryAt(pt.x - Canvas().x, pt.y - Canvas().y, m_TopRow);
    ops.Choose(index);
    OnPaint();
    if (index < 0 || index >= ops.EntryCount() || !m_hPopup)
        return;
    // The same menu object serves every opening, so its items are set each time for the entry and
    // the clipboard of the moment.
    for (const sPopupItemState& item : PalettePopupStates(index, ops.ClipboardHolds(), StageEdit.m_ClipCut != 0))
        EnableMenuItem(m_hPopup, item.id, MF_BYCOMMAND | (item.enabled ? MF_ENABLED : MF_GRAYED));
    PopupMenu(m_hPopup, at);
}

// ---- Class procedure ----

int cPaletteWnd::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The result only matters for messages without a case below: 0 ends the call without a
    // repaint.
    const int result = DefProc(hWnd, msg, wParam, lParam);
    // Asked in either mode, so a click made in the other one is used up. A
    // click on a bar or the caption is not the canvas's and opens nothing.
    POINT at;
    if (RightClickOnCanvas(at) && StageEdit.m_RightClickMode == 1)
        OpenPopup(at);
    switch (msg) {
    case WM_DESTROY:
        // During WM_DESTROY the handle is still valid, so the rectangle can still be read.
        SavePlace(hWnd);
        break;
    case WM_SIZE:
        OnSize();
        break;
    case WM_VSCROLL:
        // The scroll bar holds the position; the first visible row follows it.
        m_TopRow = m_VScroll.GetPos();
        break;
    case WM_KEYDOWN:
        OnKey(wParam);
        break;
    case WM_CLOSE:
        // The main editor window shows and hides the palette windows.
        return 1;
    default:
        if (!result)
            return 0;
        break;
    }
    if (m_hWnd)
        OnPaint();
    return 1;
}

void cPaletteWnd::OnKey(WPARAM vk)
{
    cMainWnd* main = Main();
    if (!main || !main->m_hWnd)
        return;
    // The palette window receives these keys while it has the focus, so it passes them on: space
    // as a key press, F5 and F7 as commands of the main window.
    switch (vk) {
    case VK_SPACE:
        SendMessageA(main->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
        break;
    case VK_F5:
        SendMessageA(main->m_hWnd, WM_COMMAND, CmdKeyTestPlay, 0);
        break;
    case VK_F7:
        SendMessageA(main->m_hWnd, WM_COMMAND, CmdKeyGameTestPlay, 0);
        break;
    default:
        break;
    }
}
