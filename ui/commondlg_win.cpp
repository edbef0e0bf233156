/*
 * Runs the system's modal dialogs and turns their outcome into plain return values. The file and
 * folder functions follow one course: prepare the caller's buffer, fill an options structure, keep
 * a cSystemDialogHold alive while the dialog is open, then report 1 or 0. The chosen path comes
 * back in the caller's buffer.
 */
#include "ui/commondlg_win.h"

#include "base/apphandles_win.h"
#include "base/msgboxseam_win.h"
#include "ui/openfileresult.h"
#include "base/pathutil.h"
#include "base/strutil.h"
#include "base/windowhold_win.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cstring>

const char* const ConfirmExitText = "終了しますか？\n";
const char* const ConfirmExitCaption = "終了確認";

namespace {

HINSTANCE InstanceOf(HWND owner)
{
    if (owner)
        return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
    return AppInstance;
}

// data is the lParam of BROWSEINFOA, here the start path that BrowseFolder keeps on its stack. The
// TRUE sent with it marks it as a path string, not an item list.
int CALLBACK BrowseCallback(HWND browser, UINT message, LPARAM param, LPARAM data)
{
    if (message == BFFM_INITIALIZED) {
        SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, data);
    } else if (message == BFFM_SELCHANGED) {
        char path[MAX_PATH] = {};
        // A virtual folder has no file-system path; the status text then stays as it was.
        if (SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(param), path))
            SendMessageA(browser, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(path));
    }
    return 0;
}

}

int OpenFileDialog(HWND owner, char* file, int size, const char* initialDir, const char* title, const char* filter,
                   const char* defaultExt, int multiSelect, std::vector<std::string>* list)
{
    if (!file || size <= 0)
        return 0;
    // The dialog takes text already in the buffer as the proposed name, so clearing it opens with
    // an empty name field.
    memset(file, 0, static_cast<size_t>(size));
    OPENFILENAMEA ofn = {};
    // The form without the trailing reserved members, as the program always used.
    ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    ofn.hwndOwner = owner;
    ofn.hInstance = InstanceOf(owner);
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = file;
    ofn.nMaxFile = static_cast<DWORD>(size);
    ofn.nMaxFileTitle = MAX_PATH;
    ofn.lpstrInitialDir = initialDir;
    ofn.lpstrTitle = title;
    ofn.lpstrDefExt = defaultExt;
    ofn.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    // With OFN_EXPLORER, several chosen files come back as the folder and then bare names, each
    // ended by a zero byte: C:\a, x.txt, y.txt. A single file comes back as one full path.
    if (multiSelect)
        ofn.Flags |= OFN_ALLOWMULTISELECT;
    bool chosen;
    {
        // The dialog disables only its owner; the palettes and the other
        // windows wait with it.
        const cSystemDialogHold held(owner);
        chosen = GetOpenFileNameA(&ofn) != 0;
    }
    // A failed dialog, for example one whose buffer is too small for the choice, also ends here
    // and looks like a cancel.
    if (!chosen)
        return 0;
    if (list)
        ParseOpenFileResult(file, static_cast<size_t>(size), *list);
    return 1;
}

int SaveFileDialog(HWND owner, char* file, const char* initialDir, const char* title, const char* filter,
                   const char* defaultExt, int keepName)
{
    if (!file)
        return 0;
    if (!keepName)
        memset(file, 0, MaxPath);
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = file;
    ofn.nMaxFile = MaxPath;
    ofn.nMaxFileTitle = MAX_PATH;
    ofn.lpstrInitialDir = initialDir;
    ofn.lpstrTitle = title;
    ofn.lpstrDefExt = defaultExt;
    ofn.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT;
    const cSystemDialogHold held(owner);
    return GetSaveFileNameA(&ofn) ? 1 : 0;
}

int BrowseFolder(HWND owner, char* result, const char* initialDir, const char* title)
{
    if (!result)
        return 0;
    // result is cleared before initialDir is read, so the two must be separate buffers.
    memset(result, 0, MaxPath);
    char start[MaxPath];
    CopyToBuffer(start, sizeof start, initialDir ? initialDir : "");
    MakePathAbsolute(start);
    BROWSEINFOA bi = {};
    bi.hwndOwner = owner;
    bi.lpszTitle = title;
    bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    bi.lpfn = BrowseCallback;
    bi.lParam = reinterpret_cast<LPARAM>(start);
    LPITEMIDLIST chosen;
    {
        const cSystemDialogHold held(owner);
        chosen = SHBrowseForFolderA(&bi);
    }
    if (!chosen)
        return 0;
    char path[MAX_PATH] = {};
    BOOL ok = SHGetPathFromIDListA(chosen, path);
    // The caller owns the returned item list; freeing it before ok is tested covers both outcomes.
    CoTaskMemFree(chosen);
    if (!ok)
        return 0;
    CopyToBuffer(result, MaxPath, path);
    return 1;
}

bool ConfirmExit(HWND owner)
{
    // Any answer but IDYES, a failed box included, means staying in the program.
    return SystemMessageBox(owner, ConfirmExitText, ConfirmExitCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void SetWaitCursor()
{
    // System cursors are shared and need no destroying. The shape lasts until the next SetCursor,
    // such as a window's answer to WM_SETCURSOR.
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

void SetArrowCursor()
{
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}
