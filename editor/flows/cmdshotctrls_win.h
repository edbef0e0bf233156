#pragma once
// What the shot, sword and summon dialogs share: the parameter labels that
// follow a formation or movement type, and the palette combos with their
// entry rows.
#include "editor/flows/cmdctrlset_win.h"
#include "editor/flows/paramlabelstate.h"

#include <cstdint>
#include <string>

class cEdShot;

// Labels and enabling of three labelled parameters: what follows a row only
// passed too.
void ShowParamLabels(cCmdCtrlSet& ctrls, const sParamUpdate& update, const uint16_t (&labels)[3],
                     const uint16_t (&edits)[3]);
// Their ranges (a value beyond is brought within) and, on a real change,
// defaults: for the settled row only.
void ApplyParamValues(cCmdCtrlSet& ctrls, const sParamUpdate& update, const uint16_t (&edits)[3]);

// The formation group of the shot and summon dialogs: the formation combo
// 12641 with its three labelled parameters, the target combo 1136 and the
// count 1069.
constexpr uint16_t FormationComboId = 12641;
constexpr uint16_t FormationParamIds[3] = {1041, 1042, 1043};
void BindFormation(cCmdCtrlSet& ctrls, cEdShot& shot);
// The parameters' values follow the settled formation, which it gives;
// then ShowFormationCtrls.
int UpdateFormationCtrls(cCmdCtrlSet& ctrls, cParamLabelState& state);
// The target combo's enabling and the parameters' labels follow the shown
// formation, which it gives.
int ShowFormationCtrls(cCmdCtrlSet& ctrls);

// The obtained-item palette choices ("なし" first): an entry of the common
// palette cannot name a stage palette's item.
const char* const* ItemPaletteTable();
// Rows of the item combo for an item palette value: 1 common, 2 stage, else none.
void MakeItemPaletteRows(cVector<std::string>& rows, int palette);
// The item combo lists the settled palette's items (a refill moves an item
// the new list lacks, so never for a palette only passed); *listed is the
// palette the rows list now.
void RefillItemsForSettledPalette(cCmdCtrlSet& ctrls, uint16_t paletteId, uint16_t itemId,
                                  cVector<std::string>& rows, int* listed);

enum eSummonKind { SummonBlock, SummonChara, SummonItem };
// The summon palette choices: 0 common, 1 stage; only the common palette
// for an entry of the common palette.
const char* const* SummonPaletteTable();
// Rows of the summon entry combo: palette 0 common, 1 stage.
void MakeSummonRows(cVector<std::string>& rows, eSummonKind kind, int palette);

// Plays the sound chosen in the sound combo 1131 when the command says its
// selection changed.
void PlaySoundOnSelect(HWND dialog, cCmdCtrlSet& ctrls, WPARAM wParam);
