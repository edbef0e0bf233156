/*
 * Helpers for shot, item and summon controls in command dialogs. BindFormation ties the formation
 * controls to a shot; UpdateFormationCtrls then sets ranges and defaults by the settled formation,
 * and ShowFormationCtrls sets labels and enabling by the shown one. The row makers fill lists from
 * the common palette or the stage, and the table functions choose the palette names by what is
 * being edited.
 */
#include "editor/flows/cmdshotctrls_win.h"

#include "app/appobjects_win.h"
#include "data/cmdnames.h"
#include "data/edshot.h"
#include "data/entrynames.h"
#include "data/shotnames.h"
#include "editor/flows/cmdrowlists.h"
#include "editor/shared/playcombosound_win.h"

void ShowParamLabels(cCmdCtrlSet& ctrls, const sParamUpdate& update, const uint16_t (&labels)[3],
                     const uint16_t (&edits)[3])
{
    for (int k = 0; k < 3; ++k) {
        const sParamSlotState& slot = update.slots[k];
        ctrls.SetText(labels[k], slot.label);
        ctrls.Enable(edits[k], slot.enabled);
    }
}

// Ranges and defaults are applied only when the update asks for them, so values the author typed
// survive an update without a change.
void ApplyParamValues(cCmdCtrlSet& ctrls, const sParamUpdate& update, const uint16_t (&edits)[3])
{
    for (int k = 0; k < 3; ++k) {
        const sParamSlotState& slot = update.slots[k];
        // The range goes in before the default, so the new value meets its own limits and not
        // those of the previous formation.
        if (update.setRanges)
            ctrls.SetEditRange(edits[k], slot.minimum, slot.maximum);
        if (update.setDefaults)
            ctrls.SetEditValue(edits[k], update.defaults[k]);
    }
}

namespace {

constexpr uint16_t FormationLabels[3] = {1151, 1152, 1153};
constexpr uint16_t FormationTargetId = 1136;

}

void BindFormation(cCmdCtrlSet& ctrls, cEdShot& shot)
{
    ctrls.Combo(FormationComboId, &shot.formation, ShotPatternNames);
    for (uint16_t label : FormationLabels)
        ctrls.Plain(label);
    ctrls.Edit(FormationParamIds[0], &shot.formParams[0], 0, 999, 1051);
    ctrls.Edit(FormationParamIds[1], &shot.formParams[1], 0, 999, 1052);
    ctrls.Edit(FormationParamIds[2], &shot.formParams[2], 0, 999, 1056);
    ctrls.Combo(FormationTargetId, &shot.aimTarget, ShotTargetNames);
    ctrls.Edit8(1069, &shot.count, 1, 127, 1071);
}

int UpdateFormationCtrls(cCmdCtrlSet& ctrls, cParamLabelState& state)
{
    // Two readings of one combo: the settled entry decides the values here, while
    // ShowFormationCtrls reads the shown entry for the labels.
    const int formation = ctrls.SettledComboData(FormationComboId);
    ApplyParamValues(ctrls, state.Update(formation, ShotPatternParams, ShotPatternCount), FormationParamIds);
    ShowFormationCtrls(ctrls);
    return formation;
}

// Leaves the numbers alone, so it can follow a list the author is still browsing.
int ShowFormationCtrls(cCmdCtrlSet& ctrls)
{
    const int formation = ctrls.ComboData(FormationComboId);
    ctrls.Enable(FormationTargetId, FormationTargetEnabled(formation));
    ShowParamLabels(ctrls, cParamLabelState::Describe(formation, ShotPatternParams, ShotPatternCount),
                    FormationLabels, FormationParamIds);
    return formation;
}

const char* const* ItemPaletteTable()
{
    return StageEdit.m_EditSource == EditSourceCommonPalette ? ItemPalNamesCommon : ItemPalNamesAll;
}

// The caller keeps listed between calls; it holds the palette whose items are in rows now. The
// combo gets the address of rows, so rows must live as long as the combo uses it.
void RefillItemsForSettledPalette(cCmdCtrlSet& ctrls, uint16_t paletteId, uint16_t itemId,
                                  cVector<std::string>& rows, int* listed)
{
    const int palette = ctrls.SettledComboData(paletteId);
    // Nothing is refilled without a real palette or when its items are already listed.
    if (palette <= 0 || palette == *listed)
        return;
    MakeItemPaletteRows(rows, palette);
    ctrls.SetComboRows(itemId, &rows);
    *listed = palette;
}

// Palette 1 is the common one and 2 the stage; any other number empties the list.
void MakeItemPaletteRows(cVector<std::string>& rows, int palette)
{
    if (palette == 1)
        MakeEntryRows(rows, CommonPalette.items);
    else if (palette == 2)
        MakeEntryRows(rows, Stage.m_StgItemList);
    else
        rows.Reset(0);
}

const char* const* SummonPaletteTable()
{
    return StageEdit.m_EditSource == EditSourceCommonPalette ? CommonPaletteNames : PaletteNames;
}

void MakeSummonRows(cVector<std::string>& rows, eSummonKind kind, int palette)
{
    // The numbering differs from MakeItemPaletteRows: here 1 is the stage and every other value
    // the common palette.
    const bool stage = palette == 1;
    switch (kind) {
    case SummonBlock:
        if (stage)
            MakeEntryRows(rows, Stage.m_StgBlockList);
        else
            MakeEntryRows(rows, CommonPalette.blocks);
        break;
    case SummonChara:
        if (stage)
            MakeEntryRows(rows, Stage.m_StgCharaList);
        else
            MakeEntryRows(rows, CommonPalette.charas);
        break;
    case SummonItem:
        if (stage)
            MakeEntryRows(rows, Stage.m_StgItemList);
        else
            MakeEntryRows(rows, CommonPalette.items);
        break;
    }
}

void PlaySoundOnSelect(HWND dialog, cCmdCtrlSet& ctrls, WPARAM wParam)
{
    constexpr uint16_t SoundId = 1131;
    // Reacts only to a changed selection in the sound combo, so other notifications of the dialog
    // stay silent.
    if (LOWORD(wParam) == SoundId && HIWORD(wParam) == CBN_SELCHANGE)
        PlayComboSound(dialog, ctrls.m_Combo16, SoundId);
}
