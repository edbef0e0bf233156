#pragma once
// What the project options window does without a window: where each check box
// of the inheritance page binds, what its palette combos store, the enabling
// rule and the browse outcome of the general page, and the save on apply.
#include "base/containers.h"
#include "data/prjoption.h"

#include <cstdint>
#include <string>

// The place of the n-th box of InheritBoxIds.
struct sInheritBox {
    uint16_t id;
    int slot;   // cPrjOption::Slot of the box's kind and situation
    int flag;   // index in that slot's flag vector
};
sInheritBox InheritBoxAt(int n);

// The place of the n-th combo of InheritSourceComboIds.
struct sInheritCombo {
    uint16_t id;
    int slot;        // cPrjOption::Slot of the combo's kind and situation
    int situation;   // which rows and values it offers
};
sInheritCombo InheritComboAt(int n);

// The values a palette combo stores for its rows: "継承しない" and
// "コモンパレット" (0, 1), or on a ステージ→配置 combo "継承しない" and
// "ステージパレット" (0, 2).
const cVector<int32_t>& InheritSourceValues(int situation);
extern const char* const InheritSourceRowsCommon[];   // ends with ""
extern const char* const InheritSourceRowsStage[];    // ends with ""

// A flag vector shorter than its kind's count (a damaged file) gets 0 flags
// up to the count, so that every box of the page has its flag.
void PadInheritFlags(cPrjOption& option);

// The game program's path can be typed only while it is not found automatically.
inline bool GamePathEditable(bool autoFind)
{
    return !autoFind;
}

// A file chosen for the game program: its path relative to the project
// folder. False when it has none (another drive); path is then unchanged.
bool GamePathFromChoice(std::string& path);

// Writes the project options to data\PrjOption.dat; a file that could not be
// written is named to the reporter. True when it was written.
bool SavePrjOption(cPrjOption& option, void (*reportFailure)(const char* path));
