#include "base/savereplacing.h"

#include "base/pathutil.h"
#include "base/platform.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

std::vector<uint8_t> Bytes(size_t n, uint8_t seed)
{
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(seed + i * 7);
    return bytes;
}

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path.c_str(), bytes)) << path;
    return bytes;
}

class SaveReplacingTest : public testing::Test {
protected:
    void SetUp() override
    {
        path = TestDir() + "data.dat";
        temp = TempFilePath(path.c_str());
        old = Bytes(1000, 1);
        ASSERT_TRUE(WriteWholeFile(path.c_str(), old.data(), old.size()));
    }
    void ExpectOldFileAndNoTemp()
    {
        EXPECT_EQ(FileBytes(path), old);
        EXPECT_FALSE(Platform().FileExists(temp.c_str()));
    }
    std::string path, temp;
    std::vector<uint8_t> old;
};

}

TEST_F(SaveReplacingTest, ASaveReplacesTheFileThroughATemporaryFileBeside)
{
    EXPECT_EQ(temp, path + "~tmp");
    const auto fresh = Bytes(300000, 9);
    ASSERT_TRUE(WriteWholeFile(path.c_str(), fresh.data(), fresh.size()));
    EXPECT_EQ(FileBytes(path), fresh);
    EXPECT_FALSE(Platform().FileExists(temp.c_str()));
    ASSERT_EQ(Recorder().replaced.size(), 2u);
    EXPECT_EQ(Recorder().replaced[1], temp + " -> " + path);
}

// Whatever step fails, the target keeps its old bytes and no temporary file
// is left.
TEST_F(SaveReplacingTest, AFailedSaveLeavesTheOldFile)
{
    EXPECT_FALSE(SaveReplacing(path.c_str(), [](cOutStream& out) {
        out.WriteInt32(5);
        return false;
    }));
    ExpectOldFileAndNoTemp();

    Recorder().failReplace = true;
    const auto fresh = Bytes(5000, 3);
    EXPECT_FALSE(WriteWholeFile(path.c_str(), fresh.data(), fresh.size()));
    ExpectOldFileAndNoTemp();
    Recorder().failReplace = false;

    EXPECT_FALSE(WriteWholeFile((TestDir() + "no\\such\\folder\\x.dat").c_str(), "x", 1));
    EXPECT_FALSE(WriteWholeFile("", "x", 1));
}

// A temporary file that a killed save left behind is no file of the
// project: listings leave it out, and the next save of the file replaces it.
TEST_F(SaveReplacingTest, ALeftoverTemporaryFileIsIgnoredAndThenReplaced)
{
    const auto half = Bytes(77, 5);
    FILE* f = fopen(temp.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(half.data(), 1, half.size(), f);
    fclose(f);

    std::vector<std::string> list;
    EXPECT_EQ(FindFiles(list, TestDir().substr(0, TestDir().size() - 1).c_str(), "*"), 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(list[0].find("data.dat"), std::string::npos);
    EXPECT_EQ(FileBytes(path), old);

    const auto fresh = Bytes(200, 8);
    ASSERT_TRUE(WriteWholeFile(path.c_str(), fresh.data(), fresh.size()));
    EXPECT_EQ(FileBytes(path), fresh);
    EXPECT_FALSE(Platform().FileExists(temp.c_str()));
}

#ifndef _WIN32
// The folder holds room for 64 KiB more of a file and no more (a size
// limit on the process, as a full disk): the write fails part-way, in a
// child process so that the limit binds nothing else.
TEST_F(SaveReplacingTest, AWriteThatFailsPartWayLeavesTheOldFileByteForByte)
{
    const auto big = Bytes(3u << 20, 4);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64 << 10, 64 << 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = WriteWholeFile(path.c_str(), big.data(), big.size());
        _exit(saved ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
    ExpectOldFileAndNoTemp();
}

// The stand-in of the read-only attribute: a file without write permission
// is not replaced.
TEST_F(SaveReplacingTest, AReadOnlyFileIsNotReplaced)
{
    chmod(path.c_str(), 0444);
    const auto fresh = Bytes(100, 2);
    EXPECT_FALSE(WriteWholeFile(path.c_str(), fresh.data(), fresh.size()));
    ExpectOldFileAndNoTemp();
    chmod(path.c_str(), 0644);
}
#endif
