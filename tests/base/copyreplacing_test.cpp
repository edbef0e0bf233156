#include "base/copyreplacing.h"

#include "base/datastream.h"
#include "base/platform.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Bytes(size_t n, uint8_t seed)
{
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(seed + i * 13);
    return bytes;
}

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path.c_str(), bytes)) << path;
    return bytes;
}

}

TEST(CopyReplacing, ACopyOverSeveralBlocksReplacesAnEarlierFileOfTheName)
{
    const std::string from = TestDir() + "a.stg", to = TestDir() + "b.stg";
    const auto source = Bytes(200000, 3), stale = Bytes(10, 200);
    ASSERT_TRUE(WriteWholeFile(from.c_str(), source.data(), source.size()));
    ASSERT_TRUE(WriteWholeFile(to.c_str(), stale.data(), stale.size()));
    EXPECT_TRUE(CopyFileReplacing(from.c_str(), to.c_str()));
    EXPECT_EQ(FileBytes(to), source);
    EXPECT_EQ(FileBytes(from), source);
}

TEST(CopyReplacing, AFailedCopyLeavesTheTargetAsItWas)
{
    const std::string from = TestDir() + "a.stg", to = TestDir() + "b.stg";
    const auto source = Bytes(5000, 3), stale = Bytes(10, 200);
    ASSERT_TRUE(WriteWholeFile(to.c_str(), stale.data(), stale.size()));
    EXPECT_FALSE(CopyFileReplacing(from.c_str(), to.c_str())) << "no source";
    EXPECT_EQ(FileBytes(to), stale);

    ASSERT_TRUE(WriteWholeFile(from.c_str(), source.data(), source.size()));
    Recorder().failReplace = true;
    EXPECT_FALSE(CopyFileReplacing(from.c_str(), to.c_str()));
    Recorder().failReplace = false;
    EXPECT_EQ(FileBytes(to), stale);
    EXPECT_FALSE(Platform().FileExists((to + "~tmp").c_str()));
}
