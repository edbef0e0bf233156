#include "ui/commondlg_win.h"

#include "base/pathutil.h"
#include "base/strutil.h"
#include "tests/support/recorder.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <functional>

namespace {

struct Answer {
    const char* caption;
    int button;
    bool found = false;
};

// Presses a button of the message box with the caption once it shows.
DWORD WINAPI PressButton(void* arg)
{
    Answer* answer = static_cast<Answer*>(arg);
    for (int i = 0; i < 10000; ++i) {
        HWND box = FindWindowA("#32770", answer->caption);
        if (box) {
            answer->found = true;
            // The message box is the system's, answered from this thread
            // through its own message: input queued from here is not
            // delivered to it under the test system.
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer->button, BN_CLICKED), 0);
            return 0;
        }
        Sleep(1);
    }
    return 1;
}

}

TEST(CommonDialogsWin, ConfirmExitAnswersYesAndNo)
{
    for (int button : {IDYES, IDNO}) {
        Answer answer{ConfirmExitCaption, button};
        HANDLE presser = CreateThread(nullptr, 0, PressButton, &answer, 0, nullptr);
        bool yes = ConfirmExit(nullptr);
        WaitForSingleObject(presser, INFINITE);
        CloseHandle(presser);
        EXPECT_TRUE(answer.found);
        EXPECT_EQ(yes, button == IDYES);
    }
}

TEST(CommonDialogsWin, RelativeAndAbsolutePathsAgreeWithTheShell)
{
    std::string root = TestDir();
    CreateDirectoryA((root + "bmp").c_str(), nullptr);
    cCurrentDirScope cd(root);
    std::string cwd = root.substr(0, root.size() - 1);
    const std::string paths[] = {
        root + "bmp\\a.bmp",
        root + "表\\ソ.bmp",
        cwd.substr(0, cwd.find_last_of('\\')) + "\\other\\b.ogg",
    };
    for (const std::string& path : paths) {
        char ours[MaxPath];
        CopyToBuffer(ours, sizeof ours, path.c_str());
        ASSERT_EQ(MakePathRelative(ours), 1) << path;
        char shell[MAX_PATH];
        ASSERT_TRUE(PathRelativePathToA(shell, cwd.c_str(), FILE_ATTRIBUTE_DIRECTORY, path.c_str(), FILE_ATTRIBUTE_NORMAL));
        EXPECT_STREQ(ours, shell) << path;
        ASSERT_EQ(MakePathAbsolute(ours), 1);
        char full[MAX_PATH];
        GetFullPathNameA(shell, MAX_PATH, full, nullptr);
        EXPECT_STREQ(ours, full) << path;
    }
    // Another drive has no relative form: the path stays as it is.
    char other[MaxPath] = "Q:\\proj\\a.bmp";
    EXPECT_EQ(MakePathRelative(other), 0);
    EXPECT_STREQ(other, "Q:\\proj\\a.bmp");
}

TEST(CommonDialogsWin, CursorsCanBeSet)
{
    SetWaitCursor();
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
    SetArrowCursor();
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

// A file or folder dialog disables only its owner. While it waits, the
// thread's other windows are held as well (the author's click on one acts on
// nothing) and come back as it closes, but for one that was disabled before
// it; the click once the dialog has gone acts.
TEST(CommonDialogsWin, WhileAFileOrFolderDialogWaitsTheOtherWindowsActOnNothing)
{
    struct sCase {
        const char* what;
        const char* caption;   // "" for the folder browser, whose caption is the system's
        std::function<int(HWND)> run;
    } const cases[] = {
        {"open", "開くファイル",
         [](HWND owner) {
             char file[MaxPath];
             return OpenFileDialog(owner, file, sizeof file, nullptr, "開くファイル", "All\0*.*\0", nullptr, 0,
                                   nullptr);
         }},
        {"save", "保存するファイル",
         [](HWND owner) {
             char file[MaxPath] = {};
             return SaveFileDialog(owner, file, nullptr, "保存するファイル", "All\0*.*\0", nullptr, 0);
         }},
        {"folder", "",
         [](HWND owner) {
             char folder[MaxPath];
             return BrowseFolder(owner, folder, ".", "出力先");
         }},
    };
    cCurrentDirScope cd(TestDir());
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        HWND owner = CreateWindowExA(0, "BUTTON", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 80,
                                     nullptr, nullptr, nullptr, nullptr);
        HWND other = CreateWindowExA(0, "BUTTON", "other", WS_POPUP | WS_BORDER | WS_VISIBLE | BS_AUTOCHECKBOX,
                                     1000, 900, 200, 40, nullptr, nullptr, nullptr, nullptr);
        HWND off = CreateWindowExA(0, "BUTTON", "off", WS_POPUP | WS_BORDER | WS_VISIBLE, 1000, 800, 200, 40,
                                   nullptr, nullptr, nullptr, nullptr);
        EnableWindow(off, FALSE);
        BringToFront(owner);
        LetInputArrive();
        POINT centre = {100, 20};
        ClientToScreen(other, &centre);
        bool seen = false, otherHeld = false;
        WhenOpen(c.caption, [&](HWND dialog) {
            seen = true;
            otherHeld = !IsWindowEnabled(other);
            QueueClickOnHeldWindow(other, centre);
            LetInputArrive();
            ClickItem(dialog, IDCANCEL);
        });
        EXPECT_EQ(c.run(owner), 0);
        DisarmModalActions();
        EXPECT_TRUE(seen);
        EXPECT_TRUE(otherHeld);
        EXPECT_EQ(SendMessageA(other, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "the click on the held window acted";
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_TRUE(IsWindowEnabled(other));
        EXPECT_FALSE(IsWindowEnabled(off));

        Click(other);
        EXPECT_EQ(SendMessageA(other, BM_GETCHECK, 0, 0), BST_CHECKED);
        DestroyWindow(off);
        DestroyWindow(other);
        DestroyWindow(owner);
    }
}
