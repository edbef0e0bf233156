#pragma once
// Resource and item ids of the stage settings window's three pages and of the
// background layer dialog, and the item tables the dialog item check holds
// against their templates.
#include "ui/dialogitems.h"

#include <cstdint>

constexpr uint16_t StageBasicPageDlgId = 144;
constexpr uint16_t StageAdvancedPageDlgId = 241;
constexpr uint16_t StageAdvanced2PageDlgId = 242;
constexpr uint16_t BackgroundDlgId = 136;

// The background list's keys and popup menu (the variable-count set, group 1).
constexpr uint16_t BgListAccelId = 108;
constexpr uint16_t BgListMenuId = 115;

// ---- basic page (144) ----
constexpr uint16_t BasicNameId = 1002;
constexpr uint16_t BasicWidthId = 11210;
constexpr uint16_t BasicWidthSpinId = 11212;
constexpr uint16_t BasicHeightId = 11211;
constexpr uint16_t BasicHeightSpinId = 11166;
constexpr uint16_t BasicExpandXId = 1286;
constexpr uint16_t BasicExpandYId = 1287;
// Scroll limits: switch i (left, right, top, bottom) enables value i and shows
// hidden width i.
constexpr uint16_t BasicScrollLimitCheckIds[4] = {1265, 1266, 1267, 1268};
constexpr uint16_t BasicScrollLimitEditIds[4] = {11214, 11216, 11218, 11220};
constexpr uint16_t BasicScrollLimitSpinIds[4] = {11215, 11217, 11219, 11221};
constexpr uint16_t BasicHiddenTextIds[4] = {1429, 1430, 1431, 1432};
constexpr uint16_t BasicScrollModeXId = 1263;
constexpr uint16_t BasicScrollModeYId = 1264;
constexpr uint16_t BasicTimeLimitCheckId = 1269;
constexpr uint16_t BasicTimeLimitId = 1258;
constexpr uint16_t BasicWarningTimeId = 1262;
constexpr uint16_t BasicGravityId = 11223;
constexpr uint16_t BasicGravitySpinId = 11168;
constexpr uint16_t BasicBgmId = 11222;
constexpr uint16_t BasicPlayId = 1217;
constexpr uint16_t BasicQuickClearId = 1285;
constexpr uint16_t BasicRankingIds[5] = {1316, 1317, 1318, 1319, 1320};
constexpr uint16_t BasicBgListId = 1222;
constexpr uint16_t BasicBgInsertId = 1219;
constexpr uint16_t BasicBgEditId = 1220;
constexpr uint16_t BasicBgDeleteId = 1221;
constexpr uint16_t BasicMemoryTextId = 1427;
constexpr uint16_t BasicUndoTextId = 1428;

// ---- background layer dialog (136) ----
constexpr uint16_t BgShownId = 1182;
constexpr uint16_t BgBitmapId = 1253;
constexpr uint16_t BgBrowseId = 1254;
constexpr uint16_t BgColourOnId = 1250;
constexpr uint16_t BgColourNoId = 1251;
constexpr uint16_t BgColourNoSpinId = 1252;
constexpr uint16_t BgPreviewId = 1255;
constexpr uint16_t BgInFrontId = 1181;
constexpr uint16_t BgSpeedXId = 1256;
constexpr uint16_t BgSpeedXSpinId = 1257;
constexpr uint16_t BgAutoScrollXId = 1258;
constexpr uint16_t BgSpeedYId = 1259;
constexpr uint16_t BgSpeedYSpinId = 1260;
constexpr uint16_t BgAutoScrollYId = 1261;
constexpr uint16_t BgOkId = 1000;
constexpr uint16_t BgCancelId = 1001;

// The item tables; the page tables are built from the pages' field rows on
// first use.
const sDlgItemTable& StageBasicPageItems();
const sDlgItemTable& StageAdvancedPageItems();
const sDlgItemTable& StageAdvanced2PageItems();
extern const sDlgItemTable BackgroundDlgItems;
