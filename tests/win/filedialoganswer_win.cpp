#include "tests/win/filedialoganswer_win.h"

#include "tests/win/authorinput_win.h"

#include <commdlg.h>
#include <dlgs.h>

DWORD WINAPI AnswerFileDialog(void* arg)
{
    sFileAnswer* answer = static_cast<sFileAnswer*>(arg);
    for (int i = 0; i < 10000; ++i) {
        HWND dlg = FindWindowA("#32770", answer->title);
        if (!dlg) {
            Sleep(1);
            continue;
        }
        answer->found = true;
        char folder[MAX_PATH] = {};
        SendMessageA(dlg, CDM_GETFOLDERPATH, sizeof folder, reinterpret_cast<LPARAM>(folder));
        answer->folder = folder;
        // The file dialog is the system's, not the program's: it is answered
        // through its own messages, so the tests do not hang on how one
        // system or another lays it out.
        if (answer->file.empty()) {
            PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
        } else {
            SendMessageA(dlg, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(answer->file.c_str()));
            PostMessageA(dlg, WM_COMMAND, IDOK, 0);
        }
        return 0;
    }
    return 1;
}

void ClickAndAnswer(HWND button, sFileAnswer& answer)
{
    HANDLE thread = CreateThread(nullptr, 0, AnswerFileDialog, &answer, 0, nullptr);
    // The file dialog runs its loop inside the click's arrival.
    Click(button);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}
