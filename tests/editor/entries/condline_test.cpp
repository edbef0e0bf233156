/*
 * Checks the sentence a condition record turns into when it is listed, including records whose
 * numbers have no entry in the word tables. The tests fill a cEdCond, pair it with an edit context
 * and compare the whole string, so spacing and brackets count too. The context supplies what the
 * record lacks: the variable names, and whether subject 0 reads as the hero or as the character
 * itself. The fixture owns the common variable names that its contexts point to, so a context must
 * not outlive its test.
 */
#include "editor/entries/condline.h"

#include "data/edcond.h"
#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/stage.h"
#include "editor/shared/entryeditcontext.h"
#include "editor/shared/stageedit.h"

#include <gtest/gtest.h>

namespace {

class CondLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_Stage.Reset();
        m_Vars.Resize(10);
        // Variables 5 and 7 are named in different lists, so a lookup in the wrong list would lose
        // the name.
        m_Vars[5].name = "残り時間";
        m_Stage.m_VarNameList[7].name = "鍵";
    }
    cEntryEditContext Context(eEntryKind kind)
    {
        cEntryEditContext c = cEntryEditContext::ForPalette(m_Edit, m_Stage, m_Common, kind, 1, 1);
        c.commonVarNames = &m_Vars;
        return c;
    }
    // Fields left alone keep their defaults, and the expected lines rely on them: compare 0, for
    // example, gives the である of a status condition.
    static cEdCond Cond(int kind)
    {
        cEdCond c;
        c.kind = static_cast<int8_t>(kind);
        return c;
    }

    cStageEdit m_Edit;
    cStage m_Stage;
    cPalette m_Common;
    cGValInfo m_Vars;
};

TEST_F(CondLineTest, LinesOfEveryKindReadAsTheAuthorWroteThem)
{
    const cEntryEditContext block = Context(EntryBlock);
    const cEntryEditContext chara = Context(EntryChara);

    cEdCond hp = Cond(CondStatus);
    hp.status = 1;
    hp.value = 50;
    hp.percent = 1;
    hp.compare = 2;

    cEdCond clear = Cond(CondState);
    clear.status = 1;
    // A state condition keeps its value in varNo: 1 reads as ON for 透明.
    clear.varNo = 1;

    cEdCond near = Cond(CondDistance);
    near.value = 10;

    cEdCond range = Cond(CondStatus);
    range.status = 1;
    // Right type 1 takes the range randMin to randMax instead of value, and the percent sign
    // follows the upper bound only.
    range.rightType = 1;
    range.randMin = 10;
    range.randMax = 20;
    range.percent = 1;

    cEdCond giant = Cond(CondState);
    giant.status = 5;
    giant.varNo = 1;

    cEdCond common = Cond(CondCommonVar);
    common.varNo = 5;
    common.value = -3;
    common.compare = 1;

    cEdCond stage = Cond(CondStageVar);
    stage.varNo = 7;
    stage.value = 1;

    cEdCond charaVar = Cond(CondCharaVar);
    charaVar.varNo = 8;
    charaVar.value = 4;
    // Compare 6 puts の倍数 after the number: the variable is tested for being a multiple of 4.
    charaVar.compare = 6;

    cEdCond onBlock = Cond(CondSituation);
    onBlock.subject = 1;
    onBlock.status = 2;
    onBlock.compare = 1;

    cEdCond varAgainstStatus = Cond(CondStatus);
    varAgainstStatus.leftType = 1;
    varAgainstStatus.leftScope = 1;
    varAgainstStatus.varNo = 7;
    // Right type 2 compares with a status. Subject 2 there is the system, whose status 3 is スコア,
    // while status 1 of a character is HP.
    varAgainstStatus.rightType = 2;
    varAgainstStatus.rightSubject = 2;
    varAgainstStatus.rightStatus = 3;
    varAgainstStatus.compare = 3;

    cEdCond systemTime = Cond(CondStatus);
    systemTime.subject = 2;
    systemTime.rightType = 3;
    systemTime.rightVarNo = 5;

    // The right side is written by its own kind whatever the left side is:
    // a variable against 自分's HP, a game status against ターゲット's variable.
    cEdCond varAgainstSelf = Cond(CondStatus);
    varAgainstSelf.leftType = 1;
    varAgainstSelf.leftScope = 1;
    // The left side is a variable, so this subject must not show; if it leaked to the right side,
    // status 1 would be looked up among the system's words.
    varAgainstSelf.subject = 2;
    varAgainstSelf.varNo = 7;
    varAgainstSelf.rightType = 2;
    varAgainstSelf.rightSubject = 0;
    varAgainstSelf.rightStatus = 1;
    varAgainstSelf.compare = 2;

    cEdCond scoreAgainstTargetVar = Cond(CondStatus);
    scoreAgainstTargetVar.subject = 2;
    scoreAgainstTargetVar.status = 3;
    scoreAgainstTargetVar.rightType = 2;
    scoreAgainstTargetVar.rightSubject = 1;
    // For a character subject, right status 0 stands for its variable, so rightVarNo picks number
    // 3.
    scoreAgainstTargetVar.rightStatus = 0;
    scoreAgainstTargetVar.rightVarNo = 3;

    cEdCond scroll = Cond(CondState);
    scroll.subject = 2;
    scroll.status = 1;
    scroll.varNo = 0;

    // The first two members are references, so the records and contexts above must live as long as
    // the array. The temporary in the last row does too, because aggregate initialisation with
    // braces extends its life.
    struct Case {
        const cEdCond& cond;
        const cEntryEditContext& context;
        const char* line;
    };
    const Case cases[] = {
        {hp, block, "ステータス条件 ： 主人公 の HP が 50% 以上"},
        {clear, chara, "ステータス条件2 ： 自分 の 透明 が ON である"},
        {near, block, "距離条件 ： 主人公 が 横 10 以内"},
        {range, block, "ステータス条件 ： 主人公 の HP が 10～20% である"},
        {giant, chara, "ステータス条件2 ： 自分 の 巨大化 が しない である"},
        {common, block, "コモン変数条件 ： 「005 残り時間」 が -3 でない"},
        {stage, block, "ステージ変数条件 ： 「007 鍵」 が 1 である"},
        {charaVar, chara, "キャラ変数条件 ： キャラ変数 「8 キャラ変数-8」が 4 の倍数である"},
        {onBlock, chara, "ステータス条件3 ： ターゲット が ブロックに乗っている(ブロックキャラも含む) でないなら"},
        {varAgainstStatus, block, "ステータス条件 ： 「007 鍵」が スコア 以下"},
        {systemTime, block, "ステータス条件 ： 時間 が 「005 残り時間」 である"},
        {varAgainstSelf, chara, "ステータス条件 ： 「007 鍵」が 自分 の HP 以上"},
        {scoreAgainstTargetVar, chara, "ステータス条件 ： スコア が ターゲット の 「3 キャラ変数-3」 である"},
        {scroll, block, "ステータス条件2 ： 縦スクロール が 主人公の位置に合わせてスクロール である"},
        {Cond(CondNone), block, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CondLineText(c.cond, &c.context), c.line);
}

TEST_F(CondLineTest, TheSameSubjectReadsHeroOnABlockAndSelfOnACharacter)
{
    cEdCond c = Cond(CondSituation);
    const cEntryEditContext block = Context(EntryBlock);
    const cEntryEditContext chara = Context(EntryChara);
    EXPECT_EQ(CondLineText(c, &block), "ステータス条件3 ： 主人公 が 左向き なら");
    EXPECT_EQ(CondLineText(c, &chara), "ステータス条件3 ： 自分 が 左向き なら");
}

TEST_F(CondLineTest, NumbersOutsideTheirTablesShowAQuestionMark)
{
    const cEntryEditContext block = Context(EntryBlock);
    cEdCond status = Cond(CondStatus);
    // Each unknown number becomes a ? of its own, and the rest of the sentence, such as the value
    // 0, still prints.
    status.status = 99;
    status.compare = -1;
    EXPECT_EQ(CondLineText(status, &block), "ステータス条件 ： 主人公 の ? が 0 ?");

    cEdCond state = Cond(CondState);
    state.subject = 1;
    // Without a known state there is no value word either, so both places show ?.
    state.status = 7;
    EXPECT_EQ(CondLineText(state, &block), "ステータス条件2 ： ターゲット の ? が ? である");

    cEdCond giant = Cond(CondState);
    giant.status = 5;   // values of 巨大化 start at 1
    giant.varNo = 0;
    EXPECT_EQ(CondLineText(giant, &block), "ステータス条件2 ： 主人公 の 巨大化 が ? である");

    cEdCond distance = Cond(CondDistance);
    distance.subject = 3;
    distance.shape = 7;
    // Compare 2 reads as 以上 in a status condition but has no word in a distance condition.
    distance.compare = 2;
    EXPECT_EQ(CondLineText(distance, &block), "距離条件 ： ? が ? 0 ?");

    cEdCond charaVar = Cond(CondCharaVar);
    // Character variable 0 shows neither number nor name, unlike number 8 above, which shows both.
    charaVar.varNo = 0;
    EXPECT_EQ(CondLineText(charaVar, &block), "キャラ変数条件 ： キャラ変数 「?」が 0 である");

    // A variable beyond the names has no name, but its number.
    cEdCond common = Cond(CondCommonVar);
    common.varNo = -7;
    EXPECT_EQ(CondLineText(common, &block), "コモン変数条件 ： 「-007 」 が 0 である");

    // An unknown kind gives a lone ?, unlike CondNone, which gives an empty line.
    EXPECT_EQ(CondLineText(Cond(9), &block), "?");
    EXPECT_EQ(CondLineText(Cond(-2), &block), "?");
}

TEST_F(CondLineTest, TheSubjectListFollowsTheWindowInUse)
{
    cVector<std::string> words;
    cEntryEditContext item = Context(EntryItem);
    BuildSubjectList(words, true, &item);
    ASSERT_EQ(words.Count(), 3);
    EXPECT_EQ(words[0], "主人公");
    EXPECT_EQ(words[2], "システム");

    // The flows of an item's flow-change command belong to a character.
    item.currentPage = 1;
    item.itemPickerOpen = true;
    BuildSubjectList(words, false, &item);
    ASSERT_EQ(words.Count(), 2);
    EXPECT_EQ(words[0], "自分");

    // Without a context the list is emptied, so the words of the previous call do not stay.
    BuildSubjectList(words, true, nullptr);
    EXPECT_TRUE(words.empty());
}

TEST_F(CondLineTest, TheRowTextOfAListReadsTheContextItIsGiven)
{
    const cEntryEditContext chara = Context(EntryChara);
    cEdCond c = Cond(CondSituation);
    // Old text shows that the row is replaced rather than appended to, also when there is no
    // record.
    std::string row = "old";
    FormatCondLine(row, 3, &c, &chara);
    EXPECT_EQ(row, "ステータス条件3 ： 自分 が 左向き なら");
    FormatCondLine(row, 0, nullptr, &chara);
    EXPECT_EQ(row, "");
}

}
