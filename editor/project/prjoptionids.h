#pragma once
// Dialog and item ids of the project options window's two pages, and the item
// tables the dialog item check holds against their templates.
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/editem.h"
#include "ui/dialogitems.h"

#include <cstdint>

constexpr uint16_t PrjOptGeneralDlgId = 193;   // "全般"
constexpr uint16_t PrjOptInheritDlgId = 146;   // "継承のデフォルト"

// ---- general page (193) ----
// The data windows on the default block, character and item entry.
constexpr uint16_t PrjOptBlockButtonId = 1430;
constexpr uint16_t PrjOptCharaButtonId = 1431;
constexpr uint16_t PrjOptItemButtonId = 1432;
constexpr uint16_t PrjOptOldStageFilesId = 1436;
constexpr uint16_t PrjOptAutoFindGameId = 1373;
constexpr uint16_t PrjOptGamePathId = 1372;
constexpr uint16_t PrjOptBrowseGameId = 1371;

// ---- inheritance page (146) ----
// One run of check boxes per entry kind and situation, kinds in the order
// block, character, item and within a kind the situations ステージ,
// コモン→配置, ステージ→配置. The n-th box of a run binds flag n of the run's
// vector. The page's item ids reuse numbers of the general page (1371 to
// 1373 among them): each page is a dialog of its own.
constexpr int InheritRunCount = 9;
constexpr int InheritRunLengths[3] = {BlockInheritCount, CharaInheritCount, ItemInheritCount};
constexpr int InheritBoxCount = 3 * (BlockInheritCount + CharaInheritCount + ItemInheritCount);

constexpr uint16_t InheritBoxIds[] = {
    // block, ステージ
    1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 11301, 1366,
    // block, コモン→配置
    1307, 1308, 1309, 1310, 1311, 1312, 1313, 1314, 1315, 1328, 1367,
    // block, ステージ→配置
    1188, 1189, 1190, 1191, 1192, 1193, 1194, 1195, 1196, 11300, 1365,
    // character, ステージ
    1268, 1269, 1270, 1271, 1272, 1273, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284, 1285,
    1286, 1287, 1288, 1289, 1290, 1291, 1292, 1293, 1294, 1295, 1296, 1297, 1298, 1299, 1301, 1303, 1369, 1371,
    1375,
    // character, コモン→配置
    1330, 1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339, 1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347,
    1348, 1349, 1316, 1317, 1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1329, 1370, 1373, 1374,
    1376,
    // character, ステージ→配置
    1197, 1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1214,
    1215, 1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1228, 1300, 1302, 1368, 1372,
    1377,
    // item, ステージ
    1229, 1243, 1244, 1245, 1246, 1247, 1248, 1249, 1250, 1251, 1252, 1253, 1363,
    // item, コモン→配置
    1350, 1351, 1352, 1353, 1354, 1355, 1356, 1357, 1358, 1359, 1360, 1361, 1364,
    // item, ステージ→配置
    1242, 1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1362,
};
static_assert(sizeof InheritBoxIds / sizeof InheritBoxIds[0] == InheritBoxCount,
              "one box per flag of every kind and situation");

// The inheritance palette combos, kind-major like the boxes.
constexpr uint16_t InheritSourceComboIds[InheritRunCount] = {
    1255, 1304, 1256,   // block
    1266, 1305, 1267,   // character
    1230, 1306, 1254,   // item
};

extern const sDlgItemTable PrjOptGeneralItems;
extern const sDlgItemTable PrjOptInheritItems;
