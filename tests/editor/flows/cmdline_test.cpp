// The lines of a command list, byte for byte as the list shows them.
#include "editor/flows/cmdline.h"

#include "data/cmdcatalog.h"
#include "data/database.h"
#include "data/edcommand.h"
#include "data/palette.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

namespace {

using Slots = std::initializer_list<std::pair<int, int32_t>>;

// Builds a command with the given parameter slots. FitParams comes after group and number and
// before the slots, because the slot writes index into params and need the array to be sized for
// the command.
cEdCommand Command(int group, int number, Slots slots = {}, int16_t time = 0, int8_t parallel = 0)
{
    cEdCommand c;
    c.cmdGroup = static_cast<int8_t>(group);
    c.cmdNumber = static_cast<int8_t>(number);
    c.time = time;
    c.parallel = parallel;
    c.FitParams();
    for (auto [slot, value] : slots)
        c.params[slot] = value;
    return c;
}

// NewMove sets up the move record in the command and returns it, so the callback sets just the
// fields a case is about; the rest, such as the speed 10 of the target moves, are defaults.
cEdCommand WithMove(int number, std::function<void(cEdMove&)> set, int16_t time = 0)
{
    cEdCommand c = Command(CmdGroupNormal, number, {}, time);
    set(NewMove(c.move));
    return c;
}

// Holds the data the lines look names up in. The context points at this object's own members, so a
// copied cWorld would still refer to the original; the tests keep one as a local instead.
struct cWorld {
    cDatabase db;
    cPalette common;
    cPalette stage;
    cVector<cVarName> commonVars;
    cVector<cVarName> stageVars;
    cCmdLineContext context;

    cWorld()
    {
        // Entry 0 of each list stands for none; the tests add entry 1.
        db.m_Animes.Resize(1);
        db.m_Effects.Resize(1);
        db.m_CharaEffects.Resize(1);
        db.m_Pictures.Resize(2);
        db.m_Pictures[1].m_Name = "タイトル";
        cDbAnime longAnime;
        longAnime.m_Name = "長い";
        // Three patterns of 4000 add up to 12000, more than an animation line shows: it stops at
        // 9999.
        longAnime.m_Patterns.Resize(3);
        for (cDbAnimePattern& p : longAnime.m_Patterns)
            p.m_Time = 4000;
        db.m_Animes.push_back(longAnime);   // entry 1

        cDbEffect effect;
        effect.m_Name = "爆発";
        // Two frames of 9000 give 18000, which an effect line shows in full.
        effect.m_Frames.Resize(2);
        for (cDbEffectFrame& f : effect.m_Frames)
            f.m_Time = 9000;
        db.m_Effects.push_back(effect);     // entry 1

        cDbCharaEffect flash;
        flash.m_Name = "点滅";
        // Parameter 0 is the duration; the round trip in the tests doubles it to 40000.
        flash.m_Params[0] = 20000;
        db.m_CharaEffects.push_back(flash); // entry 1

        common.charas.Resize(3);
        common.charas[2].name = "コウモリ";
        stage.items.Resize(2);
        stage.items[1].name = "鍵";
        commonVars.Resize(4);
        commonVars[3].name = "所持金";
        stageVars.Resize(3);
        stageVars[2].name = "スイッチ";

        context.database = &db;
        context.commonPalette = &common;
        context.stagePalette = &stage;
        context.commonVars = &commonVars;
        context.stageVars = &stageVars;
    }
};

std::string Line(const cEdCommand& c, const cCmdLineContext& context, const sCmdLineTable& table = CharaCmdLineTable)
{
    // Starting from old text shows that it is replaced, also where the result is an empty line.
    std::string text = "stale";
    FormatCmdLine(text, c, table, context);
    return text;
}

struct sCase {
    const char* what;
    cEdCommand command;
    const char* line;
};

}

TEST(CmdLine, GoldenLinesOfTheCharacterCommands)
{
    cWorld world;
    const auto straight = [](int16_t speed, int16_t distance, int8_t unit) {
        return WithMove(CmdStraightMove, [=](cEdMove& m) {
            // Mode 2 works out the time from speed and distance, and the ? after the number marks
            // such a time. Distance 10 at speed 100 gives 2.7 in unit 0 and 0.2 in dots, and speed
            // 0 gives 0.0 instead of a division by zero.
            m.speedMode = 2;
            m.speed = speed;
            m.distance = distance;
            m.distanceUnit = unit;
        });
    };
    // The first number need not be the stored time. The jump shows ? in place of 12, the flow
    // operation turns 50 into 0, the picture takes 30 from slot 9, and the colour change
    // multiplies slots 5 and 7: 999 × 99 = 98901. P- can also appear without the parallel flag, as
    // for the removed effect and the endless message.
    const sCase cases[] = {
        {"wait", Command(CmdGroupNormal, CmdWait, {}, 15), "15 ◆ ウエイト ◆"},
        {"parallel wait", Command(CmdGroupNormal, CmdWait, {}, 15, 1), "P-15 ◆ ウエイト ◆"},
        {"speed and distance in hbl", straight(100, 10, 0), "2.7? ◆ 直線移動 ◆ 前 速100 距10"},
        {"in dots", straight(100, 10, 1), "0.2? ◆ 直線移動 ◆ 前 速100 距10dot"},
        {"speed 0", straight(0, 10, 0), "0.0? ◆ 直線移動 ◆ 前 速0 距10"},
        {"an exact tie rounds to even", straight(100, 15, 1), "0.2? ◆ 直線移動 ◆ 前 速100 距15dot"},
        {"by time and distance, angle", WithMove(CmdStraightMove, [](cEdMove& m) {
             m.direction = 3;
             m.angle = -45;
             m.speedMode = 1;
             m.distance = 4;
         }, 30), "30 ◆ 直線移動 ◆ 右-45 時30 距4"},
        {"target X only", WithMove(CmdStraightMove, [](cEdMove& m) {
             m.aimMode = 1;
             // An axis switched off prints as a dash. The X flag is left at its default, which is
             // on.
             m.useTargetY = 0;
             m.targetX = 7;
         }, 5), "5 ◆ 直線移動 ◆ 目標(7,-) 時5 速10"},
        {"circle by speed", WithMove(CmdCircleMove, [](cEdMove& m) {
             // The mode numbers differ by command: 1 means by speed in a circle, so the time is
             // worked out, while a straight move with 1 uses the stored time.
             m.speedMode = 1;
             m.speed = 10;
             m.distance = 360;
         }), "60.0? ◆ 円移動 ◆ 速10 角0～360"},
        {"dodge by target", WithMove(CmdDodgeMove, [](cEdMove& m) {
             m.aimMode = 1;
             // The dodge line prints the X coordinate even with this flag off, whereas the
             // straight move above hides its Y.
             m.useTargetX = 0;
             m.targetX = 2;
             m.targetY = -3;
         }, 8), "8 ◆ 画面外回避移動 ◆ 目標(2,-3) 時8 速10"},
        {"parallel jump", Command(CmdGroupNormal, CmdJump, {{0, 2}, {2, 6}, {4, 3}}, 12, 1),
         "P-? ◆ ジャンプ ◆ 高さ3～6"},
        {"no effect", Command(CmdGroupNormal, CmdPlayEffect), "P-0 ◆ エフェクトの実行 ◆ エフェクトの消去"},
        {"effect times add up unbounded", Command(CmdGroupNormal, CmdPlayEffect, {{0, 1}}),
         "18000 ◆ エフェクトの実行 ◆ 爆発"},
        {"anime time held at 9999", Command(CmdGroupNormal, CmdPlayAnime, {{0, 1}}), "9999 ◆ アニメの実行 ◆ 長い"},
        {"doubled character effect time", Command(CmdGroupNormal, CmdCharaEffect, {{0, 1}, {1, 2}, {2, 1}}),
         "40000 ◆ キャラエフェクトの実行 ◆ 点滅 往復実行 ループ実行"},
        {"new status operation", Command(CmdGroupNormal, CmdStatusOp, {{2, 1}, {11, 1}, {16, 1}}, 0, 1),
         "P-0 ◆ ステータスの操作 ◆ 自分 の 「1 キャラ変数-1」を ＝ 0"},
        {"status from variables", Command(CmdGroupNormal, CmdStatusOp,
                                          {{0, 1}, {1, 0}, {2, 3}, {5, 3}, {6, 3}, {10, 1}, {11, 2}, {14, 1}}),
         "0 ◆ ステータスの操作 ◆ 「003 所持金」を × 「002 スイッチ」%"},
        {"status of the system from a status", Command(CmdGroupNormal, CmdStatusOp,
                                                       {{3, 2}, {4, 3}, {5, 1}, {6, 2}, {12, 1}, {13, 1}}),
         "0 ◆ ステータスの操作 ◆ スコア を ＋ ターゲット の HP"},
        {"giant values count from 1", Command(CmdGroupNormal, CmdStatusOp2, {{0, 0}, {1, 5}, {2, 2}}),
         "0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を ×4 にする"},
        {"scroll flag", Command(CmdGroupNormal, CmdStatusOp2, {{0, 2}, {1, 1}, {2, 1}}),
         "0 ◆ ステータスの操作2 ◆ 縦スクロール を オートスクロール にする"},
        {"screen colour flashes", Command(CmdGroupNormal, CmdScreenColour, {{5, 999}, {6, 1}, {7, 99}}),
         "98901 ◆ 画面の色を変更 ◆ R0 G0 B0 0% 瞬間表示 × 99"},
        {"flow operation ignores the stored time", Command(CmdGroupNormal, CmdFlowOp, {{1, 2}, {2, 2}}, 50, 1),
         "P-0 ◆ フローの操作 ◆ 開始 IDで指定(B)"},
        {"message until the stage ends", [] {
             cEdCommand c = Command(CmdGroupNormal, CmdMessage, {{6, 1}});
             c.text = "こんにちは";
             return c;
         }(), "P-∞ ◆ メッセージ ◆ こんにちは"},
        {"warp to coordinates", WithMove(CmdWarp, [](cEdMove& m) {
             m.aimMode = 2;
             m.coordBase = 1;
             m.targetX = 3;
             m.targetY = 4;
         }), "0 ◆ ワープ ◆ 目標座標で指定 絶対座標 (3,4)"},
        {"picture for a time", Command(CmdGroupNormal, CmdShowPicture, {{0, 1}, {8, 2}, {9, 30}}),
         "30 ◆ ピクチャーの表示 ◆ タイトル"},
        {"background", Command(CmdGroupNormal, CmdChangeBg, {{0, 2}, {1, 2}}),
         "0 ◆ 背景の変更 ◆ 2番 を 反転(表示⇔非表示)"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(Line(c.command, world.context), c.line) << c.what;
}

TEST(CmdLine, EntriesAndVariablesOutsideTheirListsShowTheNumberAndNoName)
{
    cWorld world;
    cEdCommand summon = Command(CmdGroupNormal, CmdSummonChara);
    // Entry 5 is past the three common characters, so the number stays and the name is empty.
    NewShot(summon.shot).summonIndex = 5;
    EXPECT_EQ(Line(summon, world.context), "0 ◆ キャラ召喚 ◆ 「005 」");
    summon.shot->summonIndex = 2;
    EXPECT_EQ(Line(summon, world.context), "0 ◆ キャラ召喚 ◆ 「002 コウモリ」");
    summon.shot->summonPalette = 2;   // neither palette
    EXPECT_EQ(Line(summon, world.context), "0 ◆ キャラ召喚 ◆ 「002 」");

    EXPECT_EQ(Line(Command(CmdGroupNormal, CmdGetItem, {{0, 1}, {1, 1}}), world.context),
              "0 ◆ アイテムの取得 ◆ 「001 鍵」");
    // Variable 300 is past the stage variables, so it keeps its number and loses its name. Names
    // are preceded by at least three digits, while the operand -4 prints unpadded.
    EXPECT_EQ(Line(Command(CmdGroupNormal, CmdStatusOp, {{0, 1}, {1, 1}, {2, 300}, {6, 0}, {7, -4}}), world.context),
              "0 ◆ ステータスの操作 ◆ 「300 」を ＝ -4");
}

TEST(CmdLine, DamagedValuesShowAQuestionMarkAndMissingDataReadsEmpty)
{
    cWorld world;
    // No database, palettes or variables at all: the lines still have to come out, with empty
    // names where a lookup has no source.
    const cCmdLineContext none;
    cEdCommand shortParams = Command(CmdGroupNormal, CmdChangeFacing, {}, 4);
    // Missing parameters read as 0, which here is the direction 左を向く.
    shortParams.params.clear();
    EXPECT_EQ(Line(shortParams, none), "4 ◆ 向き変更 ◆ 左を向く");
    EXPECT_EQ(Line(Command(CmdGroupNormal, CmdChangeFacing, {{0, 99}}), none), "0 ◆ 向き変更 ◆ ?");
    // Status 40 and operation -1 each turn into a ? of their own, without affecting the other
    // words.
    EXPECT_EQ(Line(Command(CmdGroupNormal, CmdStatusOp, {{0, 0}, {3, 1}, {4, 40}, {5, -1}, {6, 0}}), none),
              "0 ◆ ステータスの操作 ◆ ターゲット の ? を ? 0");
    // Animation 7 does not exist, so its name is empty and its time counts as 0.
    EXPECT_EQ(Line(Command(CmdGroupNormal, CmdPlayAnime, {{0, 7}}), world.context), "0 ◆ アニメの実行 ◆ ");
    EXPECT_EQ(Line(Command(CmdGroupNormal, CmdPlaySound, {{0, 1}}), none), "0 ◆ 効果音の再生 ◆ ");

    // A move without its record reads as a default one and is not given one.
    const cEdCommand bare = Command(CmdGroupNormal, CmdGroundTurnMove, {}, 5);
    EXPECT_EQ(Line(bare, none), "5 ◆ 地上折り返し移動 ◆ 時5 速10");
    EXPECT_FALSE(bare.move);

    // Numbers with no command in the table give an empty line, and so does the normal command read
    // with the item table below.
    EXPECT_EQ(Line(Command(CmdGroupNormal, NormalCmdCount), none), "");
    EXPECT_EQ(Line(Command(CmdGroupNormal, CmdNone), none), "");
    EXPECT_EQ(Line(Command(CmdGroupSystem, SystemCmdCount), none, ItemCmdLineTable), "");
    EXPECT_EQ(Line(Command(CmdGroupNormal, CmdRunCode), none, ItemCmdLineTable), "");
}

TEST(CmdLine, ItemCommandsUseTheSystemNamesAndTheCatalogueFormatters)
{
    cWorld world;
    // The stored 9 is ignored here, while the game wait below takes its 20 from slot 0.
    EXPECT_EQ(Line(Command(CmdGroupSystem, SysCmdFlowChange, {}, 9, 1), world.context, ItemCmdLineTable),
              "P-0 ◆ フローの変更 ◆");
    EXPECT_EQ(Line(Command(CmdGroupSystem, 3, {{0, 20}}), world.context, ItemCmdLineTable), "20 ◆ ゲームウエイト ◆");
    cEdCommand code = Command(CmdGroupSystem, 21);
    code.text = "C=1";
    EXPECT_EQ(Line(code, world.context, ItemCmdLineTable), "0 ◆ コードの実行 ◆ C=1");
}

TEST(CmdLine, OneDecimalRoundsTheBinaryValueTiesToEven)
{
    // 0.25 and 0.75 are exact in binary, so these ties go to the even digit: 0.2 and 0.8. 0.35 is
    // stored slightly below its decimal value and rounds down to 0.3.
    const std::pair<double, const char*> cases[] = {
        {0.25, "0.2"}, {0.35, "0.3"}, {0.75, "0.8"}, {2.6666, "2.7"}, {-0.25, "-0.2"}, {0, "0.0"}, {12345.06, "12345.1"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(OneDecimal(value), text) << value;
}
