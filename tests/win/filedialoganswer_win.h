#pragma once
// Answers a common open-file dialog from another thread, for tests whose
// window opens one and waits in its modal loop.
#include <windows.h>

#include <string>

// The dialog to wait for (by title) and the answer: the file to choose, or
// cancel when the file is empty. Once it has answered, `found` is set and
// `folder` holds the folder the dialog opened on.
struct sFileAnswer {
    const char* title;
    std::string file;
    bool found = false;
    std::string folder;
};

// Thread procedure: its argument is an sFileAnswer. Gives up after about ten
// seconds without the dialog (and answers 1).
DWORD WINAPI AnswerFileDialog(void* arg);

// Clicks the button that opens the dialog and answers it from another thread.
void ClickAndAnswer(HWND button, sFileAnswer& answer);
