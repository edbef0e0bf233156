/*
 * Checks the texts and return values of the message functions through a recorder, which stores
 * each message as caption, colon and text in one string. The tests that read it count from an
 * empty recorder.
 */
#include "ui/messagebox.h"

#include "base/log.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

TEST(MessageBox, ErrorMessageFormatsIntoTheErrorCaption)
{
    EXPECT_EQ(ErrorMessage("%s の読み込みに失敗しました！", "a.dat"), 1);
    ASSERT_EQ(Recorder().messages.size(), 1u);
    EXPECT_EQ(Recorder().messages[0], std::string("エラー: a.dat の読み込みに失敗しました！"));
}

TEST(MessageBox, LongTextsAreCutNeverOverflowed)
{
    // Longer than the message limit, so the cut is really reached.
    std::string longArg(5000, 'x');
    std::string text = FormatMessageText("%s", longArg.c_str());
    EXPECT_EQ(text.size(), static_cast<size_t>(MessageTextSize - 1));
}

TEST(MessageBox, DebugMessageIsSilentWhileTheDebugSwitchIsOff)
{
    EXPECT_EQ(DebugMessage("コントロールID 【%u】 が見つかりません！", 1234u), 0);
    EXPECT_TRUE(Recorder().messages.empty());
    SetDebugLog(1, (TestDir() + "EC_Editor.txt").c_str());
    EXPECT_EQ(DebugMessage("コントロールID 【%u】 が見つかりません！", 1234u), 1);
    // Switched off before the ASSERT below, which would leave the test early and keep the switch
    // on for later tests.
    SetDebugLog(0, "EC_Editor.txt");
    ASSERT_EQ(Recorder().messages.size(), 1u);
    EXPECT_EQ(Recorder().messages[0], std::string("エラー: コントロールID 【1234】 が見つかりません！"));
}

TEST(MessageBox, OutOfMemoryAsksTheApplicationToClose)
{
    Recorder().expectedErrors = 1;
    OutOfMemory();
    EXPECT_EQ(Recorder().closeCount, 1);
    ASSERT_EQ(Recorder().messages.size(), 1u);
    EXPECT_EQ(Recorder().messages[0], std::string("エラー: メモリが不足しています！"));
}
