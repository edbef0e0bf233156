#include "base/savereplacing.h"

#include "base/platform.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>
#include <windows.h>

// The replace is MoveFileExA in the folder of the target: a file with the
// read-only attribute is not replaced, and a Shift-JIS name whose second
// byte is a backslash ("表") keeps its temporary file beside it.
TEST(SaveReplacingWin, AReadOnlyFileIsLeftAsItWas)
{
    const std::string path = TestDir() + "表示.dat";
    const std::string temp = TempFilePath(path.c_str());
    ASSERT_TRUE(WriteWholeFile(path.c_str(), "old", 3));
    ASSERT_TRUE(WriteWholeFile(path.c_str(), "older", 5));
    EXPECT_EQ(ReadFileText(path), "older");
    EXPECT_FALSE(Platform().FileExists(temp.c_str()));

    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(WriteWholeFile(path.c_str(), "new bytes", 9));
    EXPECT_EQ(ReadFileText(path), "older");
    EXPECT_FALSE(Platform().FileExists(temp.c_str()));
    EXPECT_NE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}
