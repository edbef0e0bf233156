/*
 * Lists each page's controls with their expected kinds, for comparison with the dialog templates.
 * The general page's rows are written out, while the inheritance page's are built from the same id
 * arrays the page binds with, so the two cannot drift apart.
 */
#include "editor/project/prjoptionids.h"

#include <array>

namespace {

const sDlgItem GeneralRows[] = {
    {PrjOptBlockButtonId, ItemButton},    {PrjOptCharaButtonId, ItemButton},
    {PrjOptItemButtonId, ItemButton},     {PrjOptOldStageFilesId, ItemComboBox},
    {PrjOptAutoFindGameId, ItemCheckBox}, {PrjOptGamePathId, ItemEdit},
    {PrjOptBrowseGameId, ItemButton},
};

constexpr int InheritRowCount = InheritBoxCount + InheritRunCount;

// Runs at compile time: 183 check boxes first, then 9 combos, which fills the 192 rows exactly.
constexpr std::array<sDlgItem, InheritRowCount> MakeInheritRows()
{
    std::array<sDlgItem, InheritRowCount> rows{};
    int n = 0;
    for (uint16_t id : InheritBoxIds)
        rows[n++] = {id, ItemCheckBox};
    for (uint16_t id : InheritSourceComboIds)
        rows[n++] = {id, ItemComboBox};
    return rows;
}

constexpr std::array<sDlgItem, InheritRowCount> InheritRows = MakeInheritRows();

}

const sDlgItemTable PrjOptGeneralItems = {PrjOptGeneralDlgId, "cPrjOptGeneralPage", GeneralRows,
                                          static_cast<int>(std::size(GeneralRows))};
const sDlgItemTable PrjOptInheritItems = {PrjOptInheritDlgId, "cPrjOptInheritPage", InheritRows.data(),
                                          InheritRowCount};
