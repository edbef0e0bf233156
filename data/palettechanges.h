#pragma once
// When the palettes a stage's cells inherit from last changed: a stamp for
// each entry list of the common and of the stage palette, taken from one
// clock that only ever moves forward (so a stamp from another stage, or from
// before a stage was replaced, is older than anything this stage holds).
//
// Whatever changes a palette list (an entry edit, an insert, a delete, a
// move, a data move, a palette load) marks it, so that a copy of the layers
// taken at some stamp knows which of its cells inherit from a list that has
// changed since.
#include "data/datacontext.h"

#include <cstdint>

class cPaletteChanges {
public:
    // Every list counts as changed now.
    cPaletteChanges() { MarkAll(); }

    // The latest stamp the clock has given: what a copy of the layers taken
    // now remembers.
    static uint64_t Now();

    // The list of that kind of the common (PaletteCommon) or the stage
    // palette (PaletteStage) changed; other palette kinds are no list.
    void Mark(int paletteKind, eEntryKind kind);
    // Every list of one palette, or of both.
    void MarkPalette(int paletteKind);
    void MarkAll();

    // True when the list changed after the stamp.
    bool ChangedSince(int paletteKind, eEntryKind kind, uint64_t stamp) const;

private:
    static constexpr int KindCount = 3;
    uint64_t m_Stamps[2][KindCount] = {};
};
