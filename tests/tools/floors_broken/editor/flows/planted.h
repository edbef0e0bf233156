#pragma once
// Planted: a flow editor reaching up to the main window (its class, or the
// application's Win32 values that name it) and the start-up instead of its
// host; the floors below and the global objects are allowed.
#include "editor/shared/editorhost.h"
#include "app/appobjects_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/entries/entrywnd_win.h"
#include "app/startup_win.h"
#include "app/appglobals_win.h"
