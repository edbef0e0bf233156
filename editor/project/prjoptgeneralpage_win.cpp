/*
 * Ties the page's controls to fields of the global PrjOption and reacts to what the sheet and the
 * user send. The constructor gives the parameters their field addresses, OnInitDialog attaches the
 * controls and fills them, and Store copies them back when the sheet's ApplyAll calls it.
 * Notifications pass through ClassProc to OnNotify, clicks and edits through OnCommand.
 */
#include "editor/project/prjoptgeneralpage_win.h"

#include "app/appobjects_win.h"
#include "base/pathutil.h"
#include "editor/shared/editorhost.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/entrywndopen_win.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/project/prjoptionids.h"
#include "editor/project/prjoptionwnd.h"
#include "editor/project/prjoptionwnd_win.h"
#include "ui/commondlg_win.h"

#include <prsht.h>

namespace {

// A list of label and pattern pairs, each string ended by a NUL; the literal's own terminator adds
// the second NUL that closes the list.
const char GameFilter[] = "ExeFile ( *.exe )\0*.exe\0";

}

cPrjOptGeneralPage::cPrjOptGeneralPage(cPrjOptionWnd* sheet, cWindow* owner, cWindowManager* manager)
    : cDialog(PrjOptGeneralDlgId, owner, WindowKindPage, manager), m_lpSheetOwner(sheet)
{
    m_OldStageFilesParam.SetTable(PrjOptOldStageFilesId, &PrjOption.oldStageFiles, OldStageFileNames, 0);
    m_AutoFindParam.Set(PrjOptAutoFindGameId, &PrjOption.autoFindGame);
    m_GamePathParam.Set(PrjOptGamePathId, &PrjOption.gamePath, MaxPath - 1, 0);
    // One id per element of m_Buttons: the loop runs to the array's count, so the two must grow
    // together.
    const uint16_t buttons[] = {PrjOptBlockButtonId, PrjOptCharaButtonId, PrjOptItemButtonId, PrjOptBrowseGameId};
    for (int i = 0; i < m_Buttons.Count(); ++i)
        m_Buttons[i].m_Param.Set(buttons[i]);
}

cPrjOptGeneralPage::~cPrjOptGeneralPage()
{
    // The window manager holds the addresses of these members.
    DeleteAndNull(m_lpBlockDataWnd);
    DeleteAndNull(m_lpCharaDataWnd);
    DeleteAndNull(m_lpItemDataWnd);
    // Done here and not left to the base destructor, where virtual calls would no longer reach
    // this class's ClassProc.
    Destroy();
}

int cPrjOptGeneralPage::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NOTIFY:
        if (OnNotify(hWnd, reinterpret_cast<const NMHDR*>(lParam)))
            return 1;
        break;
    case WM_DESTROY:
        // The sheet is closing (OK, Cancel or the close box): the editor
        // goes back to the main window.
        if (iEditorHost* host = EditorHost())
            host->RefreshAfterPrjOption();
        return 1;
    default:
        break;
    }
    return result;
}

int cPrjOptGeneralPage::OnNotify(HWND hWnd, const NMHDR* header)
{
    if (!header)
        return 0;
    switch (header->code) {
    case PSN_SETACTIVE:
        // RequestRefresh only sets the flag; the reload waits until the page is activated.
        // UpdateEnable follows because the reload can change the check box it reads.
        if (m_RefreshPending) {
            UpdateCtrlsLocked(0);
            m_RefreshPending = 0;
        }
        UpdateEnable();
        // A dialog procedure answers a notification through DWLP_MSGRESULT; 0 accepts the
        // activation, and the returned 1 says the message was handled.
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, 0);
        return 1;
    case PSN_APPLY: {
        if (!m_lpSheetOwner)
            return 0;
        return AnswerApply(m_lpSheetOwner->ApplyAll());
    }
    default:
        return 0;
    }
}

void cPrjOptGeneralPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    RegisterCtrlsButton(this, m_Buttons);
    m_OldStageFiles.Attach(this, m_OldStageFilesParam);
    AddCtrl(&m_OldStageFiles);
    m_AutoFind.Attach(this, m_AutoFindParam);
    AddCtrl(&m_AutoFind);
    m_GamePath.Attach(this, m_GamePathParam);
    AddCtrl(&m_GamePath);
    // UpdateCtrls loads the current options anyway, which also settles a refresh asked for
    // earlier.
    m_RefreshPending = 0;
    UpdateCtrls();
    UpdateEnable();
    // Set last: filling the edit box can itself send commands, and until now OnCommand stops
    // before it marks the sheet changed.
    m_Initialised = 1;
}

void cPrjOptGeneralPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    if (!m_Initialised)
        return;
    const uint16_t id = LOWORD(wParam);
    // The check box sends BN_CLICKED too; its id falls to the default case and goes on to the
    // enabling below.
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (id) {
        case PrjOptBlockButtonId:
            OpenDefaultEntry(EntryBlock, this, m_lpWndMgr, m_lpBlockDataWnd, m_lpCharaDataWnd, m_lpItemDataWnd);
            break;
        case PrjOptCharaButtonId:
            OpenDefaultEntry(EntryChara, this, m_lpWndMgr, m_lpBlockDataWnd, m_lpCharaDataWnd, m_lpItemDataWnd);
            break;
        case PrjOptItemButtonId:
            OpenDefaultEntry(EntryItem, this, m_lpWndMgr, m_lpBlockDataWnd, m_lpCharaDataWnd, m_lpItemDataWnd);
            break;
        case PrjOptBrowseGameId:
            // Cancelled, or a program with no path relative to the project:
            // neither the edit nor the record changed, so the sheet is not
            // marked changed and 適用 stays as it was. (The system settings'
            // pages mark theirs after every button, a cancelled 参照 too.)
            if (!BrowseGame())
                return;
            break;
        default:
            break;
        }
    }
    if (FindChangedCtrl(wParam))
        UpdateEnable();
    NotifySheetChanged();
}

void cPrjOptGeneralPage::UpdateEnable()
{
    // Reads the box on screen, not PrjOption.autoFindGame, which keeps its old value until the
    // sheet applies.
    m_GamePath.Enable(GamePathEditable(m_AutoFind.GetCheck() == BST_CHECKED) ? 1 : 0);
}

bool cPrjOptGeneralPage::BrowseGame()
{
    char chosen[MaxPath];
    if (!OpenFileDialog(m_hWnd, chosen, sizeof chosen, ".\\", "ゲームプログラムの選択", GameFilter, "exe", 0,
                        nullptr))
        return false;
    std::string path = chosen;
    if (!GamePathFromChoice(path))
        return false;
    // The text must be in the control first, since CtrlToData copies from the control into
    // PrjOption.gamePath.
    m_GamePath.SetText(path.c_str());
    // Written at once: Cancel does not take it back.
    m_GamePath.CtrlToData();
    return true;
}
