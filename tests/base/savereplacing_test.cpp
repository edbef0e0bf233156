#include "base/savereplacing.h"

#include "base/pathutil.h"
#include "base/platform.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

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
    EXPECT_EQ(temp, TestDir() + "~data_dat.tv4tmp");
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

// The temporary file keeps the folder and nothing of the target's
// extension: no "*.ext" filter of the editor takes it for a file of its kind.
TEST(SaveReplacingNames, TheTemporaryNameHidesTheExtensionBehindUnderscores)
{
    const struct {
        const char* target;
        const char* temp;
    } cases[] = {
        {"data\\stg4\\Sample.stg4_693", "data\\stg4\\~Sample_stg4_693.tv4tmp"},
        {"e_data\\EditConfig.dat", "e_data\\~EditConfig_dat.tv4tmp"},
        {"data/plt4/a.b.plt4", "data/plt4/~a_b_plt4.tv4tmp"},
        {"NoDot", "~NoDot.tv4tmp"},
        // The trail bytes of "表" and "ソ" are a backslash: the name starts after the real separator.
        {"data\\\x95\x5c\x8e\xa6.dat", "data\\~\x95\x5c\x8e\xa6_dat.tv4tmp"},
        {"\x83\x5c.stg4_693", "~\x83\x5c_stg4_693.tv4tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(TempFilePath(c.target), c.temp);
        EXPECT_TRUE(IsTempFilePath(c.temp));
        EXPECT_FALSE(IsTempFilePath(c.target));
    }
}

TEST(SaveReplacingNames, OnlyTheExactPatternsAreTemporaryFiles)
{
    const struct {
        const char* name;
        bool temp;
    } cases[] = {
        {"~a_stg4_693.tv4tmp", true},
        {"data\\work\\~a_stg4_693.tv4tmp", true},
        {"a.stg4_693~tmp", true},              // the name earlier builds gave
        {"data\\GValInfo.dat~tmp", true},
        {"~a.stg4_693.tv4tmp", false},         // a dot of its own: not one of ours
        {"a_stg4_693.tv4tmp", false},
        {"~a_stg4_693.tv4tmp.bak", false},
        {"~a_stg4_693.tv4tm", false},
        {"~.tv4tmp", false},
        {"~tmp", false},
        {"data\\~tmp", false},
        {"~notes.txt", false},
        {"a.stg4_693", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTempFilePath(c.name), c.temp) << c.name;
}

namespace {

// A platform that records the file steps of a save in order.
class cFileStepLog : public cForwardingPlatform {
public:
    cFileStepLog() : cForwardingPlatform(Recorder()) {}
    std::vector<std::string> steps;
    bool failFlush = false;
    bool FlushFile(FILE* f) override
    {
        const long size = (fflush(f), ftell(f));
        steps.push_back("flush " + std::to_string(size));
        return !failFlush && Real().FlushFile(f);
    }
    bool MoveFileOver(const char* from, const char* to) override
    {
        steps.push_back("replace");
        return Real().MoveFileOver(from, to);
    }
};

}

TEST_F(SaveReplacingTest, TheTemporaryFileIsFlushedWholeBeforeItReplacesTheTarget)
{
    cFileStepLog log;
    SetPlatform(&log);
    const auto fresh = Bytes(70000, 6);
    EXPECT_TRUE(WriteWholeFile(path.c_str(), fresh.data(), fresh.size()));
    EXPECT_EQ(log.steps, (std::vector<std::string>{"flush 70000", "replace"}));
    EXPECT_EQ(FileBytes(path), fresh);

    // A flush the disk refuses fails the save before anything is replaced.
    log.steps.clear();
    log.failFlush = true;
    EXPECT_FALSE(WriteWholeFile(path.c_str(), old.data(), 10));
    EXPECT_EQ(log.steps, (std::vector<std::string>{"flush 10"}));
    EXPECT_EQ(FileBytes(path), fresh);
    EXPECT_FALSE(Platform().FileExists(temp.c_str()));
}

namespace {

// What the target of a save holds when the temporary file replaces it; the
// temporary name can be made to stay (a name another program holds open).
class cTargetWatch : public cForwardingPlatform {
public:
    explicit cTargetWatch(const std::string& temp) : cForwardingPlatform(Recorder()), m_Temp(temp) {}
    bool tempStays = false;
    std::vector<std::vector<uint8_t>> targetAtReplace;
    bool RemoveFile(const char* path) override { return !(tempStays && m_Temp == path) && Real().RemoveFile(path); }
    bool MoveFileOver(const char* from, const char* to) override
    {
        targetAtReplace.push_back(FileBytes(to));
        return Real().MoveFileOver(from, to);
    }

private:
    std::string m_Temp;
};

}

// A backup killed before its replace can leave the temporary name of a file
// as a second name of a stage, and a save of the backup's name then meets
// it. The save writes a file of its own under that name, or fails when the
// name cannot be removed; the linked file is never written into.
TEST_F(SaveReplacingTest, ATemporaryNameLinkedToTheTargetIsNeverWrittenThrough)
{
    const struct {
        const char* what;
        bool tempStays;
        bool saved;
    } cases[] = {
        {"the leftover name is removed", false, true},
        {"the leftover name cannot be removed", true, false},
    };
    const auto fresh = Bytes(500, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteWholeFile(path.c_str(), old.data(), old.size()));
        ASSERT_TRUE(Platform().LinkFile(path.c_str(), temp.c_str()));
        cTargetWatch watch(temp);
        watch.tempStays = c.tempStays;
        SetPlatform(&watch);
        EXPECT_EQ(WriteWholeFile(path.c_str(), fresh.data(), fresh.size()), c.saved);
        SetPlatform(&Recorder());
        for (const auto& bytes : watch.targetAtReplace)
            EXPECT_EQ(bytes, old);
        EXPECT_EQ(watch.targetAtReplace.size(), c.saved ? 1u : 0u);
        EXPECT_EQ(FileBytes(path), c.saved ? fresh : old);
        if (c.saved)
            EXPECT_FALSE(Platform().FileExists(temp.c_str()));
        else
            EXPECT_TRUE(Platform().RemoveFile(temp.c_str()));
    }
}

// Start-up clears what killed saves left in a folder, and nothing else. A
// leftover of the exact pattern is removed even when it is read-only; only
// it loses the attribute, never a file of another name (an earlier build's
// "~tmp" name could be an author's own).
TEST(SaveReplacingNames, RemovingTemporaryFilesTakesOnlyThose)
{
    const std::string dir = TestDir();
    const std::string folder = dir.substr(0, dir.size() - 1);
    const char* const leftovers[] = {"~a_stg4_693.tv4tmp", "~EditConfig_dat.tv4tmp", "a.stg4_693~tmp",
                                     "~b_stg4_693.tv4tmp"};
    const char* const kept[] = {"a.stg4_693", "~a.stg4_693.tv4tmp", "x.tv4tmp", "~notes.txt", "EditConfig.dat",
                                "b.stg4_693~tmp", "~c.stg4_693.tv4tmp"};
    const char* const readOnly[] = {"~b_stg4_693.tv4tmp", "b.stg4_693~tmp", "~c.stg4_693.tv4tmp"};
    // The leftovers last: the save of a kept file replaces a temporary file of its own.
    for (const char* name : kept)
        ASSERT_TRUE(WriteWholeFile((dir + name).c_str(), "x", 1));
    for (const char* name : leftovers)
        ASSERT_TRUE(WriteWholeFile((dir + name).c_str(), "x", 1));
    // Named as the clean-up names them: the folder, a backslash, the name.
    for (const char* name : readOnly)
        Recorder().readOnlyNames.insert(folder + "\\" + name);
    EXPECT_EQ(RemoveTempFiles(folder.c_str()), 4);
    std::vector<std::string> names;
    ASSERT_TRUE(Platform().ListFiles(folder.c_str(), "*", names));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), std::set<std::string>(std::begin(kept), std::end(kept)));
    EXPECT_EQ(Recorder().readOnlyCleared, std::vector<std::string>{folder + "\\~b_stg4_693.tv4tmp"});
    EXPECT_EQ(RemoveTempFiles(folder.c_str()), 0);
    EXPECT_EQ(RemoveTempFiles((dir + "none").c_str()), 0) << "a folder that is not there";
}

// The clean-up below a folder goes to every depth, the folder's own
// sub-folders being the first: a leftover deep down is no less in the way
// of its save.
TEST(SaveReplacingNames, TheCleanUpBelowAFolderGoesToEveryDepth)
{
    const std::string root = TestDir() + "bmp";
    std::vector<std::string> leftovers;
    std::string folder = root;
    ASSERT_TRUE(Platform().CreateDir(folder.c_str()));
    for (int level = 1; level <= 30; ++level) {
        folder += "\\d";
        ASSERT_TRUE(Platform().CreateDir(folder.c_str())) << folder;
        leftovers.push_back(folder + "\\~a_bmp.tv4tmp");
        ASSERT_TRUE(WriteWholeFile(leftovers.back().c_str(), "x", 1));
    }
    EXPECT_EQ(RemoveTempFilesBelow(root.c_str()), 30);
    EXPECT_FALSE(Platform().FileExists(leftovers.back().c_str())) << "the deepest level cleaned";
}

// A leftover temporary file copied from read-only media keeps the read-only
// attribute, which DeleteFileA refuses: it loses the attribute, and the save
// goes on. What cannot be removed even so stops the save, which names it in
// its result; a report far from the save finds it by the file's path.
TEST_F(SaveReplacingTest, AReadOnlyLeftoverIsRemovedAndOneThatStaysIsNamed)
{
    const auto fresh = Bytes(300, 7);
    auto save = [&](const std::vector<uint8_t>& bytes) {
        return SaveReplacing(path.c_str(), [&](cOutStream& out) {
            out.Write(bytes.data(), bytes.size());
            return true;
        });
    };
    ASSERT_TRUE(WriteWholeFile(temp.c_str(), "half", 4));
    Recorder().readOnlyNames.insert(temp);
    sSaveResult result = save(fresh);
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.obstacle, "");
    EXPECT_EQ(FileBytes(path), fresh);
    EXPECT_FALSE(Platform().FileExists(temp.c_str()));
    EXPECT_EQ(Recorder().readOnlyCleared, std::vector<std::string>{temp});
    EXPECT_EQ(SaveObstacle(path.c_str()), "");

    // A folder under the temporary name: no removal or attribute takes it away.
    ASSERT_TRUE(Platform().CreateDir(temp.c_str()));
    result = save(old);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.obstacle, temp);
    EXPECT_EQ(SaveObstacle(path.c_str()), temp);
    EXPECT_EQ(FileBytes(path), fresh);

    // A later save that fails for another reason names none, and no save of
    // another file names this one's leftover.
    const std::string other = TestDir() + "other.dat";
    Recorder().failReplace = true;
    result = SaveReplacing(other.c_str(), [](cOutStream&) { return true; });
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.obstacle, "");
    EXPECT_EQ(SaveObstacle(other.c_str()), "");
    result = SaveReplacing("", [](cOutStream&) { return true; });
    EXPECT_EQ(result.obstacle, "") << "a save that stops at once";
    ASSERT_TRUE(std::filesystem::remove(temp));
    result = save(old);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.obstacle, "");
    EXPECT_EQ(SaveObstacle(path.c_str()), "");
    EXPECT_EQ(FileBytes(path), fresh);
}

namespace {

// Another program makes a name under the temporary one between the removal
// of what was there and the making of the new file.
class cNameMadeMeanwhile : public cForwardingPlatform {
public:
    explicit cNameMadeMeanwhile(bool folder) : cForwardingPlatform(Recorder()), m_Folder(folder) {}
    FILE* CreateNewFile(const char* path) override
    {
        if (m_Folder) {
            Real().CreateDir(path);
        } else if (FILE* theirs = Real().OpenFile(path, "wb")) {
            fputs("theirs", theirs);
            fclose(theirs);
        }
        return Real().CreateNewFile(path);
    }

private:
    bool m_Folder;
};

}

// The save fails and names what took the name; what another program made
// there is neither written into nor removed.
TEST_F(SaveReplacingTest, ANameMadeInTheWayOfTheTemporaryFileIsNamed)
{
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "a file");
        cNameMadeMeanwhile platform(folder);
        SetPlatform(&platform);
        const sSaveResult result = SaveReplacing(path.c_str(), [](cOutStream& out) {
            out.WriteInt32(5);
            return true;
        });
        SetPlatform(&Recorder());
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.obstacle, temp);
        EXPECT_EQ(SaveObstacle(path.c_str()), temp);
        EXPECT_EQ(FileBytes(path), old);
        if (folder) {
            EXPECT_TRUE(Platform().DirExists(temp.c_str()));
            EXPECT_TRUE(Platform().RemoveDir(temp.c_str()));
        } else {
            EXPECT_EQ(ReadFileText(temp), "theirs");
            EXPECT_TRUE(Platform().RemoveFile(temp.c_str()));
        }
    }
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

namespace {

// Where a symbolic link's name is removed as Wine removes it, taking the
// file it leads to; the link itself goes only where the platform can
// (canRemoveLinks).
class cLinksFollowed : public cForwardingPlatform {
public:
    cLinksFollowed() : cForwardingPlatform(Recorder()) {}
    bool canRemoveLinks = true;
    bool RemoveFile(const char* path) override
    {
        const std::filesystem::path name(path);
        if (std::filesystem::is_symlink(name))
            return std::filesystem::remove(std::filesystem::read_symlink(name));
        return Real().RemoveFile(path);
    }
    bool RemoveLink(const char* path) override { return canRemoveLinks && Real().RemoveLink(path); }
};

}

// A leftover temporary name that is a symbolic link (from a checkout or a
// sync tool) is never removed through: the link itself goes where the
// platform can remove it alone; else it stays, the save fails and names it,
// and the start-up clean-up passes it by. The file it leads to, the target
// or another, is never touched.
TEST_F(SaveReplacingTest, ALeftoverSymbolicLinkNeverCostsTheFileItLeadsTo)
{
    const std::string folder = TestDir().substr(0, TestDir().size() - 1);
    const std::string other = TestDir() + "other.dat";
    const auto mine = Bytes(40, 5), fresh = Bytes(500, 3);
    const struct {
        const char* what;
        bool toTarget;
        bool canRemoveLinks;
    } cases[] = {
        {"to the target, removable", true, true},
        {"to the target, not removable", true, false},
        {"to another file, removable", false, true},
        {"to another file, not removable", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteWholeFile(path.c_str(), old.data(), old.size()));
        ASSERT_TRUE(WriteWholeFile(other.c_str(), mine.data(), mine.size()));
        const std::string& linked = c.toTarget ? path : other;
        cLinksFollowed platform;
        platform.canRemoveLinks = c.canRemoveLinks;
        SetPlatform(&platform);

        // At the start.
        ASSERT_EQ(::symlink(linked.c_str(), temp.c_str()), 0);
        EXPECT_EQ(RemoveTempFiles(folder.c_str()), c.canRemoveLinks ? 1 : 0);
        EXPECT_EQ(std::filesystem::is_symlink(temp), !c.canRemoveLinks);
        EXPECT_EQ(FileBytes(path), old);
        EXPECT_EQ(FileBytes(other), mine);

        // Before a save.
        if (c.canRemoveLinks) {
            ASSERT_EQ(::symlink(linked.c_str(), temp.c_str()), 0);
        }
        EXPECT_EQ(WriteWholeFile(path.c_str(), fresh.data(), fresh.size()), c.canRemoveLinks);
        EXPECT_EQ(SaveObstacle(path.c_str()), c.canRemoveLinks ? "" : temp);
        EXPECT_EQ(FileBytes(path), c.canRemoveLinks ? fresh : old);
        EXPECT_EQ(FileBytes(other), mine);
        EXPECT_EQ(std::filesystem::is_symlink(temp), !c.canRemoveLinks);
        SetPlatform(&Recorder());
        std::filesystem::remove(temp);
    }
}
#endif
