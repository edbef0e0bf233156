#pragma once
// The bitmap conversion tool (dialog 188): a list of 8-bit BMP files, filled
// from the file dialog or by dropping files and folders on it, converted to
// the project's colours into an output folder or in place. Its settings are
// fields of the editor configuration and are stored as they change.
#include "ui/ctrlarray.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrllist_win.h"
#include "ui/ctrltext_win.h"
#include "ui/dialog_win.h"

#include <shellapi.h>

#include <cstdint>
#include <string>

class cBitmapConvDlg : public cDialog {
public:
    cBitmapConvDlg(cWindow* parent, cWindowManager* manager);
    ~cBitmapConvDlg() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // The value fields follow their checks; the output folder is greyed
    // while converting in place.
    void UpdateEnable();
    // Adds dropped files and folders to the list and finishes the drop.
    void OnDropFiles(HDROP drop);
    // Converts every file of the list in order, then says so.
    void Convert();

    cVector<std::string> m_Files;   // input paths in the order they were added
    cCtrlList<std::string> m_FileList;
    CtrlListParam<std::string> m_FileListParam;
    cCtrlCheckArray<int32_t> m_Checks{ 3 };
    cCtrlEditValArray<int32_t> m_Values{ 3 };
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Texts{ 1 };
    int32_t m_Busy = 0;

private:
    void AddFromFileDialog();
    void BrowseOutputFolder();
    void ClearFiles();
};

extern const char* const ConvDoneText;      // "変換完了"
extern const char* const ConvDoneCaption;   // "変換完了！"
