#pragma once
// Resource and item ids of the six pages of the system settings window, and
// the item tables the dialog item check holds against their templates. The
// same number means different items on different pages (1327 is the 1UP
// score on tab 1, a "∞" box on tab 2 and a stock box on tab 3).
#include "ui/dialogitems.h"

#include <cstdint>

enum eSysTab {
    SysTabGeneral,
    SysTabMode,
    SysTabStockSound,
    SysTabMenu,
    SysTabTerms,
    SysTabIni,
    SysTabCount
};

// Dialog templates in tab order.
constexpr uint16_t SysPageDlgIds[SysTabCount] = {248, 277, 249, 250, 251, 272};

// Every page hides this picture, which only takes the focus frame.
constexpr uint16_t SysFocusPictureId = 1075;

// ---- tab 1 (248) ----
constexpr uint16_t GenTitleId = 1317;
constexpr uint16_t GenFontId = 1454;
constexpr uint16_t GenSampleId = 1076;
constexpr int GenSampleWidth = 430;
constexpr int GenSampleHeight = 19;
constexpr uint16_t GenClear1UpId = 1357;
constexpr uint16_t GenScoreId = 1327;
constexpr uint16_t GenScoreSpinId = 1328;
constexpr uint16_t GenInvincibleId = 1361;
constexpr uint16_t GenSpeedId = 1329;
constexpr uint16_t GenSpeedSpinId = 1330;

// ---- tab 2 (277) ----
constexpr uint16_t ModeShareLivesId = 1320;
constexpr uint16_t ModeMapAfterDeathId = 1356;
constexpr uint16_t ModeLivesOnMapId = 1358;
// Story, challenge, free mode.
constexpr uint16_t ModeLivesIds[3] = {1321, 1330, 1337};
constexpr uint16_t ModeLivesSpinIds[3] = {1322, 1331, 1338};
constexpr uint16_t ModeInfiniteIds[3] = {1327, 1328, 1344};
constexpr uint16_t ModeWorldsId = 1336;
constexpr uint16_t ModeWorldsSpinId = 1343;
constexpr uint16_t ModeRankingOnIds[3] = {1325, 1335, 1342};
// Score, remaining time, clear time, remaining HP, remaining SP.
constexpr uint16_t ModeCriterionIds[3][5] = {
    {1326, 1323, 1324, 1350, 1351},
    {1332, 1333, 1334, 1352, 1353},
    {1339, 1340, 1341, 1354, 1355},
};

// ---- tab 3 (249) ----
constexpr int StockCount = 25;
constexpr uint16_t StockIds[StockCount] = {
    1327, 1328, 1329, 1330, 1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339,
    1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347, 1348, 1408, 1416, 1417,
};
constexpr uint16_t StockResetIds[StockCount] = {
    1457, 1458, 1459, 1460, 1461, 1462, 1463, 1464, 1465, 1466, 1467, 1468, 1469,
    1470, 1471, 1472, 1473, 1474, 1475, 1476, 1477, 1478, 1479, 1480, 1481,
};
constexpr int SoundRowCount = 17;
constexpr uint16_t SoundPathIds[SoundRowCount] = {1355, 1358, 1361, 1364, 1367, 1370, 1373, 1376, 1379,
                                                  1382, 1385, 1388, 1391, 1394, 1397, 1400, 1405};
constexpr uint16_t SoundBrowseIds[SoundRowCount] = {1356, 1359, 1362, 1365, 1368, 1371, 1374, 1377, 1380,
                                                    1383, 1386, 1389, 1392, 1395, 1398, 1401, 1406};
constexpr uint16_t SoundPlayIds[SoundRowCount] = {1357, 1360, 1363, 1366, 1369, 1372, 1375, 1378, 1381,
                                                  1384, 1387, 1390, 1393, 1396, 1399, 1402, 1407};
constexpr int MusicRowCount = 4;
constexpr uint16_t MusicComboIds[MusicRowCount] = {1349, 1352, 1354, 1404};
constexpr uint16_t MusicPlayIds[MusicRowCount] = {1350, 1351, 1353, 1403};
constexpr uint16_t MusicLoopIds[MusicRowCount] = {1453, 1454, 1455, 1456};
constexpr uint16_t MusicLabelIds[MusicRowCount] = {1040, 1041, 1042, 1043};
constexpr uint16_t BmpFormatId = 1409;
constexpr uint16_t BmpFormatLabelId = 1044;
constexpr uint16_t BmpColourLabelId = 1045;
constexpr uint16_t BmpGroupId = 1451;
// R, G, B.
constexpr uint16_t BmpColourIds[3] = {1410, 1412, 1414};
constexpr uint16_t BmpColourSpinIds[3] = {1411, 1413, 1415};

// ---- tab 4 (250) ----
constexpr int StatusRowCount = 5;
// World score, score, HP, SP, remaining lives.
constexpr uint16_t StatusShownIds[StatusRowCount] = {1358, 1361, 1364, 1367, 1370};
constexpr uint16_t StatusSymbolIds[StatusRowCount] = {1359, 1362, 1365, 1368, 1371};
constexpr uint16_t StatusTextIds[StatusRowCount] = {1002, 1003, 1004, 1005, 1006};
// The fourth control of a row: "最大桁数" for items 0, 1 and 4, "数値を表示" for HP and SP.
constexpr uint16_t StatusFourthIds[StatusRowCount] = {1360, 1363, 1369, 1391, 1372};
constexpr uint16_t StatusDigitsSpinIds[StatusRowCount] = {1373, 1323, 0, 0, 1326};
// HP, SP.
constexpr uint16_t BarThresholdIds[2] = {1392, 1393};
constexpr uint16_t BarThresholdSpinIds[2] = {1327, 1328};
constexpr uint16_t BarUnitIds[2] = {1463, 1464};
constexpr uint16_t TitleImageId = 1366;
constexpr int TitleMenuRows = 7;
constexpr int WorldMenuRows = 4;
constexpr int OptionMenuRows = 6;
constexpr uint16_t TitleMenuCheckIds[TitleMenuRows] = {1374, 1375, 1376, 1377, 1378, 1379, 1383};
constexpr uint16_t TitleMenuEditIds[TitleMenuRows] = {1007, 1008, 1009, 1010, 1011, 1012, 1016};
constexpr uint16_t WorldMenuCheckIds[WorldMenuRows] = {1380, 1381, 1382, 1390};
constexpr uint16_t WorldMenuEditIds[WorldMenuRows] = {1013, 1014, 1015, 1023};
constexpr uint16_t OptionMenuCheckIds[OptionMenuRows] = {1384, 1385, 1386, 1387, 1388, 1389};
constexpr uint16_t OptionMenuEditIds[OptionMenuRows] = {1017, 1018, 1019, 1020, 1021, 1022};
// "ランキング登録 → " of the option menu: it enables the kind names.
constexpr uint16_t RankingEntryMenuId = 1387;
constexpr int RankingKindRows = 4;
constexpr uint16_t RankingKindIds[RankingKindRows] = {1024, 1025, 1026, 1027};

// ---- tab 5 (251) ----
constexpr int TermRowCount = 28;
// One term: its edit and the characters it takes (a double-byte one counting as one).
struct sTermRow {
    uint16_t id;
    int limit;
};
extern const sTermRow TermRows[TermRowCount];

// ---- tab 6 (272) ----
constexpr int IniRowCount = 10;
constexpr uint16_t IniKeyIds[IniRowCount] = {1418, 1419, 1420, 1421, 1422, 1432, 1435, 1438, 1441, 1444};
constexpr uint16_t IniDefaultIds[IniRowCount] = {1423, 1426, 1428, 1430, 1425, 1433, 1436, 1439, 1442, 1445};
// 0: the row has no up-down control.
constexpr uint16_t IniSpinIds[IniRowCount] = {1424, 1427, 1429, 1431, 1434, 1437, 1440, 1443, 0, 1446};
constexpr uint16_t IniD3DDepthId = 1466;
constexpr uint16_t IniD3DLabelId = 1465;
constexpr uint16_t IniDDDepthId = 1467;
constexpr uint16_t IniDDLabelId = 1468;

// The item tables of the six pages, in tab order; built on first use.
const sDlgItemTable& SysPageItems(int tab);
