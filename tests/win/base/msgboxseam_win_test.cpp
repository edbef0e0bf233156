#include "base/msgboxseam_win.h"

#include "tests/support/recorder.h"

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
