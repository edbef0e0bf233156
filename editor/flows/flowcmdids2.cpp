/*
 * Lists the control ids and kinds of fourteen command dialogs and ties each list to its dialog id
 * and name. The row arrays are private to this file; the sDlgItemTable objects at the end hand
 * them out, pairing each array with a length taken by std::size, so adding or removing a row needs
 * no count changed. Each array begins with the focus picture 1006 and ends with the buttons 1000
 * and 1001. The kind of an id holds within one dialog only, since several numbers are reused for
 * different controls.
 */
#include "editor/flows/flowcmdids2.h"

#include <iterator>

namespace {

// The 26 rows from 1126 to the end recur in the same order in the homing, ground-turn, charge and
// evade arrays, so a change to that block in all these dialogs has to be made in five places. Each
// edit row is followed by an up-down row, but the two ids are not always consecutive: 1135 is
// followed by 1136, while 1130 is followed by 1132. 11270 and 1127 are separate controls, an
// up-down and a combo box, and both are listed.
const sDlgItem CmdLineMoveRows[] = {
    {1006, ItemStatic}, {1127, ItemComboBox}, {1128, ItemComboBox}, {1398, ItemCheckBox},
    {1129, ItemComboBox}, {1397, ItemCheckBox}, {1135, ItemEdit}, {1136, ItemUpDown}, {1137, ItemEdit},
    {1138, ItemUpDown}, {1144, ItemCheckBox}, {1149, ItemCheckBox}, {1388, ItemEdit}, {1389, ItemUpDown},
    {1390, ItemEdit}, {1391, ItemUpDown}, {1145, ItemCheckBox}, {1146, ItemCheckBox}, {1147, ItemCheckBox},
    {1130, ItemEdit}, {1132, ItemUpDown}, {1133, ItemEdit}, {1134, ItemUpDown}, {1150, ItemCheckBox},
    {1396, ItemCheckBox}, {1148, ItemCheckBox}, {1399, ItemCheckBox}, {1126, ItemComboBox}, {1118, ItemEdit},
    {1119, ItemUpDown}, {1120, ItemEdit}, {1121, ItemUpDown}, {1122, ItemEdit}, {1123, ItemUpDown},
    {11240, ItemEdit}, {11270, ItemUpDown}, {1131, ItemComboBox}, {1440, ItemStatic}, {1441, ItemStatic},
    {1143, ItemCheckBox}, {1139, ItemEdit}, {1140, ItemUpDown}, {1141, ItemEdit}, {1142, ItemUpDown},
    {1400, ItemCheckBox}, {1263, ItemComboBox}, {1113, ItemEdit}, {1114, ItemUpDown}, {1115, ItemEdit},
    {1116, ItemUpDown}, {1117, ItemCheckBox}, {1000, ItemButton}, {1001, ItemButton},
};

// The longest list, with 101 rows. Check the kind before copying rows between this array and
// CmdLineMoveRows: 1126 and 1129 are edits and 1127 is an up-down here, where that array has three
// combo boxes, and 1136 is a combo box here but an up-down there. Six groups run static, edit,
// up-down, such as 1151, 1041, 1051; their ids do not follow one step, as 1153, 1043 is followed
// by 1056.
const sDlgItem CmdShotRows[] = {
    {1006, ItemStatic}, {1036, ItemEdit}, {1037, ItemUpDown}, {1446, ItemButton}, {1070, ItemStatic},
    {1147, ItemCheckBox}, {1256, ItemEdit}, {1257, ItemUpDown}, {12641, ItemComboBox}, {1151, ItemStatic},
    {1041, ItemEdit}, {1051, ItemUpDown}, {1152, ItemStatic}, {1042, ItemEdit}, {1052, ItemUpDown},
    {1153, ItemStatic}, {1043, ItemEdit}, {1056, ItemUpDown}, {1136, ItemComboBox}, {1069, ItemEdit},
    {1071, ItemUpDown}, {1259, ItemEdit}, {1260, ItemUpDown}, {1128, ItemComboBox}, {1063, ItemCheckBox},
    {1130, ItemEdit}, {1132, ItemUpDown}, {1133, ItemEdit}, {1134, ItemUpDown}, {1158, ItemCheckBox},
    {11135, ItemEdit}, {11136, ItemUpDown}, {1062, ItemCheckBox}, {1040, ItemEdit}, {1045, ItemUpDown},
    {1046, ItemEdit}, {1047, ItemUpDown}, {1053, ItemCheckBox}, {1048, ItemEdit}, {1049, ItemUpDown},
    {1050, ItemEdit}, {1054, ItemUpDown}, {1055, ItemCheckBox}, {1263, ItemComboBox}, {1131, ItemComboBox},
    {1435, ItemCheckBox}, {1261, ItemEdit}, {1262, ItemUpDown}, {1148, ItemCheckBox}, {1266, ItemComboBox},
    {1265, ItemComboBox}, {1154, ItemStatic}, {1044, ItemEdit}, {1057, ItemUpDown}, {1155, ItemStatic},
    {1058, ItemEdit}, {1059, ItemUpDown}, {1156, ItemStatic}, {1060, ItemEdit}, {1061, ItemUpDown},
    {1064, ItemCheckBox}, {1118, ItemEdit}, {1119, ItemUpDown}, {1120, ItemEdit}, {1121, ItemUpDown},
    {1177, ItemCheckBox}, {1126, ItemEdit}, {1127, ItemUpDown}, {1129, ItemEdit}, {1135, ItemUpDown},
    {1176, ItemCheckBox}, {1122, ItemEdit}, {1123, ItemUpDown}, {11240, ItemEdit}, {11270, ItemUpDown},
    {1157, ItemCheckBox}, {1393, ItemCheckBox}, {1394, ItemEdit}, {1395, ItemUpDown}, {11241, ItemEdit},
    {11271, ItemUpDown}, {1146, ItemCheckBox}, {1124, ItemEdit}, {1125, ItemUpDown}, {1149, ItemCheckBox},
    {1150, ItemCheckBox}, {1159, ItemCheckBox}, {1065, ItemEdit}, {1066, ItemUpDown}, {1067, ItemEdit},
    {1068, ItemUpDown}, {1230, ItemComboBox}, {1270, ItemComboBox}, {12640, ItemComboBox}, {1113, ItemEdit},
    {1114, ItemUpDown}, {1115, ItemEdit}, {1116, ItemUpDown}, {1117, ItemCheckBox}, {1000, ItemButton},
    {1001, ItemButton},
};

// Nineteen rows of its own come before the 26 rows shared with CmdLineMoveRows. The two edit and
// up-down pairs 1169 to 1172 occur in no other array of this file.
const sDlgItem CmdHomingRows[] = {
    {1006, ItemStatic}, {1169, ItemEdit}, {1170, ItemUpDown}, {1171, ItemEdit}, {1172, ItemUpDown},
    {1135, ItemEdit}, {1136, ItemUpDown}, {1137, ItemEdit}, {1138, ItemUpDown}, {1144, ItemCheckBox},
    {1388, ItemEdit}, {1389, ItemUpDown}, {1390, ItemEdit}, {1391, ItemUpDown}, {1145, ItemCheckBox},
    {1147, ItemCheckBox}, {1146, ItemCheckBox}, {1148, ItemCheckBox}, {1399, ItemCheckBox},
    {1126, ItemComboBox}, {1118, ItemEdit}, {1119, ItemUpDown}, {1120, ItemEdit}, {1121, ItemUpDown},
    {1122, ItemEdit}, {1123, ItemUpDown}, {11240, ItemEdit}, {11270, ItemUpDown}, {1131, ItemComboBox},
    {1440, ItemStatic}, {1441, ItemStatic}, {1143, ItemCheckBox}, {1139, ItemEdit}, {1140, ItemUpDown},
    {1141, ItemEdit}, {1142, ItemUpDown}, {1400, ItemCheckBox}, {1263, ItemComboBox}, {1113, ItemEdit},
    {1114, ItemUpDown}, {1115, ItemEdit}, {1116, ItemUpDown}, {1117, ItemCheckBox}, {1000, ItemButton},
    {1001, ItemButton},
};

// Apart from the combo box 1221, each id here also stands in CmdShotRows with the same kind. The
// time pair 1113 and 1114 and the check box 1117 come near the top instead of before the buttons,
// and the clone pair 1115 and 1116 is absent, so code for this dialog cannot count on all the
// shared controls.
const sDlgItem CmdSwordRows[] = {
    {1006, ItemStatic}, {1113, ItemEdit}, {1114, ItemUpDown}, {1117, ItemCheckBox}, {1261, ItemEdit},
    {1262, ItemUpDown}, {1148, ItemCheckBox}, {1221, ItemComboBox}, {1266, ItemComboBox}, {1065, ItemEdit},
    {1066, ItemUpDown}, {1067, ItemEdit}, {1068, ItemUpDown}, {1230, ItemComboBox}, {1270, ItemComboBox},
    {12640, ItemComboBox}, {1147, ItemCheckBox}, {1256, ItemEdit}, {1257, ItemUpDown}, {1263, ItemComboBox},
    {1131, ItemComboBox}, {1435, ItemCheckBox}, {1000, ItemButton}, {1001, ItemButton},
};

// Three combo boxes between the picture and the buttons; none of the shared controls 1113 to 1117
// exists in this dialog.
const sDlgItem CmdFlowOpRows[] = {
    {1006, ItemStatic}, {1178, ItemComboBox}, {11175, ItemComboBox}, {1096, ItemComboBox}, {1000, ItemButton},
    {1001, ItemButton},
};

// The four edit and up-down pairs are not in numeric order: 1309 and 1310 come before 1305 and
// 1306. Like the flow-operation dialog, this one has the combo box 1178 and lacks the shared
// controls 1113 to 1117.
const sDlgItem CmdJumpRows[] = {
    {1006, ItemStatic}, {1178, ItemComboBox}, {1309, ItemEdit}, {1310, ItemUpDown}, {1305, ItemEdit},
    {1306, ItemUpDown}, {1311, ItemEdit}, {1312, ItemUpDown}, {1307, ItemEdit}, {1308, ItemUpDown},
    {1263, ItemComboBox}, {1131, ItemComboBox}, {1435, ItemCheckBox}, {1000, ItemButton}, {1001, ItemButton},
};

// The 30 rows from 12641 to the end are the same in all three summon arrays, so a control added to
// that common part belongs in each of them. The eleven rows before it are where this dialog
// differs.
const sDlgItem CmdCharaSummonRows[] = {
    {1006, ItemStatic}, {1379, ItemComboBox}, {1385, ItemComboBox}, {1393, ItemCheckBox}, {1394, ItemEdit},
    {1395, ItemUpDown}, {1129, ItemComboBox}, {1261, ItemEdit}, {1262, ItemUpDown}, {1382, ItemCheckBox},
    {1381, ItemCheckBox}, {12641, ItemComboBox}, {1151, ItemStatic}, {1041, ItemEdit}, {1051, ItemUpDown},
    {1152, ItemStatic}, {1042, ItemEdit}, {1052, ItemUpDown}, {1153, ItemStatic}, {1043, ItemEdit},
    {1056, ItemUpDown}, {1136, ItemComboBox}, {1069, ItemEdit}, {1071, ItemUpDown}, {1128, ItemComboBox},
    {1040, ItemEdit}, {1045, ItemUpDown}, {1053, ItemCheckBox}, {1048, ItemEdit}, {1049, ItemUpDown},
    {1055, ItemCheckBox}, {1263, ItemComboBox}, {1131, ItemComboBox}, {1435, ItemCheckBox}, {1113, ItemEdit},
    {1114, ItemUpDown}, {1115, ItemEdit}, {1116, ItemUpDown}, {1117, ItemCheckBox}, {1000, ItemButton},
    {1001, ItemButton},
};

// Equals CmdCharaSummonRows without 1129, 1261, 1262, 1382 and 1381, which leaves 36 of its 41
// rows in the same order.
const sDlgItem CmdItemSummonRows[] = {
    {1006, ItemStatic}, {1379, ItemComboBox}, {1385, ItemComboBox}, {1393, ItemCheckBox}, {1394, ItemEdit},
    {1395, ItemUpDown}, {12641, ItemComboBox}, {1151, ItemStatic}, {1041, ItemEdit}, {1051, ItemUpDown},
    {1152, ItemStatic}, {1042, ItemEdit}, {1052, ItemUpDown}, {1153, ItemStatic}, {1043, ItemEdit},
    {1056, ItemUpDown}, {1136, ItemComboBox}, {1069, ItemEdit}, {1071, ItemUpDown}, {1128, ItemComboBox},
    {1040, ItemEdit}, {1045, ItemUpDown}, {1053, ItemCheckBox}, {1048, ItemEdit}, {1049, ItemUpDown},
    {1055, ItemCheckBox}, {1263, ItemComboBox}, {1131, ItemComboBox}, {1435, ItemCheckBox}, {1113, ItemEdit},
    {1114, ItemUpDown}, {1115, ItemEdit}, {1116, ItemUpDown}, {1117, ItemCheckBox}, {1000, ItemButton},
    {1001, ItemButton},
};

// Only the first six rows differ from CmdItemSummonRows: 1129, 1054 and 1057 stand in for 1393,
// 1394 and 1395. Here 1054 and 1057 are check boxes, although CmdShotRows has up-downs under the
// same numbers.
const sDlgItem CmdBlockSummonRows[] = {
    {1006, ItemStatic}, {1129, ItemComboBox}, {1379, ItemComboBox}, {1385, ItemComboBox},
    {1054, ItemCheckBox}, {1057, ItemCheckBox}, {12641, ItemComboBox}, {1151, ItemStatic}, {1041, ItemEdit},
    {1051, ItemUpDown}, {1152, ItemStatic}, {1042, ItemEdit}, {1052, ItemUpDown}, {1153, ItemStatic},
    {1043, ItemEdit}, {1056, ItemUpDown}, {1136, ItemComboBox}, {1069, ItemEdit}, {1071, ItemUpDown},
    {1128, ItemComboBox}, {1040, ItemEdit}, {1045, ItemUpDown}, {1053, ItemCheckBox}, {1048, ItemEdit},
    {1049, ItemUpDown}, {1055, ItemCheckBox}, {1263, ItemComboBox}, {1131, ItemComboBox},
    {1435, ItemCheckBox}, {1113, ItemEdit}, {1114, ItemUpDown}, {1115, ItemEdit}, {1116, ItemUpDown},
    {1117, ItemCheckBox}, {1000, ItemButton}, {1001, ItemButton},
};

// Nothing but the picture and the 26 rows that CmdLineMoveRows ends with, which makes this the
// plainest copy of that block to compare the other four against.
const sDlgItem CmdGroundTurnRows[] = {
    {1006, ItemStatic}, {1126, ItemComboBox}, {1118, ItemEdit}, {1119, ItemUpDown}, {1120, ItemEdit},
    {1121, ItemUpDown}, {1122, ItemEdit}, {1123, ItemUpDown}, {11240, ItemEdit}, {11270, ItemUpDown},
    {1131, ItemComboBox}, {1440, ItemStatic}, {1441, ItemStatic}, {1143, ItemCheckBox}, {1139, ItemEdit},
    {1140, ItemUpDown}, {1141, ItemEdit}, {1142, ItemUpDown}, {1400, ItemCheckBox}, {1263, ItemComboBox},
    {1113, ItemEdit}, {1114, ItemUpDown}, {1115, ItemEdit}, {1116, ItemUpDown}, {1117, ItemCheckBox},
    {1000, ItemButton}, {1001, ItemButton},
};

// Resembles the other movement lists but does not contain their 26-row block: 1122, 1123 and 1131
// are absent, and the pairs from 1382 to 1387 appear instead. 1382 is an edit and 1385 an up-down
// here, while CmdCharaSummonRows has a check box and a combo box under those numbers.
const sDlgItem CmdCircleMoveRows[] = {
    {1006, ItemStatic}, {1264, ItemComboBox}, {1144, ItemCheckBox}, {1145, ItemCheckBox},
    {1146, ItemCheckBox}, {1148, ItemCheckBox}, {1399, ItemCheckBox}, {1126, ItemComboBox}, {1118, ItemEdit},
    {1119, ItemUpDown}, {1120, ItemEdit}, {1121, ItemUpDown}, {1382, ItemEdit}, {1383, ItemUpDown},
    {1384, ItemEdit}, {1385, ItemUpDown}, {1124, ItemEdit}, {1125, ItemUpDown}, {11241, ItemEdit},
    {11271, ItemUpDown}, {1183, ItemEdit}, {1184, ItemUpDown}, {1386, ItemEdit}, {1387, ItemUpDown},
    {1400, ItemCheckBox}, {1263, ItemComboBox}, {1113, ItemEdit}, {1114, ItemUpDown}, {1115, ItemEdit},
    {1116, ItemUpDown}, {1117, ItemCheckBox}, {1000, ItemButton}, {1001, ItemButton},
};

// The same length as CmdHomingRows and the same last 26 rows. Before them it has the pairs 1130,
// 1132 and 1133, 1134 with the check box 1150, where the homing list has 1169 to 1172 and 1147.
const sDlgItem CmdChargeRows[] = {
    {1006, ItemStatic}, {1135, ItemEdit}, {1136, ItemUpDown}, {1137, ItemEdit}, {1138, ItemUpDown},
    {1144, ItemCheckBox}, {1388, ItemEdit}, {1389, ItemUpDown}, {1390, ItemEdit}, {1391, ItemUpDown},
    {1145, ItemCheckBox}, {1130, ItemEdit}, {1132, ItemUpDown}, {1133, ItemEdit}, {1134, ItemUpDown},
    {1150, ItemCheckBox}, {1146, ItemCheckBox}, {1148, ItemCheckBox}, {1399, ItemCheckBox},
    {1126, ItemComboBox}, {1118, ItemEdit}, {1119, ItemUpDown}, {1120, ItemEdit}, {1121, ItemUpDown},
    {1122, ItemEdit}, {1123, ItemUpDown}, {11240, ItemEdit}, {11270, ItemUpDown}, {1131, ItemComboBox},
    {1440, ItemStatic}, {1441, ItemStatic}, {1143, ItemCheckBox}, {1139, ItemEdit}, {1140, ItemUpDown},
    {1141, ItemEdit}, {1142, ItemUpDown}, {1400, ItemCheckBox}, {1263, ItemComboBox}, {1113, ItemEdit},
    {1114, ItemUpDown}, {1115, ItemEdit}, {1116, ItemUpDown}, {1117, ItemCheckBox}, {1000, ItemButton},
    {1001, ItemButton},
};

// CmdGroundTurnRows with two rows added after the picture, the combo box 1128 and the check box
// 1399, so 29 rows against 27.
const sDlgItem CmdEvadeRows[] = {
    {1006, ItemStatic}, {1128, ItemComboBox}, {1399, ItemCheckBox}, {1126, ItemComboBox}, {1118, ItemEdit},
    {1119, ItemUpDown}, {1120, ItemEdit}, {1121, ItemUpDown}, {1122, ItemEdit}, {1123, ItemUpDown},
    {11240, ItemEdit}, {11270, ItemUpDown}, {1131, ItemComboBox}, {1440, ItemStatic}, {1441, ItemStatic},
    {1143, ItemCheckBox}, {1139, ItemEdit}, {1140, ItemUpDown}, {1141, ItemEdit}, {1142, ItemUpDown},
    {1400, ItemCheckBox}, {1263, ItemComboBox}, {1113, ItemEdit}, {1114, ItemUpDown}, {1115, ItemEdit},
    {1116, ItemUpDown}, {1117, ItemCheckBox}, {1000, ItemButton}, {1001, ItemButton},
};

// Keeps all five shared controls 1113 to 1117 but has only three combo boxes of its own, 1127,
// 1263 and 1131.
const sDlgItem CmdTurnRows[] = {
    {1006, ItemStatic}, {1127, ItemComboBox}, {1263, ItemComboBox}, {1131, ItemComboBox}, {1113, ItemEdit},
    {1114, ItemUpDown}, {1115, ItemEdit}, {1116, ItemUpDown}, {1117, ItemCheckBox}, {1000, ItemButton},
    {1001, ItemButton},
};

}

// A const object at namespace scope is private to its file by default; the extern declarations in
// the included header are what let other files link to these tables. std::size needs the real
// array, so each definition has to stay in the file that holds its rows, and the array named in it
// must match the one given for the pointer.
const sDlgItemTable CmdLineMoveItems = { CmdLineMoveDlgId, "cCmdLineMoveDlg", CmdLineMoveRows,
                                         static_cast<int>(std::size(CmdLineMoveRows)) };
const sDlgItemTable CmdShotItems = { CmdShotDlgId, "cCmdShotDlg", CmdShotRows,
                                     static_cast<int>(std::size(CmdShotRows)) };
const sDlgItemTable CmdHomingItems = { CmdHomingDlgId, "cCmdHomingDlg", CmdHomingRows,
                                       static_cast<int>(std::size(CmdHomingRows)) };
const sDlgItemTable CmdSwordItems = { CmdSwordDlgId, "cCmdSwordDlg", CmdSwordRows,
                                      static_cast<int>(std::size(CmdSwordRows)) };
const sDlgItemTable CmdFlowOpItems = { CmdFlowOpDlgId, "cCmdFlowOpDlg", CmdFlowOpRows,
                                       static_cast<int>(std::size(CmdFlowOpRows)) };
const sDlgItemTable CmdJumpItems = { CmdJumpDlgId, "cCmdJumpDlg", CmdJumpRows,
                                     static_cast<int>(std::size(CmdJumpRows)) };
const sDlgItemTable CmdCharaSummonItems = { CmdCharaSummonDlgId, "cCmdCharaSummonDlg", CmdCharaSummonRows,
                                            static_cast<int>(std::size(CmdCharaSummonRows)) };
const sDlgItemTable CmdItemSummonItems = { CmdItemSummonDlgId, "cCmdItemSummonDlg", CmdItemSummonRows,
                                           static_cast<int>(std::size(CmdItemSummonRows)) };
// Counts 36 rows, as CmdItemSummonItems does, so a mix-up of the two arrays would not show in the
// length, only in the ids.
const sDlgItemTable CmdBlockSummonItems = { CmdBlockSummonDlgId, "cCmdBlockSummonDlg", CmdBlockSummonRows,
                                            static_cast<int>(std::size(CmdBlockSummonRows)) };
const sDlgItemTable CmdGroundTurnItems = { CmdGroundTurnDlgId, "cCmdGroundTurnDlg", CmdGroundTurnRows,
                                           static_cast<int>(std::size(CmdGroundTurnRows)) };
const sDlgItemTable CmdCircleMoveItems = { CmdCircleMoveDlgId, "cCmdCircleMoveDlg", CmdCircleMoveRows,
                                           static_cast<int>(std::size(CmdCircleMoveRows)) };
// Its 45 rows match the length of CmdHomingItems, so here too the count alone does not tell which
// array is attached.
const sDlgItemTable CmdChargeItems = { CmdChargeDlgId, "cCmdChargeDlg", CmdChargeRows,
                                       static_cast<int>(std::size(CmdChargeRows)) };
const sDlgItemTable CmdEvadeItems = { CmdEvadeDlgId, "cCmdEvadeDlg", CmdEvadeRows,
                                      static_cast<int>(std::size(CmdEvadeRows)) };
const sDlgItemTable CmdTurnItems = { CmdTurnDlgId, "cCmdTurnDlg", CmdTurnRows,
                                     static_cast<int>(std::size(CmdTurnRows)) };
