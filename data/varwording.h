#pragma once
// The wording wherever variables are tested or changed, each list ended by
// an empty string. The truth list of the situation conditions is
// TruthNames (data/condnames.h).

// Character variables 0..7 of conditions and commands.
extern const char* const CharaVarNames[];
// The operations of "ステータスの操作" on a status or a variable.
extern const char* const OperatorNames[];
// Comparison codes 0..7 of conditions and of the world-map event pages.
extern const char* const CompareNames[];
