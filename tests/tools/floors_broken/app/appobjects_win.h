#pragma once
// Planted: the global objects, which every editor floor may include, drawing
// in the application window's class, and through the project load the
// start-up, which those floors may not see.
#include "base/strutil.h"
#include "app/projectload.h"
#include "app/appwindow_win.h"
