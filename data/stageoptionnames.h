#pragma once
// Choice lists of the stage settings: each ended by an empty string; a list
// control stores position + offset (the offset is 0 unless given here).

// Horizontal and vertical scroll modes; also the options of the scroll states
// of the flow commands.
extern const char* const ScrollModeNames[];
// Direction of a width change (the anchorRight argument of a size change).
extern const char* const WidthChangeNames[];
// Direction of a height change (the anchorBottom argument).
extern const char* const HeightChangeNames[];
// Hit-check levels, stored as position + HitLevelOffset. Nineteen entries:
// the second run stops at level 9.
extern const char* const HitLevelNames[];
constexpr int HitLevelOffset = 1;
// Precision of characters against shots.
extern const char* const ShotHitPrecisionNames[];
// Positions of the hit ranges, and their short forms for the default hints.
extern const char* const HitRangePosNames[];
extern const char* const HitRangePosShortNames[];
// Display of the player's hit ranges and their colours.
extern const char* const HitRangeShowNames[];
extern const char* const HitRangeColourNames[];
// Scroll direction of the mouse wheel.
extern const char* const WheelDirectionNames[];
// How the new-stage dialog gives the new stage its stage palette.
extern const char* const NewStagePaletteNames[];
