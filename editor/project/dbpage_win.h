#pragma once
// cDbPage: the base of the ten pages of the database window. A page edits a
// working copy of one database list through its main list (left) and the
// controls of the current entry (right), which show the edit copy. The base
// holds everything the pages share; cDbPageOf<T> (dbpageof_win.h) adds the
// record type: the working copy, the edit copy and the main list.
//
// What the base does for every page:
// - initialisation: hides the focus picture 1006, registers the main list,
//   the name edit 1002 (12 characters, double-byte counting as one) and the
//   "データ数" button 11071, then the file part when the page has one, then
//   the page's own controls (RegisterPageCtrls); the main list takes
//   accelerator table 105 and popup menu 112 (fixed count, group 1); row 0
//   becomes current and the update hook runs;
// - the command flow (OnCommand): the selection of the main list, "新規"
//   1066, "クリア" 1056, "データ数" 11071, "参照" 1055, then the page's own
//   commands (OnPageCommand), then the list's keys and popup commands; the
//   update hook; on a value change of a registered control, every control
//   but the lists writes into the edit copy and the edit copy into the
//   current entry; every path ends with the lists' EndUpdate and PSM_CHANGED;
// - PSN_SETACTIVE: the edit copy is read again from the current row and
//   shown;
// - a right click over a row of the main list opens its popup menu;
// - the store at Apply (iDbPageStore): a page whose window was never created
//   stores nothing.
// The file part (SetFilePart): the path edit, the check box 14390
// "ファイル名と同じ" and its "参照" button (1055 unless the page says
// otherwise); the base update hook applies the file-name rule while 14390 is
// ticked.
// The page of tab 0 also answers the sheet's PSN_APPLY for the whole window
// and hands the editor back when its window goes (SetSheetOwner).
#include "editor/project/databaseids.h"
#include "editor/project/databasewnd.h"
#include "editor/project/dbpage.h"
#include "ui/ctrl_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrltext_win.h"
#include "ui/dialog_win.h"

#include <cstdint>
#include <string>

class cDatabaseWnd;

extern const char* const DbPlayFailedText;   // "読み込み失敗！"

class cDbPage : public cDialog, public iDbPageStore {
public:
    cDbPage(const sDbPageInfo& info, cWindow* owner, cWindowManager* manager);
    ~cDbPage() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    bool IsShown() const override { return m_hWnd != nullptr && m_Initialised != 0; }

    // The page of tab 0 applies the whole window and reports its closing to it.
    void SetSheetOwner(cDatabaseWnd* window) { m_lpDatabaseWnd = window; }
    // The preview that the idle tick draws on the animation tabs; with a
    // non-zero step the animation advances first.
    virtual void DrawPreview(int step) {}

    const sDbPageInfo& Info() const { return m_Info; }
    uint16_t ListId() const { return m_Info.list.listId; }

protected:
    // Called by the typed half's constructor.
    void BindName(std::string* name);
    // Gives the page the file part over the edit copy's path and
    // "ファイル名と同じ" flag; pathId is the path edit.
    void SetFilePart(std::string* path, int32_t* sameAsFile, const sDbFileChoice& choice,
                     uint16_t pathId = DbPathId, uint16_t browseId = DbBrowseId);
    // "参照" into a path edit: the chosen file, relative to the project folder.
    void BrowseInto(cCtrlText& path);
    // The program writes into the controls: until EndShowing their
    // notifications reach the controls only, never the store of the edit copy.
    void BeginShowing() { ++m_Showing; }
    void EndShowing() { --m_Showing; }
    bool IsShowing() const { return m_Showing != 0; }
    // The author's right click on the page's inner list, when it has one:
    // the row under it current and the list's menu opened; 1 when it hit a row.
    virtual int InnerListOfferPopup() { return 0; }

    // The page's own controls: attached and registered after the base's.
    virtual void RegisterPageCtrls() {}
    // The enabling rules and derived values, after every command and at
    // initialisation and activation; it reads the controls, not the edit
    // copy. The base runs the file-name rule; overrides call it first.
    virtual void UpdateHook();
    // The page's own command handling, step 2 of the flow.
    virtual void OnPageCommand(uint16_t id, unsigned code) {}

    // The main list, implemented over the record type by cDbPageOf<T>.
    virtual cCtrl& ListCtrl() = 0;
    virtual void AttachList() = 0;
    virtual void ListSetMenus() = 0;
    virtual void ListSelectFirst() = 0;
    virtual int ListDataRows() const = 0;
    virtual int ListAppend() = 0;
    virtual int ListClear() = 0;
    virtual int ListSetCount(int count) = 0;
    virtual void ListReadSelection() = 0;
    virtual void ListStoreEdit() = 0;
    // A key or popup command of the list; 1 when one ran.
    virtual int ListCommand(WPARAM wParam) = 0;
    // The author's right click on the list: the row under it current and
    // the list's menu opened; 1 when it hit a row.
    virtual int ListOfferPopup() = 0;
    // The edit copy becomes the current (or last current) working entry.
    virtual void ListReloadEdit() = 0;

    cCtrlText m_Name;
    CtrlTextParam m_NameParam;
    cCtrlButton m_CountButton;
    bool m_HasFile = false;
    cCtrlText m_Path;
    CtrlTextParam m_PathParam;
    cCtrlCheck<int32_t> m_SameAsFile;
    CtrlBinding<int32_t> m_SameAsFileParam;
    cCtrlButton m_Browse;
    sDbFileChoice m_FileChoice = {};
    uint16_t m_BrowseId = DbBrowseId;

private:
    void Reload();
    int RunCount();
    void StoreCtrls();
    void RefreshOthers();
    int OnNotify(const NMHDR* header);

    sDbPageInfo m_Info;
    cCtrlPlain m_FocusPicture;
    cDatabaseWnd* m_lpDatabaseWnd = nullptr;
    // The program itself is writing into the controls: their notifications
    // only reach the controls, never the flow that stores the edit copy.
    int32_t m_Showing = 0;
};
