#include "ui/openfileresult.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Parse(const std::string& buffer)
{
    std::vector<std::string> list;
    ParseOpenFileResult(buffer.data(), buffer.size(), list);
    return list;
}

}

TEST(OpenFileResult, SingleAndMultipleChoices)
{
    using List = std::vector<std::string>;
    struct Case {
        std::string buffer;
        List want;
    } cases[] = {
        // One file, also in a multiple-selection dialog: its full path.
        {std::string("C:\\proj\\bmp\\a.bmp\0\0", 19), {"C:\\proj\\bmp\\a.bmp"}},
        {std::string("C:\\proj\\bmp\0a.bmp\0b.bmp\0c.bmp\0\0", 31),
         {"C:\\proj\\bmp\\a.bmp", "C:\\proj\\bmp\\b.bmp", "C:\\proj\\bmp\\c.bmp"}},
        // Files of a drive's root: the folder already ends with its backslash.
        {std::string("C:\\\0a.bmp\0b.bmp\0\0", 17), {"C:\\a.bmp", "C:\\b.bmp"}},
        // "表" ends in the byte 0x5C, which is no backslash here.
        {std::string("C:\\表\0a.bmp\0b.bmp\0\0", 19), {"C:\\表\\a.bmp", "C:\\表\\b.bmp"}},
        {std::string("\0\0", 2), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.buffer), c.want);
}

TEST(OpenFileResult, AppendsToWhatTheListHolds)
{
    std::vector<std::string> list = {"kept"};
    std::string buffer("D:\\x\0a\0b\0\0", 10);
    EXPECT_EQ(ParseOpenFileResult(buffer.data(), buffer.size(), list), 2);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "D:\\x\\a", "D:\\x\\b"}));
}

TEST(OpenFileResult, UnendedBufferIsReadOnlyToItsSize)
{
    // No closing zeros at all: the walk stops at the buffer's end.
    std::string buffer = "C:\\d";
    buffer.push_back(0);
    buffer += "abc";
    std::vector<std::string> list;
    EXPECT_EQ(ParseOpenFileResult(buffer.data(), buffer.size(), list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"C:\\d\\abc"}));
}
