/*
 * Turns a combo selection into the state of its dependent controls; only Update keeps memory
 * between calls.
 */
#include "editor/flows/paramlabelstate.h"

sParamUpdate cParamLabelState::Update(int selection, const cCatalogEntry (*table)[3], int rowCount)
{
    sParamUpdate update = Describe(selection, table, rowCount);
    // Defaults load only on a change to a row inside the table, never on the first call. A
    // selection of -1 is remembered too, so going 2, -1, 2 loads row 2's defaults again.
    update.setDefaults = update.setRanges && m_Remembered != NoneYet && m_Remembered != selection;
    m_Remembered = selection;
    return update;
}

sParamUpdate cParamLabelState::Describe(int selection, const cCatalogEntry (*table)[3], int rowCount)
{
    sParamUpdate update;
    if (selection >= 0 && selection < rowCount) {
        update.setRanges = true;
        for (int k = 0; k < 3; ++k) {
            const cCatalogEntry& entry = table[selection][k];
            sParamSlotState& slot = update.slots[k];
            // A null label becomes empty text, so callers can show it unchecked.
            slot.label = entry.label ? entry.label : "";
            slot.minimum = entry.minimum;
            slot.maximum = entry.maximum;
            slot.enabled = entry.IsUsed();
            update.defaults[k] = entry.defaultValue;
        }
    }
    return update;
}

sFormationAim FormationAimRule(int formation)
{
    switch (formation) {
    case 3:
    case 5:
        return {false, 1};
    case 4:
        return {false, 0};
    default:
        return {true, -1};
    }
}

bool FormationLaunchShiftEnabled(int formation)
{
    return formation == 0 || formation == 2;
}

bool FormationTargetEnabled(int formation)
{
    return formation == 3 || formation == 5;
}
