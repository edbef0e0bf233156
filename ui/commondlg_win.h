#pragma once
// The standard file dialogs, the folder browser, the exit question and the
// wait cursor. Filters are pairs of a description and a pattern, each ended
// by a zero byte, the list by an empty string. While a file or folder dialog
// waits, every other window of the thread is held with its owner
// (cSystemDialogHold) and comes back as it closes.
#include <windows.h>

#include <string>
#include <vector>

// Open dialog over a file buffer of size bytes. With list, every chosen file
// is appended to it as a full path (see ParseOpenFileResult). 1 when the
// author chose, 0 on cancel (the list is then untouched).
int OpenFileDialog(HWND owner, char* file, int size, const char* initialDir, const char* title, const char* filter,
                   const char* defaultExt, int multiSelect, std::vector<std::string>* list);
// Save dialog over a MaxPath-byte buffer; with keepName its text is the
// proposed name. Asks before an existing file is overwritten.
int SaveFileDialog(HWND owner, char* file, const char* initialDir, const char* title, const char* filter,
                   const char* defaultExt, int keepName);
// Folder browser (file-system folders only) opened on initialDir; 1 with the
// chosen folder's full path in result (MaxPath bytes), 0 on cancel.
int BrowseFolder(HWND owner, char* result, const char* initialDir, const char* title);

// "終了しますか？" with YES and NO; true for YES.
bool ConfirmExit(HWND owner);
extern const char* const ConfirmExitText;
extern const char* const ConfirmExitCaption;

void SetWaitCursor();
void SetArrowCursor();
