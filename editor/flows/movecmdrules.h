#pragma once
// Which controls of the movement dialogs apply, as functions of the states
// of the controls they depend on.

// The time, speed and distance group by the timing mode: 0 time and speed,
// 1 time and distance, 2 speed and distance (with the ratio line). A mode
// outside the table leaves everything editable.
struct sTimingRule {
    bool time = true;       // run time and its clone factor
    bool speed = true;      // speed and its clone factor
    bool distance = true;   // distance, its clone factor and unit
    bool ratio = false;     // the ratio lines are shown
};
sTimingRule TimingRule(int timing);

// The circle move's two timings: 0 by time, 1 by speed.
sTimingRule CircleTimingRule(int timing);

// The direction group of the straight move.
struct sLineDirState {
    int mode = 0;         // 0 by direction, 1 by target coordinates
    int direction = 0;
    int targetType = 0;   // 2 and 3 are absolute and screen coordinates
    bool targetXOn = false;
    bool targetYOn = false;
};

struct sLineDirRule {
    bool direction = false;     // direction combo and the speed reversal check
    bool target = false;        // target type, both coordinate checks, run-to-target, steady
    bool targetX = false;       // X edits
    bool targetY = false;
    bool flipX = false;
    bool flipY = false;
    bool untickFlips = false;   // absolute coordinates never flip
    bool mirror = false;        // mirror rotation
};
sLineDirRule LineDirRule(const sLineDirState& state);

// Index of "入力方向" in the direction table: it has no rotation to mirror.
constexpr int DirectionInput = 12;
