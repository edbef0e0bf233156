/*
 * Holds the fixed relative paths of a project and the start-up work based on them: creating
 * folders, sweeping temporary files and deciding about default data. The path table drives both
 * ProjectPath, which indexes it directly, and SaveFolders, which derives folders from the rows
 * marked as saved. RemoveStaleTempFiles then works through that derived list, so a wrong mark in
 * the table also changes what gets swept.
 */
#include "data/projectfolder.h"

#include "base/datarecord.h"
#include "base/nameintheway.h"
#include "base/pathutil.h"
#include "base/platform.h"
#include "base/savereplacing.h"
#include "base/strutil.h"

#include <algorithm>
#include <iterator>

namespace {

// saved: the editor writes the row's file, or files into the row's folder.
struct PathRow {
    eProjectPath row;
    // A folder row must end with a backslash. SaveFolders strips whatever follows the last one, so
    // "data\work" without it would yield "data" instead of "data\work".
    const char* path;
    // A row left at false adds nothing to SaveFolders, so its folder is swept only if another row
    // or list names it.
    bool saved = false;
};

constexpr PathRow PathTable[] = {
    {PathDataDir, "data\\"},
    {PathDefaultDir, "default\\"},
    {PathOldStageDir, "data\\stg4\\old_ver\\", true},
    {PathWorkDir, "data\\work\\", true},
    {PathEditConfig, "e_data\\EditConfig.dat", true},
    {PathPrjOption, "data\\PrjOption.dat", true},
    {PathDefPrjOption, "default\\PrjOption.dat"},
    {PathCommonPalette, "data\\CommonPalette.cplt4", true},
    {PathDefCommonPalette, "default\\CommonPalette.cplt4"},
    {PathGValInfo, "data\\GValInfo.dat", true},
    {PathDefGValInfo, "default\\GValInfo.dat"},
    {PathDefaultStage, "data\\stg4\\Default.stg4_***", true},
    {PathDefDefaultStage, "default\\stg4\\Default.stg4_***"},
    {PathWorldMap, "data\\WorldMap.dat", true},
    {PathDefWorldMap, "default\\WorldMap.dat"},
    {PathAnimeSet, "data\\database\\AnimeSet.dat", true},
    {PathDefAnimeSet, "default\\database\\AnimeSet.dat"},
    {PathAnime, "data\\database\\Anime.dat", true},
    {PathDefAnime, "default\\database\\Anime.dat"},
    {PathBmpCharaExc, "data\\database\\Bmp_CharaExc.dat", true},
    {PathDefBmpCharaExc, "default\\database\\Bmp_CharaExc.dat"},
    {PathSwordType, "data\\database\\SwordType.dat", true},
    {PathDefSwordType, "default\\database\\SwordType.dat"},
    {PathEffect, "data\\database\\Effect.dat", true},
    {PathDefEffect, "default\\database\\Effect.dat"},
    {PathCharaEffect, "data\\database\\CharaEffect.dat", true},
    {PathDefCharaEffect, "default\\database\\CharaEffect.dat"},
    {PathScrEffect, "data\\database\\ScrEffect.dat", true},
    {PathDefScrEffect, "default\\database\\ScrEffect.dat"},
    {PathPicture, "data\\database\\Picture.dat", true},
    {PathDefPicture, "default\\database\\Picture.dat"},
    {PathSound, "data\\database\\Sound.dat", true},
    {PathDefSound, "default\\database\\Sound.dat"},
    {PathBgm, "data\\database\\Bgm.dat", true},
    {PathDefBgm, "default\\database\\Bgm.dat"},
    {PathSystem, "data\\System.dat", true},
    {PathDefSystem, "default\\System.dat"},
    {PathGameStageC, "data\\stg4\\c"},
    {PathUserStoryDir, "user_data\\story\\"},
    {PathUserChallengeDir, "user_data\\challenge\\"},
    {PathUserFreeDir, "user_data\\free\\"},
    {PathUserStory, "user_data\\story\\Story"},
    {PathUserChallenge, "user_data\\challenge\\Challenge.dat"},
    {PathUserOption, "user_data\\Option.dat"},
    {PathUserDataDir, "user_data\\"},
    {PathUserKeyConfig, "user_data\\KeyConfig.dat"},
    {PathUserBoot, "user_data\\Boot.dat"},
    {PathUserWindow, "user_data\\Window.dat"},
};
static_assert(std::size(PathTable) == PathCount, "one row per path");

// Compares each row's own number with its position, because ProjectPath uses the number as an
// index. Two swapped rows would keep the count right, yet each would return the other's path.
constexpr bool RowsInOrder()
{
    for (int i = 0; i < PathCount; ++i)
        if (PathTable[i].row != i)
            return false;
    return true;
}
static_assert(RowsInOrder(), "the rows keep the table's fixed order");

// Indexed by eFileKind, so the order must follow that enum; the assertion below checks the count,
// not the order.
constexpr const char* FileKindTable[] = {"cplt4", "stg4", "plt4", "rkg"};
static_assert(std::size(FileKindTable) == FileKindCount);

}

const char* ProjectPath(eProjectPath row)
{
    // A number outside the table gives an empty string, not null, so the result can always be read
    // as a string.
    return row >= 0 && row < PathCount ? PathTable[row].path : "";
}

const eProjectPath DatabaseFiles[DatabaseFileCount] = {
    PathAnimeSet, PathAnime, PathBmpCharaExc, PathSwordType, PathEffect,
    PathCharaEffect, PathScrEffect, PathPicture, PathSound, PathBgm,
};

const char* const EditorFolders[] = {"e_data", "e_bmp", nullptr};

// A parent stands before its sub-folders, such as "data\stg4" before "data\stg4\old_ver", so it
// has been attempted by the time they are created. The closing null is what ends the loop in
// CreateProjectFolders.
const char* const ProjectFolders[] = {
    "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free", "user_data\\rpl4",
    "data", "data\\database", "data\\stg4", "data\\stg4\\old_ver", "data\\work", "data\\plt4",
    "bmp", "bmp\\back", "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword",
    "bmp\\convert", "bmp\\plt", "bmp\\hbt", "wave", "bgm", nullptr,
};

void CreateProjectFolders()
{
    for (const char* const* list : {EditorFolders, ProjectFolders})
        for (const char* const* folder = list; *folder; ++folder)
            Platform().CreateDir(*folder);
}

namespace {

// Folders the editor saves into by default that are no rows of the path
// table: the stage palettes', the bitmap conversion's output folder, and
// "bmp", where its file dialog starts and a conversion that writes over its
// input replaces the pictures.
const char* const OtherSaveFolders[] = {"data\\plt4", "bmp\\convert", "bmp"};

}

// Keeps the order of first appearance. The table yields six folders, among them "data\database"
// once for its ten saved files, and OtherSaveFolders adds three more, which makes nine.
std::vector<std::string> SaveFolders()
{
    std::vector<std::string> folders;
    auto add = [&](std::string folder) {
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    };
    for (const PathRow& row : PathTable) {
        if (!row.saved)
            continue;
        // A folder row ends with its backslash, a file row's folder before its name.
        std::string folder = row.path;
        StrStripFileName(folder);
        // The separator is dropped so that equal folders compare equal as strings and match the
        // spelling used in OtherSaveFolders.
        add(WithoutTrailingSeparator(folder));
    }
    for (const char* folder : OtherSaveFolders)
        add(folder);
    return folders;
}

namespace {

// Save folders whose sub-folders are saved into as well: the bitmap
// conversion that writes over its input does so beside the picture,
// wherever in "bmp" it is.
const char* const SaveFoldersWithSubFolders[] = {"bmp"};

}

void RemoveStaleTempFiles()
{
    for (const std::string& folder : SaveFolders())
        RemoveTempFiles(folder.c_str());
    // "bmp" itself is already in the list swept above; this pass is there for the folders beneath
    // it, which that list does not name apart from "bmp\convert".
    for (const char* folder : SaveFoldersWithSubFolders)
        RemoveTempFilesBelow(folder);
}

const char* FileKindExt(eFileKind kind)
{
    return kind >= 0 && kind < FileKindCount ? FileKindTable[kind] : "";
}

std::string StageFileExt()
{
    return Format("%s_%d", FileKindExt(FileKindStage), CurrentDataVersion);
}

// The count of 11 includes the end marker: ten choices and the empty string. Raising the count
// without adding a name would leave a null pointer at the end.
const char* const CharaColourNames[CharaColourNameCount] = {
    "なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色", "",
};

// The order of the tests matters. An existing data folder wins even when there is no default
// folder, and a missing default folder is reported before a taken name: with a plain file called
// "data" and no "default\", the answer is Missing, not InTheWay.
eDefaultData DefaultDataStep(bool dataFolder, bool dataNamed, bool defaultExists)
{
    if (dataFolder)
        return eDefaultData::Present;
    if (!defaultExists)
        return eDefaultData::Missing;
    return dataNamed ? eDefaultData::InTheWay : eDefaultData::Ask;
}

eDefaultData CheckDefaultData()
{
    // For a link "data" that leads nowhere, DirExists is false while NameKind is not Missing, so
    // with "default\" present the step answers InTheWay rather than Ask.
    iPlatform& p = Platform();
    const char* data = ProjectPath(PathDataDir);
    // The look at "data\" follows a link and finds nothing where it leads
    // nowhere; the name itself is looked at as what it is.
    return DefaultDataStep(p.DirExists(data), p.NameKind(WithoutTrailingSeparator(data).c_str()) != eNameKind::Missing,
                           p.DirExists(ProjectPath(PathDefaultDir)));
}

const char* const DefaultDataQuestion = "データが存在しません！デフォルトデータを作成しますか？\n";
const char* const DefaultDataCaption = "デフォルトデータ作成の確認";

std::string DefaultDataLeftoverText(const std::string& stays)
{
    // The name is looked up when the text is built, so the text tells what stands there at that
    // moment.
    return NameInTheWayText(stays, Platform().NameKind(stays.c_str()));
}
