/*
 * Maps picker buttons to the dialogs that edit their commands. Each dialog class gets a creating
 * function from one template, and two static tables pair a command number with its button, dialog
 * template and creating function. The picker takes a table's count to decide which buttons to
 * show, finds the clicked row with FindPickerRow and calls the row's factory. The dialogs that
 * both tables offer share one template number and one factory, and only the command number
 * differs.
 */
#include "editor/flows/cmdpickertable_win.h"

#include "editor/flows/cmdanimedlg_win.h"
#include "editor/flows/cmdbackgrounddlg_win.h"
#include "editor/flows/cmdbaseanimesetdlg_win.h"
#include "editor/flows/cmdbgmdlg_win.h"
#include "editor/flows/cmdblocksummondlg_win.h"
#include "editor/flows/cmdcharaeffectdlg_win.h"
#include "editor/flows/cmdcharasummondlg_win.h"
#include "editor/flows/cmdchargedlg_win.h"
#include "editor/flows/cmdcirclemovedlg_win.h"
#include "editor/flows/cmdcodedlg_win.h"
#include "editor/flows/cmdeffectdlg_win.h"
#include "editor/flows/cmdevadedlg_win.h"
#include "editor/flows/cmdflowchangedlg_win.h"
#include "editor/flows/cmdflowopdlg_win.h"
#include "editor/flows/cmdgamewaitdlg_win.h"
#include "editor/flows/cmdgraphicdlg_win.h"
#include "editor/flows/cmdgroundturndlg_win.h"
#include "editor/flows/cmdhomingdlg_win.h"
#include "editor/flows/cmditemgetdlg_win.h"
#include "editor/flows/cmditemsummondlg_win.h"
#include "editor/flows/cmdjumpdlg_win.h"
#include "editor/flows/cmdlinemovedlg_win.h"
#include "editor/flows/cmdmessagedlg_win.h"
#include "editor/flows/cmdmoveoffdlg_win.h"
#include "editor/flows/cmdpickerrows.h"
#include "editor/flows/cmdpicturedlg_win.h"
#include "editor/flows/cmdscreencolordlg_win.h"
#include "editor/flows/cmdscreeneffectdlg_win.h"
#include "editor/flows/cmdshotdlg_win.h"
#include "editor/flows/cmdsounddlg_win.h"
#include "editor/flows/cmdstagecleardlg_win.h"
#include "editor/flows/cmdstatus2dlg_win.h"
#include "editor/flows/cmdstatusdlg_win.h"
#include "editor/flows/cmdsworddlg_win.h"
#include "editor/flows/cmdtargetdlg_win.h"
#include "editor/flows/cmdturndlg_win.h"
#include "editor/flows/cmdwaitdlg_win.h"
#include "editor/flows/cmdwarpdlg_win.h"

#include <iterator>
#include <new>

namespace {

// One instance per dialog class, all with the signature of CmdDlgFactory, so a table can hold them
// as plain function pointers. TDialog must derive from cFlowCmdDlg and take these seven
// constructor arguments.
template <class TDialog>
cFlowCmdDlg* New(uint16_t dialogId, cWindow* parent, const sCmdEditContext& edit, cWindowManager* manager,
                 cCtrl* owner)
{
    // The nothrow form gives null when memory runs out, which the picker tests before DoModal. The
    // caller owns the dialog and deletes it. The final 1 is the constructor's centre argument.
    return new (std::nothrow) TDialog(dialogId, parent, WindowKindDialog, edit, manager, owner, 1);
}

// The constants from here on only shorten the tables. A new dialog needs its header, a constant
// here and a row in each table that offers it.
constexpr CmdDlgFactory Wait = New<cCmdWaitDlg>;
constexpr CmdDlgFactory MoveOff = New<cCmdMoveOffDlg>;
// Used by the item table alone, as its command 1; the character table has the wait dialog in that
// place.
constexpr CmdDlgFactory FlowChange = New<cCmdFlowChangeDlg>;
// From here to Code the dialogs appear in both tables, in the same order: StageClear is command 17
// for characters and 2 for items, Code is 36 and 21.
constexpr CmdDlgFactory StageClear = New<cCmdStageClearDlg>;
constexpr CmdDlgFactory GameWait = New<cCmdGameWaitDlg>;
constexpr CmdDlgFactory Message = New<cCmdMessageDlg>;
constexpr CmdDlgFactory Warp = New<cCmdWarpDlg>;
constexpr CmdDlgFactory Target = New<cCmdTargetDlg>;
constexpr CmdDlgFactory Status = New<cCmdStatusDlg>;
constexpr CmdDlgFactory Status2 = New<cCmdStatus2Dlg>;
constexpr CmdDlgFactory ItemGet = New<cCmdItemGetDlg>;
constexpr CmdDlgFactory Graphic = New<cCmdGraphicDlg>;
constexpr CmdDlgFactory BaseAnimeSet = New<cCmdBaseAnimeSetDlg>;
constexpr CmdDlgFactory Anime = New<cCmdAnimeDlg>;
constexpr CmdDlgFactory Effect = New<cCmdEffectDlg>;
constexpr CmdDlgFactory CharaEffect = New<cCmdCharaEffectDlg>;
constexpr CmdDlgFactory ScreenEffect = New<cCmdScreenEffectDlg>;
constexpr CmdDlgFactory Picture = New<cCmdPictureDlg>;
constexpr CmdDlgFactory ScreenColor = New<cCmdScreenColorDlg>;
constexpr CmdDlgFactory Background = New<cCmdBackgroundDlg>;
constexpr CmdDlgFactory Sound = New<cCmdSoundDlg>;
constexpr CmdDlgFactory Bgm = New<cCmdBgmDlg>;
constexpr CmdDlgFactory Code = New<cCmdCodeDlg>;
// The movement, shot and summon dialogs from here to FlowOp are offered by the character table
// only.
constexpr CmdDlgFactory LineMove = New<cCmdLineMoveDlg>;
constexpr CmdDlgFactory GroundTurn = New<cCmdGroundTurnDlg>;
constexpr CmdDlgFactory CircleMove = New<cCmdCircleMoveDlg>;
constexpr CmdDlgFactory Charge = New<cCmdChargeDlg>;
constexpr CmdDlgFactory Homing = New<cCmdHomingDlg>;
constexpr CmdDlgFactory Evade = New<cCmdEvadeDlg>;
constexpr CmdDlgFactory Shot = New<cCmdShotDlg>;
constexpr CmdDlgFactory Turn = New<cCmdTurnDlg>;
constexpr CmdDlgFactory Jump = New<cCmdJumpDlg>;
constexpr CmdDlgFactory Sword = New<cCmdSwordDlg>;
constexpr CmdDlgFactory BlockSummon = New<cCmdBlockSummonDlg>;
constexpr CmdDlgFactory CharaSummon = New<cCmdCharaSummonDlg>;
constexpr CmdDlgFactory ItemSummon = New<cCmdItemSummonDlg>;
constexpr CmdDlgFactory FlowOp = New<cCmdFlowOpDlg>;

// Works out the button from the row number, so a table can't pair a command with the wrong button.
// Row 32 gets 1298 and row 33 gets 1300, as 1299 is skipped; a row above 45 would get button 0 and
// could not be clicked.
constexpr sCmdPickerRow Row(int row, uint16_t dialog, CmdDlgFactory factory)
{
    return { row, CmdPickerButtonId(row), dialog, factory };
}

// The row number is what OpenRow writes into the command as cmdNumber, and the picker uses it to
// find the button of an existing command. Changing a row's number therefore changes which dialog
// an already stored command opens. Keep the numbers running from 1 without gaps, since the picker
// shows buttons 1 to count.
const sCmdPickerRow CharaRows[] = {
    Row(1, 207, Wait),       // ウエイト
    Row(2, 208, LineMove),    // 直線移動
    Row(3, 259, GroundTurn),    // 地上折り返し移動
    Row(4, 260, CircleMove),    // 円移動
    Row(5, 261, Charge),    // 突撃移動
    Row(6, 214, Homing),    // 誘導移動
    Row(7, 262, Evade),    // 画面外回避移動
    Row(8, 273, MoveOff),    // 移動の無効化
    Row(9, 263, Turn),    // 向き変更
    Row(10, 243, Jump),   // ジャンプ
    Row(11, 209, Shot),   // ショット
    Row(12, 224, Sword),   // ソード
    Row(13, 258, BlockSummon),   // ブロック召喚
    Row(14, 256, CharaSummon),   // キャラ召喚
    Row(15, 257, ItemSummon),   // アイテム召喚
    Row(16, 225, FlowOp),   // フローの操作
    Row(17, 245, StageClear), // ステージクリア
    Row(18, 244, GameWait),  // ゲームウエイト
    Row(19, 239, Message),   // メッセージ
    Row(20, 264, Warp),      // ワープ
    Row(21, 265, Target),    // ターゲットの設定
    Row(22, 215, Status),    // ステータスの操作
    Row(23, 266, Status2),   // ステータスの操作2
    Row(24, 268, ItemGet),   // アイテムの取得
    Row(25, 232, Graphic),   // グラフィックの変更
    Row(26, 230, BaseAnimeSet),   // 基本アニメセットの変更
    Row(27, 227, Anime),   // アニメの実行
    Row(28, 234, Effect),   // エフェクトの実行
    Row(29, 213, CharaEffect),   // キャラエフェクトの実行
    Row(30, 231, ScreenEffect),   // 画面エフェクトの実行
    Row(31, 233, Picture),   // ピクチャーの表示
    Row(32, 238, ScreenColor),   // 画面の色を変更
    Row(33, 240, Background),   // 背景の変更
    Row(34, 228, Sound),   // 効果音の再生
    Row(35, 229, Bgm),   // BGMの再生
    Row(36, 252, Code),      // コードの実行
};

// System command k from 2 on opens the dialog of catalogue command k + 15.
const sCmdPickerRow ItemRows[] = {
    Row(1, 217, FlowChange), // フローの変更
    Row(2, 245, StageClear), // ステージクリア
    Row(3, 244, GameWait),   // ゲームウエイト
    Row(4, 239, Message),    // メッセージ
    Row(5, 264, Warp),       // ワープ
    Row(6, 265, Target),     // ターゲットの設定
    Row(7, 215, Status),     // ステータスの操作
    Row(8, 266, Status2),    // ステータスの操作2
    Row(9, 268, ItemGet),    // アイテムの取得
    Row(10, 232, Graphic),   // グラフィックの変更
    Row(11, 230, BaseAnimeSet),   // 基本アニメセットの変更
    Row(12, 227, Anime),   // アニメの実行
    Row(13, 234, Effect),   // エフェクトの実行
    Row(14, 213, CharaEffect),   // キャラエフェクトの実行
    Row(15, 231, ScreenEffect),   // 画面エフェクトの実行
    Row(16, 233, Picture),   // ピクチャーの表示
    Row(17, 238, ScreenColor),   // 画面の色を変更
    Row(18, 240, Background),   // 背景の変更
    Row(19, 228, Sound),   // 効果音の再生
    Row(20, 229, Bgm),   // BGMの再生
    Row(21, 252, Code),      // コードの実行
};

}

// The counts come from the arrays, so a row added at the end also makes the picker show its button
// and accept its number, provided the catalogue has the command. The extern declarations in the
// header give these const objects external linkage.
const sCmdPickerTable CharaPickerTable = { CharaRows, static_cast<int>(std::size(CharaRows)) };
const sCmdPickerTable ItemPickerTable = { ItemRows, static_cast<int>(std::size(ItemRows)) };

// Searches the given table only: button 1300 is row 33 of the character table but gives null with
// the item table, whose buttons end at 1287. The result points into a static array, so it stays
// valid and must not be deleted.
const sCmdPickerRow* FindPickerRow(const sCmdPickerTable& table, uint16_t button)
{
    // 0 is the button number of a row that has none, so it must not match such a row.
    if (button == 0)
        return nullptr;
    // A row without a dialog template is passed over, so its button does nothing when clicked.
    for (int i = 0; i < table.count; ++i)
        if (table.rows[i].button == button && table.rows[i].dialog != 0)
            return &table.rows[i];
    return nullptr;
}
