/*
 * Lists the control ids and control types of the seven condition dialogs and wraps each list with
 * its dialog number and class name. The row arrays stay private to this file; other code reaches
 * them through the sDlgItemTable objects at the end, which hold the rows and their count.
 */
#include "editor/entries/condids.h"

#include <iterator>

namespace {

// The two buttons that open each list below; undefined again after the last one.
#define COND_BUTTONS {CondOkId, ItemButton}, {CondCancelId, ItemButton}

const sDlgItem CommonVarRows[] = {
    COND_BUTTONS,
    {CondCommonVarId, ItemComboBox}, {CondRenameId, ItemButton}, {CondValueId, ItemEdit},
    {CondValueSpinId, ItemUpDown},   {CondCompareId, ItemComboBox},
};

const sDlgItem StageVarRows[] = {
    COND_BUTTONS,
    {CondStageVarId, ItemComboBox}, {CondRenameId, ItemButton}, {CondValueId, ItemEdit},
    {CondValueSpinId, ItemUpDown},  {CondCompareId, ItemComboBox},
};

// Has no rename button, unlike the common and stage variable lists.
const sDlgItem CharaVarRows[] = {
    COND_BUTTONS,
    {CondCharaVarId, ItemComboBox}, {CondValueId, ItemEdit}, {CondValueSpinId, ItemUpDown},
    {CondCompareId, ItemComboBox},
};

// Ids are unique only within one dialog: 1048 is the lower range edit here but the comparison
// combo in the other variable dialogs, so this list uses StatusCompareId for its comparison.
const sDlgItem StatusRows[] = {
    COND_BUTTONS,
    {StatusLeftKindId, ItemComboBox},       {StatusSubjectId, ItemComboBox},
    {StatusItemId, ItemComboBox},           {StatusScopeId, ItemComboBox},
    {StatusVarId, ItemComboBox},            {StatusRenameId, ItemButton},
    {StatusOperandModeId, ItemComboBox},    {StatusValueId, ItemEdit},
    {StatusValueSpinId, ItemUpDown},        {StatusRangeLowId, ItemEdit},
    {StatusRangeLowSpinId, ItemUpDown},     {StatusRangeHighId, ItemEdit},
    {StatusRangeHighSpinId, ItemUpDown},    {StatusOperandSubjectId, ItemComboBox},
    {StatusOperandItemId, ItemComboBox},    {StatusOperandScopeId, ItemComboBox},
    {StatusOperandVarId, ItemComboBox},     {StatusOperandRenameId, ItemButton},
    {StatusPercentId, ItemCheckBox},        {StatusCompareId, ItemComboBox},
};

const sDlgItem StatusCond2Rows[] = {
    COND_BUTTONS,
    {StateSubjectId, ItemComboBox}, {StateItemId, ItemComboBox}, {StateValueId, ItemComboBox},
    {CondCompareId, ItemComboBox},
};

const sDlgItem StatusCond3Rows[] = {
    COND_BUTTONS,
    {StateSubjectId, ItemComboBox}, {StateItemId, ItemComboBox}, {CondCompareId, ItemComboBox},
};

const sDlgItem DistanceRows[] = {
    COND_BUTTONS,
    {DistanceSubjectId, ItemComboBox}, {DistanceShapeId, ItemComboBox}, {DistanceValueId, ItemEdit},
    {DistanceValueSpinId, ItemUpDown}, {CondCompareId, ItemComboBox},
};

#undef COND_BUTTONS

// N is deduced from the array, so a row added to a list is counted without further changes.
// CharaVarRows gives 6: the two buttons and four rows of its own.
template <size_t N>
constexpr sDlgItemTable Table(uint16_t dialog, const char* name, const sDlgItem (&rows)[N])
{
    return {dialog, name, rows, static_cast<int>(N)};
}

}

// Constants at namespace scope are local to their file by default; the extern declarations in the
// included header make these tables visible elsewhere.
const sDlgItemTable CommonVarCondItems = Table(196, "cCommonVarCondDlg", CommonVarRows);
const sDlgItemTable StageVarCondItems = Table(197, "cStageVarCondDlg", StageVarRows);
const sDlgItemTable CharaVarCondItems = Table(218, "cCharaVarCondDlg", CharaVarRows);
const sDlgItemTable StatusCondItems = Table(269, "cStatusCondDlg", StatusRows);
const sDlgItemTable StatusCond2Items = Table(274, "cStatusCond2Dlg", StatusCond2Rows);
const sDlgItemTable StatusCond3Items = Table(275, "cStatusCond3Dlg", StatusCond3Rows);
const sDlgItemTable DistanceCondItems = Table(219, "cDistanceCondDlg", DistanceRows);
