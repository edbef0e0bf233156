#include "base/platform.h"

#include "tests/support/permissions.h"
#include "tests/support/recorder.h"
#include "tests/win/hostlink_win.h"
#include "tests/win/hostmode_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(WindowsBuild, AnsiCodePageIs932)
{
    EXPECT_EQ(GetACP(), 932u);
}

TEST(WindowsBuild, ShiftJisPathsReachTheFileSystem)
{
    // "表" ends in 0x5C: the name must survive as one character.
    const char* dir = "表示テスト";
    iPlatform& p = DefaultPlatform();
    p.CreateDir(dir);
    ASSERT_TRUE(p.DirExists(dir));
    std::string file = std::string(dir) + "\\データ.dat";
    FILE* f = p.OpenFile(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("x", f);
    fclose(f);
    std::vector<std::string> names;
    ASSERT_TRUE(p.ListFiles(dir, "dat", names));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "データ.dat");
    EXPECT_TRUE(p.RemoveFile(file.c_str()));
    RemoveDirectoryA(dir);
}

// Under Wine a name is told from a link by the path of what it opens: a
// folder path that ends in "表" or "ソ" (last byte 0x5C) must not lose that
// byte on the way, from the current folder or a path given whole.
TEST(WindowsPlatform, NamesInFoldersEndingInABackslashByteAreTheirOwn)
{
    const std::string project = TestDir() + "ステージ 一覧表";
    ASSERT_TRUE(CreateDirectoryA(project.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((project + "\\背景表").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((project + "\\背景表\\ソ").c_str(), nullptr));
    ASSERT_TRUE(WriteTextFile(project + "\\a.dat", "a"));
    ASSERT_TRUE(WriteTextFile(project + "\\背景表\\ソ\\b.dat", "b"));
    cCurrentDirScope cd(project);
    const struct {
        std::string path;
        eNameKind kind;
    } cases[] = {
        {"a.dat", eNameKind::File},
        {".\\a.dat", eNameKind::File},
        {"背景表", eNameKind::Folder},
        {"背景表\\ソ", eNameKind::Folder},
        {"背景表\\ソ\\b.dat", eNameKind::File},
        {project, eNameKind::Folder},
        {project + "\\背景表\\ソ\\b.dat", eNameKind::File},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultPlatform().NameKind(c.path.c_str()), c.kind) << c.path;
}

// A link that leads nowhere shows no file under Wine, yet its folder's
// listing still holds the name: it is something there that cannot be looked
// at, whatever Wine's look answers for it (no file for a link to a name that
// is gone, no folder for one that goes on from a file). Only a name that its
// folder does not list, or whose folder is none, is missing.
TEST(WindowsPlatform, ALinkThatLeadsNowhereIsNoMissingName)
{
    for (const sNowhereLink& l : NowhereLinks) {
        SCOPED_TRACE(l.what);
        const std::string link = TestDir() + "~a_stg4_693.tv4tmp";
        ASSERT_TRUE(l.make(link));
        EXPECT_EQ(DefaultPlatform().NameKind(link.c_str()), eNameKind::Link);
        EXPECT_TRUE(RemoveHostLink(link));
    }
    const std::string file = TestDir() + "file.dat";
    ASSERT_TRUE(WriteTextFile(file, "file"));
    for (const std::string& missing : {TestDir() + "none.dat", TestDir() + "none\\a.dat", file + "\\a.dat"})
        EXPECT_EQ(DefaultPlatform().NameKind(missing.c_str()), eNameKind::Missing) << missing;
}

// A folder the host refuses every access to (mode 000) is listed and seen,
// yet cannot be opened, nor can a name in it be looked at: both are
// unreadable, which tells the author what is wrong, where a link would not.
// The native build finds both so too.
TEST(WindowsPlatform, AFolderWithoutPermissionAndANameInItAreUnreadable)
{
    const std::string folder = TestDir() + "locked", inside = folder + "\\a.dat";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    ASSERT_TRUE(WriteTextFile(inside, "a"));
    {
        cRefusedScope refused(folder);
        ASSERT_TRUE(refused.Set());
        LEAVE_UNLESS_REFUSED(OpenRefused(folder));
        EXPECT_NE(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES) << "seen";
        EXPECT_EQ(DefaultPlatform().NameKind(folder.c_str()), eNameKind::Unreadable) << "the folder";
        EXPECT_EQ(DefaultPlatform().NameKind(inside.c_str()), eNameKind::Unreadable) << "a name in it";
    }
    EXPECT_EQ(DefaultPlatform().NameKind(folder.c_str()), eNameKind::Folder) << "its permission back";
}
