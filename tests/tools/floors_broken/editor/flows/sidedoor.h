#pragma once
// Planted: a flow editor reaching the main window and the start-up through
// paths that walk back up a folder; the check holds them where they land.
#include "../shared/editorhost.h"
#include "../stage/mainwnd_win.h"
#include "ui/../app/startup_win.h"
