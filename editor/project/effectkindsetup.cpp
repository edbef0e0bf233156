/*
 * Turns an effect kind into a plain description of what the page shows, read from the catalogue
 * tables. The page passes in the kind it remembers and takes the new one from the result, which is
 * how a change of kind is noticed between calls.
 */
#include "editor/project/effectkindsetup.h"

namespace {

constexpr int PaletteEntries = 256;
// Remembered for a kind outside the catalogue: no kind any page offers.
constexpr uint8_t NoKind = 0;

}

// The last field is the swatch kind: 13 here, and 0 in the screen table, which so never sets the
// swatch.
const sEffectKindTables CharaEffectKinds = {CharaEffectNames, CharaEffectNotes, CharaEffectParams,
                                            CharaEffectKindCount, 13};
const sEffectKindTables ScrEffectKinds = {ScrEffectNames, ScrEffectNotes, ScrEffectParams, ScrEffectKindCount, 0};

bool IsEffectKind(const sEffectKindTables& tables, int kind)
{
    // The count includes the unused kind 0, so a count of 14 accepts 1 to 13.
    return kind >= 1 && kind < tables.kindCount;
}

sEffectKindSetup SetUpEffectKind(const sEffectKindTables& tables, int kind, uint8_t remembered, bool applyRanges,
                                 bool resetOnChange)
{
    sEffectKindSetup setup;
    if (!IsEffectKind(tables, kind)) {
        setup.remembered = NoKind;
        return setup;
    }
    setup.note = tables.notes[kind - 1];
    for (int i = 0; i < EffectParamCount; ++i) {
        // Blocks start at kind 0 but notes at kind 1: kind 2 reads block 2 and notes[1].
        const cCatalogEntry& d = tables.params[kind * EffectParamCount + i];
        sEffectParamSetup& p = setup.params[i];
        p.label = d.label ? d.label : "";
        p.enabled = d.IsUsed();
        p.minimum = d.minimum;
        p.maximum = d.maximum;
        p.value = d.IsUsed() ? d.defaultValue : 0;
    }
    setup.applyRanges = applyRanges;
    setup.swatch = tables.swatchKind != 0 && kind == tables.swatchKind;
    const uint8_t shown = static_cast<uint8_t>(kind);
    // With resetOnChange set, remembered 3 and shown 5 reset; remembered 5 or 255 does not.
    setup.reset = resetOnChange && remembered != EffectKindNotSetUp && remembered != shown;
    setup.remembered = shown;
    return setup;
}

bool EffectSwatchEntry(int value, int& entry)
{
    if (value < 0 || value >= PaletteEntries)
        return false;
    entry = value;
    return true;
}
