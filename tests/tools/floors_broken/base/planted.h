#pragma once
// Planted for the include check's own test: the foundation reaching up.
#include "base/strutil.h"
#include "app/startup_win.h"
