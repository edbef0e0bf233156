/*
 * Serves the stage document's requests for messages, questions, file names, progress and title
 * through the main window, whose handle owns the dialogs and which has to outlive this object
 * because it is held by reference.
 */
#include "editor/stage/mainwnddocui_win.h"

#include "base/pathutil.h"
#include "base/strutil.h"
#include "editor/stage/mainwnd_win.h"
#include "ui/commondlg_win.h"
#include "ui/messagewnd_win.h"
#include "ui/msgbox_win.h"

void cMainWndDocUi::Warn(const char* text, const char* caption)
{
    MessageBoxSafe(m_Wnd.m_hWnd, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

eSaveAnswer cMainWndDocUi::Ask(const char* text, const char* caption)
{
    switch (MessageBoxSafe(m_Wnd.m_hWnd, text, caption, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return eSaveAnswer::Yes;
    case IDNO:
        return eSaveAnswer::No;
    // Whatever is neither a yes nor a no counts as cancel, so the caller goes on only after a
    // clear answer.
    default:
        return eSaveAnswer::Cancel;
    }
}

bool cMainWndDocUi::ChooseFile(const sFileChoice& choice, std::string& path)
{
    char file[MaxPath] = {};
    const char* defaultExt = choice.defaultExt.empty() ? nullptr : choice.defaultExt.c_str();
    int chosen;
    if (choice.save) {
        // The save dialog starts from the caller's path; the open dialog starts with an empty
        // name.
        CopyToBuffer(file, sizeof file, path.c_str());
        chosen = SaveFileDialog(m_Wnd.m_hWnd, file, choice.folder, choice.title, choice.filter.c_str(), defaultExt,
                                !path.empty());
    } else {
        chosen = OpenFileDialog(m_Wnd.m_hWnd, file, sizeof file, choice.folder, choice.title, choice.filter.c_str(),
                                defaultExt, 0, nullptr);
    }
    if (!chosen)
        return false;
    // Written only after a choice, so a cancelled dialog leaves the caller's path as it was.
    path = file;
    return true;
}

void cMainWndDocUi::ShowProgress(const char* text, const char* caption)
{
    ShowMessageWnd(&m_Wnd, m_Wnd.m_lpWndMgr, text, caption, &m_Wnd, 1, 1);
}

void cMainWndDocUi::CloseProgress()
{
    CloseMessageWnd();
}

void cMainWndDocUi::UpdateTitle()
{
    m_Wnd.UpdateTitle();
}
