#pragma once
// Dialog and item ids of the look, effect, picture, screen colour,
// background, sound and music command dialogs, and the item tables that the
// dialog id check holds against resources/flowcmds_flows5.rc.
#include "ui/dialogitems.h"

#include <cstdint>

constexpr uint16_t CmdCharaEffectDlgId = 213;
constexpr uint16_t CmdAnimeDlgId = 227;
constexpr uint16_t CmdSoundDlgId = 228;
constexpr uint16_t CmdBgmDlgId = 229;
constexpr uint16_t CmdBaseAnimeSetDlgId = 230;
constexpr uint16_t CmdScreenEffectDlgId = 231;
constexpr uint16_t CmdGraphicDlgId = 232;
constexpr uint16_t CmdPictureDlgId = 233;
constexpr uint16_t CmdEffectDlgId = 234;
constexpr uint16_t CmdScreenColorDlgId = 238;
constexpr uint16_t CmdBackgroundDlgId = 240;

// グラフィックの変更
constexpr uint16_t CmdGraphicKindId = 1254;
constexpr uint16_t CmdGraphicNumberId = 1036;
constexpr uint16_t CmdGraphicNumberSpinId = 1037;
constexpr uint16_t CmdGraphicOffsetId = 1038;
constexpr uint16_t CmdGraphicOffsetSpinId = 1039;
constexpr uint16_t CmdGraphicListId = 1446;
constexpr uint16_t CmdGraphicPreviewId = 1070;

constexpr uint16_t CmdAnimeSetId = 1223;
constexpr uint16_t CmdAnimeId = 1263;

// The placing controls of the effect and picture dialogs.
constexpr uint16_t CmdEffectId = 1230;
constexpr uint16_t CmdPlaceId = 1232;
constexpr uint16_t CmdPlaceXId = 1206;
constexpr uint16_t CmdPlaceXSpinId = 1207;
constexpr uint16_t CmdPlaceYId = 1210;
constexpr uint16_t CmdPlaceYSpinId = 1211;
constexpr uint16_t CmdShiftXId = 1040;
constexpr uint16_t CmdShiftXSpinId = 1045;
constexpr uint16_t CmdShiftYId = 1048;
constexpr uint16_t CmdShiftYSpinId = 1049;
constexpr uint16_t CmdScaleId = 1208;       // also the flash count of the screen colour
constexpr uint16_t CmdScaleSpinId = 1209;
constexpr uint16_t CmdPauseId = 1231;

constexpr uint16_t CmdCharaEffectId = 1264;
constexpr uint16_t CmdScreenEffectId = 1235;
constexpr uint16_t CmdRunTypeId = 1178;
constexpr uint16_t CmdLoopId = 1168;        // also the music's loop box

// ピクチャーの表示
constexpr uint16_t CmdPictureId = 1234;
constexpr uint16_t CmdPictureIdUsedId = 1460;
constexpr uint16_t CmdPictureIdNumberId = 1461;
constexpr uint16_t CmdPictureIdNumberSpinId = 1462;
constexpr uint16_t CmdPictureFollowId = 1456;
constexpr uint16_t CmdPictureFrontId = 1181;
constexpr uint16_t CmdPictureTimeKindId = 1233;
// The display time and the colour change's duration use the run-time edit 1113/1114.

// 画面の色を変更
constexpr uint16_t CmdColourRedId = 1245;
constexpr uint16_t CmdColourGreenId = 1246;
constexpr uint16_t CmdColourBlueId = 1247;
constexpr uint16_t CmdColourStrengthId = 1251;
constexpr uint16_t CmdColourRedTextId = 1242;
constexpr uint16_t CmdColourGreenTextId = 1243;
constexpr uint16_t CmdColourBlueTextId = 1244;
constexpr uint16_t CmdColourStrengthTextId = 1250;
constexpr uint16_t CmdColourPreviewId = 1249;
constexpr uint16_t CmdColourRestoreId = 1241;
constexpr uint16_t CmdColourFlashId = 1248;

// 背景の変更
constexpr uint16_t CmdBgNumberId = 1259;
constexpr uint16_t CmdBgNumberSpinId = 1260;
constexpr uint16_t CmdBgShowId = 1261;

// 効果音の再生 and BGMの再生
constexpr uint16_t CmdSoundId = 1131;
constexpr uint16_t CmdSoundOffScreenId = 1435;
constexpr uint16_t CmdBgmId = 11222;
constexpr uint16_t CmdBgmPlayId = 1309;

extern const sDlgItemTable CmdGraphicItems;
extern const sDlgItemTable CmdBaseAnimeSetItems;
extern const sDlgItemTable CmdAnimeItems;
extern const sDlgItemTable CmdEffectItems;
extern const sDlgItemTable CmdCharaEffectItems;
extern const sDlgItemTable CmdScreenEffectItems;
extern const sDlgItemTable CmdPictureItems;
extern const sDlgItemTable CmdScreenColorItems;
extern const sDlgItemTable CmdBackgroundItems;
extern const sDlgItemTable CmdSoundItems;
extern const sDlgItemTable CmdBgmItems;
