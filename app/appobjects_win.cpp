#include "app/appobjects_win.h"

#include "app/appwindow_win.h"
#include "app/programstage.h"
#include "app/programstageedithost_win.h"
#include "data/datacontext.h"

namespace {

// Fills the table before the surfaces are built (it is defined just above them).
struct cTileSheetTableInit {
    cTileSheetTableInit() { MakeTileSheetTable(TileSheetTable); }
};

int32_t MusicCount()
{
    return Database.m_Bgms.Count();
}

}

// In construction order; see the header.
cCursorStack CursorStack;
cStageEdit StageEdit(ProgramStageEditHost());
cEditConfig EditConfig;
cPrjOption PrjOption;
cGValInfo CommonVarNames;
cWorldMapEdit WorldMapEdit;
cWindowManager WindowManager;
cAppWindow AppWindow;
cStage Stage;
cWorldMap WorldMap;
cPalette CommonPalette;
cSystemData SystemData;
cDatabase Database;
cDatabaseLists DatabaseLists(Database);
cVector<cSurface> CharaExcSurfaces;
SurfaceDesc TileSheetTable[TileSheetCount];
static cTileSheetTableInit TileSheetTableInit;
cSurface TileSurfaces[TileSheetCount];
cAnimPlayer AnimPlayer;
cMciSound MciSound;
cBgmManager BgmManager;

int LoadProgramProject()
{
    cSystemData::SetMusicCountSource(MusicCount);
    // The stage is the program's stage palette; its own loads and checks
    // also put themselves in front while they run.
    SetProgramStage(&Stage);
    ProgramDataContext().stagePalette = &Stage;
    static cProjectSheets<cSurface> sheets(TileSurfaces, CharaExcSurfaces);
    cProjectLoadTargets targets{CommonVarNames, Database, SystemData,     CommonPalette, PrjOption,
                                WorldMap,       StageEdit, sheets,        TileSheetTable, SecondPalette,
                                &ProgramDataContext(), &DatabaseLists};
    return LoadProject(targets);
}
