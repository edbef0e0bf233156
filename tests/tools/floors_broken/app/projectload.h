#pragma once
// Planted: an app/ header every editor floor may include, including one
// beside it that they may not.
#include "data/stage.h"
#include "startup_win.h"
