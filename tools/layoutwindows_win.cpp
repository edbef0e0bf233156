// The layout check of the program's own windows: the editor starts as it
// does for an author, in a sample project written to a temporary folder,
// and each window it opens is held at its default placement against the
// work area of the screen, the captions and menus of the windows shown with
// it, and the rules of its controls.
#include "tools/layoutcheck_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/startup_win.h"
#include "base/msgboxseam_win.h"
#include "data/cmdcatalog.h"
#include "data/edcommand.h"
#include "data/edkeycond.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/conddlg_win.h"
#include "editor/entries/condids.h"
#include "editor/entries/entryids.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/entries/keyconddlg_win.h"
#include "editor/entries/opencond_win.h"
#include "editor/flows/cmdpickertable_win.h"
#include "editor/flows/flowcmddlg_win.h"
#include "editor/flows/flowcmdids.h"
#include "editor/project/databasewnd_win.h"
#include "editor/project/mapchippalettewnd_win.h"
#include "editor/project/prjoptionwnd_win.h"
#include "editor/project/systemwnd_win.h"
#include "editor/project/worldeventdlg_win.h"
#include "editor/project/worldeventpalettewnd_win.h"
#include "editor/project/worldmapids.h"
#include "editor/project/worldmapwnd_win.h"
#include "editor/shared/entryeditcontext.h"
#include "editor/stage/charagroupwnd_win.h"
#include "editor/stage/datamovedlg_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/newstagedlg_win.h"
#include "editor/stage/paletteids.h"
#include "editor/stage/palettewnd_win.h"
#include "editor/stage/stageoptiondlg_win.h"
#include "editor/stage/stagesettingswnd_win.h"
#include "tools/sample/sampleproject.h"
#include "ui/dialog_win.h"
#include "ui/placement.h"

#include <commctrl.h>
#include <prsht.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

int g_Windows = 0;

// Runs the program's messages for a while, as its main loop does.
void Pump(DWORD ms = 200)
{
    const DWORD end = GetTickCount() + ms;
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (WindowManager.PreTranslate(&msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(5);
    } while (GetTickCount() < end);
}

std::string Caption(HWND hWnd)
{
    wchar_t text[256] = {};
    GetWindowTextW(hWnd, text, 256);
    return Utf8(text);
}

struct sShown {
    HWND hWnd;
    std::string name;
};

sShown Named(HWND hWnd, const char* kind)
{
    return {hWnd, std::string(kind) + " \"" + Caption(hWnd) + "\""};
}

void CheckPlacement(const RECT& r, const std::string& name, const char* how = "")
{
    const RECT work = AssumedWorkArea();
    if (r.left < work.left || r.top < work.top || r.right > work.right || r.bottom > work.bottom)
        LayoutFault(name + " at " + RectText(r) + how + " does not lie wholly on the work area " + RectText(work) +
                    " of the screen");
}

// The caption bar and the menu bar: the window's rectangle above its client area.
RECT CaptionAndMenu(HWND hWnd)
{
    RECT r = {};
    GetWindowRect(hWnd, &r);
    POINT client = {0, 0};
    ClientToScreen(hWnd, &client);
    r.bottom = client.y;
    return r;
}

// Windows shown together must leave each other's caption and menu free.
void CheckCovers(const std::vector<sShown>& together)
{
    for (const sShown& a : together) {
        RECT ra = {};
        GetWindowRect(a.hWnd, &ra);
        for (const sShown& b : together) {
            if (a.hWnd == b.hWnd)
                continue;
            const RECT strip = CaptionAndMenu(b.hWnd);
            RECT both;
            if (IntersectRect(&both, &ra, &strip))
                LayoutFault(a.name + " at " + RectText(ra) + " covers the caption or menu of " + b.name + " at " +
                            RectText(strip));
        }
    }
}

void CheckWindow(const sShown& w)
{
    ++g_Windows;
    RECT r = {};
    GetWindowRect(w.hWnd, &r);
    CheckPlacement(r, w.name);
    CheckWindowControls(w.hWnd, w.name, false);
}

// The dialogs a control opens over itself. The program centres each over
// the control and then moves it into the work area if it must; where it
// opens by default it must need no such move, which would push it against
// the edge of the screen.
void CheckDialogsOver(HWND anchor, const std::vector<WORD>& dialogs, const std::string& over)
{
    if (!anchor) {
        LayoutFault(over + " is missing");
        return;
    }
    RECT anchorRect = {}, anchorClient = {};
    GetWindowRect(anchor, &anchorRect);
    GetClientRect(anchor, &anchorClient);
    for (WORD id : dialogs) {
        SIZE client, outer;
        if (!TemplateSize(id, client, outer)) {
            LayoutFault("dialog " + std::to_string(id) + " opened over " + over + " is no popup template");
            continue;
        }
        int x = 0, y = 0;
        PlaceOver(anchorRect.left, anchorRect.top, anchorClient.right, anchorClient.bottom, client.cx, client.cy, 1,
                  x, y);
        ++g_Windows;
        CheckPlacement({x, y, x + outer.cx, y + outer.cy}, "dialog " + std::to_string(id) + " over " + over,
                       ", centred over it,");
    }
}

using PageVisit = std::function<void(HWND page, const std::string& name)>;

// A property sheet: its place, its own controls and every page as it shows.
void CheckSheet(HWND sheet, const char* kind, const PageVisit& visit = nullptr)
{
    if (!sheet) {
        LayoutFault(std::string(kind) + " did not open");
        return;
    }
    const sShown w = Named(sheet, kind);
    CheckWindow(w);
    HWND tab = PropSheet_GetTabControl(sheet);
    const int count = tab ? TabCtrl_GetItemCount(tab) : 0;
    for (int i = 0; i < count; ++i) {
        PropSheet_SetCurSel(sheet, nullptr, i);
        Pump(50);
        HWND page = PropSheet_GetCurrentPageHwnd(sheet);
        if (!page)
            continue;
        const std::string name = w.name + " page \"" + Caption(page) + "\"";
        CheckWindowControls(page, name, false);
        if (visit)
            visit(page, name);
    }
}

void CloseSheet(HWND sheet)
{
    if (sheet && IsWindow(sheet))
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    Pump();
}

void Command(unsigned id)
{
    SendMessageA(MainWnd->m_hWnd, WM_COMMAND, id, 0);
    Pump();
}

void CheckStartWindows()
{
    cMainWnd& main = *MainWnd;
    const sShown mainShown = Named(main.m_hWnd, "main window");
    CheckWindow(mainShown);
    cPaletteWnd* const palettes[3][2] = {{main.m_lpCommonBlock, main.m_lpStageBlock},
                                         {main.m_lpCommonChara, main.m_lpStageChara},
                                         {main.m_lpCommonItem, main.m_lpStageItem}};
    for (int layer = 0; layer < 3; ++layer) {
        std::vector<sShown> together = {mainShown};
        for (cPaletteWnd* p : palettes[layer]) {
            if (!p || !p->m_hWnd) {
                LayoutFault("a palette window of layer " + std::to_string(layer) + " did not open");
                continue;
            }
            together.push_back(Named(p->m_hWnd, "palette window"));
            CheckWindow(together.back());
        }
        if (layer == 1 && main.m_lpCharaGroup && main.m_lpCharaGroup->m_hWnd) {
            together.push_back(Named(main.m_lpCharaGroup->m_hWnd, "group window"));
            CheckWindow(together.back());
        }
        CheckCovers(together);
    }
}

// The resource of a page the program made.
WORD PageTemplate(HWND page)
{
    cDialog* dialog = cDialog::FromWindow(page);
    return dialog ? static_cast<WORD>(dialog->m_ResId) : 0;
}

std::vector<WORD> PickerDialogs(WORD picker, const sCmdPickerTable& table)
{
    std::vector<WORD> ids = {picker};
    for (int i = 0; i < table.count; ++i)
        ids.push_back(table.rows[i].dialog);
    return ids;
}

std::vector<WORD> CondDialogs()
{
    std::vector<WORD> ids = {CondChooserDlgId};
    for (uint16_t id : CondKindDlgIds)
        if (id)
            ids.push_back(id);
    return ids;
}

// A dialog the program runs modally, made modeless to be checked as it
// shows on opening (over: what it opens over, for the report).
void CheckOpenedDialog(cDialog& dialog, const std::string& name, const std::string& over = "")
{
    dialog.Create(0, 1);
    Pump(50);
    if (!dialog.m_hWnd) {
        LayoutFault(name + " did not open");
        return;
    }
    ++g_Windows;
    CheckWindowControls(dialog.m_hWnd,
                        name + " \"" + Caption(dialog.m_hWnd) + "\"" + (over.empty() ? "" : " over " + over), false);
}

// The bound control of a page that a child window is, or null.
cCtrl* OwnCtrl(cDialog* page, HWND child)
{
    for (int i = 0; page && child && i < page->CtrlCount(); ++i)
        if (page->CtrlAt(i)->m_hWnd == child)
            return page->CtrlAt(i);
    return nullptr;
}

// The parameter dialogs of a picker's commands as they open on a new
// command over the command list of a page: each is made, checked as it
// shows (the items of its lists filled) and closed again.
void CheckCommandDialogs(HWND page, const sCmdPickerTable& table, eCmdGroup group, const std::string& name)
{
    cDialog* owner = cDialog::FromWindow(page);
    cCtrl* list = OwnCtrl(owner, GetDlgItem(page, FlowCmdListId));
    if (!list) {
        LayoutFault("the command list of " + name + " is missing");
        return;
    }
    for (int i = 0; i < table.count; ++i) {
        const sCmdPickerRow& row = table.rows[i];
        cEdCommand command;
        command.cmdGroup = static_cast<int8_t>(group);
        command.cmdNumber = static_cast<int8_t>(row.row);
        const sCmdEditContext edit{&command, 1, nullptr};
        std::unique_ptr<cFlowCmdDlg> dialog(row.factory(row.dialog, owner, edit, &WindowManager, list));
        if (dialog)
            CheckOpenedDialog(*dialog, "dialog " + std::to_string(row.dialog), name);
    }
}

// The dialogs of the seven condition kinds as they open on a new condition
// over a condition list of a character's page (currentPage: 0 the first
// page, 3 the flow page).
void CheckCondDialogs(HWND page, uint16_t listId, int currentPage, const std::string& name)
{
    cDialog* owner = cDialog::FromWindow(page);
    cCtrl* list = OwnCtrl(owner, GetDlgItem(page, listId));
    if (!list)
        return;
    cEntryEditContext context =
        cEntryEditContext::ForPalette(StageEdit, Stage, CommonPalette, EntryChara, 0, 1);
    context.currentPage = currentPage;
    for (int kind = CondCommonVar; kind <= CondDistance; ++kind) {
        cEdCond condition;
        condition.kind = static_cast<int8_t>(kind);
        CondEditParam param;
        param.target = &condition;
        param.isNew = 1;
        param.distanceAllowed = 1;
        param.context = &context;
        std::unique_ptr<cCondDlg> dialog(MakeCondDlg(kind, owner, param, &WindowManager, list));
        if (dialog)
            CheckOpenedDialog(*dialog, "dialog " + std::to_string(CondKindDlgIds[kind]), name);
    }
}

// The key condition dialog as it opens on a new key condition over the key
// list of a flow page.
void CheckKeyCondDialog(HWND page, HWND keys, const std::string& name)
{
    cDialog* owner = cDialog::FromWindow(page);
    cCtrl* list = OwnCtrl(owner, keys);
    if (!list)
        return;
    cEdKeyCond condition;
    cKeyCondDlg dialog(KeyCondDlgId, owner, WindowKindDialog, &WindowManager, list, 1, &condition);
    CheckOpenedDialog(dialog, "dialog " + std::to_string(KeyCondDlgId), name);
}

// The pages of an entry window open the command picker and the command
// dialogs over their command list, the condition dialogs over a condition
// list and the key condition dialog over the key list.
void CheckEntryPageDialogs(HWND page, const std::string& name)
{
    const WORD id = PageTemplate(page);
    if (id == CharaFlowPageId) {
        CheckDialogsOver(GetDlgItem(page, FlowCmdListId), PickerDialogs(CmdPickerDlgId, CharaPickerTable),
                         "the command list of " + name);
        CheckCommandDialogs(page, CharaPickerTable, CmdGroupNormal, name);
    }
    if (id == ItemFlowPageId) {
        CheckDialogsOver(GetDlgItem(page, FlowCmdListId), PickerDialogs(ItemCmdPickerDlgId, ItemPickerTable),
                         "the command list of " + name);
        CheckCommandDialogs(page, ItemPickerTable, CmdGroupSystem, name);
    }
    for (uint16_t list : {FlowCondListId, EntryCondListId})
        if (HWND shown = GetDlgItem(page, list))
            CheckDialogsOver(shown, CondDialogs(), "the condition list of " + name);
    // The condition dialogs read the character window's context; checked
    // live over its first page and its flow page.
    if (id == CharaFlowPageId)
        CheckCondDialogs(page, FlowCondListId, 3, name);
    if (id == CharaBasicPageId)
        CheckCondDialogs(page, EntryCondListId, 0, name);
    if (HWND keys = GetDlgItem(page, FlowKeyListId)) {
        CheckDialogsOver(keys, {KeyCondDlgId}, "the key list of " + name);
        CheckKeyCondDialog(page, keys, name);
    }
}

template <class Wnd>
void CheckEntryWindow(cPaletteWnd* palette, Wnd* cPaletteWnd::*held, const char* kind)
{
    if (!palette || palette->EntryCount() == 0) {
        LayoutFault(std::string(kind) + ": the sample's palette has no entry to open");
        return;
    }
    palette->OpenEntryWindow(0);
    Pump();
    Wnd* wnd = palette->*held;
    HWND sheet = wnd ? wnd->m_hSheet : nullptr;
    CheckSheet(sheet, kind, CheckEntryPageDialogs);
    CloseSheet(sheet);
}

void CheckWorldMap()
{
    Command(CmdWorldMap);
    cWorldMapWnd* map = MainWnd->m_lpWorldMapWnd;
    if (!map || !map->m_hWnd) {
        LayoutFault("world map window did not open");
        return;
    }
    std::vector<sShown> together = {Named(map->m_hWnd, "world map window")};
    if (map->m_lpChipPalette && map->m_lpChipPalette->m_hWnd)
        together.push_back(Named(map->m_lpChipPalette->m_hWnd, "map chip palette"));
    if (map->m_lpEventPalette && map->m_lpEventPalette->m_hWnd)
        together.push_back(Named(map->m_lpEventPalette->m_hWnd, "event palette"));
    for (const sShown& w : together)
        CheckWindow(w);
    CheckCovers(together);
    {
        cWorldMapEvent event;
        sWorldEventSource source;
        source.target = &event;
        source.inserted = 1;
        source.pushUndo = [] {};
        cWorldEventDlg dialog(WorldEventDialog, map, WindowKindDialog, &WindowManager, nullptr, 0, source);
        CheckOpenedDialog(dialog, "world event dialog");
    }
    SendMessageA(map->m_hWnd, WM_CLOSE, 0, 0);
    Pump();
}

}

int CheckProgramWindows()
{
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    const std::string folder = std::string(temp) + "torvane_layout_" + std::to_string(GetCurrentProcessId()) + "\\";
    std::vector<std::string> failed;
    if (!WriteSampleProject(folder, failed)) {
        LayoutFault("the sample project could not be written to " + folder);
        return 0;
    }
    SetCurrentDirectoryA(folder.c_str());
    // Boxes are logged and answered, never shown: nothing waits for a hand.
    const std::string boxes = folder + "boxes.txt";
    SetEnvironmentVariableA(TestMessageLogVariable, boxes.c_str());

    AppInstance = GetModuleHandleA(nullptr);
    SetDialogScrollBarIds(1008, 1009);
    if (!RegisterAppWindowClass(AppInstance) || !StartUp() || !MainWnd) {
        LayoutFault("the editor did not start in the sample project");
        return 0;
    }
    Pump(500);
    CheckStartWindows();

    cMainWnd& main = *MainWnd;
    {
        cStageOptionDlg options(&main, &WindowManager);
        CheckOpenedDialog(options, "stage options");
    }
    {
        cNewStageDlg newStage(&main, &WindowManager);
        CheckOpenedDialog(newStage, "new stage");
    }
    if (cPaletteWnd* palette = main.m_lpCommonBlock) {
        cDataMoveDlg move(DataMoveDlgId, palette, &WindowManager, palette->Ops(), palette->m_WinX, palette->m_WinY);
        CheckOpenedDialog(move, "data move dialog");
    }
    Pump();
    CheckEntryWindow(main.m_lpCommonBlock, &cPaletteWnd::m_lpBlockDataWnd, "block window");
    CheckEntryWindow(main.m_lpCommonChara, &cPaletteWnd::m_lpCharaDataWnd, "character window");
    CheckEntryWindow(main.m_lpCommonItem, &cPaletteWnd::m_lpItemDataWnd, "item window");

    Command(CmdStageSettings);
    HWND sheet = main.m_lpStageSettingsWnd ? main.m_lpStageSettingsWnd->m_hSheet : nullptr;
    CheckSheet(sheet, "stage settings");
    CloseSheet(sheet);
    Command(CmdDatabase);
    sheet = main.m_lpDatabaseWnd ? main.m_lpDatabaseWnd->m_hSheet : nullptr;
    CheckSheet(sheet, "database");
    CloseSheet(sheet);
    Command(CmdSystem);
    sheet = main.m_lpSystemWnd ? main.m_lpSystemWnd->m_hSheet : nullptr;
    CheckSheet(sheet, "system settings");
    CloseSheet(sheet);
    Command(CmdPrjOption);
    sheet = main.m_lpPrjOptionWnd ? main.m_lpPrjOptionWnd->m_hSheet : nullptr;
    CheckSheet(sheet, "project options");
    CloseSheet(sheet);
    CheckWorldMap();

    if (AppHwnd && IsWindow(AppHwnd))
        DestroyWindow(AppHwnd);
    Pump();
    SetCurrentDirectoryA(temp);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return g_Windows;
}
