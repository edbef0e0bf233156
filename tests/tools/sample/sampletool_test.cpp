// The sample tool as run from the host's command line: natively, where the
// folder's name comes in the host's own bytes.
#ifndef _WIN32
#include "tools/sample/sampletool.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

namespace {

std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

bool IsFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Text(FILE* f)
{
    std::string text;
    rewind(f);
    for (int c; (c = fgetc(f)) != EOF;)
        text += static_cast<char>(c);
    return text;
}

std::string CurrentDir()
{
    char buf[4096];
    return getcwd(buf, sizeof buf) ? buf : "";
}

}

// Names in UTF-8 whose bytes, read as Shift-JIS, would swallow the
// separator after them ("十" ends in 0x81, a lead byte) or hold a 0x5C-free
// double-byte run: the project goes into the folder named, nothing beside.
TEST(SampleTool, TheProjectGoesIntoTheFolderItIsGivenWhateverItsName)
{
    const char* const names[] = {"\xE5\x8D\x81", "sample \xE5\x8D\x81", "\xE8\xA1\xA8", "sample"};
    int n = 0;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string parent = TestDir() + std::to_string(n++) + "/";
        ASSERT_EQ(mkdir(parent.c_str(), 0777), 0);
        const std::string folder = parent + name, cwd = CurrentDir();
        FILE* out = tmpfile();
        FILE* err = tmpfile();
        EXPECT_EQ(RunSampleTool(folder.c_str(), out, err), 0) << Text(err);
        EXPECT_EQ(CurrentDir(), cwd);
        EXPECT_EQ(Names(parent), std::set<std::string>{name});
        for (const char* file : {"data/System.dat", "data/stg4/Sample.stg4_693", "default/System.dat",
                                 "e_data/EditConfig.dat", "bmp/Block.bmp"})
            EXPECT_TRUE(IsFile(folder + "/" + file)) << file;
        struct stat st;
        EXPECT_TRUE(stat((folder + "/bgm").c_str(), &st) == 0 && S_ISDIR(st.st_mode));
        EXPECT_EQ(Text(out), "sample project: " + folder + "\n");
        fclose(out);
        fclose(err);
    }
}

// A name that cannot be made a folder (a file holds it) fails the run, and
// the failure names it.
TEST(SampleTool, AFolderThatCannotBeMadeFailsTheRunAndIsNamed)
{
    const std::string folder = TestDir() + "\xE5\x8D\x81";
    FILE* blocker = fopen(folder.c_str(), "wb");
    ASSERT_NE(blocker, nullptr);
    fclose(blocker);
    FILE* out = tmpfile();
    FILE* err = tmpfile();
    EXPECT_NE(RunSampleTool(folder.c_str(), out, err), 0);
    EXPECT_NE(Text(err).find(folder), std::string::npos) << Text(err);
    EXPECT_EQ(Text(out), "");
    EXPECT_EQ(Names(TestDir()), std::set<std::string>{"\xE5\x8D\x81"});
    fclose(out);
    fclose(err);
}
// A file of the project that cannot be written (a folder holds its name)
// fails the run, whichever step writes it, and the failure names it; the
// rest of the project is still written.
TEST(SampleTool, AFileThatCannotBeWrittenFailsTheRunAndIsNamed)
{
    const char* const files[] = {"data/System.dat", "default/WorldMap.dat", "bmp/Block.bmp"};
    int n = 0;
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::string folder = TestDir() + std::to_string(n++);
        const std::string blocked = folder + "/" + file;
        ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
        ASSERT_EQ(mkdir(blocked.substr(0, blocked.rfind('/')).c_str(), 0777), 0);
        ASSERT_EQ(mkdir(blocked.c_str(), 0777), 0);
        FILE* out = tmpfile();
        FILE* err = tmpfile();
        EXPECT_EQ(RunSampleTool(folder.c_str(), out, err), 1);
        std::string named = file;
        named.replace(named.find('/'), 1, "\\");
        EXPECT_NE(Text(err).find("cannot write " + named + " in " + folder + "\n"), std::string::npos) << Text(err);
        EXPECT_EQ(Text(out), "");
        EXPECT_TRUE(IsFile(folder + "/data/stg4/Sample.stg4_693"));
        fclose(out);
        fclose(err);
    }
}
#endif
