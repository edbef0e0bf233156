#pragma once
// Option lists of the shot, sword and summon commands, each ended by an
// empty string, and the labelled parameters of formations and trajectories.
#include "data/catalogentry.h"

extern const char* const ShotPatternNames[];
extern const char* const ShotTargetNames[];
extern const char* const TrajectoryNames[];
extern const char* const BlockSummonModeNames[];
extern const char* const SummonPaletteNames[];
extern const char* const SummonCommonPaletteNames[];
extern const char* const SummonSideNames[];

constexpr int ShotPatternCount = 6;
constexpr int TrajectoryCount = 10;

// Three parameter slots per formation (the shot's formParams) and per
// trajectory (trajParams); a slot with an empty label takes no parameter.
extern const cCatalogEntry ShotPatternParams[ShotPatternCount][3];
extern const cCatalogEntry TrajectoryParams[TrajectoryCount][3];
