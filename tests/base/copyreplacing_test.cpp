#include "base/copyreplacing.h"

#include "base/datastream.h"
#include "base/platform.h"
#include "base/savereplacing.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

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
    EXPECT_FALSE(Platform().FileExists(TempFilePath(to.c_str()).c_str()));
}

namespace {

// The recorder without hard links, as on a file system that has none.
class cNoLinks : public cForwardingPlatform {
public:
    cNoLinks() : cForwardingPlatform(Recorder()) {}
    int linksAsked = 0;
    bool LinkFile(const char*, const char*) override
    {
        ++linksAsked;
        return false;
    }
};

#ifndef _WIN32
bool SameFile(const std::string& a, const std::string& b)
{
    struct stat x, y;
    return stat(a.c_str(), &x) == 0 && stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}
#endif

class LinkOrCopyTest : public testing::Test {
protected:
    void SetUp() override
    {
        from = TestDir() + "a.stg4_693";
        to = TestDir() + "b.stg4_693";
        source = Bytes(150000, 5);
        ASSERT_TRUE(WriteWholeFile(from.c_str(), source.data(), source.size()));
    }
    // The source replaced as every save replaces it: the second name keeps the old bytes.
    void ExpectBackupOutlivesASaveOfTheSource()
    {
        const auto fresh = Bytes(900, 77);
        ASSERT_TRUE(WriteWholeFile(from.c_str(), fresh.data(), fresh.size()));
        EXPECT_EQ(FileBytes(from), fresh);
        EXPECT_EQ(FileBytes(to), source);
    }
    std::string from, to;
    std::vector<uint8_t> source;
};

}

TEST_F(LinkOrCopyTest, TheBackupIsASecondNameOfTheFileAndReplacesAnEarlierOne)
{
    const auto stale = Bytes(10, 200);
    ASSERT_TRUE(WriteWholeFile(to.c_str(), stale.data(), stale.size()));
    // A link left under the temporary name by a killed run is replaced too.
    ASSERT_TRUE(WriteWholeFile(TempFilePath(to.c_str()).c_str(), stale.data(), stale.size()));
    EXPECT_TRUE(LinkOrCopyReplacing(from.c_str(), to.c_str()));
    EXPECT_EQ(FileBytes(to), source);
    EXPECT_FALSE(Platform().FileExists(TempFilePath(to.c_str()).c_str()));
#ifndef _WIN32
    EXPECT_TRUE(SameFile(from, to)) << "no byte was copied";
#endif
    // Again while the target is that name already (a save killed after its
    // backup): still one backup and no temporary file.
    EXPECT_TRUE(LinkOrCopyReplacing(from.c_str(), to.c_str()));
    EXPECT_FALSE(Platform().FileExists(TempFilePath(to.c_str()).c_str()));
    ExpectBackupOutlivesASaveOfTheSource();
}

TEST_F(LinkOrCopyTest, WithoutLinksTheBytesAreCopied)
{
    cNoLinks noLinks;
    SetPlatform(&noLinks);
    EXPECT_TRUE(LinkOrCopyReplacing(from.c_str(), to.c_str()));
    EXPECT_EQ(noLinks.linksAsked, 1);
    EXPECT_EQ(FileBytes(to), source);
#ifndef _WIN32
    EXPECT_FALSE(SameFile(from, to));
#endif
    ExpectBackupOutlivesASaveOfTheSource();
}

TEST_F(LinkOrCopyTest, AFailedBackupLeavesTheTargetAsItWas)
{
    const auto stale = Bytes(10, 200);
    ASSERT_TRUE(WriteWholeFile(to.c_str(), stale.data(), stale.size()));
    EXPECT_FALSE(LinkOrCopyReplacing((TestDir() + "none").c_str(), to.c_str()));
    EXPECT_FALSE(LinkOrCopyReplacing("", to.c_str()));
    Recorder().failReplace = true;
    Recorder().replaced.clear();
    EXPECT_FALSE(LinkOrCopyReplacing(from.c_str(), to.c_str()));
    Recorder().failReplace = false;
    EXPECT_EQ(Recorder().replaced.size(), 1u) << "a link that cannot be put in place is not copied instead";
    EXPECT_EQ(FileBytes(to), stale);
    EXPECT_FALSE(Platform().FileExists(TempFilePath(to.c_str()).c_str()));
    EXPECT_EQ(FileBytes(from), source);
}

namespace {

// Links only when asked to, and a temporary name that can be made to stay.
class cLeftoverTemp : public cForwardingPlatform {
public:
    explicit cLeftoverTemp(const std::string& temp) : cForwardingPlatform(Recorder()), m_Temp(temp) {}
    bool links = true;
    bool tempStays = false;
    bool LinkFile(const char* from, const char* to) override { return links && Real().LinkFile(from, to); }
    bool RemoveFile(const char* path) override { return !(tempStays && m_Temp == path) && Real().RemoveFile(path); }

private:
    std::string m_Temp;
};

}

// A backup killed between its link and its replace, whose leftover start-up
// could not remove: the backup's temporary name is a second name of the stage
// itself. The next backup never writes through it, with links or without
// (a read-only stage is copied), and fails rather than touch the stage.
TEST_F(LinkOrCopyTest, ALeftoverLinkOfTheSourceUnderTheTemporaryNameIsNeverWrittenThrough)
{
    const std::string temp = TempFilePath(to.c_str());
    const auto stale = Bytes(10, 200);
    const struct {
        bool links, tempStays, done;
    } cases[] = {
        {true, false, true},
        {false, false, true},
        {true, true, false},
        {false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "links " << c.links << ", leftover stays " << c.tempStays);
        ASSERT_TRUE(WriteWholeFile(to.c_str(), stale.data(), stale.size()));
        Platform().RemoveFile(temp.c_str());
        ASSERT_TRUE(Platform().LinkFile(from.c_str(), temp.c_str()));
        cLeftoverTemp platform(temp);
        platform.links = c.links;
        platform.tempStays = c.tempStays;
        SetPlatform(&platform);
        EXPECT_EQ(LinkOrCopyReplacing(from.c_str(), to.c_str()), c.done);
        SetPlatform(&Recorder());
        EXPECT_EQ(FileBytes(from), source);
        EXPECT_EQ(FileBytes(to), c.done ? source : stale);
        EXPECT_EQ(Platform().FileExists(temp.c_str()), c.tempStays);
    }
    Platform().RemoveFile(temp.c_str());
}

#ifndef _WIN32
// The stand-in of the read-only attribute: a link would share it, so the
// bytes are copied into a file of its own that can be deleted at will.
TEST_F(LinkOrCopyTest, AReadOnlyFileIsCopied)
{
    chmod(from.c_str(), 0444);
    EXPECT_TRUE(LinkOrCopyReplacing(from.c_str(), to.c_str()));
    EXPECT_FALSE(SameFile(from, to));
    EXPECT_EQ(FileBytes(to), source);
    struct stat st;
    ASSERT_EQ(stat(to.c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
    chmod(from.c_str(), 0644);
}
#endif
