/*
 * Names the Windows resource ids that tie nine command dialogs to their controls, and declares one
 * item table for each dialog. An id has to be unique only inside its own dialog, so some numbers
 * recur: 1048 is a random bound in the status dialog and a shift edit in the message dialog. A
 * lookup therefore needs the right dialog as well as the id. The values must agree with the dialog
 * templates, and the enabling rules in statecmdrules.h refer to the same numbers.
 */
#pragma once
// Dialog and item ids of the game-state command dialogs (stage clear, game
// wait, message, warp, target, the two status commands, item get and the
// flow change), and their item tables.
#include "ui/dialogitems.h"

#include <cstdint>

constexpr uint16_t CmdStatusDlgId = 215;       // ステータスの操作
constexpr uint16_t CmdFlowChangeDlgId = 217;   // フローの変更
constexpr uint16_t CmdMessageDlgId = 239;      // メッセージ
constexpr uint16_t CmdGameWaitDlgId = 244;     // ゲームウエイト
constexpr uint16_t CmdStageClearDlgId = 245;   // ステータスの操作
// The rules read left kind 0 as a status and 1 as a variable. With a variable the operand edits
// get the full range of -999999 to 999999.
constexpr uint16_t StatusCmdLeftKindId = 11175;
constexpr uint16_t StatusCmdObjectId = 1400;
constexpr uint16_t StatusCmdStatusId = 1401;
constexpr uint16_t StatusCmdScopeId = 11176;
constexpr uint16_t StatusCmdNumberId = 1402;
constexpr uint16_t StatusCmdRenameId = 1405;
// Follows the percentage mode 11180: both are on only for status 1 or 2 of an object other than
// the system.
constexpr uint16_t StatusCmdBarId = 1398;
constexpr uint16_t StatusCmdInvincibleId = 1399;
constexpr uint16_t StatusCmdOperatorId = 1174;
// The rules read 0 as the constant, 1 as the random pair and 2 as a status. Only the edits of the
// chosen kind receive a new operand range.
constexpr uint16_t StatusCmdRightKindId = 11177;
constexpr uint16_t StatusCmdConstantId = 1403;
constexpr uint16_t StatusCmdConstantSpinId = 1404;
// Both random bounds share one range with each other, so 1048 and 1054 are limited alike.
constexpr uint16_t StatusCmdRandomLowId = 1048;
constexpr uint16_t StatusCmdRandomLowSpinId = 1053;
constexpr uint16_t StatusCmdRandomHighId = 1054;
constexpr uint16_t StatusCmdRandomHighSpinId = 1055;
constexpr uint16_t StatusCmdRightObjectId = 11178;
constexpr uint16_t StatusCmdRightStatusId = 1176;
constexpr uint16_t StatusCmdRightScopeId = 11179;
constexpr uint16_t StatusCmdRightNumberId = 1051;
constexpr uint16_t StatusCmdRightRenameId = 1052;
constexpr uint16_t StatusCmdPercentId = 1175;
constexpr uint16_t StatusCmdPercentModeId = 11180;

// ステージクリア
constexpr uint16_t CmdWarpDlgId = 264;         // ワープ
constexpr uint16_t CmdTargetDlgId = 265;       // ターゲットの設定
constexpr uint16_t CmdStatus2DlgId = 266;      // ステータスの操作2
constexpr uint16_t CmdItemGetDlgId = 268;      // アイテムの取得

// フローの変更
constexpr uint16_t FlowChangeOpId = 1178;
// In use for operations 1 and 2, while the button 1179 serves 0 and 1; operation 1 is the one that
// needs both.
constexpr uint16_t FlowChangeFlowId = 1096;
constexpr uint16_t FlowChangeSetFlowsId = 1179;

// ステージクリア
constexpr uint16_t StageClearModeId = 1313;
// Enabled only while the transition is 1, whatever the two move boxes hold.
constexpr uint16_t StageClearNumberId = 1314;
constexpr uint16_t StageClearNumberSpinId = 1315;
// Opens 1316 and 1318, independently of the transition and of the forced start.
constexpr uint16_t StageClearMapMoveId = 1437;
constexpr uint16_t StageClearMapXId = 1316;
constexpr uint16_t StageClearMapXSpinId = 1317;
constexpr uint16_t StageClearMapYId = 1318;
constexpr uint16_t StageClearMapYSpinId = 1319;
// Opens the start coordinates 1320 and 1322 together with the facing 1324.
constexpr uint16_t StageClearStartMoveId = 1438;
constexpr uint16_t StageClearStartXId = 1320;
constexpr uint16_t StageClearStartXSpinId = 1321;
constexpr uint16_t StageClearStartYId = 1322;
constexpr uint16_t StageClearStartYSpinId = 1323;
constexpr uint16_t StageClearFacingId = 1324;

// ゲームウエイト: its wait sits in the run-time edit 1113/1114.

// メッセージ (the display time sits in the run-time edit 1113/1114)
constexpr uint16_t MessageTextId = 1002;
constexpr uint16_t MessageVarsId = 1235;
// Depends on 1235: enabled only while variables are shown. The interval 1115 needs both boxes
// ticked.
constexpr uint16_t MessageAutoUpdateId = 1236;
constexpr uint16_t MessageIntervalId = 1115;
constexpr uint16_t MessageIntervalSpinId = 1116;
constexpr uint16_t MessageCommonVarId = 1046;
constexpr uint16_t MessageCommonRenameId = 1378;
constexpr uint16_t MessageStageVarId = 1050;
constexpr uint16_t MessageStageRenameId = 1051;
constexpr uint16_t MessageWindowId = 1238;
// Ticking this closes the layout, coordinate, time and pause controls; the number 1458 still
// follows its own box 1457.
constexpr uint16_t MessageEraseId = 1237;
constexpr uint16_t MessageIdUsedId = 1457;
constexpr uint16_t MessageIdNumberId = 1458;
constexpr uint16_t MessageIdNumberSpinId = 1459;
// Positions 7 and 8 are the two that open the coordinates 1206 and 1210.
constexpr uint16_t MessagePlaceId = 1232;
constexpr uint16_t MessageXId = 1206;
constexpr uint16_t MessageXSpinId = 1207;
constexpr uint16_t MessageYId = 1210;
constexpr uint16_t MessageYSpinId = 1211;
constexpr uint16_t MessageShiftXId = 1040;
constexpr uint16_t MessageShiftXSpinId = 1045;
constexpr uint16_t MessageShiftYId = 1048;
constexpr uint16_t MessageShiftYSpinId = 1049;
constexpr uint16_t MessageKeepOnScreenId = 1234;
constexpr uint16_t MessageFollowId = 1456;
// Decides the pause box 1231 as well: value 0 ticks it, 1 unticks it and 2 leaves it to the user.
constexpr uint16_t MessageTimeKindId = 1233;
constexpr uint16_t MessagePauseId = 1231;

// ワープ
constexpr uint16_t WarpAimId = 1127;
constexpr uint16_t WarpDirectionId = 1128;
constexpr uint16_t WarpDistanceId = 1122;
constexpr uint16_t WarpDistanceSpinId = 1123;
constexpr uint16_t WarpDistanceCloneId = 11240;
constexpr uint16_t WarpDistanceCloneSpinId = 11270;
// Counts only for aim 2. The flips 1144 and 1145 are available while this base is 0 and are
// unticked for other bases.
constexpr uint16_t WarpBaseId = 1129;
constexpr uint16_t WarpTargetXId = 1135;
constexpr uint16_t WarpTargetXSpinId = 1136;
constexpr uint16_t WarpTargetXDotId = 1137;
constexpr uint16_t WarpTargetXDotSpinId = 1138;
constexpr uint16_t WarpFlipXId = 1144;
constexpr uint16_t WarpTargetYId = 1388;
constexpr uint16_t WarpTargetYSpinId = 1389;
constexpr uint16_t WarpTargetYDotId = 1390;
constexpr uint16_t WarpTargetYDotSpinId = 1391;
constexpr uint16_t WarpFlipYId = 1145;

// ターゲットの設定
constexpr uint16_t TargetWhoId = 1390;
// Shares 1391 with the spin WarpTargetYDotSpinId of the warp dialog. Here it is enabled for target
// 2 alone, while target 3 still opens the filters.
constexpr uint16_t TargetRangeId = 1391;
constexpr uint16_t TargetFactionId = 1261;
constexpr uint16_t TargetFactionSpinId = 1262;
// Works in reverse: a tick disables the faction number 1261, whereas a tick in 1395 enables the
// character number 1263.
constexpr uint16_t TargetAllFactionsId = 1397;
constexpr uint16_t TargetUseCharaId = 1395;
constexpr uint16_t TargetCharaId = 1263;
constexpr uint16_t TargetCharaSpinId = 1264;
constexpr uint16_t TargetNotSelfId = 1392;
constexpr uint16_t TargetNotInvincibleId = 1393;
constexpr uint16_t TargetNotPassThroughId = 1396;
constexpr uint16_t TargetNotBlockCharaId = 1394;

// ステータスの操作2
constexpr uint16_t Status2ObjectId = 11174;
constexpr uint16_t Status2FlagId = 1173;
// The same number as TargetAllFactionsId, which belongs to dialog 265, so the two cannot meet in
// one window.
constexpr uint16_t Status2ValueId = 1397;

// アイテムの取得
constexpr uint16_t ItemGetPaletteId = 1408;
constexpr uint16_t ItemGetItemId = 1409;
constexpr uint16_t ItemGetNoteId = 1450;

// The extern is needed because a const object at namespace scope is otherwise private to each
// source file; with it, all users share one table.
extern const sDlgItemTable CmdStatusItems;
extern const sDlgItemTable CmdFlowChangeItems;
extern const sDlgItemTable CmdStageClearItems;
extern const sDlgItemTable CmdGameWaitItems;
extern const sDlgItemTable CmdMessageItems;
extern const sDlgItemTable CmdWarpItems;
extern const sDlgItemTable CmdTargetItems;
extern const sDlgItemTable CmdStatus2Items;
extern const sDlgItemTable CmdItemGetItems;
