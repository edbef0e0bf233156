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

// The character look page.
constexpr uint16_t LookGraphicKindId = 1254;
constexpr uint16_t LookGraphicNoId = 1036;
constexpr uint16_t LookGraphicNoSpinId = 1037;
constexpr uint16_t LookGraphicPickId = 1446;
constexpr uint16_t LookGraphicOffsetId = 1038;
constexpr uint16_t LookGraphicOffsetSpinId = 1039;
constexpr uint16_t LookAnimeSetId = 1263;
constexpr uint16_t LookZOrderId = 1256;
constexpr uint16_t LookZOrderSpinId = 1257;
constexpr uint16_t LookTransparentId = 1258;
constexpr uint16_t LookStartEffectId = 1270;
constexpr uint16_t LookStartPlayId = 1452;
constexpr uint16_t LookStartLoopId = 1186;
constexpr uint16_t LookDeathEffectId = 1264;
constexpr uint16_t LookDeathPlayId = 1179;
constexpr uint16_t LookMarkModeId = 1260;
constexpr uint16_t LookMarkNoId = 11040;
constexpr uint16_t LookMarkNoSpinId = 1047;
constexpr uint16_t LookMarkPickId = 1445;
constexpr uint16_t LookFixedDirId = 1059;
constexpr uint16_t LookFlyingId = 1265;
constexpr uint16_t LookInvincibleId = 1261;
constexpr uint16_t LookInvincibleFxId = 1271;
constexpr uint16_t LookBlockId = 1262;
constexpr uint16_t LookGiantId = 1266;
constexpr uint16_t LookAutoScrollId = 1061;
constexpr uint16_t LookSightId = 1267;
constexpr uint16_t LookSightRangeId = 1268;
constexpr uint16_t LookSightRangeSpinId = 1269;
constexpr uint16_t LookPreview2Id = 1070;
constexpr uint16_t LookBoxIds[14] = {1024, 1025, 1026, 1027, 1028, 1029, 1030,
                                     1031, 1032, 1033, 1034, 1035, 11036, 1041};

// The character ability page.
constexpr uint16_t AbilityBoxIds[13] = {1024, 1025, 1026, 1027, 1028, 1029, 1030,
                                        1031, 1032, 1033, 1034, 1035, 11036};
constexpr uint16_t AbilityHpId = 1061;
constexpr uint16_t AbilityHpSpinId = 1062;
constexpr uint16_t AbilitySpId = 1063;
constexpr uint16_t AbilitySpSpinId = 1064;
constexpr uint16_t AbilityHitRangeId = 1231;
constexpr uint16_t AbilityPowerId = 1065;
constexpr uint16_t AbilityPowerSpinId = 1066;
constexpr uint16_t AbilityImpactId = 1067;
constexpr uint16_t AbilityImpactSpinId = 1068;
constexpr uint16_t AbilityEffectId = 1230;
constexpr uint16_t AbilityDefenceId = 1081;
constexpr uint16_t AbilityDefenceSpinId = 1082;
constexpr uint16_t AbilityResistId = 1069;
constexpr uint16_t AbilityResistSpinId = 1070;
constexpr uint16_t AbilityStopEaseId = 1259;
constexpr uint16_t AbilityStopEaseSpinId = 1260;
constexpr uint16_t AbilityActRangeId = 1257;
constexpr uint16_t AbilityActJudgeId = 1078;
constexpr uint16_t AbilityHasGroupId = 1180;
constexpr uint16_t AbilityGroupId = 1079;
constexpr uint16_t AbilityGroupSpinId = 1080;
constexpr uint16_t AbilityScoreId = 1071;
constexpr uint16_t AbilityScoreSpinId = 1072;
constexpr uint16_t AbilityHoldsItemId = 1077;

// The character flow page.
constexpr uint16_t FlowBoxId = 1024;
constexpr uint16_t FlowListId = 1082;
constexpr uint16_t FlowInsertId = 1066;
constexpr uint16_t FlowDeleteId = 1067;
constexpr uint16_t FlowIdComboId = 1096;
constexpr uint16_t FlowMemoId = 1468;
constexpr uint16_t FlowTestOnlyId = 1416;
constexpr uint16_t FlowTimingId = 1089;
constexpr uint16_t FlowGroupId = 1097;
constexpr uint16_t FlowCondListId = 1086;
constexpr uint16_t FlowCondInsertId = 1083;
constexpr uint16_t FlowCondEditId = 1084;
constexpr uint16_t FlowCondDeleteId = 1085;
constexpr uint16_t FlowCondJudgeId = 1087;
constexpr uint16_t FlowCondLatchId = 1088;
constexpr uint16_t FlowKeyListId = 1094;
constexpr uint16_t FlowKeyInsertId = 1091;
constexpr uint16_t FlowKeyEditId = 1092;
constexpr uint16_t FlowKeyDeleteId = 1093;
constexpr uint16_t FlowEaseId = 1081;
constexpr uint16_t FlowEaseSpinId = 1090;
constexpr uint16_t FlowHoldRepeatId = 1433;
constexpr uint16_t FlowCmdListId = 1095;
constexpr uint16_t FlowCmdInsertId = 1068;
constexpr uint16_t FlowCmdEditId = 1070;
constexpr uint16_t FlowCmdDeleteId = 1069;
constexpr uint16_t FlowNoteId = 1417;
constexpr uint16_t FlowOkId = 1000;
constexpr uint16_t FlowCancelId = 1001;
// "新規挿入" of the condition, key-condition and command popups.
constexpr uint16_t FlowCondPopupInsert = 40106;
constexpr uint16_t FlowKeyPopupInsert = 40111;
constexpr uint16_t FlowCmdPopupInsert = 40119;

// The block data page; its graphic and mark rows share the ids of the
// character look page (LookGraphic*, LookMark*, LookPreview2Id).
constexpr uint16_t BlockInheritBoxIds[11] = {1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034};
constexpr uint16_t BlockInFrontId = 1181;
constexpr uint16_t BlockTransparentId = 1258;
constexpr uint16_t BlockTypeId = 1259;
constexpr uint16_t BlockFactionId = 1262;
constexpr uint16_t BlockActionId = 1263;
constexpr uint16_t BlockActionXId = 1130;
constexpr uint16_t BlockActionXSpinId = 1087;
constexpr uint16_t BlockItemKindId = 1270;
constexpr uint16_t BlockItemIndexId = 12640;
constexpr uint16_t BlockSummonLockId = 1182;

// The item pages. Page 1 shares the graphic, Z order, transparency and mark
// ids of the character look page; box 1032 of its template is hidden.
constexpr uint16_t ItemInheritBoxIds[8] = {1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031};
constexpr uint16_t ItemHiddenBoxId = 1032;
constexpr uint16_t ItemOffsetXId = 1040;
constexpr uint16_t ItemOffsetXSpinId = 1045;
constexpr uint16_t ItemOffsetYId = 1048;
constexpr uint16_t ItemOffsetYSpinId = 1049;
// Page 2; its command list and buttons share the ids of the character flow
// page's command list (FlowCmd*).
constexpr uint16_t ItemFlowBoxIds[5] = {1024, 1025, 1026, 1027, 1028};
constexpr uint16_t ItemGiantId = 1266;
constexpr uint16_t ItemTakeTypeId = 1265;
constexpr uint16_t ItemOverHeadId = 1177;
constexpr uint16_t ItemSoundId = 1131;

// The condition chooser: one button per condition kind 1 to 7.
constexpr uint16_t CondChooserDlgId = 170;
constexpr uint16_t CondKindButtonIds[8] = {0, 1267, 1268, 1269, 1270, 1271, 1272, 1273};
// The condition dialogs of kinds 1 to 7.
constexpr uint16_t CondKindDlgIds[8] = {0, 196, 197, 218, 269, 274, 275, 219};

// The key condition dialog: the key combos in key-state order.
constexpr uint16_t KeyCondDlgId = 204;
constexpr uint16_t KeyCondKeyIds[19] = {1089, 1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098, 1107,
                                        1090, 1099, 1100, 1101, 1102, 1103, 1104, 1105, 1106};
constexpr uint16_t KeyCondFocusPictureId = 1075;
constexpr uint16_t KeyCondFrontBackId = 1108;
constexpr uint16_t KeyCondFromId = 1038;
constexpr uint16_t KeyCondFromSpinId = 1039;
constexpr uint16_t KeyCondToId = 1109;
constexpr uint16_t KeyCondToSpinId = 1110;
constexpr uint16_t KeyCondUnboundedId = 1111;
constexpr uint16_t KeyCondJudgeId = 1112;
constexpr uint16_t KeyCondOkId = 1000;
constexpr uint16_t KeyCondCancelId = 1001;

// The character group window.
constexpr uint16_t CharaGroupDlgId = 271;

extern const sDlgItemTable BlockDataPageItems;
extern const sDlgItemTable ItemBasicPageItems;
extern const sDlgItemTable ItemFlowPageItems;
extern const sDlgItemTable CharaBasicPageItems;
extern const sDlgItemTable KeyCondDlgItems;
extern const sDlgItemTable CharaLookPageItems;
extern const sDlgItemTable CharaAbilityPageItems;
extern const sDlgItemTable CharaFlowPageItems;
extern const sDlgItemTable CharaGroupWndItems;
extern const sDlgItemTable CondChooserItems;
