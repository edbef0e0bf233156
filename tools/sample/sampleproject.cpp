/*
 * Builds a project on disk from default-constructed records plus one small hand-made stage.
 * WriteSampleProject makes the folders first, then runs the table of data steps, then copies files
 * just written to their places under "default\", and draws the pictures last. A writer that fails
 * appends its path to the failed list and returns false, and its caller carries on, so one run can
 * report several failures. The writers join folder and path by plain concatenation and so expect a
 * folder that has been through SampleFolderPrefix.
 */
#include "tools/sample/sampleproject.h"

#include "base/pathutil.h"
#include "base/platform.h"
#include "data/projectfolder.h"
#include "tools/sample/samplebitmaps.h"
#include "data/database.h"
#include "data/editconfig.h"
#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/stage.h"
#include "data/systemdata.h"
#include "data/worldmap.h"

#include <iterator>

namespace {

// Folders of the default data; the folder lists hold only those of "data\".
const char* const DefaultFolders[] = {"default", "default\\database", "default\\stg4"};

// Each data file and its twin under "default\".
struct DefaultTwin {
    eProjectPath data;
    eProjectPath copy;
};
// The default stage has no row here: its file name carries a number, so CopySampleDefaults looks
// the file up and copies it separately.
constexpr DefaultTwin DefaultTwins[] = {
    {PathPrjOption, PathDefPrjOption},
    {PathCommonPalette, PathDefCommonPalette},
    {PathGValInfo, PathDefGValInfo},
    {PathWorldMap, PathDefWorldMap},
    {PathAnimeSet, PathDefAnimeSet},
    {PathAnime, PathDefAnime},
    {PathBmpCharaExc, PathDefBmpCharaExc},
    {PathSwordType, PathDefSwordType},
    {PathEffect, PathDefEffect},
    {PathCharaEffect, PathDefCharaEffect},
    {PathScrEffect, PathDefScrEffect},
    {PathPicture, PathDefPicture},
    {PathSound, PathDefSound},
    {PathBgm, PathDefBgm},
    {PathSystem, PathDefSystem},
};

// Saves a Record just as its default constructor leaves it. Nothing checks that the type belongs
// to the path, so each caller must pair the two correctly.
template <class Record>
bool SaveDefaults(const std::string& folder, eProjectPath file, std::vector<std::string>& failed)
{
    Record record;
    const std::string path = folder + ProjectPath(file);
    if (record.SaveFile(path.c_str()))
        return true;
    failed.push_back(path);
    return false;
}

// Variables 1 to 999, unnamed: the lists number them in three digits.
constexpr int SampleCommonVarCount = 1000;

bool WriteSampleVarNames(const std::string& folder, std::vector<std::string>& failed)
{
    cGValInfo names;
    // Index 0 takes a place too: 1000 entries are needed for the last index to be 999.
    names.resize(SampleCommonVarCount);
    const std::string path = folder + cGValInfo::FilePath();
    if (names.SaveFile(path.c_str()))
        return true;
    failed.push_back(path);
    return false;
}

bool WriteSampleDatabase(const std::string& folder, std::vector<std::string>& failed)
{
    cDatabase database;
    // Only a return of exactly 1 counts as success; the callback collects the paths that SaveAll
    // hands it.
    return database.SaveAll([&](const char* path) { failed.push_back(path); }, folder) == 1;
}

bool WriteSampleSystemData(const std::string& folder, std::vector<std::string>& failed)
{
    return SaveDefaults<cSystemData>(folder, PathSystem, failed);
}

bool WriteSampleCommonPalette(const std::string& folder, std::vector<std::string>& failed)
{
    return SaveDefaults<cPalette>(folder, PathCommonPalette, failed);
}

bool WriteSamplePrjOption(const std::string& folder, std::vector<std::string>& failed)
{
    return SaveDefaults<cPrjOption>(folder, PathPrjOption, failed);
}

bool WriteSampleWorldMap(const std::string& folder, std::vector<std::string>& failed)
{
    return SaveDefaults<cWorldMap>(folder, PathWorldMap, failed);
}

// The empty default stage, numbered with this program's data version.
bool WriteSampleDefaultStage(const std::string& folder, std::vector<std::string>& failed)
{
    cStage stage;
    std::string path;
    StrChangeFileExt(path, folder + ProjectPath(PathDefaultStage), StageFileExt().c_str());
    if (stage.SaveFile(path.c_str()))
        return true;
    failed.push_back(path);
    return false;
}

// The populated stage of the sample: 40 x 15 cells with ground, steps and
// floating platforms, one player on the left, enemies of several sheets,
// items (one over a character) and a block with a mark shown only in the
// editor.
constexpr int SampleStageWidth = 40;
constexpr int SampleStageHeight = 15;

cEdBlock SampleBlock(int16_t graphic)
{
    cEdBlock block;
    block.graphicNo = graphic;
    block.blockType = 1;
    return block;
}

// Any control other than PlayerControl gets the enemy's name.
cEdChara SampleChara(int16_t graphic, int8_t control, int8_t facingRight)
{
    cEdChara chara;
    chara.name = control == PlayerControl ? "主人公" : "敵";
    chara.graphicNo = graphic;
    chara.control = control;
    chara.facingRight = facingRight;
    return chara;
}

cEdItem SampleItem(int16_t graphic)
{
    cEdItem item;
    item.graphicNo = graphic;
    return item;
}

void BuildSampleStage(cStage& stage)
{
    stage.m_Name = "サンプルステージ";
    // The size is set before the first cell is addressed, since the coordinates below are meant
    // for a stage of 40 by 15.
    stage.SetSize(SampleStageWidth, SampleStageHeight, 0, 0);
    auto block = [&](int x, int y, int16_t graphic) { stage.m_BlockLayer.Set(stage.CellIndex(x, y), SampleBlock(graphic)); };
    // Rows 13 and 14 are the last two of the 15, so y grows downwards and whatever stands on the
    // ground is in row 12.
    for (int x = 0; x < SampleStageWidth; ++x) {
        block(x, 13, 1);
        block(x, 14, 2);
    }
    for (int x = 8; x < 13; ++x)
        block(x, 9, 16);
    for (int x = 17; x < 23; ++x)
        block(x, 6, 17);
    // Rows 10 to 12, so the column rests on the ground in row 13.
    for (int y = 10; y < 13; ++y)
        block(27, y, 31);
    for (int x = 30; x < 36; ++x)
        block(x, 10, 16);
    // Placed without the block helper, which builds a fresh block from the graphic alone and would
    // lose the mark.
    cEdBlock marked = SampleBlock(46);
    marked.markMode = 2;
    marked.markNo = 3;
    stage.m_BlockLayer.Set(stage.CellIndex(14, 12), marked);

    cEdChara player = SampleChara(1, PlayerControl, 1);
    stage.PlaceChara(stage.CellIndex(3, 12), player);
    // Each enemy is one row above its support: (10, 8) is over the platform in row 9 that spans x
    // 8 to 12, and (25, 12) is on the ground. Moving a platform means moving what stands on it.
    const struct {
        int x, y;
        int16_t graphic;
    } enemies[] = {{10, 8, 16}, {20, 5, 31}, {25, 12, 46}, {33, 9, 61}};
    for (const auto& e : enemies) {
        cEdChara enemy = SampleChara(e.graphic, 1, 0);
        stage.PlaceChara(stage.CellIndex(e.x, e.y), enemy);
    }
    // The item at (25, 12) shares its cell with an enemy; items go into a layer of their own.
    const struct {
        int x, y;
        int16_t graphic;
    } items[] = {{6, 12, 1}, {11, 8, 2}, {19, 5, 16}, {25, 12, 3}, {32, 9, 17}};
    for (const auto& i : items)
        stage.m_ItemLayer.Set(stage.CellIndex(i.x, i.y), SampleItem(i.graphic));

    // The same entries in the stage palette, behind its empty entry 0.
    stage.m_StgBlockList.push_back(SampleBlock(1));
    stage.m_StgBlockList.push_back(SampleBlock(16));
    stage.m_StgCharaList.push_back(player);
    stage.m_StgCharaList.push_back(SampleChara(16, 1, 0));
    stage.m_StgItemList.push_back(SampleItem(1));
}

bool WriteSamplePopulatedStage(const std::string& folder, std::vector<std::string>& failed)
{
    cStage stage;
    BuildSampleStage(stage);
    const std::string path = folder + SampleStagePath();
    if (stage.SaveFile(path.c_str()))
        return true;
    failed.push_back(path);
    return false;
}

// The editor reopens the populated stage at start.
bool WriteSampleEditConfig(const std::string& folder, std::vector<std::string>& failed)
{
    cEditConfig config;
    // Stored without the folder prefix, unlike the path the file is written to, so the entry stays
    // relative to the project folder.
    config.m_StagePath = SampleStagePath();
    const std::string path = folder + ProjectPath(PathEditConfig);
    if (config.SaveFile(path.c_str()))
        return true;
    failed.push_back(path);
    return false;
}

// On failure the destination is reported, not the source.
bool CopyTo(const std::string& from, const std::string& to, std::vector<std::string>& failed)
{
    if (Platform().CopyFileTo(from.c_str(), to.c_str()))
        return true;
    failed.push_back(to);
    return false;
}

}

// In the order the project load reads them.
const SampleDataStep SampleDataSteps[] = {
    {"common variable names", WriteSampleVarNames},
    {"databases", WriteSampleDatabase},
    {"system settings", WriteSampleSystemData},
    {"common palette", WriteSampleCommonPalette},
    {"project options", WriteSamplePrjOption},
    {"world map", WriteSampleWorldMap},
    {"default stage", WriteSampleDefaultStage},
    {"sample stage", WriteSamplePopulatedStage},
    {"editor configuration", WriteSampleEditConfig},
};
// Counted here because the header declares the array without a bound; a new step in the table is
// included automatically.
const int SampleDataStepCount = static_cast<int>(std::size(SampleDataSteps));

std::string SampleStagePath()
{
    return "data\\stg4\\Sample." + StageFileExt();
}

// Both "out" and "out\" give "out\", so applying it twice is harmless. An empty folder must stay
// empty: a lone backslash would turn the relative project paths into ones from the root.
std::string SampleFolderPrefix(const std::string& folder)
{
    return folder.empty() ? folder : WithoutTrailingSeparator(folder) + "\\";
}

void CreateSampleFolders(const std::string& folder)
{
    const std::string prefix = SampleFolderPrefix(folder);
    // Like the start-up, failures show later as files that cannot be written.
    for (const char* const* list : {EditorFolders, ProjectFolders})
        for (const char* const* name = list; *name; ++name)
            Platform().CreateDir((prefix + *name).c_str());
    // "default" stands first in its list because the other two folders lie inside it.
    for (const char* name : DefaultFolders)
        Platform().CreateDir((prefix + name).c_str());
}

bool WriteSampleData(const std::string& folder, std::vector<std::string>& failed)
{
    const std::string prefix = SampleFolderPrefix(folder);
    bool ok = true;
    // The call stands left of && so that a step still runs after an earlier one has failed.
    for (const SampleDataStep& step : SampleDataSteps)
        ok = step.write(prefix, failed) && ok;
    return ok;
}

// Must run after WriteSampleData. A source that does not exist is skipped and is no failure, so on
// an empty folder this would copy nothing and still return true.
bool CopySampleDefaults(const std::string& folder, std::vector<std::string>& failed)
{
    const std::string prefix = SampleFolderPrefix(folder);
    bool ok = true;
    for (const DefaultTwin& twin : DefaultTwins) {
        const std::string from = prefix + ProjectPath(twin.data);
        if (Platform().FileExists(from.c_str()))
            ok = CopyTo(from, prefix + ProjectPath(twin.copy), failed) && ok;
    }
    // The copy keeps the number of the stage file it was made from.
    const char* stageKind = FileKindExt(FileKindStage);
    std::string stage;
    if (FindLastNumberedFile(stage, (prefix + ProjectPath(PathDefaultStage)).c_str(), stageKind)) {
        std::string copy;
        StrChangeFileExt(copy, prefix + ProjectPath(PathDefDefaultStage), stageKind);
        // The last three characters of the found path are its number: a stage file ending in 012
        // gives a copy ending in _012.
        copy.append("_").append(stage, stage.size() - 3, 3);
        ok = CopyTo(stage, copy, failed) && ok;
    }
    return ok;
}

// An empty folder means the current directory, so there is nothing to create. The result of
// CreateDir is not checked here; a folder that could not be made shows up as failed writes.
bool WriteSampleProject(const std::string& folder, std::vector<std::string>& failed)
{
    if (!folder.empty() && !Platform().DirExists(folder.c_str()))
        Platform().CreateDir(folder.c_str());
    CreateSampleFolders(folder);
    bool ok = WriteSampleData(folder, failed);
    ok = CopySampleDefaults(folder, failed) && ok;
    // WriteSampleBitmaps takes the finished prefix, while the two calls before it take the plain
    // folder and derive the prefix themselves.
    ok = WriteSampleBitmaps(SampleFolderPrefix(folder), failed) && ok;
    return ok;
}
