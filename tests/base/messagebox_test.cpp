/*
 * Checks message boxes through the recorder, which keeps each as caption, colon and text; the
 * debug box uses the error caption and needs the debug log switch on.
 */
#include "base/messagebox.h"

#include "base/log.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

TEST(MessageBoxes, ErrorAndWarningCaptions)
{
    ShowErrorBox("a");
    ShowWarningBox("b");
    EXPECT_EQ(Recorder().messages, (std::vector<std::string>{"エラー: a", "警告: b"}));
}

TEST(MessageBoxes, DebugBoxOnlyWhileTheDebugSwitchIsOn)
{
    EXPECT_FALSE(ShowDebugBox("hidden"));
    EXPECT_TRUE(Recorder().messages.empty());
    SetDebugLog(1, (TestDir() + "EC_Editor.txt").c_str());
    EXPECT_TRUE(ShowDebugBox("shown"));
    EXPECT_EQ(Recorder().messages, (std::vector<std::string>{"エラー: shown"}));
}
