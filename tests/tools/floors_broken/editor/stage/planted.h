#pragma once
// Allowed: the main window opens the editors below it and starts test play.
#include "editor/project/databasewnd_win.h"
#include "editor/entries/entrywndopen_win.h"
#include "editor/flows/cmdpicker_win.h"
#include "app/gamefinder_win.h"
