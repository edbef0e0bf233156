#include "ui/commondlg_win.h"

#include "base/pathutil.h"
#include "base/strutil.h"
#include "tests/support/recorder.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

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
