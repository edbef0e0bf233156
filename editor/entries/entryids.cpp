/*
 * Lists, for ten dialog templates of the entry windows, which control id is expected and of what
 * class, so that the dialog item check can hold them against the resources. The row arrays stay
 * private to the unnamed namespace; each is published through one sDlgItemTable that joins the
 * template id, a class name string, a pointer to the rows and their count. The tables copy no
 * rows, so both must live as long as the program. Ids are unique only within one table: the same
 * number often means a different control on another page, so a row must be read together with its
 * template.
 */
#include "editor/entries/entryids.h"

#include "editor/entries/charagroupscan.h"

#include <array>

#include <iterator>

namespace {

// The nine boxes 1024 to 1032 are those of CharaInheritBoxIds, written as numbers here, so a box
// added there needs a row here too. Each edit field is paired with its own up-down row. 1263 is
// CharaIdId, an edit field, on this page but LookAnimeSetId, a combo box, on the look page.
const sDlgItem CharaBasicRows[] = {
    {EntrySrcKindId, ItemComboBox},     {EntrySrcIndexId, ItemComboBox},    {1024, ItemCheckBox},
    {1025, ItemCheckBox},               {1026, ItemCheckBox},               {1027, ItemCheckBox},
    {1028, ItemCheckBox},               {1029, ItemCheckBox},               {1030, ItemCheckBox},
    {1031, ItemCheckBox},               {1032, ItemCheckBox},               {EntryNameId, ItemEdit},
    {CharaControlId, ItemComboBox},     {CharaPlayerNoId, ItemComboBox},    {CharaFactionId, ItemEdit},
    {CharaFactionSpinId, ItemUpDown},   {CharaIdId, ItemEdit},              {CharaIdSpinId, ItemUpDown},
    {EntryCondListId, ItemListBox},     {EntryCondInsertId, ItemButton},    {EntryCondEditId, ItemButton},
    {EntryCondDeleteId, ItemButton},    {EntryCondJudgeId, ItemComboBox},   {EntryCondLatchId, ItemCheckBox},
    {CharaFacingId, ItemCheckBox},      {CharaCloneCountId, ItemEdit},      {CharaCloneCountSpinId, ItemUpDown},
    {CharaOffsetXId, ItemEdit},         {CharaOffsetXSpinId, ItemUpDown},   {CharaCloneStepXId, ItemEdit},
    {CharaCloneStepXSpinId, ItemUpDown}, {CharaMirrorXId, ItemCheckBox},    {CharaOffsetYId, ItemEdit},
    {CharaOffsetYSpinId, ItemUpDown},   {CharaCloneStepYId, ItemEdit},      {CharaCloneStepYSpinId, ItemUpDown},
    {CharaMirrorYId, ItemCheckBox},     {EntryPreviewId, ItemStatic},       {EntryStepLeftId, ItemButton},
    {EntryStepRightId, ItemButton},     {EntryNoLabelId, ItemStatic},       {EntryFocusPictureId, ItemStatic},
};

// Takes its graphic and mark rows from the Look* ids, so renumbering one of those for the
// character look page changes this table as well. The eleven boxes 1024 to 1034 match
// BlockInheritBoxIds and stop short of 1036, which is LookGraphicNoId here. BlockItemIndexId is
// 12640, not 1264, in line with the header.
const sDlgItem BlockDataRows[] = {
    {EntrySrcKindId, ItemComboBox},  {EntrySrcIndexId, ItemComboBox},    {1024, ItemCheckBox},
    {1025, ItemCheckBox},            {1026, ItemCheckBox},               {1027, ItemCheckBox},
    {1028, ItemCheckBox},            {1029, ItemCheckBox},               {1030, ItemCheckBox},
    {1031, ItemCheckBox},            {1032, ItemCheckBox},               {1033, ItemCheckBox},
    {1034, ItemCheckBox},            {EntryNameId, ItemEdit},            {EntryCondListId, ItemListBox},
    {EntryCondInsertId, ItemButton}, {EntryCondEditId, ItemButton},      {EntryCondDeleteId, ItemButton},
    {EntryCondJudgeId, ItemComboBox}, {EntryCondLatchId, ItemCheckBox},  {LookGraphicKindId, ItemComboBox},
    {LookGraphicNoId, ItemEdit},     {LookGraphicNoSpinId, ItemUpDown},  {LookGraphicPickId, ItemButton},
    {LookGraphicOffsetId, ItemEdit}, {LookGraphicOffsetSpinId, ItemUpDown}, {LookPreview2Id, ItemStatic},
    {BlockInFrontId, ItemCheckBox},  {BlockTransparentId, ItemComboBox}, {LookMarkModeId, ItemComboBox},
    {LookMarkNoId, ItemEdit},        {LookMarkNoSpinId, ItemUpDown},     {LookMarkPickId, ItemButton},
    {BlockTypeId, ItemComboBox},     {BlockFactionId, ItemComboBox},     {BlockActionId, ItemComboBox},
    {BlockActionXId, ItemEdit},      {BlockActionXSpinId, ItemUpDown},   {BlockItemKindId, ItemComboBox},
    {BlockItemIndexId, ItemComboBox}, {BlockSummonLockId, ItemCheckBox}, {EntryPreviewId, ItemStatic},
    {EntryStepLeftId, ItemButton},   {EntryStepRightId, ItemButton},     {EntryNoLabelId, ItemStatic},
    {EntryFocusPictureId, ItemStatic},
};

// Only boxes 1024 to 1031 are listed, as in ItemInheritBoxIds; the template's hidden box 1032
// (ItemHiddenBoxId) has no row. The page holds both ItemOffsetXId, 1040, and LookMarkNoId, 11040,
// so the two must not be confused when editing ids.
const sDlgItem ItemBasicRows[] = {
    {EntrySrcKindId, ItemComboBox},  {EntrySrcIndexId, ItemComboBox},    {1024, ItemCheckBox},
    {1025, ItemCheckBox},            {1026, ItemCheckBox},               {1027, ItemCheckBox},
    {1028, ItemCheckBox},            {1029, ItemCheckBox},               {1030, ItemCheckBox},
    {1031, ItemCheckBox},            {EntryNameId, ItemEdit},            {EntryCondListId, ItemListBox},
    {EntryCondInsertId, ItemButton}, {EntryCondEditId, ItemButton},      {EntryCondDeleteId, ItemButton},
    {EntryCondJudgeId, ItemComboBox}, {EntryCondLatchId, ItemCheckBox},  {ItemOffsetXId, ItemEdit},
    {ItemOffsetXSpinId, ItemUpDown}, {ItemOffsetYId, ItemEdit},          {ItemOffsetYSpinId, ItemUpDown},
    {LookGraphicKindId, ItemComboBox}, {LookGraphicNoId, ItemEdit},      {LookGraphicNoSpinId, ItemUpDown},
    {LookGraphicPickId, ItemButton}, {LookGraphicOffsetId, ItemEdit},    {LookGraphicOffsetSpinId, ItemUpDown},
    {LookPreview2Id, ItemStatic},    {LookZOrderId, ItemEdit},           {LookZOrderSpinId, ItemUpDown},
    {LookTransparentId, ItemComboBox}, {LookMarkModeId, ItemComboBox},   {LookMarkNoId, ItemEdit},
    {LookMarkNoSpinId, ItemUpDown},  {LookMarkPickId, ItemButton},       {EntryPreviewId, ItemStatic},
    {EntryStepLeftId, ItemButton},   {EntryStepRightId, ItemButton},     {EntryNoLabelId, ItemStatic},
    {EntryFocusPictureId, ItemStatic},
};

// Shares the FlowCmd* ids with the character flow page, so a change to those ids affects both
// tables. 1070 shows why rows cannot be moved between pages unchecked: it is the FlowCmdEditId
// button here, the static LookPreview2Id on the first item page and an up-down on the ability
// page.
const sDlgItem ItemFlowRows[] = {
    {1024, ItemCheckBox},            {1025, ItemCheckBox},             {1026, ItemCheckBox},
    {1027, ItemCheckBox},            {1028, ItemCheckBox},             {ItemGiantId, ItemComboBox},
    {ItemTakeTypeId, ItemComboBox},  {ItemOverHeadId, ItemCheckBox},   {ItemSoundId, ItemComboBox},
    {FlowCmdListId, ItemListBox},    {FlowCmdInsertId, ItemButton},    {FlowCmdEditId, ItemButton},
    {FlowCmdDeleteId, ItemButton},   {EntryPreviewId, ItemStatic},     {EntryStepLeftId, ItemButton},
    {EntryStepRightId, ItemButton},  {EntryNoLabelId, ItemStatic},     {EntryFocusPictureId, ItemStatic},
};

// One button for each condition kind, in the order of CondKindButtonIds from index 1 on: kind 3,
// for example, is button 1269. Index 0 of that array is a filler of 0 and gets no row. 1268 and
// 1269 are combo boxes on the basic pages, but buttons here.
const sDlgItem CondChooserRows[] = {
    {1267, ItemButton}, {1268, ItemButton}, {1269, ItemButton}, {1270, ItemButton},
    {1271, ItemButton}, {1272, ItemButton}, {1273, ItemButton},
};

// The first 19 combo boxes follow KeyCondKeyIds, whose order is that of the key states and not
// numeric: 1107 comes tenth and 1090 eleventh, between 1098 and 1099. 1000 and 1001 are
// KeyCondOkId and KeyCondCancelId.
const sDlgItem KeyCondRows[] = {
    {1089, ItemComboBox}, {1091, ItemComboBox}, {1092, ItemComboBox}, {1093, ItemComboBox},
    {1094, ItemComboBox}, {1095, ItemComboBox}, {1096, ItemComboBox}, {1097, ItemComboBox},
    {1098, ItemComboBox}, {1107, ItemComboBox}, {1090, ItemComboBox}, {1099, ItemComboBox},
    {1100, ItemComboBox}, {1101, ItemComboBox}, {1102, ItemComboBox}, {1103, ItemComboBox},
    {1104, ItemComboBox}, {1105, ItemComboBox}, {1106, ItemComboBox}, {KeyCondFrontBackId, ItemCheckBox},
    {KeyCondFromId, ItemEdit}, {KeyCondFromSpinId, ItemUpDown}, {KeyCondToId, ItemEdit},
    {KeyCondToSpinId, ItemUpDown}, {KeyCondUnboundedId, ItemCheckBox}, {KeyCondJudgeId, ItemComboBox},
    {1000, ItemButton}, {1001, ItemButton}, {KeyCondFocusPictureId, ItemStatic},
};

// The 14 boxes match LookBoxIds. The run breaks after 1035 because 1036 is already LookGraphicNoId
// on this page; the thirteenth box is 11036 and the last is 1041, a number that belongs to the
// condition insert button on the basic pages. 1268 and 1269 are the sight range edit and its
// up-down here, so the EntrySrc* combo boxes could not be added under their present ids.
const sDlgItem CharaLookRows[] = {
    {1024, ItemCheckBox}, {1025, ItemCheckBox}, {1026, ItemCheckBox}, {1027, ItemCheckBox},
    {1028, ItemCheckBox}, {1029, ItemCheckBox}, {1030, ItemCheckBox}, {1031, ItemCheckBox},
    {1032, ItemCheckBox}, {1033, ItemCheckBox}, {1034, ItemCheckBox}, {1035, ItemCheckBox},
    {11036, ItemCheckBox}, {1041, ItemCheckBox},
    {LookGraphicKindId, ItemComboBox}, {LookGraphicNoId, ItemEdit}, {LookGraphicNoSpinId, ItemUpDown},
    {LookGraphicPickId, ItemButton}, {LookGraphicOffsetId, ItemEdit}, {LookGraphicOffsetSpinId, ItemUpDown},
    {LookAnimeSetId, ItemComboBox}, {LookZOrderId, ItemEdit}, {LookZOrderSpinId, ItemUpDown},
    {LookTransparentId, ItemComboBox}, {LookStartEffectId, ItemComboBox}, {LookStartPlayId, ItemComboBox},
    {LookStartLoopId, ItemCheckBox}, {LookDeathEffectId, ItemComboBox}, {LookDeathPlayId, ItemComboBox},
    {LookMarkModeId, ItemComboBox}, {LookMarkNoId, ItemEdit}, {LookMarkNoSpinId, ItemUpDown},
    {LookMarkPickId, ItemButton}, {LookFixedDirId, ItemCheckBox}, {LookFlyingId, ItemComboBox},
    {LookInvincibleId, ItemComboBox}, {LookInvincibleFxId, ItemComboBox}, {LookBlockId, ItemComboBox},
    {LookGiantId, ItemComboBox}, {LookAutoScrollId, ItemCheckBox}, {LookSightId, ItemComboBox},
    {LookSightRangeId, ItemEdit}, {LookSightRangeSpinId, ItemUpDown}, {EntryPreviewId, ItemStatic},
    {LookPreview2Id, ItemStatic}, {EntryStepLeftId, ItemButton}, {EntryStepRightId, ItemButton},
    {EntryNoLabelId, ItemStatic}, {EntryFocusPictureId, ItemStatic},
};

// The 13 boxes match AbilityBoxIds, again ending in 11036, not 1036. AbilityHasGroupId is a
// separate check box beside the group number's edit and up-down, and is not among those 13.
const sDlgItem CharaAbilityRows[] = {
    {1024, ItemCheckBox}, {1025, ItemCheckBox}, {1026, ItemCheckBox}, {1027, ItemCheckBox},
    {1028, ItemCheckBox}, {1029, ItemCheckBox}, {1030, ItemCheckBox}, {1031, ItemCheckBox},
    {1032, ItemCheckBox}, {1033, ItemCheckBox}, {1034, ItemCheckBox}, {1035, ItemCheckBox},
    {11036, ItemCheckBox},
    {AbilityHpId, ItemEdit}, {AbilityHpSpinId, ItemUpDown}, {AbilitySpId, ItemEdit}, {AbilitySpSpinId, ItemUpDown},
    {AbilityHitRangeId, ItemComboBox}, {AbilityPowerId, ItemEdit}, {AbilityPowerSpinId, ItemUpDown},
    {AbilityImpactId, ItemEdit}, {AbilityImpactSpinId, ItemUpDown}, {AbilityEffectId, ItemComboBox},
    {AbilityDefenceId, ItemEdit}, {AbilityDefenceSpinId, ItemUpDown}, {AbilityResistId, ItemEdit},
    {AbilityResistSpinId, ItemUpDown}, {AbilityStopEaseId, ItemEdit}, {AbilityStopEaseSpinId, ItemUpDown},
    {AbilityActRangeId, ItemComboBox}, {AbilityActJudgeId, ItemComboBox}, {AbilityHasGroupId, ItemCheckBox},
    {AbilityGroupId, ItemEdit}, {AbilityGroupSpinId, ItemUpDown}, {AbilityScoreId, ItemEdit},
    {AbilityScoreSpinId, ItemUpDown}, {AbilityHoldsItemId, ItemCheckBox}, {EntryPreviewId, ItemStatic},
    {EntryStepLeftId, ItemButton}, {EntryStepRightId, ItemButton}, {EntryNoLabelId, ItemStatic},
    {EntryFocusPictureId, ItemStatic},
};

// Has a single box, 1024, and three lists, for conditions, key conditions and commands, each with
// its own insert, edit and delete buttons. Edit and delete of the command list run against the
// order of the others: 1070 is edit and 1069 is delete. This page also carries OK and cancel rows,
// 1000 and 1001, which the other page tables lack.
const sDlgItem CharaFlowRows[] = {
    {FlowBoxId, ItemCheckBox},        {FlowListId, ItemListBox},        {FlowInsertId, ItemButton},
    {FlowDeleteId, ItemButton},       {FlowIdComboId, ItemComboBox},    {FlowMemoId, ItemEdit},
    {FlowTestOnlyId, ItemCheckBox},   {FlowTimingId, ItemComboBox},     {FlowGroupId, ItemComboBox},
    {FlowCondListId, ItemListBox},    {FlowCondInsertId, ItemButton},   {FlowCondEditId, ItemButton},
    {FlowCondDeleteId, ItemButton},   {FlowCondJudgeId, ItemComboBox},  {FlowCondLatchId, ItemCheckBox},
    {FlowKeyListId, ItemListBox},     {FlowKeyInsertId, ItemButton},    {FlowKeyEditId, ItemButton},
    {FlowKeyDeleteId, ItemButton},    {FlowEaseId, ItemEdit},           {FlowEaseSpinId, ItemUpDown},
    {FlowHoldRepeatId, ItemCheckBox}, {FlowCmdListId, ItemListBox},     {FlowCmdInsertId, ItemButton},
    {FlowCmdEditId, ItemButton},      {FlowCmdDeleteId, ItemButton},    {FlowNoteId, ItemStatic},
    {EntryPreviewId, ItemStatic},     {EntryStepLeftId, ItemButton},    {EntryStepRightId, ItemButton},
    {EntryNoLabelId, ItemStatic},     {EntryFocusPictureId, ItemStatic}, {FlowOkId, ItemButton},
    {FlowCancelId, ItemButton},
};

// Built by a lambda called on the spot, so the array can be const although a loop fills it. Its
// size follows CharaGroupCount, and the ids come from CharaGroupCtrlId, so a change in the number
// of groups needs no edit here.
const std::array<sDlgItem, CharaGroupCount> CharaGroupRows = [] {
    std::array<sDlgItem, CharaGroupCount> rows{};
    // Group g lands in row g, from 0 to CharaGroupCount - 1, which fills the array exactly and
    // leaves no zeroed row behind.
    for (int g = 0; g < CharaGroupCount; ++g)
        rows[g] = {CharaGroupCtrlId(g), ItemCheckBox};
    return rows;
}();

}

// A const object at namespace scope would be local to this file; the extern declarations in
// entryids.h give these tables external linkage, so that include has to stay. std::size counts the
// rows at compile time, so adding or removing a row keeps the count right.
const sDlgItemTable KeyCondDlgItems = {KeyCondDlgId, "cKeyCondDlg", KeyCondRows,
                                       static_cast<int>(std::size(KeyCondRows))};
// A std::array does not turn into a pointer by itself, hence data() and size() in place of the
// plain array name and std::size.
const sDlgItemTable CharaGroupWndItems = {CharaGroupDlgId, "cCharaGroupWnd", CharaGroupRows.data(),
                                          static_cast<int>(CharaGroupRows.size())};
const sDlgItemTable CharaLookPageItems = {CharaLookPageId, "cCharaLookPage", CharaLookRows,
                                          static_cast<int>(std::size(CharaLookRows))};
const sDlgItemTable CharaAbilityPageItems = {CharaAbilityPageId, "cCharaAbilityPage", CharaAbilityRows,
                                             static_cast<int>(std::size(CharaAbilityRows))};
const sDlgItemTable CharaFlowPageItems = {CharaFlowPageId, "cCharaFlowPage", CharaFlowRows,
                                          static_cast<int>(std::size(CharaFlowRows))};
// The class name string ends in Dlg although the id constant and the table speak of a page; the
// string is separate text and does not follow a renamed constant.
const sDlgItemTable BlockDataPageItems = {BlockDataPageId, "cBlockDataDlg", BlockDataRows,
                                          static_cast<int>(std::size(BlockDataRows))};
const sDlgItemTable ItemBasicPageItems = {ItemBasicPageId, "cItemBasicPage", ItemBasicRows,
                                          static_cast<int>(std::size(ItemBasicRows))};
const sDlgItemTable ItemFlowPageItems = {ItemFlowPageId, "cItemFlowPage", ItemFlowRows,
                                         static_cast<int>(std::size(ItemFlowRows))};
const sDlgItemTable CharaBasicPageItems = {CharaBasicPageId, "cCharaBasicPage", CharaBasicRows,
                                           static_cast<int>(std::size(CharaBasicRows))};
// The count is 7, one less than the length of CondKindButtonIds, because the filler at index 0 is
// left out of the rows.
const sDlgItemTable CondChooserItems = {CondChooserDlgId, "cCondChooserDlg", CondChooserRows,
                                        static_cast<int>(std::size(CondChooserRows))};
