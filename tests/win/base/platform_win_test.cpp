#include "base/platform.h"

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
