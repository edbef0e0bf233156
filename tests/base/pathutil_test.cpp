/*
 * Checks the path functions on tables of input and expected output, mostly running the char buffer
 * version and the std::string version on the same input so that the two cannot drift apart. The
 * recorder's fakeCurrentDir stands for the project folder, which makes relative and absolute paths
 * independent of the machine. Many inputs hold double-byte characters whose second byte equals a
 * backslash. The last tests create real files in the test folder and look them up by extension or
 * by number.
 */
#include "base/datastream.h"
#include "base/pathutil.h"
#include "base/strutil.h"

#include "tests/support/recorder.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The tables for StripDir and StripFileName reuse this struct with a result of 0 that is not
// compared, as those two are only judged by the path they leave.
struct PathCase {
    const char* input;
    const char* expected;
    int result;
};

}

TEST(PathUtil, MakePathRelativeToTheProjectFolder)
{
    Recorder().fakeCurrentDir = "C:\\proj";
    // Drive and folder names match without regard to case. A path beside the project folder climbs
    // with "..", while another drive or a network share gives 0 and leaves the path as it was.
    const PathCase cases[] = {
        {"C:\\proj\\bmp\\a.bmp", ".\\bmp\\a.bmp", 1},
        {"c:\\PROJ\\bmp\\a.bmp", ".\\bmp\\a.bmp", 1},
        {"C:\\other\\a.bmp", "..\\other\\a.bmp", 1},
        {"C:\\proj\\表\\a.bmp", ".\\表\\a.bmp", 1},
        {"D:\\proj\\bmp\\a.bmp", "D:\\proj\\bmp\\a.bmp", 0},   // another drive: no relative form
        {"\\\\server\\share\\a.bmp", "\\\\server\\share\\a.bmp", 0},
        {"bmp\\a.bmp", "bmp\\a.bmp", 1},                       // relative already
    };
    for (const auto& c : cases) {
        char path[MaxPath];
        CopyToBuffer(path, sizeof path, c.input);
        EXPECT_EQ(MakePathRelative(path), c.result) << c.input;
        EXPECT_STREQ(path, c.expected) << c.input;
        std::string s = c.input;
        EXPECT_EQ(StrMakePathRelative(s), c.result) << c.input;
        EXPECT_EQ(s, c.expected) << c.input;
    }
}

TEST(PathUtil, MakePathRelativeFromAShiftJisFolder)
{
    // The folder's last byte is 0x5C, the trail byte of "表".
    Recorder().fakeCurrentDir = "C:\\表";
    std::string s = "C:\\表\\a.bmp";
    EXPECT_EQ(StrMakePathRelative(s), 1);
    EXPECT_EQ(s, ".\\a.bmp");
}

TEST(PathUtil, MakePathAbsolute)
{
    Recorder().fakeCurrentDir = "C:\\proj";
    // The ".." takes away "proj", a trailing backslash survives, and a path that is absolute
    // already passes unchanged with a result of 1.
    const PathCase cases[] = {
        {"bmp\\a.bmp", "C:\\proj\\bmp\\a.bmp", 1},
        {".\\bmp\\", "C:\\proj\\bmp\\", 1},
        {"..\\x\\y.dat", "C:\\x\\y.dat", 1},
        {"D:\\abs\\z.dat", "D:\\abs\\z.dat", 1},
        {"表\\a.bmp", "C:\\proj\\表\\a.bmp", 1},
    };
    for (const auto& c : cases) {
        char path[MaxPath];
        CopyToBuffer(path, sizeof path, c.input);
        EXPECT_EQ(MakePathAbsolute(path), c.result) << c.input;
        EXPECT_STREQ(path, c.expected) << c.input;
    }
}

TEST(PathUtil, MakePathAbsoluteRefusesAResultBeyondThePathLimit)
{
    // The joined path would be 3 + 200 + 1 + 80 = 284 bytes long, which must not fit in MaxPath,
    // while the name alone does. On refusal the buffer keeps the name it came with.
    Recorder().fakeCurrentDir = "C:\\" + std::string(200, 'd');
    std::string name(80, 'f');
    char path[MaxPath];
    CopyToBuffer(path, sizeof path, name.c_str());
    EXPECT_EQ(MakePathAbsolute(path), 0);
    EXPECT_EQ(std::string(path), name);
}

TEST(PathUtil, StripDirAndStripFileNameAreDoubleByteAware)
{
    const PathCase stripDir[] = {
        {"bmp\\sub\\a.bmp", "a.bmp", 0},
        {"a.bmp", "a.bmp", 0},
        {"bmp\\表", "表", 0},       // the trail byte 0x5C is no separator
        {"表", "表", 0},
        {"表\\b.bmp", "b.bmp", 0},
        {"dir\\", "", 0},
    };
    for (const auto& c : stripDir) {
        char path[MaxPath];
        CopyToBuffer(path, sizeof path, c.input);
        StripDir(path);
        EXPECT_STREQ(path, c.expected) << c.input;
        std::string s = c.input;
        StrStripDir(s);
        EXPECT_EQ(s, c.expected) << c.input;
    }
    const PathCase stripFileName[] = {
        {"bmp\\sub\\a.bmp", "bmp\\sub\\", 0},
        {"a.bmp", "", 0},
        {"表", "", 0},
        {"dir\\表示.bmp", "dir\\", 0},
        {"表\\a", "表\\", 0},
    };
    for (const auto& c : stripFileName) {
        char path[MaxPath];
        CopyToBuffer(path, sizeof path, c.input);
        StripFileName(path);
        EXPECT_STREQ(path, c.expected) << c.input;
        std::string s = c.input;
        StrStripFileName(s);
        EXPECT_EQ(s, c.expected) << c.input;
    }
}

// A folder path that ends in "表" or "ソ" ends in the byte of a backslash:
// taken for a separator, it would name another folder.
TEST(PathUtil, TheLastNameStartsAfterARealSeparatorOnly)
{
    const struct {
        const char* path;
        // Counted in bytes, with two for each Japanese character: "ステージ 一覧表\" is 8 + 1 + 6 + 1 =
        // 16.
        size_t start;
    } cases[] = {
        {"", 0},
        {"a.bmp", 0},
        {"bmp\\a.bmp", 4},
        {"bmp/a.bmp", 4},
        {"bmp\\", 4},                        // a trailing separator: no name
        {"一覧表", 0},                         // ends in 0x5C, the trail byte of 表
        {"bmp\\背景表", 4},
        {"bmp\\背景表\\ソ", 11},
        {"ステージ 一覧表\\", 16},
        {"a\\\x95", 2},                       // a lead byte cut off at the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameStart(c.path), c.start) << c.path;
}

// Only a real separator at the end goes, and only one.
TEST(PathUtil, ATrailingSeparatorIsCutNeverTheEndOfAName)
{
    const struct {
        const char* path;
        const char* trimmed;
    } cases[] = {
        {"", ""},
        {"data\\", "data"},
        {"data/", "data"},
        {"data", "data"},
        {"一覧表", "一覧表"},
        {"ステージ 一覧表\\", "ステージ 一覧表"},
        {"C:\\背景表\\ソ", "C:\\背景表\\ソ"},
        {"data\\\\", "data\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutTrailingSeparator(c.path), c.trimmed) << c.path;
}

TEST(PathUtil, ExtensionFunctions)
{
    struct ChangeCase {
        const char* input;
        const char* extension;
        const char* expected;
        int result;
    };
    // Everything after the last dot is the extension, so "stg4_693" goes as a whole, number
    // included. A null extension removes the dot too. Without a dot the result is 0, but the path
    // is still copied to the output.
    const ChangeCase changes[] = {
        {"data\\stg4\\Default.stg4_693", "stg4", "data\\stg4\\Default.stg4", 1},
        {"data\\stg4\\Default.stg4_693", nullptr, "data\\stg4\\Default", 1},
        {"noext", "x", "noext", 0},
        {"a.b.c", "d", "a.b.d", 1},
    };
    for (const auto& c : changes) {
        // Filled beforehand to prove that the output is written in the failing case as well.
        char out[MaxPath] = "garbage";
        EXPECT_EQ(ChangeFileExt(out, c.input, c.extension), c.result) << c.input;
        EXPECT_STREQ(out, c.expected) << c.input;
    }

    const PathCase removes[] = {{"a.b.c", "a.b", 1}, {"abc", "abc", 0}, {"dir\\表.bmp", "dir\\表", 1}};
    for (const auto& c : removes) {
        char path[MaxPath];
        CopyToBuffer(path, sizeof path, c.input);
        EXPECT_EQ(RemoveExt(path), c.result) << c.input;
        EXPECT_STREQ(path, c.expected) << c.input;
        std::string s = c.input;
        EXPECT_EQ(StrRemoveExt(s), c.result) << c.input;
        EXPECT_EQ(s, c.expected) << c.input;
    }

    char ext[MaxPath] = "keep";
    EXPECT_EQ(GetFileExt(ext, "a.bmp"), 1);
    EXPECT_STREQ(ext, "bmp");
    EXPECT_EQ(GetFileExt(ext, "nodot"), 0);

    // Case counts here, only the last extension is looked at, and a name without a dot has none
    // even if it reads "bmp".
    EXPECT_TRUE(HasExt("a.bmp", "bmp"));
    EXPECT_FALSE(HasExt("a.BMP", "bmp"));
    EXPECT_FALSE(HasExt("a.bmp.x", "bmp"));
    EXPECT_FALSE(HasExt("bmp", "bmp"));
}

TEST(PathUtil, FindFilesListsMatchesAsFolderBackslashName)
{
    std::string dir = TestDir();
    for (const char* name : {"a.dat", "b.dat", "c.txt"})
        ASSERT_TRUE(WriteWholeFile((dir + name).c_str(), "x", 1));
    // TestDir ends in a separator, which is cut off because FindFiles puts its own backslash
    // between folder and name.
    std::string folder = dir.substr(0, dir.size() - 1);
    // The entry already in the list has to stay in front, since matches are appended and not put
    // in its place.
    std::vector<std::string> list{"kept"};
    EXPECT_EQ(FindFiles(list, folder.c_str(), "dat"), 1);
    // Only the new entries are sorted, so the test does not depend on the order in which the
    // folder lists its files.
    std::sort(list.begin() + 1, list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"kept", folder + "\\a.dat", folder + "\\b.dat"}));
    EXPECT_EQ(FindFiles(list, folder.c_str(), "bmp"), 0);
    EXPECT_EQ(list.size(), 3u);
}

TEST(PathUtil, FindLastNumberedFileTakesTheHighestNumber)
{
    std::string base = TestDir() + "Default.stg4_***";
    char found[MaxPath] = "";
    // Nothing has been saved yet, so the search has to report 0.
    EXPECT_EQ(FindLastNumberedFile(found, base.c_str(), "stg4"), 0);
    for (const char* suffix : {"005", "693"})
        ASSERT_TRUE(WriteWholeFile((TestDir() + "Default.stg4_" + suffix).c_str(), "x", 1));
    EXPECT_EQ(FindLastNumberedFile(found, base.c_str(), "stg4"), 1);
    EXPECT_EQ(std::string(found), TestDir() + "Default.stg4_693");
    std::string s;
    EXPECT_EQ(FindLastNumberedFile(s, base.c_str(), "stg4"), 1);
    EXPECT_EQ(s, TestDir() + "Default.stg4_693");
}

TEST(PathUtil, FindLastNumberedFileFindsWhatALookAtEveryNameFinds)
{
    const std::string folder = TestDir() + "numbered";
    std::filesystem::create_directories(folder + "/Default.stg4_950");   // any kind of entry counts
    // Only names with exactly three digits count: 99, 9999 and 99x are near misses, and "Other"
    // has the wrong stem although its 990 would be the highest number.
    for (const char* name : {"Default.stg4_005", "Default.stg4_693", "default.STG4_980", "Default.stg4_99",
                             "Default.stg4_9999", "Other.stg4_990", "Default.stg4_99x"})
        ASSERT_TRUE(WriteWholeFile((folder + "/" + name).c_str(), "x", 1));
    const std::string base = folder + "/Default.stg4_***";
    std::string lookedAt;
    // The slow way to the same answer: counting down from 999, the first name that exists has the
    // highest number. This applies the file system's own rule on upper and lower case, which the
    // search has to agree with.
    for (int n = 999; n >= 0 && lookedAt.empty(); --n) {
        const std::string name = Format("%s/Default.stg4_%03d", folder.c_str(), n);
        if (Platform().FileExists(name.c_str()))
            lookedAt = name;
    }
    std::string found;
    ASSERT_EQ(FindLastNumberedFile(found, base.c_str(), "stg4"), 1);
    EXPECT_EQ(found, lookedAt);
#ifdef _WIN32
    // Windows matches names without regard to case: "default.STG4_980" is one.
    EXPECT_EQ(found, folder + "/Default.stg4_980");
#else
    EXPECT_EQ(found, folder + "/Default.stg4_950");
#endif
    // A folder that cannot be listed has no numbered file either.
    EXPECT_EQ(FindLastNumberedFile(found, (TestDir() + "missing/Default.stg4").c_str(), "stg4"), 0);
}
