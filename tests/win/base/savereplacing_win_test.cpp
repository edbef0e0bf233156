#include "base/savereplacing.h"

#include "base/copyreplacing.h"
#include "base/platform.h"
#include "tests/support/recorder.h"
#include "tests/win/hostlink_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <string>
#include <vector>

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

namespace {

// The names a folder listing with a wildcard gives, as the file dialogs and
// the editor's own listings see them.
std::vector<std::string> Listed(const std::string& folder, const char* pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA((folder + pattern).c_str(), &fd);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(fd.cFileName);
    while (FindNextFileA(find, &fd));
    FindClose(find);
    return names;
}

BY_HANDLE_FILE_INFORMATION FileInfo(const std::string& path)
{
    BY_HANDLE_FILE_INFORMATION info = {};
    HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
    GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    return info;
}

}

// Windows wildcards let "*" take dots: "*.stg4_*" took "a.stg4_693~tmp".
TEST(SaveReplacingWin, NoFilterOrListingOfTheEditorTakesATemporaryFile)
{
    const char* const targets[] = {"Sample.stg4_693", "Old.stg4_500", "a.plt4", "CommonPalette.cplt4", "Block.bmp",
                                   "se.wav", "Free.mid", "Free.ogg", "Game.exe", "PrjOption.dat", "表示.stg4_693"};
    for (const char* target : targets) {
        ASSERT_TRUE(WriteWholeFile((TestDir() + target).c_str(), "x", 1));
        ASSERT_TRUE(WriteWholeFile(TempFilePath((TestDir() + target).c_str()).c_str(), "x", 1));
    }
    const char* const patterns[] = {"*.stg4_*", "*.stg4_693", "*.plt4", "*.cplt4", "*.bmp",
                                    "*.wav",    "*.mid",      "*.ogg",  "*.exe",   "*.dat"};
    size_t found = 0;
    for (const char* pattern : patterns) {
        for (const std::string& name : Listed(TestDir(), pattern)) {
            EXPECT_FALSE(IsTempFilePath(name)) << pattern << " lists " << name;
            ++found;
        }
    }
    // The targets themselves: each by its filter, the two of version 693 by two.
    EXPECT_EQ(found, std::size(targets) + 2);
    // Start-up finds them by their own extension.
    EXPECT_EQ(Listed(TestDir(), "*.tv4tmp").size(), std::size(targets));
}

TEST(SaveReplacingWin, ABackupIsAHardLinkUnlessTheFileIsReadOnly)
{
    const std::string from = TestDir() + "a.stg4_693", to = TestDir() + "b.stg4_693";
    ASSERT_TRUE(WriteWholeFile(from.c_str(), "old bytes", 9));
    ASSERT_TRUE(LinkOrCopyReplacing(from.c_str(), to.c_str()));
    BY_HANDLE_FILE_INFORMATION a = FileInfo(from), b = FileInfo(to);
    EXPECT_EQ(b.nNumberOfLinks, 2u);
    EXPECT_EQ(a.nFileIndexLow, b.nFileIndexLow);
    EXPECT_EQ(a.nFileIndexHigh, b.nFileIndexHigh);
    ASSERT_TRUE(WriteWholeFile(from.c_str(), "new", 3));
    EXPECT_EQ(ReadFileText(to), "old bytes");
    EXPECT_EQ(FileInfo(to).nNumberOfLinks, 1u);

    // A link would carry the attribute, and a read-only backup could not be
    // deleted after the save: the bytes are copied instead.
    ASSERT_TRUE(SetFileAttributesA(from.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(LinkOrCopyReplacing(from.c_str(), to.c_str()));
    EXPECT_EQ(ReadFileText(to), "new");
    EXPECT_EQ(FileInfo(to).nNumberOfLinks, 1u);
    EXPECT_TRUE(DeleteFileA(to.c_str()));
    SetFileAttributesA(from.c_str(), FILE_ATTRIBUTE_NORMAL);
}

namespace {

void LeaveReadOnly(const std::string& path, const char* text)
{
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    fputs(text, f);
    fclose(f);
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY)) << path;
}

bool IsReadOnly(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

}

// A killed save's temporary file copied from read-only media keeps the
// attribute, which DeleteFileA refuses: the save and the start-up clean-up
// take it off that file, and off no other.
TEST(SaveReplacingWin, AReadOnlyLeftoverTemporaryFileIsRemoved)
{
    const std::string folder = TestDir().substr(0, TestDir().size() - 1);
    const std::string stage = TestDir() + "a.stg4_693", temp = TempFilePath(stage.c_str());
    ASSERT_TRUE(WriteWholeFile(stage.c_str(), "old", 3));
    LeaveReadOnly(temp, "half");
    ASSERT_TRUE(WriteWholeFile(stage.c_str(), "new stage", 9));
    EXPECT_EQ(ReadFileText(stage), "new stage");
    EXPECT_EQ(GetFileAttributesA(temp.c_str()), INVALID_FILE_ATTRIBUTES);

    LeaveReadOnly(temp, "half");
    const char* const kept[] = {"~a.stg4_693.tv4tmp", "a.stg4_693~tmp", "~notes.txt"};
    for (const char* name : kept)
        LeaveReadOnly(TestDir() + name, "mine");
    EXPECT_EQ(RemoveTempFiles(folder.c_str()), 1);
    EXPECT_EQ(GetFileAttributesA(temp.c_str()), INVALID_FILE_ATTRIBUTES);
    for (const char* name : kept) {
        EXPECT_TRUE(IsReadOnly(TestDir() + name)) << name;
        SetFileAttributesA((TestDir() + name).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// The attribute belongs to the file, not to the name: a leftover name that
// is a second name of a read-only file keeps it, the file stays read-only,
// and the failed save names the leftover.
TEST(SaveReplacingWin, AReadOnlyLeftoverLinkedToAnotherFileStaysAndIsNamed)
{
    const std::string folder = TestDir().substr(0, TestDir().size() - 1);
    const std::string stage = TestDir() + "a.stg4_693", temp = TempFilePath(stage.c_str());
    const std::string other = TestDir() + "other.dat";
    ASSERT_TRUE(WriteWholeFile(stage.c_str(), "old", 3));
    LeaveReadOnly(other, "mine");
    ASSERT_TRUE(CreateHardLinkA(temp.c_str(), other.c_str(), nullptr));
    EXPECT_FALSE(WriteWholeFile(stage.c_str(), "new stage", 9));
    EXPECT_EQ(SaveObstacle(stage.c_str()), temp);
    EXPECT_EQ(RemoveTempFiles(folder.c_str()), 0);
    EXPECT_EQ(ReadFileText(stage), "old");
    EXPECT_EQ(ReadFileText(temp), "mine");
    EXPECT_TRUE(IsReadOnly(other));
    SetFileAttributesA(other.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A leftover temporary name that is a symbolic link of the host (a checkout
// or a sync tool leaves one): Wine opens and deletes what it leads to, so
// the name is never removed through. Wine cannot remove the link alone: it
// stays, at the start and before a save, the save fails and names it, and
// the file it leads to (the target itself, or another) is untouched.
TEST(SaveReplacingWin, ALeftoverSymbolicLinkCostsNoFile)
{
    const std::string folder = TestDir().substr(0, TestDir().size() - 1);
    const std::string stage = TestDir() + "Sample.stg4_693", temp = TempFilePath(stage.c_str());
    const std::string other = TestDir() + "outside.dat";
    for (const std::string& linked : {stage, other}) {
        SCOPED_TRACE(linked);
        ASSERT_TRUE(WriteWholeFile(stage.c_str(), "stage", 5));
        ASSERT_TRUE(WriteWholeFile(other.c_str(), "mine", 4));
        ASSERT_TRUE(MakeHostSymlink(linked, temp));
        EXPECT_EQ(Platform().NameKind(temp.c_str()), eNameKind::Link);
        EXPECT_EQ(Platform().NameKind(linked.c_str()), eNameKind::File);

        EXPECT_EQ(RemoveTempFiles(folder.c_str()), 0);
        EXPECT_EQ(ReadFileText(stage), "stage");
        EXPECT_EQ(ReadFileText(other), "mine");

        EXPECT_FALSE(WriteWholeFile(stage.c_str(), "new stage", 9));
        EXPECT_EQ(SaveObstacle(stage.c_str()), temp);
        EXPECT_EQ(ReadFileText(stage), "stage");
        EXPECT_EQ(ReadFileText(other), "mine");
        EXPECT_EQ(ReadFileText(temp), linked == stage ? "stage" : "mine") << "the link itself stays";
        ASSERT_TRUE(RemoveHostLink(temp));
    }
}

// A leftover temporary name that is a link leading nowhere shows no file,
// yet no file can be made under it: the clean-up never counts it removed,
// and every save of the file (System.dat here; the world map and the
// databases save the same way) fails and names it.
TEST(SaveReplacingWin, ALeftoverLinkThatLeadsNowhereStopsTheSaveAndIsNamed)
{
    const std::string folder = TestDir().substr(0, TestDir().size() - 1);
    const std::string system = TestDir() + "System.dat", temp = TempFilePath(system.c_str());
    ASSERT_TRUE(WriteWholeFile(system.c_str(), "system", 6));
    for (const sNowhereLink& l : NowhereLinks) {
        SCOPED_TRACE(l.what);
        ASSERT_TRUE(l.make(temp));
        EXPECT_EQ(RemoveTempFiles(folder.c_str()), 0);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const sSaveResult saved = SaveReplacing(system.c_str(), [](cOutStream& out) {
                out.WriteInt32(1);
                return true;
            });
            EXPECT_FALSE(saved.saved);
            EXPECT_EQ(saved.obstacle, temp);
            EXPECT_EQ(SaveObstacle(system.c_str()), temp);
        }
        EXPECT_EQ(ReadFileText(system), "system");
        EXPECT_TRUE(RemoveHostLink(temp));
    }
}

// The clean-up below bmp\ goes into folders whose names end in "表" or "ソ"
// (last byte 0x5C) as into any other: they are folders, not links.
TEST(SaveReplacingWin, TheCleanUpGoesIntoFoldersEndingInABackslashByte)
{
    cCurrentDirScope cd(TestDir());
    ASSERT_TRUE(CreateDirectoryA("bmp", nullptr));
    ASSERT_TRUE(CreateDirectoryA("bmp\\背景表", nullptr));
    ASSERT_TRUE(CreateDirectoryA("bmp\\背景表\\ソ", nullptr));
    const char* const leftovers[] = {"bmp\\背景表\\~Sea_bmp.tv4tmp", "bmp\\背景表\\ソ\\~Sky_bmp.tv4tmp"};
    for (const char* leftover : leftovers)
        ASSERT_TRUE(WriteTextFile(leftover, "half"));
    ASSERT_TRUE(WriteTextFile("bmp\\背景表\\ソ\\Sky.bmp", "sky"));
    EXPECT_EQ(RemoveTempFilesBelow("bmp"), 2);
    for (const char* leftover : leftovers)
        EXPECT_EQ(GetFileAttributesA(leftover), INVALID_FILE_ATTRIBUTES) << leftover;
    EXPECT_EQ(ReadFileText(TestDir() + "bmp\\背景表\\ソ\\Sky.bmp"), "sky");
}
