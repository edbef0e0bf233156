/*
 * Shows the map's event templates and keeps the rest of the editor in step with the chosen row.
 * The list works on WorldMap.m_PaletteEvents itself, so inserting, deleting and pasting act on the
 * map's data at once. OnCommand runs the button or list command and then calls Sync, which tells
 * WorldMapEdit which template is current. Templates are edited in a cWorldEventDlg opened by
 * RunTemplateDialog. The three boxes are bound to EditConfig, which SavePlace writes with the
 * window's position when the window is destroyed.
 */
#include "editor/project/worldeventpalettewnd_win.h"

#include "app/appobjects_win.h"
#include "data/projectfolder.h"
#include "editor/project/worldeventdlg_win.h"
#include "editor/project/worldmapids.h"
#include "editor/project/worldmapwnd_win.h"
#include "ui/valueinputdlg_win.h"

namespace {

constexpr int MinTemplates = 1;
constexpr int MaxTemplates = 99;

// The list's own commands: explicit ids, none for append, insert or clear,
// so Ctrl+I does nothing here.
enum : uint16_t {
    // Accelerator and menu ids are separate sets, so OnCommand tests both for cut and copy.
    KeyCut = 40009,
    KeyCopy = 40001,
    KeyPaste = 40007,
    KeyDelete = 40032,
    MenuCut = 40038,
    MenuCopy = 40039,
    MenuPaste = 40040,
    MenuDelete = 40043,
};

void TemplateRowText(std::string& out, unsigned, const cWorldMapEvent* event)
{
    out = event->m_sName;
}

// The saved place, else right of the main editor window (the world-map
// window's owner), a little below its top.
POINT InitialPlace(const cWindow* mapWnd)
{
    const cWindowPos& saved = EditConfig.m_Windows[WndWorldEvent];
    if (saved.m_Saved)
        return {saved.m_X, saved.m_Y};
    // Stays zero without an owner, which gives 0, 10; an owner with right edge 1200 and top 50
    // gives 1200, 60.
    RECT rc = {};
    if (mapWnd && mapWnd->m_hParent)
        GetWindowRect(mapWnd->m_hParent, &rc);
    return {rc.right, rc.top + 10};
}

}

cWorldEventPaletteWnd::cWorldEventPaletteWnd(uint16_t resId, cWorldMapWnd* parent, int kind,
                                             cWindowManager* manager)
    : cDialog(resId, parent, kind, manager, InitialPlace(parent).x, InitialPlace(parent).y), m_lpMapWnd(parent)
{
    m_ListParam.Set(EventPaletteListId, nullptr, &WorldMap.m_PaletteEvents, nullptr, 1, TemplateRowText, 1,
                    MinTemplates, MaxTemplates, 0, 1, 0);
    m_Checks[0].m_Param.Set(EventPaletteEditPlacedId, &EditConfig.m_EditPlacedEvents);
    m_Checks[1].m_Param.Set(EventPaletteEditBeforeId, &EditConfig.m_EditBeforePlacing);
    m_Checks[2].m_Param.Set(EventPaletteAutoNumberId, &EditConfig.m_AutoWorldNumbers);
}

cWorldEventPaletteWnd::~cWorldEventPaletteWnd()
{
    DeleteAndNull(m_lpOwnDlg);
    Destroy();
}

void cWorldEventPaletteWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    ::AddCtrl(this, m_List, m_ListParam);
    m_List.SetAccel(EventPaletteAccelerators, KeyCut, KeyCopy, KeyPaste, 0, 0, 0, KeyDelete);
    m_List.SetPopupMenu(EventPalettePopupMenu, MenuCut, MenuCopy, MenuPaste, 0, 0, 0, MenuDelete);
    RegisterCtrlsCheck(this, m_Checks);
    // Before Sync, which would otherwise overwrite the remembered row with the list's own.
    m_List.Select(WorldMapEdit.m_TemplateRow, 1);
    UpdateCtrls();
    m_List.EndUpdate();
    Sync();
    m_Initialised = 1;
}

void cWorldEventPaletteWnd::Sync()
{
    const int row = m_List.CurRow();
    // A row that holds no template is passed with -1 as its data index.
    WorldMapEdit.SelectTemplate(WorldMap.m_PaletteEvents, row, m_List.IsDataRow(row) ? row : -1);
    StageEdit.m_WorldMapModified = 1;
}

void cWorldEventPaletteWnd::Refresh()
{
    m_List.Refill();
    m_List.EndUpdate();
}

void cWorldEventPaletteWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    // Cut and copy fill the map's clipboard only when a data row was current.
    const bool onData = m_List.GetCurData() != -1;
    bool sync = false;
    switch (id) {
    case EventPaletteEditPlacedId:
    case EventPaletteEditBeforeId:
    case EventPaletteAutoNumberId:
        // Written to EditConfig at once, to disk when the window goes.
        if (cCtrlCheck<int32_t>* check = FindCtrlCheck(m_Checks, id))
            check->CtrlToData();
        break;
    case EventPaletteInsertId:
    case EventPaletteCmdInsertNew:
        // A menu or accelerator command is taken whatever its code, since an accelerator sends 1
        // and not BN_CLICKED, which is 0.
        if (id == EventPaletteCmdInsertNew || code == BN_CLICKED) {
            InsertTemplate();
            sync = true;
        }
        break;
    case EventPaletteEditId:
        if (code == BN_CLICKED) {
            EditTemplate();
            sync = true;
        }
        break;
    case EventPaletteDeleteId:
        if (code == BN_CLICKED) {
            m_List.Delete(-1, 0);
            sync = true;
        }
        break;
    case EventPaletteCountId:
        if (code == BN_CLICKED) {
            ChangeCount();
            sync = true;
        }
        break;
    case EventPaletteListId:
        if (code == LBN_DBLCLK) {
            EditTemplate();
            sync = true;
        } else if (code == LBN_SELCHANGE) {
            m_List.ReadSelection();
            sync = true;
        }
        break;
    default:
        break;
    }
    if (m_List.OnCommand(wParam) || m_List.OnMenuCommand(wParam)) {
        sync = true;
        // Paste and delete come through here as well and must leave the map's clipboard alone.
        const bool copied = id == KeyCut || id == MenuCut || id == KeyCopy || id == MenuCopy;
        if (copied && onData && !m_List.Clipboard().empty())
            WorldMapEdit.CopyToClipboard(m_List.Clipboard()[0]);
    }
    RedrawList();
    if (sync)
        Sync();
}

void cWorldEventPaletteWnd::InsertTemplate()
{
    // The row comes first because the dialog writes into an existing template; a dialog that ends
    // with 0 takes it away again.
    if (!m_List.InsertNew())
        return;
    if (RunTemplateDialog(1) == 0)
        m_List.Delete(m_List.CurRow(), 1);
}

void cWorldEventPaletteWnd::EditTemplate()
{
    if (m_List.GetCurData() != -1)
        RunTemplateDialog(0);
}

int cWorldEventPaletteWnd::RunTemplateDialog(int inserted)
{
    const int data = m_List.GetCurData();
    sWorldEventSource source;
    // A pointer into the vector, so no template may be added or removed while the dialog runs.
    // Null makes DoModal return 0 at once.
    source.target = WorldMap.m_PaletteEvents.IsIndex(data) ? &WorldMap.m_PaletteEvents[data] : nullptr;
    source.inserted = inserted;
    // Called by the dialog's OnOk just before it overwrites the template.
    if (m_lpMapWnd)
        source.pushUndo = [map = m_lpMapWnd] { map->PushUndo(); };
    // With a map window its holder is used; m_lpOwnDlg serves for a palette without one.
    cWorldEventDlg*& holder = m_lpMapWnd ? m_lpMapWnd->m_lpEventDlg : m_lpOwnDlg;
    return m_List.OpenRowDialog(holder, WorldEventDialog, m_lpWndMgr, DialogDisableOthers, 0, nullptr, source);
}

void cWorldEventPaletteWnd::ChangeCount()
{
    int32_t count = m_List.Count();
    // The map waits as well: closed under the dialog, it would delete this
    // palette while the dialog still runs from it.
    if (RunValueInputDlgAt(this, m_lpWndMgr, &count, MinTemplates, MaxTemplates, "データ数", m_WinX, m_WinY,
                           DialogDisableOthers))
        m_List.SetCount(count);
}

void cWorldEventPaletteWnd::SavePlace(HWND hWnd)
{
    RECT rc;
    if (!GetWindowRect(hWnd, &rc))
        return;
    // Stored as position and size: a left of 100 and a right of 340 give a width of 240.
    EditConfig.m_Windows[WndWorldEvent].Set(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    EditConfig.SaveFile(ProjectPath(PathEditConfig));
}

int cWorldEventPaletteWnd::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CLOSE:
        // The world-map window decides when its palettes go.
        return 1;
    case WM_DESTROY:
        // The window still exists during this message, so its rectangle can be read.
        SavePlace(hWnd);
        return 1;
    default:
        break;
    }
    m_List.OfferPopup(*this);
    return result;
}
