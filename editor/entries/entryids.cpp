#include "editor/entries/entryids.h"

#include <iterator>

namespace {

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

const sDlgItem CondChooserRows[] = {
    {1267, ItemButton}, {1268, ItemButton}, {1269, ItemButton}, {1270, ItemButton},
    {1271, ItemButton}, {1272, ItemButton}, {1273, ItemButton},
};

}

const sDlgItemTable CharaBasicPageItems = {CharaBasicPageId, "cCharaBasicPage", CharaBasicRows,
                                           static_cast<int>(std::size(CharaBasicRows))};
const sDlgItemTable CondChooserItems = {CondChooserDlgId, "cCondChooserDlg", CondChooserRows,
                                        static_cast<int>(std::size(CondChooserRows))};
