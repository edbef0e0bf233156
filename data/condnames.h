#pragma once
// Name lists of conditions, each ended by an empty string.

// Kind names indexed by kind: entry 0 is the empty string, 1..7 the kinds.
// Its first entry is empty, so count it with CondKindCount, not NameCount.
extern const char* const CondKindNames[];
constexpr int CondKindCount = 8;
// How the conditions of an entry or a flow combine.
extern const char* const CondJudgeNames[];
// Distance condition: the subject, how the distance is measured, within or outside.
extern const char* const DistSubjectNames[];
extern const char* const DistShapeNames[];
extern const char* const DistSideNames[];
// Situation condition: whether the situation holds.
extern const char* const TruthNames[];
