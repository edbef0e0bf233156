// Planted: the data model may use the foundation, not the framework.
#include "base/log.h"
#include "ui/dialog_win.h"
#include "local.h"
#include <vector>
