#include "data/projectfolder.h"

#include "base/datarecord.h"
#include "base/platform.h"
#include "base/savereplacing.h"
#include "base/strutil.h"

#include <iterator>

namespace {

struct PathRow {
    eProjectPath row;
    const char* path;
};

constexpr PathRow PathTable[] = {
    {PathDataDir, "data\\"},
    {PathDefaultDir, "default\\"},
    {PathOldStageDir, "data\\stg4\\old_ver\\"},
    {PathWorkDir, "data\\work\\"},
    {PathEditConfig, "e_data\\EditConfig.dat"},
    {PathPrjOption, "data\\PrjOption.dat"},
    {PathDefPrjOption, "default\\PrjOption.dat"},
    {PathCommonPalette, "data\\CommonPalette.cplt4"},
    {PathDefCommonPalette, "default\\CommonPalette.cplt4"},
    {PathGValInfo, "data\\GValInfo.dat"},
    {PathDefGValInfo, "default\\GValInfo.dat"},
    {PathDefaultStage, "data\\stg4\\Default.stg4_***"},
    {PathDefDefaultStage, "default\\stg4\\Default.stg4_***"},
    {PathWorldMap, "data\\WorldMap.dat"},
    {PathDefWorldMap, "default\\WorldMap.dat"},
    {PathAnimeSet, "data\\database\\AnimeSet.dat"},
    {PathDefAnimeSet, "default\\database\\AnimeSet.dat"},
    {PathAnime, "data\\database\\Anime.dat"},
    {PathDefAnime, "default\\database\\Anime.dat"},
    {PathBmpCharaExc, "data\\database\\Bmp_CharaExc.dat"},
    {PathDefBmpCharaExc, "default\\database\\Bmp_CharaExc.dat"},
    {PathSwordType, "data\\database\\SwordType.dat"},
    {PathDefSwordType, "default\\database\\SwordType.dat"},
    {PathEffect, "data\\database\\Effect.dat"},
    {PathDefEffect, "default\\database\\Effect.dat"},
    {PathCharaEffect, "data\\database\\CharaEffect.dat"},
    {PathDefCharaEffect, "default\\database\\CharaEffect.dat"},
    {PathScrEffect, "data\\database\\ScrEffect.dat"},
    {PathDefScrEffect, "default\\database\\ScrEffect.dat"},
    {PathPicture, "data\\database\\Picture.dat"},
    {PathDefPicture, "default\\database\\Picture.dat"},
    {PathSound, "data\\database\\Sound.dat"},
    {PathDefSound, "default\\database\\Sound.dat"},
    {PathBgm, "data\\database\\Bgm.dat"},
    {PathDefBgm, "default\\database\\Bgm.dat"},
    {PathSystem, "data\\System.dat"},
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

constexpr bool RowsInOrder()
{
    for (int i = 0; i < PathCount; ++i)
        if (PathTable[i].row != i)
            return false;
    return true;
}
static_assert(RowsInOrder(), "the rows keep the table's fixed order");

constexpr const char* FileKindTable[] = {"cplt4", "stg4", "plt4", "rkg"};
static_assert(std::size(FileKindTable) == FileKindCount);

}

const char* ProjectPath(eProjectPath row)
{
    return row >= 0 && row < PathCount ? PathTable[row].path : "";
}

const eProjectPath DatabaseFiles[DatabaseFileCount] = {
    PathAnimeSet, PathAnime, PathBmpCharaExc, PathSwordType, PathEffect,
    PathCharaEffect, PathScrEffect, PathPicture, PathSound, PathBgm,
};

const char* const EditorFolders[] = {"e_data", "e_bmp", nullptr};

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

const char* const SaveFolders[] = {"data", "data\\stg4", "data\\work", "data\\database", "e_data", nullptr};

void RemoveStaleTempFiles()
{
    for (const char* const* folder = SaveFolders; *folder; ++folder)
        RemoveTempFiles(*folder);
}

const char* FileKindExt(eFileKind kind)
{
    return kind >= 0 && kind < FileKindCount ? FileKindTable[kind] : "";
}

std::string StageFileExt()
{
    return Format("%s_%d", FileKindExt(FileKindStage), CurrentDataVersion);
}

const char* const CharaColourNames[CharaColourNameCount] = {
    "なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色", "",
};

eDefaultData DefaultDataStep(bool dataExists, bool defaultExists)
{
    if (dataExists)
        return eDefaultData::Present;
    return defaultExists ? eDefaultData::Ask : eDefaultData::Missing;
}

eDefaultData CheckDefaultData()
{
    return DefaultDataStep(Platform().DirExists(ProjectPath(PathDataDir)), Platform().DirExists(ProjectPath(PathDefaultDir)));
}

const char* const DefaultDataQuestion = "データが存在しません！デフォルトデータを作成しますか？\n";
const char* const DefaultDataCaption = "デフォルトデータ作成の確認";
