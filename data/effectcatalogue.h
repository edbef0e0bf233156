#pragma once
// The kinds of character effects and screen effects: their names, notes on
// how fast the game draws them, and the descriptors of their five
// parameters. Constant data shared by the effect database records (which
// take defaults from it when they upgrade old files) and the database pages.
//
// Indexing: kind 0 is "no effect". Kind k >= 1 has its name and note at
// position k - 1 of the names and notes tables (which end with an empty
// string); parameter i of kind k is entry k * EffectParamCount + i of the
// descriptor table, whose block 0 belongs to kind 0 and is all unused.
#include "data/catalogentry.h"

constexpr int EffectParamCount = 5;
constexpr int CharaEffectKindCount = 17;  // kinds 0..16
constexpr int ScrEffectKindCount = 14;    // kinds 0..13

extern const char* const CharaEffectNames[CharaEffectKindCount];
extern const char* const CharaEffectNotes[CharaEffectKindCount];
extern const cCatalogEntry CharaEffectParams[CharaEffectKindCount * EffectParamCount];

extern const char* const ScrEffectNames[ScrEffectKindCount];
extern const char* const ScrEffectNotes[ScrEffectKindCount];
extern const cCatalogEntry ScrEffectParams[ScrEffectKindCount * EffectParamCount];

// The descriptor of a kind's parameter slot (0..4); a kind or slot outside
// the table gives an unused descriptor.
const cCatalogEntry& CharaEffectParam(int kind, int slot);
const cCatalogEntry& ScrEffectParam(int kind, int slot);
