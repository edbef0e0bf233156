// Allowed: the framework uses the foundation and media.
#include "media/surface_win.h"
#include "base/log.h"
