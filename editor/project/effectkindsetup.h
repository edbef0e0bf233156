#pragma once
// The kind setup of the character effect and screen effect pages, without a
// window: which note and labels a kind shows, which parameter edits it
// enables and with which ranges, whether the values go back to the kind's
// defaults, and whether the colour swatch shows.
//
// The page remembers the kind it last set up (EffectKindNotSetUp until the
// first setup). Only a setup that asks for it and meets a kind other than the
// remembered one resets the values, so showing another entry keeps its
// stored values and only a kind picked by the author resets them.
#include "data/effectcatalogue.h"

#include <cstdint>

// One page's catalogue: kind k (1 .. kindCount - 1) has its name and note at
// position k - 1 and its parameter descriptors at block k.
struct sEffectKindTables {
    const char* const* names;
    const char* const* notes;
    const cCatalogEntry* params;
    int kindCount;
    int swatchKind;   // the kind that shows the colour swatch; 0 for none
};

extern const sEffectKindTables CharaEffectKinds;
extern const sEffectKindTables ScrEffectKinds;

constexpr uint8_t EffectKindNotSetUp = 255;
// The range the edits take before another entry is shown, so that its stored
// values show unclamped.
constexpr int EffectOpenMin = -9999;
constexpr int EffectOpenMax = 9999;

struct sEffectParamSetup {
    const char* label = "";
    bool enabled = false;
    int minimum = 0;
    int maximum = 0;
    int value = 0;   // the value after a reset
};

struct sEffectKindSetup {
    const char* note = "";
    sEffectParamSetup params[EffectParamCount];
    // The ranges go to the edits; never for a kind outside the catalogue,
    // whose values stay as they are.
    bool applyRanges = false;
    bool reset = false;
    bool swatch = false;
    uint8_t remembered = EffectKindNotSetUp;
};

bool IsEffectKind(const sEffectKindTables& tables, int kind);

// The setup of a kind. A kind outside the catalogue shows an empty note and
// empty labels, disables the five edits and shows no swatch; it is
// remembered as no kind at all, so that any kind the author picks next resets.
sEffectKindSetup SetUpEffectKind(const sEffectKindTables& tables, int kind, uint8_t remembered, bool applyRanges,
                                 bool resetOnChange);

// The palette entry the swatch shows for a value; false for a value outside
// the 256 entries, which draws nothing.
bool EffectSwatchEntry(int value, int& entry);
