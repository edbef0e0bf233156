#pragma once
// The editor's documents and services: global objects with static storage,
// built before the entry point and kept for the whole process. They are
// defined in one translation unit (appobjects_win.cpp) in the order below,
// so they are built in that order and destroyed in the reverse order after
// the entry point returned. No constructor opens a file, creates a window
// or shows a message; start-up and the project load fill them.
#include "media/animplayer.h"
#include "media/bgmmanager.h"
#include "editor/shared/cursorstack.h"
#include "data/editconfig.h"
#include "media/mcisound.h"
#include "app/projectload.h"
#include "media/surface_win.h"
#include "data/database.h"
#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/stage.h"
#include "data/prjoption.h"
#include "data/databaselists.h"
#include "data/systemdata.h"
#include "data/worldmap.h"
#include "editor/shared/worldmapedit.h"
#include "editor/shared/stageedit.h"
#include "ui/windowmanager_win.h"

// The path table, the file-kind table and the colour names come first; they
// are constant tables (data/projectfolder.h).
extern cCursorStack CursorStack;
extern cStageEdit StageEdit;
extern cEditConfig EditConfig;
extern cPrjOption PrjOption;
extern cGValInfo CommonVarNames;
extern cWorldMapEdit WorldMapEdit;
extern cWindowManager WindowManager;
// Here: the application window, AppWindow. It is declared with its class
// (app/appwindow_win.h), which only the main window and the application
// include: the editors below them never see it.
// Here: the worker thread holder. It is WorkerThread (base/thread_win.h), a
// constant-initialised object of its own file; the application window stops
// the thread before any object is destroyed.
extern cStage Stage;
extern cWorldMap WorldMap;
extern cPalette CommonPalette;
extern cSystemData SystemData;
extern cDatabase Database;
// The database as validation sees it (a view, no state of its own).
extern cDatabaseLists DatabaseLists;
extern cVector<cSurface> CharaExcSurfaces;
extern cSurface TileSurfaces[TileSheetCount];
// The tile-sheet table; rows 0 and 23 take the files actually loaded.
extern SurfaceDesc TileSheetTable[TileSheetCount];
extern cAnimPlayer AnimPlayer;
// The sound-effect player, then the music manager, which is destroyed first.
extern cMciSound MciSound;
extern cBgmManager BgmManager;

// The project load of start-up over these objects.
int LoadProgramProject();
