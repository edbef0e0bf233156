#pragma once
// Dialog ids of the movement, direction, jump, shot, sword, summon and
// flow-operation command dialogs, and their item tables.
#include "ui/dialogitems.h"

#include <cstdint>

constexpr uint16_t CmdLineMoveDlgId = 208;   // 直線移動
constexpr uint16_t CmdShotDlgId = 209;   // ショット
constexpr uint16_t CmdHomingDlgId = 214;   // 誘導移動
constexpr uint16_t CmdSwordDlgId = 224;   // ソード
constexpr uint16_t CmdFlowOpDlgId = 225;   // フローの操作
constexpr uint16_t CmdJumpDlgId = 243;   // ジャンプ
constexpr uint16_t CmdCharaSummonDlgId = 256;   // キャラ召喚
constexpr uint16_t CmdItemSummonDlgId = 257;   // アイテム召喚
constexpr uint16_t CmdBlockSummonDlgId = 258;   // ブロック召喚
constexpr uint16_t CmdGroundTurnDlgId = 259;   // 地上折り返し移動
constexpr uint16_t CmdCircleMoveDlgId = 260;   // 円移動
constexpr uint16_t CmdChargeDlgId = 261;   // 突撃移動
constexpr uint16_t CmdEvadeDlgId = 262;   // 画面外回避移動
constexpr uint16_t CmdTurnDlgId = 263;   // 向き変更

extern const sDlgItemTable CmdLineMoveItems;
extern const sDlgItemTable CmdShotItems;
extern const sDlgItemTable CmdHomingItems;
extern const sDlgItemTable CmdSwordItems;
extern const sDlgItemTable CmdFlowOpItems;
extern const sDlgItemTable CmdJumpItems;
extern const sDlgItemTable CmdCharaSummonItems;
extern const sDlgItemTable CmdItemSummonItems;
extern const sDlgItemTable CmdBlockSummonItems;
extern const sDlgItemTable CmdGroundTurnItems;
extern const sDlgItemTable CmdCircleMoveItems;
extern const sDlgItemTable CmdChargeItems;
extern const sDlgItemTable CmdEvadeItems;
extern const sDlgItemTable CmdTurnItems;
