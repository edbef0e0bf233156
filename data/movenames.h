#pragma once
// Option lists of the movement commands and of "向き変更" and "ジャンプ",
// each ended by an empty string.

extern const char* const MoveAimNames[];
extern const char* const WarpAimNames[];
extern const char* const DirectionNames[];
extern const char* const TargetCoordNames[];
extern const char* const WarpCoordNames[];
extern const char* const RotationNames[];
extern const char* const FacingChangeNames[];
extern const char* const SpeedModeNames[];
extern const char* const CircleSpeedModeNames[];
extern const char* const JumpHeightNames[];
extern const char* const DistanceUnitNames[];
