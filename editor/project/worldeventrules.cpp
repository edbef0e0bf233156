/*
 * Pure calculations behind the world event dialog, free of window calls: each function turns plain
 * values such as combo positions or a sheet height into a result and keeps no state.
 */
#include "editor/project/worldeventrules.h"

#include "base/strutil.h"

sWorldPageEnables WorldPageEnables(int32_t variablePosition, int32_t typePosition)
{
    sWorldPageEnables e;
    e.condition = variablePosition != 0;
    e.world = typePosition == WorldEventWorld;
    return e;
}

int32_t WorldNumberForType(int32_t typePosition, int32_t number)
{
    return typePosition == WorldEventWorld ? number : 0;
}

sWorldEventPreview WorldEventPreview(int32_t worldNumber, int32_t graphic, int32_t sheetHeight)
{
    sWorldEventPreview p;
    // Only whole rows count: a sheet 100 pixels high has 3, so graphic 2 gives srcY 64 and graphic
    // 3 returns the default, not shown.
    if (graphic < 0 || graphic >= sheetHeight / 32)
        return p;
    p.shown = true;
    p.srcX = worldNumber != 0 ? 0 : 32;
    p.srcY = graphic * 32;
    return p;
}

void WorldGraphicItems(cVector<std::string>& items, int32_t sheetHeight)
{
    const int n = sheetHeight > 0 ? sheetHeight / 32 : 0;
    items.Reset(n);
    for (int i = 0; i < n; ++i)
        items[i] = std::to_string(i + 1);
}

void WorldVariableItems(cVector<std::string>& items, const cGValInfo& names)
{
    items.clear();
    items.push_back("変数条件なし");
    // Starting at 1 keeps the list position equal to the variable number.
    for (int i = 1; i < names.Count(); ++i)
        items.push_back(VarListText(i, names[i].name));
}

void WorldPageRowText(std::string& out, unsigned, const cWorldMapEventPage* page)
{
    FormatString(out, "ワールド番号 %d", page->m_nWorldNumber);
}
