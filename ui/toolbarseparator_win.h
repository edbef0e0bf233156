#pragma once
// The separator row that the windows' toolbar tables share.
#include "ui/window_win.h"

// The gap between two groups of buttons, as a row of a table and as a table
// of its own (for the gap between two strips).
inline constexpr sToolbarEntry ToolSeparator = {0, 0, TBSTYLE_SEP, ""};
inline constexpr sToolbarEntry SeparatorEntry[] = {ToolSeparator};
