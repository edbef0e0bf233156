/*
 * Binds a page's common controls and carries edits from them through the edit copy into the
 * working copy of the list. OnInitDialog attaches everything once; after that OnCommand handles
 * each command in a fixed order: list changes, refresh of the other controls, then the store.
 * While m_Showing is above zero or m_Initialised is unset, commands come from the page filling its
 * own controls and are not stored. Storing into the database itself waits for the sheet's apply.
 */
#include "editor/project/dbpage_win.h"

#include "base/pathutil.h"
#include "editor/project/databaseids.h"
#include "editor/project/databasewnd_win.h"
#include "ui/commondlg_win.h"
#include "ui/valueinputdlg_win.h"

#include <prsht.h>

const char* const DbPlayFailedText = "読み込み失敗！";

cDbPage::cDbPage(const sDbPageInfo& info, cWindow* owner, cWindowManager* manager)
    : cDialog(info.dialogId, owner, WindowKindPage, manager), m_Info(info)
{
}

cDbPage::~cDbPage()
{
    Destroy();
}

void cDbPage::BindName(std::string* name)
{
    m_NameParam.Set(DbNameId, name, DbNameChars, 1);
}

void cDbPage::SetFilePart(std::string* path, int32_t* sameAsFile, const sDbFileChoice& choice, uint16_t pathId,
                          uint16_t browseId)
{
    m_HasFile = true;
    m_BrowseId = browseId;
    m_PathParam.Set(pathId, path, DbPathBytes, 0);
    m_SameAsFileParam.Set(DbSameAsFileId, sameAsFile);
    m_FileChoice = choice;
}

void cDbPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    // Filling controls sends commands back to the page at once; the counter keeps them from being
    // taken for edits. It counts rather than flags so that nested updates can each undo their own
    // step.
    ++m_Showing;
    CtrlIdParam id;
    id.Set(DbFocusPictureId);
    m_FocusPicture.Attach(this, id);
    m_FocusPicture.Show(0);

    AttachList();
    m_Name.Attach(this, m_NameParam);
    AddCtrl(&m_Name);
    if (m_HasFile) {
        m_Path.Attach(this, m_PathParam);
        AddCtrl(&m_Path);
        m_SameAsFile.Attach(this, m_SameAsFileParam);
        AddCtrl(&m_SameAsFile);
        id.Set(m_BrowseId);
        m_Browse.Attach(this, id);
        AddCtrl(&m_Browse);
    }
    id.Set(DbCountId);
    m_CountButton.Attach(this, id);
    AddCtrl(&m_CountButton);
    RegisterPageCtrls();

    ListSetMenus();
    ListSelectFirst();
    UpdateCtrls();
    UpdateHook();
    RedrawList();
    m_Initialised = 1;
    --m_Showing;
}

int cDbPage::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NOTIFY:
        if (OnNotify(reinterpret_cast<const NMHDR*>(lParam)))
            return TRUE;
        break;
    case WM_DESTROY:
        if (m_lpDatabaseWnd)
            m_lpDatabaseWnd->OnClosed();
        break;
    default:
        break;
    }

    // The clicked row becomes current as with a left click, so the other
    // controls show it before anything can store them into it.
    if (!ListOfferPopup())
        InnerListOfferPopup();
    return result;
}

// Returns nonzero only when the sheet must read an answer, in which case ClassProc returns TRUE.
// The apply notice is acted on by the page holding the window pointer; the others return 0.
int cDbPage::OnNotify(const NMHDR* header)
{
    if (!header)
        return 0;
    switch (header->code) {
    case PSN_SETACTIVE:
        Reload();
        return 0;
    case PSN_APPLY: {
        if (!m_lpDatabaseWnd)
            return 0;
        return AnswerApply(m_lpDatabaseWnd->Apply());
    }
    default:
        return 0;
    }
}

// Reads the current entry into the edit copy again when the tab is activated; before
// initialisation there are no attached controls to refresh.
void cDbPage::Reload()
{
    if (!m_Initialised)
        return;
    ListReloadEdit();
    RefreshOthers();
}

// The main list is left out of the update and only redrawn, since its selection is what the other
// controls follow.
void cDbPage::RefreshOthers()
{
    ++m_Showing;
    UpdateCtrlsExcept(0, &ListCtrl());
    UpdateHook();
    RedrawList();
    --m_Showing;
}

// The refresh must come before the store. When another row is selected, the controls first take
// over that row's values; storing earlier would write the previous entry's values into the new
// one.
void cDbPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!m_Initialised || m_Showing) {
        cDialog::OnCommand(wParam, lParam);
        RedrawList();
        return;
    }
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    PreCommand(wParam);
    cDialog::OnCommand(wParam, lParam);

    int refresh = 0;
    if (id == ListId()) {
        if (code == LBN_SELCHANGE) {
            ListReadSelection();
            refresh = 1;
        }
    } else if (code == BN_CLICKED) {
        switch (id) {
        case DbNewId:
            refresh = ListAppend();
            break;
        case DbClearId:
            refresh = ListClear();
            break;
        case DbCountId:
            refresh = RunCount();
            break;
        default:
            if (m_HasFile && id == m_BrowseId)
                BrowseInto(m_Path);
            break;
        }
    }
    OnPageCommand(id, code);
    if (ListCommand(wParam))
        refresh = 1;
    if (refresh)
        RefreshOthers();

    // Runs before the store so that a name derived from a changed path is saved together with that
    // path.
    UpdateHook();
    if (FindChangedCtrl(wParam)) {
        StoreCtrls();
        ListStoreEdit();
    }
    RedrawList();
    NotifySheetChanged();
}

int cDbPage::RunCount()
{
    // The dialog starts from the present count and takes 1 up to the page's maximum, 99 for sword
    // types and 999 elsewhere. Cancelling returns 0, so nothing is refreshed.
    int32_t count = ListDataRows();
    if (!RunValueInputDlg(this, m_lpWndMgr, &count, DbListMinCount, m_Info.list.maxCount, "データ数", &m_CountButton,
                          1))
        return 0;
    return ListSetCount(count);
}

void cDbPage::BrowseInto(cCtrlText& pathEdit)
{
    char path[DbPathBytes];
    if (!OpenFileDialog(m_hWnd, path, sizeof path, m_FileChoice.folder, m_FileChoice.title, m_FileChoice.filter,
                        m_FileChoice.defaultExt, 0, nullptr))
        return;
    // A file outside the project's drive has no path the game could use.
    if (!MakePathRelative(path))
        return;
    pathEdit.SetText(path);
}

// Lists are skipped because the main list's record travels separately, through ListStoreEdit.
void cDbPage::StoreCtrls()
{
    for (int i = 0; i < CtrlCount(); ++i) {
        cCtrl* c = CtrlAt(i);
        if (c->m_Kind != KindList)
            c->CtrlToData();
    }
}

// While the checkbox is set, the name edit is locked and follows the path: "Picture\Hero.bmp"
// gives "Hero". A path without an extension leaves the name as it is.
void cDbPage::UpdateHook()
{
    if (!m_HasFile)
        return;
    const bool same = m_SameAsFile.GetCheck() == BST_CHECKED;
    m_Name.Enable(same ? 0 : 1);
    if (!same)
        return;
    std::string path, name, shown;
    m_Path.GetText(path);
    if (!DbNameFromPath(path, name))
        return;
    m_Name.GetText(shown);
    // Equal text is not set again, as that would raise a needless change notice on each call.
    if (shown != name)
        m_Name.SetText(name.c_str());
    // Stored right here because a refresh also calls this hook, without running StoreCtrls
    // afterwards.
    m_Name.CtrlToData();
}
