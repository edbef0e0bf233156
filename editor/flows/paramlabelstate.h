#pragma once
// The three labelled parameters that follow a formation or movement-type
// combo: labels, ranges and enabling from the descriptor row of the current
// selection, and the row's defaults when the selection really changed. The
// first update after opening keeps the stored values. The dialogs update it
// for the choice the author settles on (cDialog::SettleChoice): a row the
// arrow keys only pass loads nothing; its labels and enabling (Describe)
// show at once.
#include "data/catalogentry.h"

#include <cstdint>

struct sParamSlotState {
    const char* label = "";
    int16_t minimum = 0;
    int16_t maximum = 0;
    bool enabled = false;
};

struct sParamUpdate {
    sParamSlotState slots[3];
    // The selection has a descriptor row: set the ranges.
    bool setRanges = false;
    // Load the defaults into the three values.
    bool setDefaults = false;
    int16_t defaults[3] = {};
};

class cParamLabelState {
public:
    static constexpr int NoneYet = 255;

    // selection: the combo's row, -1 when it shows none; rows outside the
    // table (a damaged record) give empty labels and disabled parameters.
    sParamUpdate Update(int selection, const cCatalogEntry (*table)[3], int rowCount);
    // The row's labels, enabling and ranges, remembering nothing and loading
    // no defaults.
    static sParamUpdate Describe(int selection, const cCatalogEntry (*table)[3], int rowCount);

    int m_Remembered = NoneYet;
};

// What the formation does to the aim check: enabled, and a forced tick (1),
// untick (0) or none (-1).
struct sFormationAim {
    bool enabled = true;
    int forced = -1;
};
sFormationAim FormationAimRule(int formation);
// "角度に応じて発射位置を変更" applies to the straight and spread formations.
bool FormationLaunchShiftEnabled(int formation);
// The target combo applies to the thunder and encircling formations.
bool FormationTargetEnabled(int formation);
