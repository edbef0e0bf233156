#pragma once
// Item ids of the entry windows' dialogs and the item tables that the dialog
// item check holds against their templates.
#include "ui/dialogitems.h"

#include <cstdint>

// The first pages of the three windows and the pages not built yet.
constexpr uint16_t BlockDataPageId = 137;
constexpr uint16_t CharaBasicPageId = 140;
constexpr uint16_t CharaLookPageId = 200;
constexpr uint16_t CharaAbilityPageId = 143;
constexpr uint16_t CharaFlowPageId = 201;
constexpr uint16_t ItemBasicPageId = 202;
constexpr uint16_t ItemFlowPageId = 203;

// The entry stepping of every page: ←, →, "No.%d".
constexpr uint16_t EntryStepLeftId = 1021;
constexpr uint16_t EntryStepRightId = 1022;
constexpr uint16_t EntryNoLabelId = 1023;

// Shared by the pages with an appearance-condition list.
constexpr uint16_t EntryFocusPictureId = 1006;
constexpr uint16_t EntryNameId = 1002;
constexpr uint16_t EntryCondListId = 1044;
constexpr uint16_t EntryCondInsertId = 1041;
constexpr uint16_t EntryCondEditId = 1042;
constexpr uint16_t EntryCondDeleteId = 1043;
constexpr uint16_t EntryCondJudgeId = 1255;
constexpr uint16_t EntryCondLatchId = 1051;
constexpr uint16_t EntrySrcKindId = 1268;
constexpr uint16_t EntrySrcIndexId = 1269;
constexpr uint16_t EntryPreviewId = 1060;
// Keys and popup menu of a condition list; "新規挿入" of the popup.
constexpr uint16_t CondListAccelId = 108;
constexpr uint16_t CondListMenuId = 115;
constexpr uint16_t CondListInsertCmd = 40042;

// The character basic page.
constexpr uint16_t CharaInheritBoxIds[9] = {1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032};
constexpr uint16_t CharaControlId = 1256;
constexpr uint16_t CharaPlayerNoId = 1257;
constexpr uint16_t CharaFactionId = 1261;
constexpr uint16_t CharaFactionSpinId = 1262;
constexpr uint16_t CharaIdId = 1263;
constexpr uint16_t CharaIdSpinId = 1264;
constexpr uint16_t CharaFacingId = 1052;
constexpr uint16_t CharaCloneCountId = 1259;
constexpr uint16_t CharaCloneCountSpinId = 1260;
constexpr uint16_t CharaOffsetXId = 1040;
constexpr uint16_t CharaOffsetXSpinId = 1045;
constexpr uint16_t CharaCloneStepXId = 1046;
constexpr uint16_t CharaCloneStepXSpinId = 1047;
constexpr uint16_t CharaMirrorXId = 1053;
constexpr uint16_t CharaOffsetYId = 1048;
constexpr uint16_t CharaOffsetYSpinId = 1049;
constexpr uint16_t CharaCloneStepYId = 1050;
constexpr uint16_t CharaCloneStepYSpinId = 1054;
constexpr uint16_t CharaMirrorYId = 1055;

// The condition chooser: one button per condition kind 1 to 7.
constexpr uint16_t CondChooserDlgId = 170;
constexpr uint16_t CondKindButtonIds[8] = {0, 1267, 1268, 1269, 1270, 1271, 1272, 1273};
// The condition dialogs of kinds 1 to 7.
constexpr uint16_t CondKindDlgIds[8] = {0, 196, 197, 218, 269, 274, 275, 219};

extern const sDlgItemTable CharaBasicPageItems;
extern const sDlgItemTable CondChooserItems;
