#pragma once
// Allowed: the main window opens the editors below it, starts test play and
// is named among the application's Win32 values, whichever way the path runs.
#include "editor/project/databasewnd_win.h"
#include "editor/entries/entrywndopen_win.h"
#include "editor/flows/cmdpicker_win.h"
#include "app/gamefinder_win.h"
#include "app/appglobals_win.h"
#include "../flows/cmdpicker_win.h"
#include "editor/../app/gamefinder_win.h"
