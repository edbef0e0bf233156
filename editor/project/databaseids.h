#pragma once
// Item ids of the database window's pages and the item tables that the
// dialog item check holds against their templates (the dialog and list ids
// of each tab stand in DbPageTable, editor/project/databasewnd.h).
#include "ui/dialogitems.h"

#include <cstdint>

// Every page.
constexpr uint16_t DbFocusPictureId = 1006;
constexpr uint16_t DbNameId = 1002;
constexpr uint16_t DbNewId = 1066;
constexpr uint16_t DbClearId = 1056;
constexpr uint16_t DbCountId = 11071;
// The pages with a file.
constexpr uint16_t DbPathId = 1003;
constexpr uint16_t DbSameAsFileId = 14390;
constexpr uint16_t DbBrowseId = 1055;
// The special-bitmap page.
constexpr uint16_t DbGiantId = 14391;
constexpr uint16_t DbGiantScaleId = 1266;
// The sound and music pages.
constexpr uint16_t DbPlayId = 1309;

// The two animation pages: the sample graphic and its preview.
constexpr uint16_t DbSampleKindId = 1254;
constexpr uint16_t DbSampleNoId = 1036;
constexpr uint16_t DbSampleNoSpinId = 1037;
constexpr uint16_t DbStartFrameId = 1038;
constexpr uint16_t DbStartFrameSpinId = 1039;
constexpr uint16_t DbPickerId = 1446;
constexpr uint16_t DbPreviewId = 1070;
// The animation set page.
constexpr uint16_t DbFlyShiftId = 1201;
constexpr uint16_t DbFlyShiftSpinId = 1202;
constexpr uint16_t DbInvincibleShiftId = 1199;
constexpr uint16_t DbInvincibleShiftSpinId = 1200;
constexpr uint16_t DbBlockShiftId = 1263;
constexpr uint16_t DbBlockShiftSpinId = 1264;
constexpr uint16_t DbSetAnimesId = 1160;
constexpr uint16_t DbSetEditId = 1067;
// The animation page.
constexpr uint16_t DbEditPatternId = 1226;
// The animation pattern dialog.
constexpr uint16_t AnimePatternDlgId = 221;
constexpr uint16_t PatternListId = 1206;
constexpr uint16_t PatternInsertId = 1066;
constexpr uint16_t PatternDeleteId = 1067;
constexpr uint16_t PatternRunCommandId = 1201;
constexpr uint16_t PatternFrameId = 1202;
constexpr uint16_t PatternFrameSpinId = 1203;
constexpr uint16_t PatternTimeId = 1204;
constexpr uint16_t PatternTimeSpinId = 1205;
constexpr uint16_t DbSubOkId = 1000;
constexpr uint16_t DbSubCancelId = 1001;
// The sword type page.
constexpr uint16_t SwordLeftId = 1208;
constexpr uint16_t SwordLeftBrowseId = 1209;
constexpr uint16_t SwordRightId = 1210;
constexpr uint16_t SwordRightBrowseId = 1211;
constexpr uint16_t SwordPositionsId = 1215;
constexpr uint16_t SwordInsertId = 1214;
constexpr uint16_t SwordEditId = 1212;
constexpr uint16_t SwordDeleteId = 1213;
// The sword position dialog.
constexpr uint16_t SwordPosDlgId = 223;
constexpr uint16_t SwordDirectionId = 1128;
constexpr uint16_t SwordOffsetXId = 1040;
constexpr uint16_t SwordOffsetXSpinId = 1045;
constexpr uint16_t SwordFlipXId = 1053;
constexpr uint16_t SwordOffsetYId = 1048;
constexpr uint16_t SwordOffsetYSpinId = 1049;
constexpr uint16_t SwordFlipYId = 1055;
constexpr uint16_t SwordWidthId = 11210;
constexpr uint16_t SwordWidthSpinId = 11212;
constexpr uint16_t SwordHeightId = 11211;
constexpr uint16_t SwordHeightSpinId = 11166;
constexpr uint16_t SwordSourceXId = 1216;
constexpr uint16_t SwordSourceXSpinId = 1217;
constexpr uint16_t SwordSourceYId = 1218;
constexpr uint16_t SwordSourceYSpinId = 1219;
constexpr uint16_t SwordTimeId = 1113;
constexpr uint16_t SwordTimeSpinId = 1114;
// The effect page.
constexpr uint16_t EffectWidthId = 11210;
constexpr uint16_t EffectWidthSpinId = 11212;
constexpr uint16_t EffectHeightId = 11211;
constexpr uint16_t EffectHeightSpinId = 11166;
constexpr uint16_t EffectEnlargeId = 1225;
constexpr uint16_t EffectFramesId = 1206;
constexpr uint16_t EffectInsertId = 1227;
constexpr uint16_t EffectEditId = 1228;
constexpr uint16_t EffectDeleteId = 1229;
// The effect frame dialog.
constexpr uint16_t EffectFrameDlgId = 236;
constexpr uint16_t EffectFrameCellId = 1202;
constexpr uint16_t EffectFrameCellSpinId = 1203;
constexpr uint16_t EffectFrameTimeId = 1204;
constexpr uint16_t EffectFrameTimeSpinId = 1205;
// The character and screen effect pages.
constexpr uint16_t EffectKindId = 1040;
constexpr uint16_t EffectNoteId = 1455;
constexpr uint16_t EffectParamIds[5] = {1160, 1161, 1162, 1169, 1171};
constexpr uint16_t EffectParamSpinIds[5] = {1163, 1164, 1057, 1058, 1059};
constexpr uint16_t EffectLabelIds[5] = {1165, 1166, 1167, 1168, 1170};
constexpr uint16_t EffectSwatchId = 1185;

// One per tab, in tab order.
extern const sDlgItemTable DbPageItems[10];
// The sub-dialogs of the pages.
extern const sDlgItemTable AnimePatternDlgItems;
extern const sDlgItemTable SwordPosDlgItems;
extern const sDlgItemTable EffectFrameDlgItems;
