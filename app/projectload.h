#pragma once
// The project load of start-up: every document of the project in one fixed
// order, the default stage file, the two 256-colour palettes, the tile sheets
// that every editor window draws with (five of them composed from the
// others) and the special character sheets of the database. The first
// failure is shown to the author and ends the load; what was read before it
// stays in memory and nothing is written.
//
// The order and the reporting are portable. The surfaces are behind
// iProjectSheets: the program's GDI surfaces, or recording surfaces in
// tests, filled by the templates below for any surface type that has the
// operations of cSurface used here.
#include "media/bmpfile.h"
#include "base/containers.h"
#include "base/messagebox.h"
#include "base/strutil.h"
#include "media/surfaceloader.h"
#include "data/dbcharaexc.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class cDatabase;
class cGValInfo;
class cPalette;
class cPrjOption;
class cStageEdit;
class cSystemData;
class cWorldMap;
class iDbLists;
struct cDataContext;

// Rows of the tile-sheet table.
constexpr int TileSheetCount = 33;
constexpr int CharaSheetCount = 8;
enum eTileSheet : int {
    SheetBack = 0,           // replaced by the stage's first background file
    SheetBlock = 1,
    SheetChara = 2,          // character sheet j at 2 + 2j, its mirrored copy at 3 + 2j
    SheetItem = 18,
    SheetItemMini = 19,
    SheetShot = 20,
    SheetShotMirrored = 21,
    SheetMark = 22,
    SheetWorldBack = 23,     // replaced by the world map's background file
    SheetWorldChip = 24,
    SheetWorldEvent = 25,
    SheetSymbol = 26,
    SheetAccessory = 27,
    // Composed at load from the sheets above (ComposeTileSheets).
    SheetBlockSet = 28,
    SheetCharaSet = 29,
    SheetItemSet = 30,
    SheetShotSet = 31,
    SheetMarkSet = 32,
};
constexpr int ComposedSheetWidth = 256;
constexpr int ComposedSheetHeight = 480;

inline int CharaSheetRow(int j) { return SheetChara + 2 * j; }

// The table as the program starts with it.
void MakeTileSheetTable(SurfaceDesc table[TileSheetCount]);

// The 256 colours of "bmp\plt\Palette2.bmp".
extern PaletteEntry SecondPalette[BmpPaletteSize];

// One operation of the composition of rows 28 to 32: fill the destination
// with colour 0, or copy a rectangle of the source through its mask.
struct sSheetOp {
    bool fill;
    int dest;
    int src;
    int x, y, width, height;
    int sx, sy;
};
// The operations in order, for sheets of the given sizes.
std::vector<sSheetOp> TileCompositionOps(const int widths[TileSheetCount], const int heights[TileSheetCount]);

// The surfaces the load fills.
class iProjectSheets {
public:
    virtual ~iProjectSheets() = default;
    // Loads every row of the table in order and composes rows 28 to 32. Rows
    // 0 and 23 take the given files (an empty name releases the row); their
    // failures are ignored. False after the first other failure, which the
    // surface's load has shown.
    virtual bool LoadTileSheets(SurfaceDesc table[TileSheetCount], const std::string& stageBack,
                                const std::string& worldBack) = 0;
    // LoadCharaExcSurfaces over the program's special character surfaces.
    virtual bool LoadCharaExcSheets(const cVector<cDbCharaExc>& list) = 0;
};

// What the project load reads into.
struct cProjectLoadTargets {
    cGValInfo& varNames;
    cDatabase& database;
    cSystemData& system;
    cPalette& commonPalette;
    cPrjOption& options;
    cWorldMap& worldMap;
    cStageEdit& stageEdit;
    iProjectSheets& sheets;
    SurfaceDesc* tileTable;              // TileSheetCount rows
    PaletteEntry* secondPalette;         // BmpPaletteSize entries
    // Told of the database, the common palette and the project options once
    // each is read, so that the documents read after them check their
    // references against them. May be null.
    cDataContext* context = nullptr;
    const iDbLists* databaseLists = nullptr;
};

// One step of the load: its failure has been shown when it returns 0.
struct sProjectLoadStep {
    const char* what;
    int (*run)(cProjectLoadTargets& targets);
};
extern const sProjectLoadStep ProjectLoadSteps[];
extern const int ProjectLoadStepCount;

// Runs the steps in order: 1 when all succeeded, 0 after the first failure.
int LoadProject(cProjectLoadTargets& targets);

// "%s の読み込みに失敗しました！..." with the path of a project file.
void ReportLoadFailure(const char* path);

// Makes data\stg4\Default.stg4_NNN available: when data\stg4 has no
// numbered default stage, the last one of default\stg4 is copied there
// under its number. An existing file is never overwritten. The copy is
// written as every data file is: a copy cut short leaves only a temporary
// file, never a torn default stage that later starts would keep.
void CopyDefaultStageFile();

// Reopens the stage remembered from the last run; true when it was opened.
// Without it, or when it cannot be read, the editor has an empty 32 by 32
// stage and no stage file; one that cannot be read is named to the author as
// the open command names it. The undo buffers are made in every case.
bool AfterProjectLoad(cStageEdit& edit, const std::string& stagePath);

// Texts of the load's messages.
extern const char* const LoadFailureText;
extern const char* const PaletteMissingText;
extern const char* const PaletteUnusableText;
extern const char* const CharaExcUnreadableText;

// Copies a surface from a loaded one with the cells mirrored as desc says,
// for surface types that can (the program's and the benchmarks'); false
// (load the file) for others.
template <class Surface, class = void>
struct cCanMirrorLoaded : std::false_type {};
template <class Surface>
struct cCanMirrorLoaded<Surface, std::void_t<decltype(std::declval<Surface&>().LoadMirroredFrom(
                                     std::declval<const Surface&>(), std::declval<const SurfaceDesc&>()))>>
    : std::true_type {};

template <class Surface>
bool MirrorLoaded(Surface& surface, const Surface& plain, const SurfaceDesc& desc)
{
    if constexpr (cCanMirrorLoaded<Surface>::value)
        return surface.LoadMirroredFrom(plain, desc);
    else
        return false;
}

// The rows of the table: rows 0 and 23 from the given files (skipped and
// released when a name is empty), the rest from their own paths (a mirrored
// row from the row before it when that row holds the same file); then the
// composition. Loading into a surface that holds a bitmap needs DeleteDib
// first. A surface's LoadDesc shows its own failure (as cSurface does), so
// the load adds no message of its own.
template <class Surface>
bool LoadTileSheetsInto(Surface* sheets, SurfaceDesc* table, const std::string& stageBack,
                        const std::string& worldBack)
{
    for (int row = 0; row < TileSheetCount; ++row) {
        SurfaceDesc& desc = table[row];
        const bool replaced = row == SheetBack || row == SheetWorldBack;
        if (replaced) {
            const std::string& file = row == SheetBack ? stageBack : worldBack;
            if (file.empty()) {
                sheets[row].DeleteDib();
                continue;
            }
            CopyToBuffer(desc.path, sizeof desc.path, file.c_str());
        }
        sheets[row].DeleteDib();
        // A mirrored character or shot sheet follows its plain sheet in the
        // table: it is mirrored from that sheet's pixels, not read again.
        if (row > 0 && MirrorsOf(desc, table[row - 1]) && sheets[row - 1].Width() > 0 &&
            MirrorLoaded(sheets[row], sheets[row - 1], desc))
            continue;
        // The surface's load has named the file already.
        if (!sheets[row].LoadDesc(desc) && !replaced)
            return false;
    }
    int widths[TileSheetCount], heights[TileSheetCount];
    for (int row = 0; row < TileSheetCount; ++row) {
        widths[row] = sheets[row].Width();
        heights[row] = sheets[row].Height();
    }
    for (const sSheetOp& op : TileCompositionOps(widths, heights)) {
        if (op.fill)
            sheets[op.dest].Fill(0);
        else
            sheets[op.dest].BltMasked(op.x, op.y, op.width, op.height, sheets[op.src], op.sx, op.sy, 0);
    }
    return true;
}

// Two surfaces for each special character bitmap: the sheet and its mirrored copy
// (cells of 32 pixels, a giant's size times 32), mirrored from the sheet's
// pixels rather than read again. Entry 0 and entries without
// a file keep both empty. 1, or 0 after the first sheet that cannot be read
// was shown.
template <class Surface>
int LoadCharaExcSurfaces(cVector<Surface>& surfaces, const cVector<cDbCharaExc>& list)
{
    for (Surface& s : surfaces)
        s.DeleteDib();
    surfaces.Resize(2 * list.Count());
    for (int i = 1; i < list.Count(); ++i) {
        const cDbCharaExc& entry = list[i];
        if (entry.m_File.empty())
            continue;
        const int mirrorWidth = entry.m_Giant ? entry.m_GiantSize * 32 : 32;
        const SurfaceDesc mirrored = MakeSurfaceDesc(entry.m_File.c_str(), 8, 1, mirrorWidth, 0);
        if (!surfaces[2 * i].Load(entry.m_File.c_str(), 8, 1, 0, 0) ||
            !(MirrorLoaded(surfaces[2 * i + 1], surfaces[2 * i], mirrored) ||
              surfaces[2 * i + 1].Load(entry.m_File.c_str(), 8, 1, mirrorWidth, 0))) {
            ShowErrorBox(Format(CharaExcUnreadableText, entry.m_File.c_str()));
            return 0;
        }
    }
    return 1;
}

// iProjectSheets over an array of TileSheetCount surfaces and a vector of
// special character surfaces.
template <class Surface>
class cProjectSheets : public iProjectSheets {
public:
    cProjectSheets(Surface* tiles, cVector<Surface>& charaExc) : m_Tiles(tiles), m_CharaExc(charaExc) {}
    bool LoadTileSheets(SurfaceDesc table[TileSheetCount], const std::string& stageBack,
                        const std::string& worldBack) override
    {
        return LoadTileSheetsInto(m_Tiles, table, stageBack, worldBack);
    }
    bool LoadCharaExcSheets(const cVector<cDbCharaExc>& list) override
    {
        return LoadCharaExcSurfaces(m_CharaExc, list) != 0;
    }

private:
    Surface* m_Tiles;
    cVector<Surface>& m_CharaExc;
};
