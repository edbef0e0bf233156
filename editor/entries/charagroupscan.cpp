/*
 * Reports which group numbers a layer's characters use, ignoring those out of range, and maps
 * groups to control IDs.
 */
#include "editor/entries/charagroupscan.h"

#include "data/edchara.h"

std::array<bool, CharaGroupCount> ScanCharaGroups(const cCellLayer<cEdChara>& layer)
{
    std::array<bool, CharaGroupCount> used{};
    for (int i = 0; i < layer.Count(); ++i) {
        const cEdChara& c = layer[i];
        if (c.hasGroup && c.groupNo >= 0 && c.groupNo < CharaGroupCount)
            used[c.groupNo] = true;
    }
    return used;
}

uint16_t CharaGroupCtrlId(int group)
{
    if (group == 0)
        return 1453;
    if (group >= 1 && group <= 40)
        return static_cast<uint16_t>(1412 + group);
    // ID 1453 belongs to group 0, so the run skips it: 40 gives 1452, 41 gives 1454.
    if (group >= 41 && group < CharaGroupCount)
        return static_cast<uint16_t>(1413 + group);
    return 0;
}
