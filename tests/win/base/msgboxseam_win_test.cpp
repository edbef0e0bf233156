#include "base/msgboxseam_win.h"

#include "tests/support/recorder.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"

#include <gtest/gtest.h>

TEST(MsgBoxSeamWin, RecordedBoxesTakeTheGivenAnswersInTurn)
{
    const std::string log = TestDir() + "boxes.txt";
    SetEnvironmentVariableA(TestMessageLogVariable, log.c_str());
    SetEnvironmentVariableA(TestMessageAnswerVariable, "yes,cancel,no");
    const int answers[] = {
        SystemMessageBox(nullptr, "a", "1", MB_YESNOCANCEL),
        SystemMessageBox(nullptr, "b\nc", "2", MB_OK),   // takes its turn all the same
        SystemMessageBox(nullptr, "d", "3", MB_YESNOCANCEL),
        SystemMessageBox(nullptr, "e", "4", MB_YESNO),   // the last answer stands for the rest
    };
    SetEnvironmentVariableA(TestMessageAnswerVariable, "cancel");
    const int single[] = {SystemMessageBox(nullptr, "f", "5", MB_YESNOCANCEL),
                          SystemMessageBox(nullptr, "g", "6", MB_OKCANCEL)};
    SetEnvironmentVariableA(TestMessageLogVariable, nullptr);
    SetEnvironmentVariableA(TestMessageAnswerVariable, nullptr);

    EXPECT_EQ(std::vector<int>(std::begin(answers), std::end(answers)), (std::vector<int>{IDYES, IDOK, IDNO, IDNO}));
    EXPECT_EQ(std::vector<int>(std::begin(single), std::end(single)), (std::vector<int>{IDCANCEL, IDCANCEL}));
    EXPECT_EQ(ReadFileText(log), "1\ta\n2\tb\\nc\n3\td\n4\te\n5\tf\n6\tg\n");
}

// A box shown for real, owned by a window: it holds the thread's other
// windows but leaves its owner to the system, which hands the owner the
// activation back as the box closes, so the author's next keys reach it
// without a click.
TEST(MsgBoxSeamWin, AClosedBoxLeavesItsOwnerActiveAndTakingTheKeys)
{
    SetEnvironmentVariableA(TestMessageLogVariable, nullptr);
    HWND owner = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    HWND other = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 10, 300, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    BringToFront(owner);
    LetInputArrive();
    ASSERT_EQ(GetActiveWindow(), owner);

    bool seen = false, otherHeld = false;
    WhenOpen("箱の確認", [&](HWND box) {
        seen = true;
        otherHeld = !IsWindowEnabled(other);
        CloseWithKey(box, VK_RETURN);
    });
    EXPECT_EQ(SystemMessageBox(owner, "閉じます", "箱の確認", MB_OK), IDOK);
    DisarmModalActions();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(otherHeld);
    EXPECT_TRUE(IsWindowEnabled(other));
    EXPECT_EQ(GetActiveWindow(), owner);
    QueueText("ab");
    LetInputArrive();
    char typed[16] = {}, elsewhere[16] = {};
    GetWindowTextA(owner, typed, sizeof typed);
    GetWindowTextA(other, elsewhere, sizeof elsewhere);
    EXPECT_STREQ(typed, "ab");
    EXPECT_STREQ(elsewhere, "");
    DestroyWindow(other);
    DestroyWindow(owner);
}
