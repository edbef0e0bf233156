#include "app/defaultdata_win.h"

#include "tests/support/recorder.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

namespace {

const char* const Question = "デフォルトデータ作成の確認? データが存在しません！デフォルトデータを作成しますか？\n";

// A small default folder: files at the top, a sub-folder, a Shift-JIS name.
void MakeDefaultFolder(const std::string& root)
{
    CreateDirectoryA((root + "default").c_str(), nullptr);
    CreateDirectoryA((root + "default\\database").c_str(), nullptr);
    ASSERT_TRUE(WriteTextFile(root + "default\\System.dat", "system"));
    ASSERT_TRUE(WriteTextFile(root + "default\\database\\Anime.dat", "anime"));
    ASSERT_TRUE(WriteTextFile(root + "default\\表示.dat", "sjis"));
}

}

TEST(DefaultDataWin, CopiesDefaultToDataAfterYes)
{
    std::string root = TestDir();
    MakeDefaultFolder(root);
    cCurrentDirScope cd(root);
    Recorder().answerYes = true;
    EXPECT_EQ(CreateDefaultData(nullptr), 1);
    EXPECT_EQ(Recorder().messages, std::vector<std::string>{Question});
    EXPECT_EQ(ReadFileText(root + "data\\System.dat"), "system");
    EXPECT_EQ(ReadFileText(root + "data\\database\\Anime.dat"), "anime");
    EXPECT_EQ(ReadFileText(root + "data\\表示.dat"), "sjis");
    // The copy is data itself, not data\default.
    EXPECT_EQ(GetFileAttributesA((root + "data\\default").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(DefaultDataWin, WhatExistsDecidesWhetherToAsk)
{
    struct Case {
        bool data, defaults, yes;
        int result;
        bool asked;
    } cases[] = {
        {true, true, true, 1, false},    // data present: never asked
        {true, false, false, 1, false},
        {false, false, true, 0, false},  // nothing to copy: fails silently
        {false, true, false, 0, true},   // declined
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string root = TestDir() + std::to_string(n++) + "\\";
        CreateDirectoryA(root.c_str(), nullptr);
        if (c.data)
            CreateDirectoryA((root + "data").c_str(), nullptr);
        if (c.defaults)
            MakeDefaultFolder(root);
        Recorder().Reset();
        Recorder().answerYes = c.yes;
        cCurrentDirScope cd(root);
        EXPECT_EQ(CreateDefaultData(nullptr), c.result);
        EXPECT_EQ(!Recorder().messages.empty(), c.asked);
        EXPECT_EQ(GetFileAttributesA("data") != INVALID_FILE_ATTRIBUTES, c.data);
    }
}

TEST(DefaultDataWin, FailedCopyLeavesNoDataFolder)
{
    std::string root = TestDir();
    MakeDefaultFolder(root);
    // A default file that nobody may read makes the copy fail part-way.
    ASSERT_TRUE(WriteTextFile(root + "default\\database\\Locked.dat", "locked"));
    HANDLE locked = CreateFileA((root + "default\\database\\Locked.dat").c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    cCurrentDirScope cd(root);
    Recorder().answerYes = true;
    EXPECT_EQ(CreateDefaultData(nullptr), 0);
    CloseHandle(locked);
    EXPECT_EQ(GetFileAttributesA((root + "data").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesA((root + "default\\System.dat").c_str()), INVALID_FILE_ATTRIBUTES);
}
