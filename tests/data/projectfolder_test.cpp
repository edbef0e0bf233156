#include "base/datarecord.h"
#include "base/datastream.h"
#include "base/platform.h"
#include "data/projectfolder.h"

#include "tests/support/namekindanswers.h"
#include "tests/support/recorder.h"

#include <filesystem>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Runs a test body inside the scratch folder as the project folder.
class cInProjectFolder {
public:
    cInProjectFolder() : m_Saved(std::filesystem::current_path()) { std::filesystem::current_path(TestDir()); }
    ~cInProjectFolder() { std::filesystem::current_path(m_Saved); }

private:
    std::filesystem::path m_Saved;
};

}

TEST(ProjectFolder, PathTableRows)
{
    // The rows the editor names its own folders and files by, and the last
    // row, which holds the order the game program's table shares.
    const std::pair<eProjectPath, const char*> rows[] = {
        {PathDataDir, "data\\"},
        {PathDefaultDir, "default\\"},
        {PathWorkDir, "data\\work\\"},
        {PathEditConfig, "e_data\\EditConfig.dat"},
        {PathGValInfo, "data\\GValInfo.dat"},
        {PathDefaultStage, "data\\stg4\\Default.stg4_***"},
        {PathWorldMap, "data\\WorldMap.dat"},
        {PathSystem, "data\\System.dat"},
        {PathUserWindow, "user_data\\Window.dat"},
    };
    ASSERT_EQ(PathCount, 48);
    EXPECT_EQ(PathUserWindow, 47);
    for (const auto& [row, path] : rows)
        EXPECT_STREQ(ProjectPath(row), path) << row;
    EXPECT_STREQ(ProjectPath(PathCount), "");
}

TEST(ProjectFolder, DatabaseFilesInLoadOrder)
{
    const char* expected[] = {"AnimeSet", "Anime", "Bmp_CharaExc", "SwordType", "Effect",
                              "CharaEffect", "ScrEffect", "Picture", "Sound", "Bgm"};
    for (int i = 0; i < DatabaseFileCount; ++i)
        EXPECT_EQ(std::string(ProjectPath(DatabaseFiles[i])), std::string("data\\database\\") + expected[i] + ".dat");
}

TEST(ProjectFolder, FileKindsStageExtensionAndColourNames)
{
    const char* kinds[] = {"cplt4", "stg4", "plt4", "rkg"};
    for (int i = 0; i < FileKindCount; ++i)
        EXPECT_STREQ(FileKindExt(static_cast<eFileKind>(i)), kinds[i]);
    EXPECT_EQ(StageFileExt(), "stg4_693");

    const char* colours[] = {"なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色", ""};
    for (int i = 0; i < CharaColourNameCount; ++i)
        EXPECT_STREQ(CharaColourNames[i], colours[i]) << i;
}

TEST(ProjectFolder, CreateProjectFoldersMakesBothListsAlsoWhereSomeExist)
{
    cInProjectFolder here;
    ASSERT_TRUE(Platform().CreateDir("data"));
    ASSERT_TRUE(Platform().CreateDir("e_bmp"));
    CreateProjectFolders();
    int count = 0;
    for (const char* const* list : {EditorFolders, ProjectFolders})
        for (const char* const* folder = list; *folder; ++folder, ++count)
            EXPECT_TRUE(Platform().DirExists(*folder)) << *folder;
    EXPECT_EQ(count, 2 + 22);
    // A second start finds them all and changes nothing.
    CreateProjectFolders();
    EXPECT_TRUE(Platform().DirExists("bmp\\convert"));
}

TEST(ProjectFolder, StartUpRemovesTheTemporaryFilesOfKilledSavesFromTheFoldersItSavesInto)
{
    cInProjectFolder here;
    CreateProjectFolders();
    // The folders of the files the path table names for saving, the stage
    // palettes' folder, the bitmap conversion's output and the pictures it
    // writes over, each once.
    EXPECT_EQ(SaveFolders(), (std::vector<std::string>{"data\\stg4\\old_ver", "data\\work", "e_data", "data", "data\\stg4",
                                                       "data\\database", "data\\plt4", "bmp\\convert", "bmp"}));
    const std::vector<std::string> leftovers = {
        "data\\~CommonPalette_cplt4.tv4tmp", "data\\stg4\\~a_stg4_693.tv4tmp", "data\\stg4\\a.stg4_693~tmp",
        "data\\work\\~a_stg4_693.tv4tmp",   "data\\database\\~Anime_dat.tv4tmp", "e_data\\~EditConfig_dat.tv4tmp",
        "data\\plt4\\~a_plt4.tv4tmp",       "data\\stg4\\old_ver\\~a_stg4_500.tv4tmp", "bmp\\convert\\~a_bmp.tv4tmp",
        "bmp\\~a_bmp.tv4tmp",                 "bmp\\back\\~a_bmp.tv4tmp",
    };
    // The author's own files, and one in a folder the editor does not save into.
    const std::vector<std::string> kept = {"data\\stg4\\a.stg4_693", "data\\~notes.txt", "user_data\\~a_dat.tv4tmp"};
    // The leftovers last: the save of a kept file replaces a temporary file of its own.
    for (const std::vector<std::string>* list : {&kept, &leftovers})
        for (const std::string& path : *list)
            ASSERT_TRUE(WriteWholeFile(path.c_str(), "x", 1)) << path;
    RemoveStaleTempFiles();
    for (const std::string& path : leftovers)
        EXPECT_FALSE(Platform().FileExists(path.c_str())) << path;
    for (const std::string& path : kept)
        EXPECT_TRUE(Platform().FileExists(path.c_str())) << path;
}

// A conversion that writes over its input, killed half-way, leaves its
// temporary file beside the picture, in bmp\ or any folder below it. Start-up
// removes the files of the program's temporary names there, read-only ones
// too, and nothing else; below bmp\ only this build's exact pattern, never
// the looser one of earlier builds, which an author's own name may match.
TEST(ProjectFolder, StartUpRemovesOnlyTheTemporaryFilesOfTheBmpFolders)
{
    cInProjectFolder here;
    CreateProjectFolders();
    ASSERT_TRUE(Platform().CreateDir("bmp\\back\\sky"));
    const struct {
        const char* name;
        bool readOnly;
        bool removed;
    } cases[] = {
        {"~Block_bmp.tv4tmp", false, true},
        {"~Back_bmp.tv4tmp", true, true},            // copied from read-only media
        {"~\x95\x5c\x8e\xa6_bmp.tv4tmp", false, true}, // "表示": a trail byte that is a backslash
        {"Item.bmp~tmp", false, true},               // the name earlier builds gave
        {"Mark.bmp~tmp", true, false},               // so loose a name keeps its attribute
        {"Block.bmp", false, false},
        {"~Block.bmp.tv4tmp", false, false},         // a dot of its own
        {"Block_bmp.tv4tmp", false, false},
        {"~Block_bmp.tv4tmp.bmp", false, false},
        {"~Block_bmp.tv4tm", false, false},
        {"~notes.txt", true, false},
        {"back\\~Back_bmp.tv4tmp", false, true},    // a conversion in a sub-folder
        {"back\\~Sea_bmp.tv4tmp", true, true},
        {"back\\sky\\~Sky_bmp.tv4tmp", false, true}, // and deeper
        {"back\\Sea.bmp", false, false},
        {"back\\Sea.bmp~tmp", false, false},        // an author's look-alike
        {"back\\~Sea.bmp.tv4tmp", false, false},
        {"back\\sky\\~Sky_bmp.tv4tmp.txt", false, false},
    };
    for (const auto& c : cases) {
        const std::string path = std::string("bmp\\") + c.name;
        // Written in place: a save of "Block.bmp" would take "~Block_bmp.tv4tmp" as its own.
        FILE* f = Platform().OpenFile(path.c_str(), "wb");
        ASSERT_NE(f, nullptr) << path;
        fclose(f);
        if (c.readOnly)
            Recorder().readOnlyNames.insert(path);
    }
    ASSERT_TRUE(Platform().CreateDir("bmp\\~Folder_bmp.tv4tmp"));
    ASSERT_TRUE(Platform().CreateDir("bmp\\back\\~Folder_bmp.tv4tmp"));
    RemoveStaleTempFiles();
    for (const auto& c : cases) {
        const std::string path = std::string("bmp\\") + c.name;
        EXPECT_EQ(Platform().FileExists(path.c_str()), !c.removed) << path;
    }
    EXPECT_TRUE(Platform().DirExists("bmp\\~Folder_bmp.tv4tmp"));
    EXPECT_TRUE(Platform().DirExists("bmp\\back\\~Folder_bmp.tv4tmp"));
    EXPECT_EQ(Recorder().readOnlyCleared,
              (std::vector<std::string>{"bmp\\~Back_bmp.tv4tmp", "bmp\\back\\~Sea_bmp.tv4tmp"}));
}

#ifndef _WIN32
// A link under bmp\ that leads to a folder is not followed: what lies there
// belongs to whatever the link leads to.
TEST(ProjectFolder, StartUpFollowsNoLinkBelowTheBmpFolder)
{
    cInProjectFolder here;
    CreateProjectFolders();
    ASSERT_TRUE(Platform().CreateDir("elsewhere"));
    ASSERT_TRUE(WriteWholeFile("elsewhere\\~a_bmp.tv4tmp", "x", 1));
    std::string cwd;
    ASSERT_TRUE(Platform().GetCurrentDir(cwd));
    ASSERT_EQ(::symlink((cwd + "/elsewhere").c_str(), "bmp/linked"), 0);
    RemoveStaleTempFiles();
    EXPECT_TRUE(Platform().FileExists("elsewhere\\~a_bmp.tv4tmp"));
}
#endif

TEST(ProjectFolder, DefaultDataDecision)
{
    struct Case {
        bool dataFolder, dataNamed, defaults;
        eDefaultData step;
    };
    const Case cases[] = {
        {true, true, true, eDefaultData::Present},   // never asks while data\ exists
        {true, true, false, eDefaultData::Present},
        {false, false, true, eDefaultData::Ask},
        {false, true, true, eDefaultData::InTheWay},  // no copy could take the name: not offered
        {false, false, false, eDefaultData::Missing},  // ends the start-up without a message
        {false, true, false, eDefaultData::Missing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultDataStep(c.dataFolder, c.dataNamed, c.defaults), c.step)
            << c.dataFolder << c.dataNamed << c.defaults;

    cInProjectFolder here;
    EXPECT_EQ(CheckDefaultData(), eDefaultData::Missing);
    ASSERT_TRUE(Platform().CreateDir("default"));
    EXPECT_EQ(CheckDefaultData(), eDefaultData::Ask);
    ASSERT_TRUE(WriteWholeFile("data", "x", 1));
    EXPECT_EQ(CheckDefaultData(), eDefaultData::InTheWay);
    ASSERT_TRUE(Platform().RemoveFile("data"));
#ifndef _WIN32
    // A link that leads nowhere is a name all the same.
    ASSERT_EQ(::symlink("gone", "data"), 0);
    EXPECT_EQ(CheckDefaultData(), eDefaultData::InTheWay);
    ASSERT_TRUE(Platform().RemoveLink("data"));
#endif
    ASSERT_TRUE(Platform().CreateDir("data"));
    EXPECT_EQ(CheckDefaultData(), eDefaultData::Present);
    EXPECT_TRUE(Recorder().messages.empty());
}

// A name left under the default data's temporary name that cannot go stops
// every copy; the box says what is there as the system's look finds it, in
// the words of the save's box: a link is to be removed as itself, and a name
// that may not be looked at asks for the permission to be checked.
TEST(ProjectFolder, ALeftoverOfTheDefaultDataCopyIsNamedAsWhatIsThere)
{
    const struct {
        std::vector<eNameKind> looks;
        const char* text;
    } cases[] = {
        {{eNameKind::File}, "~data.tv4tmp\\System.dat にあるファイルを削除できません！"},
        {{eNameKind::SecondName}, "~data.tv4tmp\\System.dat にあるファイルを削除できません！"},
        {{eNameKind::Folder}, "~data.tv4tmp\\System.dat にあるフォルダを削除できません！"},
        {{eNameKind::Link},
         "~data.tv4tmp\\System.dat にあるリンクを削除できません！リンク先ではなくリンクそのものを削除してください！"},
        {{eNameKind::Unreadable},
         "~data.tv4tmp\\System.dat にあるものを調べる権限がありません！アクセス許可を確認してください！"},
        {{eNameKind::Missing}, "~data.tv4tmp\\System.dat を削除できません！"},
    };
    for (const auto& c : cases) {
        cNameKindAnswers platform("~data.tv4tmp\\System.dat", c.looks);
        SetPlatform(&platform);
        EXPECT_EQ(DefaultDataLeftoverText("~data.tv4tmp\\System.dat"), c.text) << static_cast<int>(c.looks[0]);
        SetPlatform(&Recorder());
    }
}
