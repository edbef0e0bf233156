#pragma once
// The general page (dialog 193, "全般") of the project options window, bound
// directly to the global project options: the buttons that open the data
// windows on the default block, character and item entries, what the stage
// save does with a stage file of an older version, and how test play finds
// the game program ("自動で取得", or the typed or browsed path, editable
// only while that box is clear). The path chosen through "参照" reaches the
// project options at once; everything else when the window applies.
//
// As the sheet's first page, always created, it answers the sheet's apply
// for the whole window and hands the editor back to the main window when its
// window goes. It deletes the data windows it opened before it goes itself.
#include "ui/ctrl_win.h"
#include "ui/ctrlarray.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrltext_win.h"
#include "ui/dialog_win.h"

class cBlockDataWnd;
class cCharaDataWnd;
class cItemDataWnd;
class cPrjOptionWnd;

class cPrjOptGeneralPage : public cDialog {
public:
    cPrjOptGeneralPage(cPrjOptionWnd* sheet, cWindow* owner, cWindowManager* manager);
    ~cPrjOptGeneralPage() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The controls into the project options; nothing before the page was shown.
    void Store() { ApplyCtrls(); }
    // The controls show the project options again when the page is next activated.
    void RequestRefresh() { m_RefreshPending = 1; }

    // Open while the data window of that kind opened here is open.
    cBlockDataWnd* m_lpBlockDataWnd = nullptr;
    cCharaDataWnd* m_lpCharaDataWnd = nullptr;
    cItemDataWnd* m_lpItemDataWnd = nullptr;

private:
    void UpdateEnable();
    // "参照": false when nothing was chosen or the file has no path relative
    // to the project folder, which leaves everything as it was.
    bool BrowseGame();
    int OnNotify(HWND hWnd, const NMHDR* header);

    cPrjOptionWnd* m_lpSheetOwner;
    int32_t m_RefreshPending = 0;
    cCtrlCombo<int32_t> m_OldStageFiles;
    CtrlComboParam<int32_t> m_OldStageFilesParam;
    cCtrlCheck<int32_t> m_AutoFind;
    CtrlBinding<int32_t> m_AutoFindParam;
    cCtrlText m_GamePath;
    CtrlTextParam m_GamePathParam;
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Buttons{4};
};
