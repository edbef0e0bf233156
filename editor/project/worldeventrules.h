#pragma once
// What the world-map event dialog shows and allows for a page, apart from
// its window: which controls are live, the world number a road or wall
// keeps, the preview image, the combo rows and the page rows.
#include "base/containers.h"
#include "data/gvalinfo.h"
#include "data/worldmapeventpage.h"

#include <cstdint>
#include <string>

struct sWorldPageEnables {
    bool condition = false;   // value and comparison of the variable condition
    bool world = false;       // number, name, start stage, the two checks, game clear
};

// From the variable combo's position (0: no condition) and the type combo's.
sWorldPageEnables WorldPageEnables(int32_t variablePosition, int32_t typePosition);

// A road or a wall is no world: its number is 0.
int32_t WorldNumberForType(int32_t typePosition, int32_t number);

// The 32 x 32 image of the event sheet a page shows, as the map's marker
// does: column 0 for a numbered world, column 1 for number 0, the row of the
// graphic. Nothing for a graphic outside the sheet.
struct sWorldEventPreview {
    bool shown = false;
    int32_t srcX = 0;
    int32_t srcY = 0;
};
sWorldEventPreview WorldEventPreview(int32_t worldNumber, int32_t graphic, int32_t sheetHeight);

// "1" .. "N", one per 32-pixel row of the event sheet.
void WorldGraphicItems(cVector<std::string>& items, int32_t sheetHeight);

// "変数条件なし", then "%03d name" for each common variable from 1.
void WorldVariableItems(cVector<std::string>& items, const cGValInfo& names);

// "ワールド番号 %d".
void WorldPageRowText(std::string& out, unsigned index, const cWorldMapEventPage* page);
