#include "base/removetree.h"

#include "base/datastream.h"
#include "base/platform.h"
#include "tests/support/recorder.h"
#include "tests/support/winelikelinks.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(WriteWholeFile(path.string().c_str(), text.data(), text.size()));
}

// A folder of the program's own with files, a sub-folder and links at two
// depths to an outside folder and an outside file, and a second name of an
// outside file.
struct sTree {
    fs::path own, outside;
    explicit sTree(const fs::path& root) : own(root / "~data.tv4tmp"), outside(root / "outside")
    {
        Put(outside / "keep.dat", "keep");
        Put(outside / "deep" / "keep2.dat", "keep2");
        Put(own / "a.dat", "a");
        Put(own / "database" / "b.dat", "b");
        fs::create_symlink(outside, own / "database" / "folderlink");
        fs::create_symlink(outside / "keep.dat", own / "filelink");
        fs::create_hard_link(outside / "deep" / "keep2.dat", own / "database" / "second.dat");
    }
    void ExpectOutsideWhole() const
    {
        EXPECT_EQ(ReadFileText((outside / "keep.dat").string()), "keep");
        EXPECT_EQ(ReadFileText((outside / "deep" / "keep2.dat").string()), "keep2");
    }
};

}

TEST(RemoveOwnTree, EveryNameGoesAsItselfAndNothingALinkLeadsTo)
{
    cWineLikeLinks platform;
    SetPlatform(&platform);
    const sTree tree(TestDir());
    // A file copied from read-only media refuses to go until it is writable.
    Recorder().readOnlyNames.insert(tree.own.string() + "\\a.dat");
    EXPECT_EQ(RemoveOwnTree(tree.own.string().c_str()), "");
    EXPECT_TRUE(Recorder().readOnlyNames.empty());
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree.own)));
    tree.ExpectOutsideWhole();
    SetPlatform(&Recorder());
}

// Where a link cannot be removed as such, it stays, and so do the folders
// above it; the rest goes, and what stays is named.
TEST(RemoveOwnTree, ALinkThatCannotGoStaysWithItsFoldersAndIsNamed)
{
    cWineLikeLinks platform;
    platform.canRemoveLinks = false;
    SetPlatform(&platform);
    const sTree tree(TestDir());
    fs::remove(tree.own / "filelink");
    const std::string link = tree.own.string() + "\\database\\folderlink";
    EXPECT_EQ(RemoveOwnTree(tree.own.string().c_str()), link);
    EXPECT_TRUE(fs::is_symlink(tree.own / "database" / "folderlink"));
    EXPECT_FALSE(fs::exists(tree.own / "a.dat"));
    EXPECT_FALSE(fs::exists(tree.own / "database" / "b.dat"));
    tree.ExpectOutsideWhole();
    SetPlatform(&Recorder());
}

// The name itself a link to a folder or a file: only the link may go.
TEST(RemoveOwnTree, ALinkUnderTheNameItselfLosesOnlyItself)
{
    int n = 0;
    for (bool canRemoveLinks : {true, false}) {
        for (const char* target : {"outside", "outside/keep.dat"}) {
            SCOPED_TRACE(std::string(target) + (canRemoveLinks ? ", removable" : ", not removable"));
            const fs::path root = fs::path(TestDir()) / std::to_string(n++);
            const sTree tree(root);
            fs::remove_all(tree.own);
            fs::create_symlink(root / target, tree.own);
            cWineLikeLinks platform;
            platform.canRemoveLinks = canRemoveLinks;
            SetPlatform(&platform);
            EXPECT_EQ(RemoveOwnTree(tree.own.string().c_str()), canRemoveLinks ? "" : tree.own.string());
            EXPECT_EQ(RemoveOwnFile(tree.own.string().c_str()), canRemoveLinks ? "" : tree.own.string());
            EXPECT_EQ(fs::is_symlink(tree.own), !canRemoveLinks);
            tree.ExpectOutsideWhole();
            SetPlatform(&Recorder());
        }
    }
}

// A copy of a deep default folder, stopped half-way, goes whole: no depth
// is left behind to stand in the way of the next copy.
TEST(RemoveOwnTree, EveryDepthGoes)
{
    fs::path folder = fs::path(TestDir()) / "~data.tv4tmp";
    for (int level = 1; level <= 30; ++level) {
        folder /= "d";
        Put(folder / "a.dat", "a");
    }
    const fs::path own = fs::path(TestDir()) / "~data.tv4tmp";
    EXPECT_EQ(RemoveOwnTree(own.string().c_str()), "");
    EXPECT_FALSE(fs::exists(own));
}

TEST(RemoveOwnFile, AFolderStaysAndIsNamed)
{
    const fs::path folder = fs::path(TestDir()) / "x.damaged";
    Put(folder / "inner.dat", "inner");
    EXPECT_EQ(RemoveOwnFile(folder.string().c_str()), folder.string());
    EXPECT_EQ(ReadFileText((folder / "inner.dat").string()), "inner");
    EXPECT_EQ(RemoveOwnFile((fs::path(TestDir()) / "missing").string().c_str()), "");
}
#endif
