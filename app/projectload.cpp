/*
 * Loads a project by running a fixed table of steps, each of which reads into the targets and
 * returns 0 to stop the run. Later steps use what earlier ones read: the palettes need the system
 * settings, the tile sheets the world map, and the special character sheets the database. The tile
 * sheet table and the list of composition operations are made here as plain data, which the
 * surface templates carry out. AfterProjectLoad then opens the remembered stage or leaves none
 * open, and sizes the undo buffers.
 */
#include "app/projectload.h"

#include "media/editorpalette.h"
#include "base/copyreplacing.h"
#include "base/pathutil.h"
#include "app/programstage.h"
#include "base/platform.h"
#include "data/projectfolder.h"
#include "data/database.h"
#include "data/datacontext.h"
#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/stageload.h"
#include "data/systemdata.h"
#include "data/worldmap.h"
#include "editor/shared/stageedit.h"

#include <cstring>
#include <iterator>

// Each of these texts holds one %s, which Format fills with the path; a changed text must keep
// exactly that one.
const char* const LoadFailureText =
    "%s の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。";
const char* const PaletteMissingText = "パレットの生成に失敗！\n%s が見つかりません！";
const char* const PaletteUnusableText =
    "パレットの生成に失敗！\n%s を使用できません！\n256色（8ビット）のビットマップである必要があります。";
const char* const CharaExcUnreadableText = "%s の読み込みに失敗！";

PaletteEntry SecondPalette[BmpPaletteSize];

namespace {

const char* const EditorPalettePath = "bmp\\plt\\Palette.bmp";
const char* const SecondPalettePath = "bmp\\plt\\Palette2.bmp";

// A mirrorWidth of 0 marks a plain sheet; otherwise it is the width in pixels of the cells to
// mirror. A mirrored row stands right after the plain row of the same file, because the load
// mirrors from the row before.
struct sSheetRow {
    const char* path;
    int32_t mask;
    int32_t mirrorWidth;
};

// The tile sheets in row order; the last five rows are composed at load.
constexpr sSheetRow SheetRows[TileSheetCount] = {
    {"bmp\\Back.bmp", 0, 0},
    {"bmp\\Block.bmp", 0, 0},
    {"bmp\\Character1.bmp", 1, 0}, {"bmp\\Character1.bmp", 1, 32},
    {"bmp\\Character2.bmp", 1, 0}, {"bmp\\Character2.bmp", 1, 32},
    {"bmp\\Character3.bmp", 1, 0}, {"bmp\\Character3.bmp", 1, 32},
    {"bmp\\Character4.bmp", 1, 0}, {"bmp\\Character4.bmp", 1, 32},
    {"bmp\\Character5.bmp", 1, 0}, {"bmp\\Character5.bmp", 1, 32},
    {"bmp\\Character6.bmp", 1, 0}, {"bmp\\Character6.bmp", 1, 32},
    {"bmp\\Character7.bmp", 1, 0}, {"bmp\\Character7.bmp", 1, 32},
    {"bmp\\Character8.bmp", 1, 0}, {"bmp\\Character8.bmp", 1, 32},
    {"bmp\\Item.bmp", 1, 0},
    {"bmp\\Item_Mini.bmp", 1, 0},
    {"bmp\\Shot.bmp", 1, 0},
    {"bmp\\Shot.bmp", 1, 16},
    {"bmp\\Mark.bmp", 1, 0},
    {"bmp\\WorldBack.bmp", 0, 0},
    {"bmp\\WorldMapChip.bmp", 1, 0},
    {"bmp\\WorldEvent.bmp", 1, 0},
    {"bmp\\Symbol.bmp", 1, 0},
    {"bmp\\Accessory.bmp", 1, 0},
    {EmptySurfacePath, 1, 0}, {EmptySurfacePath, 1, 0}, {EmptySurfacePath, 1, 0},
    {EmptySurfacePath, 1, 0}, {EmptySurfacePath, 1, 0},
};

// Shots are 16-pixel cells in four columns of thirty on their sheet; the
// composed sheet centres each in a 32-pixel cell, fifteen to a column.
constexpr int ShotColumns = 4;
constexpr int ShotsPerColumn = 30;
constexpr int ShotCell = 16;
constexpr int ShotRowsComposed = 15;
// Items are two 32-pixel frames wide; the composed sheet takes the first frame of eight.
constexpr int ItemsComposed = 8;

// Names the file on failure and reduces the result to 1 or 0, so a step can return it as its own.
int LoadOrReport(int loaded, const char* path)
{
    if (!loaded)
        ReportLoadFailure(path);
    return loaded ? 1 : 0;
}

int StepVarNames(cProjectLoadTargets& t)
{
    return LoadOrReport(t.varNames.LoadFile(ProjectPath(PathGValInfo)), ProjectPath(PathGValInfo));
}

int StepDatabase(cProjectLoadTargets& t)
{
    // The callback receives the path of the file that failed, so the message names that file
    // rather than the database as a whole.
    if (!t.database.LoadAll([](const char* path) { ReportLoadFailure(path); }))
        return 0;
    if (t.context && t.databaseLists)
        t.context->database = t.databaseLists;
    return 1;
}

int StepSystem(cProjectLoadTargets& t)
{
    return LoadOrReport(t.system.LoadFile(ProjectPath(PathSystem)), ProjectPath(PathSystem));
}

int StepCommonPalette(cProjectLoadTargets& t)
{
    if (!LoadOrReport(t.commonPalette.LoadFile(ProjectPath(PathCommonPalette)), ProjectPath(PathCommonPalette)))
        return 0;
    if (t.context)
        t.context->commonPalette = &t.commonPalette;
    return 1;
}

int StepProjectOptions(cProjectLoadTargets& t)
{
    if (!LoadOrReport(t.options.LoadFile(ProjectPath(PathPrjOption)), ProjectPath(PathPrjOption)))
        return 0;
    // The context holds a pointer, not a copy, so the options must outlive its use. It is set
    // after a successful read, so later documents never check against options that failed to load.
    if (t.context)
        t.context->options = &t.options;
    return 1;
}

int StepWorldMap(cProjectLoadTargets& t)
{
    return LoadOrReport(t.worldMap.LoadFile(ProjectPath(PathWorldMap)), ProjectPath(PathWorldMap));
}

int StepDefaultStage(cProjectLoadTargets&)
{
    CopyDefaultStageFile();
    // The copy cannot fail the load: without a default stage to copy, the remaining steps still
    // run.
    return 1;
}

// Reads a palette bitmap's colour table; a file that is there but cannot be
// used is told apart from a missing one.
bool ReadPaletteOrReport(PaletteEntry* dst, const char* path)
{
    switch (ReadPaletteFile(dst, path)) {
    case ePaletteFile::Read:
        return true;
    case ePaletteFile::Missing:
        ShowErrorBox(Format(PaletteMissingText, path));
        return false;
    case ePaletteFile::Unusable:
        ShowErrorBox(Format(PaletteUnusableText, path));
        return false;
    }
    return false;
}

int StepPalettes(cProjectLoadTargets& t)
{
    if (!ReadPaletteOrReport(EditorPalette, EditorPalettePath))
        return 0;
    // Both indices come from colours of the editor palette, entries 0 and 15, so they can be set
    // only after it has been read.
    SetKeyIndexFromColour(EditorPalette[0]);
    SetMaskIndexFromColour(EditorPalette[15]);
    if (!ReadPaletteOrReport(t.secondPalette, SecondPalettePath)) {
        // A second palette that cannot be read also asks the platform to end the program, while a
        // failure of the first just stops the load.
        Platform().EndProgram();
        return 0;
    }
    // The transparent colour of 24-bit sheets, its bytes as the settings store them.
    SetKeyColour24(static_cast<uint32_t>(t.system.m_TransparentR) |
                   (static_cast<uint32_t>(t.system.m_TransparentG) << 8) |
                   (static_cast<uint32_t>(t.system.m_TransparentB) << 16));
    // Red is the lowest byte of the key colour set above: red 1, green 2 and blue 3 give 0x030201.
    return 1;
}

int StepTileSheets(cProjectLoadTargets& t)
{
    // The world map's background name is read here, so the world map step has to run earlier.
    return t.sheets.LoadTileSheets(t.tileTable, StageBackgroundFile(), t.worldMap.m_sBgFile) ? 1 : 0;
}

int StepCharaExcSheets(cProjectLoadTargets& t)
{
    return t.sheets.LoadCharaExcSheets(t.database.m_CharaExcs) ? 1 : 0;
}

int StepNoStage(cProjectLoadTargets& t)
{
    t.stageEdit.m_StageOpen = 0;
    t.stageEdit.m_StagePath.clear();
    return 1;
}

}

// The order is part of the behaviour: move a step only after checking which targets it reads and
// which context pointers it expects to be set.
const sProjectLoadStep ProjectLoadSteps[] = {
    {"common variable names", StepVarNames},
    {"databases", StepDatabase},
    {"system settings", StepSystem},
    {"common palette", StepCommonPalette},
    {"project options", StepProjectOptions},
    {"world map", StepWorldMap},
    {"default stage file", StepDefaultStage},
    {"palettes", StepPalettes},
    {"tile sheets", StepTileSheets},
    {"special character sheets", StepCharaExcSheets},
    {"no stage open", StepNoStage},
};
const int ProjectLoadStepCount = static_cast<int>(std::size(ProjectLoadSteps));

void MakeTileSheetTable(SurfaceDesc table[TileSheetCount])
{
    for (int row = 0; row < TileSheetCount; ++row) {
        const sSheetRow& r = SheetRows[row];
        // The composed rows have no bitmap to take a size from, so they get the fixed 256 by 480
        // here.
        if (row >= SheetBlockSet)
            table[row] = MakeSurfaceDesc(r.path, 8, r.mask, 0, 0, ComposedSheetWidth, ComposedSheetHeight);
        else
            table[row] = MakeSurfaceDesc(r.path, 0, r.mask, r.mirrorWidth, 0);
    }
}

std::vector<sSheetOp> TileCompositionOps(const int widths[TileSheetCount], const int heights[TileSheetCount])
{
    std::vector<sSheetOp> ops;
    // A fill has no source; src repeats dest and the rectangle stays zero, as the load reads
    // neither for a fill.
    auto fill = [&](int dest) { ops.push_back({true, dest, dest, 0, 0, 0, 0, 0, 0}); };
    auto copy = [&](int dest, int x, int y, int w, int h, int src, int sx, int sy) {
        ops.push_back({false, dest, src, x, y, w, h, sx, sy});
    };

    copy(SheetBlockSet, 0, 0, widths[SheetBlock], heights[SheetBlock], SheetBlock, 0, 0);

    // The fill comes before the copies because it clears the whole sheet and would wipe them out.
    fill(SheetCharaSet);
    // Takes the first 32-pixel column of each plain character sheet, not of the mirrored ones.
    // Eight columns fill the 256-pixel width exactly, the last at x 224.
    for (int j = 0; j < CharaSheetCount; ++j)
        copy(SheetCharaSet, 32 * j, 0, 32, heights[CharaSheetRow(j)], CharaSheetRow(j), 0, 0);

    fill(SheetItemSet);
    // The step is 64 in the source and 32 in the result, which drops the second frame: item 3 goes
    // from x 192 to x 96.
    for (int j = 0; j < ItemsComposed; ++j)
        copy(SheetItemSet, 32 * j, 0, 32, heights[SheetItem], SheetItem, 64 * j, 0);

    fill(SheetShotSet);
    // Each source column of thirty becomes two columns of fifteen, and the 8 centres a 16-pixel
    // shot in its 32-pixel cell. For j = 1 and k = 17 the shot at (32, 272) goes to (32 + 64 + 8,
    // 64 + 8) = (104, 72). Fifteen cells of 32 fill the height of 480.
    for (int j = 0; j < ShotColumns; ++j)
        for (int k = 0; k < ShotsPerColumn; ++k)
            copy(SheetShotSet, 32 * (k / ShotRowsComposed) + 64 * j + 8, 32 * (k % ShotRowsComposed) + 8, ShotCell,
                 ShotCell, SheetShot, 32 * j, ShotCell * k);

    fill(SheetMarkSet);
    copy(SheetMarkSet, 0, 0, widths[SheetMark], heights[SheetMark], SheetMark, 0, 0);
    return ops;
}

void ReportLoadFailure(const char* path)
{
    ShowErrorBox(Format(LoadFailureText, path));
}

void CopyDefaultStageFile()
{
    const char* kind = FileKindExt(FileKindStage);
    std::string found;
    if (FindLastNumberedFile(found, ProjectPath(PathDefaultStage), kind))
        return;
    // With no default stage in either folder there is nothing to copy, and no message is shown.
    if (!FindLastNumberedFile(found, ProjectPath(PathDefDefaultStage), kind))
        return;
    std::string copy;
    StrChangeFileExt(copy, ProjectPath(PathDefaultStage), kind);
    // The last three characters of the found name are taken as its number, so a file ending in
    // _007 is copied to Default.stg4_007. This relies on numbers of three digits.
    copy = Format("%s_%s", copy.c_str(), found.substr(found.size() - 3).c_str());
    if (!Platform().FileExists(copy.c_str()))
        CopyFileReplacing(found.c_str(), copy.c_str());
}

int LoadProject(cProjectLoadTargets& targets)
{
    for (const sProjectLoadStep& step : ProjectLoadSteps)
        if (!step.run(targets))
            return 0;
    return 1;
}

bool AfterProjectLoad(cStageEdit& edit, const std::string& stagePath)
{
    bool opened = false;
    // An empty path skips the load and is no error: no message is shown and the stage is not
    // reset.
    if (!stagePath.empty() && RecoverAndLoadStage(stagePath.c_str())) {
        edit.m_StageOpen = 1;
        edit.m_StagePath = stagePath;
        opened = true;
    } else {
        if (!stagePath.empty()) {
            ShowErrorBox(Format(StageReadFailedText, stagePath.c_str()));
            // Replaces whatever the failed load left in the stage, so that no part of the
            // unreadable file is edited.
            ResetStage(32, 32);
        }
        edit.m_StageOpen = 0;
        edit.m_StagePath.clear();
    }
    // Has to come last, because the three sizes are read from the stage as the load or the reset
    // above left it.
    edit.AllocUndo(StageUndoCount(), StageRowPitch(), StageHeight());
    return opened;
}
