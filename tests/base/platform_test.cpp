#include "base/platform.h"

#include "tests/support/permissions.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

TEST(Platform, MoveFileKeepsAnExistingTarget)
{
    std::string a = TestDir() + "a.dat", b = TestDir() + "b.dat", c = TestDir() + "c.dat";
    for (const std::string& path : {a, c}) {
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs(path.c_str(), f);
        fclose(f);
    }
    iPlatform& p = Platform();
    EXPECT_TRUE(p.MoveFileTo(a.c_str(), b.c_str()));
    EXPECT_FALSE(p.FileExists(a.c_str()));
    EXPECT_EQ(ReadFileText(b), a);
    EXPECT_FALSE(p.MoveFileTo(b.c_str(), c.c_str()));
    EXPECT_EQ(ReadFileText(c), c);
    EXPECT_TRUE(p.FileExists(b.c_str()));
    EXPECT_FALSE(p.MoveFileTo((TestDir() + "missing").c_str(), (TestDir() + "d").c_str()));
}

TEST(Platform, FreeMemoryIsA64BitFigure)
{
    EXPECT_GT(Platform().FreePhysMemory(), 0u);
    Recorder().fakeFreeMemory = 6ull << 30;
    EXPECT_EQ(Platform().FreePhysMemory(), 6ull << 30);
}

// A new file is created only under a name that nothing has yet: not a file,
// not a second name of one (whose file would be written through), not a folder.
TEST(Platform, ANewFileIsCreatedOnlyWhereNoEntryHasTheName)
{
    iPlatform& p = Platform();
    const std::string fresh = TestDir() + "fresh.dat", file = TestDir() + "file.dat", link = TestDir() + "link.dat";
    FILE* f = p.CreateNewFile(fresh.c_str());
    ASSERT_NE(f, nullptr);
    fputs("new", f);
    EXPECT_EQ(fclose(f), 0);
    EXPECT_EQ(ReadFileText(fresh), "new");

    f = fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("mine", f);
    fclose(f);
    ASSERT_TRUE(p.LinkFile(file.c_str(), link.c_str()));
    ASSERT_TRUE(p.CreateDir((TestDir() + "folder").c_str()));
    for (const std::string& taken : {fresh, file, link, TestDir() + "folder"}) {
        f = p.CreateNewFile(taken.c_str());
        EXPECT_EQ(f, nullptr) << taken;
        if (f)
            fclose(f);
    }
    EXPECT_EQ(ReadFileText(fresh), "new");
    EXPECT_EQ(ReadFileText(file), "mine");
}

#ifndef _WIN32
// The stand-in of the read-only attribute is a file without write
// permission. It is taken off a regular file with one name only: a second
// name, or a symbolic link, shares the permission of a file that would lose
// it too.
TEST(Platform, ReadOnlyComesOffAFileOfOneNameOnly)
{
    iPlatform& p = Platform();
    const std::string single = TestDir() + "single.tv4tmp", shared = TestDir() + "shared.dat",
                      link = TestDir() + "link.tv4tmp", symlink = TestDir() + "symlink.tv4tmp",
                      folder = TestDir() + "folder.tv4tmp";
    for (const std::string& path : {single, shared}) {
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fclose(f);
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    }
    ASSERT_EQ(::link(shared.c_str(), link.c_str()), 0);
    ASSERT_EQ(::symlink(single.c_str(), symlink.c_str()), 0);
    ASSERT_TRUE(p.CreateDir(folder.c_str()));
    auto writable = [](const std::string& path) {
        struct stat st;
        return stat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR);
    };
    EXPECT_FALSE(p.ClearReadOnly(symlink.c_str()));
    EXPECT_FALSE(writable(single));
    EXPECT_TRUE(p.ClearReadOnly(single.c_str()));
    EXPECT_TRUE(writable(single));
    EXPECT_TRUE(p.ClearReadOnly(single.c_str())) << "already writable";
    EXPECT_FALSE(p.ClearReadOnly(link.c_str()));
    EXPECT_FALSE(writable(shared));
    EXPECT_FALSE(p.ClearReadOnly(folder.c_str()));
    EXPECT_FALSE(p.ClearReadOnly((TestDir() + "missing.tv4tmp").c_str()));
    chmod(shared.c_str(), 0644);
}

// A name that cannot be looked at may well be there: it is never taken for
// a free name, which a clean-up would pass over and a save would not name.
TEST(Platform, OnlyANameThatIsNotThereIsMissing)
{
    iPlatform& p = Platform();
    const std::string file = TestDir() + "file.dat", loop = TestDir() + "loop";
    FILE* f = fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fclose(f);
    ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);
    const struct {
        std::string path;
        eNameKind kind;
    } cases[] = {
        {TestDir() + "none.dat", eNameKind::Missing},
        {TestDir() + "none\\a.dat", eNameKind::Missing},
        {file + "\\a.dat", eNameKind::Missing},  // a file is no folder
        {loop + "\\a.dat", eNameKind::Link},     // a loop of links on the way
        {loop, eNameKind::Link},
        {file, eNameKind::File},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.NameKind(c.path.c_str()), c.kind) << c.path;
}

// A folder without permission cannot be opened, nor can a name in it be
// looked at: both are unreadable, which tells what is wrong, where a link
// would not. The Windows build finds both so too.
TEST(Platform, AFolderWithoutPermissionAndANameInItAreUnreadable)
{
    const std::string folder = TestDir() + "locked";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    FILE* f = fopen((folder + "/a.dat").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fclose(f);
    ASSERT_EQ(chmod(folder.c_str(), 0), 0);
    eNameKind kinds[2];
    bool refused;
    {
        cHeldToModes held;
        struct stat st;
        refused = stat((folder + "/a.dat").c_str(), &st) != 0 && errno == EACCES;
        kinds[0] = Platform().NameKind(folder.c_str());
        kinds[1] = Platform().NameKind((folder + "\\a.dat").c_str());
    }
    chmod(folder.c_str(), 0755);
    LEAVE_UNLESS_REFUSED(refused);
    EXPECT_EQ(kinds[0], eNameKind::Unreadable) << "the folder";
    EXPECT_EQ(kinds[1], eNameKind::Unreadable) << "a name in it";
    // With its permission back it is a folder again.
    EXPECT_EQ(Platform().NameKind(folder.c_str()), eNameKind::Folder);
}
#endif
