/*
 * Checks when a test play may start and what a start does, with a fake host and a global recorder
 * in place of real saves, processes and message boxes. Start builds a new cTestPlay for each call
 * over the fixture's members, so running and lastStart carry the state from one start to the next.
 * The evidence lies in two places: host calls are logged in order in cFakeHost::calls, while
 * program launches, the other messages and the clock are in Recorder().
 */
#include "editor/stage/testplay.h"

#include "data/stage.h"
#include "editor/shared/stageedit.h"
#include "editor/stage/testplayhost.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Strs = std::vector<std::string>;

const char* const StagePath = "data\\stg4\\a.stg4_693";
const std::string NoGame = "エラー: ゲームプログラムが見つかりません！";
const std::string DoubleStart = "エラー: 二重起動はできません！\n"
                                "二重起動でないのにこのエラーが出る場合はエディタープログラムとゲームプログラムのバージョンが合っていない可能性があります。";
const std::string NeverSaved =
    "エラー: ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！";
const std::string NotSaved = "エラー: ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！";

// One shared list keeps the order of the calls, not just their presence. FindGame leaves no entry,
// so a start that stops at a missing game shows an empty list.
class cFakeHost : public iTestPlayHost {
public:
    bool hasGame = true;
    int saveResult = 1;
    bool paletteResult = true;
    Strs calls;

    bool FindGame(std::string& path) override
    {
        path = hasGame ? "Game.exe" : "";
        return hasGame;
    }
    int SaveStage() override
    {
        calls.push_back("save");
        return saveResult;
    }
    bool SaveCommonPalette() override
    {
        calls.push_back("palette");
        return paletteResult;
    }
    void FreeUndo() override { calls.push_back("free undo"); }
    void RestoreUndo() override { calls.push_back("restore undo"); }
    // The two warning calls log different prefixes, so a message sent through the wrong one fails
    // the comparison.
    void WarnMain(const char* text, const char* caption) override
    {
        calls.push_back(std::string("main box ") + caption + ": " + text);
    }
    void WarnApp(const char* text, const char* caption) override
    {
        calls.push_back(std::string("app box ") + caption + ": " + text);
    }
    void GameStarted(uintptr_t) override { calls.push_back("started"); }
};

class TestPlayTest : public testing::Test {
protected:
    void SetUp() override { Arrange(); }
    // A saved, modified stage with a player, and a game that starts.
    void Arrange()
    {
        Recorder().Reset();
        Recorder().useFakeTime = true;
        Recorder().fakeTime = 50000;
        // 42 counts as a started game; the last failure case uses 2 for one that did not start.
        Recorder().fakeShellResult = 42;
        host = cFakeHost();
        stage = cStage();
        // lastStart is not set back here: it only matters while running is set.
        running = 0;
        cEdChara player;
        player.graphicNo = 1;
        player.control = PlayerControl;
        stage.PlaceChara(stage.CellIndex(2, 3), player);
        edit.m_StageOpen = 1;
        edit.m_StagePath = StagePath;
        edit.m_StageModified = 1;
    }
    int Start(int whole)
    {
        cTestPlay play(edit, stage, running, lastStart, host);
        return play.Start(whole);
    }
    void Later(uint32_t ms) { Recorder().fakeTime += ms; }
    const Strs& Shell() const { return Recorder().shellOpens; }
    const Strs& Messages() const { return Recorder().messages; }

public:
    // The failure cases arrange them through the fixture.
    cStage stage;
    cStageEdit edit;
    cFakeHost host;
    int running = 0;
    uint32_t lastStart = 0;
};

TEST_F(TestPlayTest, AStageTestSavesFreesUndoAndPassesThePathAlone)
{
    EXPECT_EQ(Start(0), 1);
    EXPECT_EQ(Shell(), Strs{std::string("Game.exe|") + StagePath});
    EXPECT_EQ(host.calls, (Strs{"save", "palette", "free undo", "started"}));
    EXPECT_EQ(running, 1);
    EXPECT_EQ(lastStart, 50000u);
    // The fake SaveStage does not touch the editor, so the cleared flag is the work of the start
    // itself.
    EXPECT_EQ(edit.m_StageModified, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TestPlayTest, TheWholeGameTakesNoParameterAndSavesOnlyAnOpenStage)
{
    EXPECT_EQ(Start(1), 1);
    EXPECT_EQ(Shell(), Strs{"Game.exe|"});
    EXPECT_EQ(host.calls, (Strs{"save", "palette", "free undo", "started"}));

    // The first start left the flag set; without this the next one would be taken for a double
    // start.
    running = 0;
    host.calls.clear();
    Recorder().shellOpens.clear();
    edit.m_StageOpen = 0;
    edit.m_StagePath.clear();
    EXPECT_EQ(Start(1), 1);
    EXPECT_EQ(Shell(), Strs{"Game.exe|"});
    // With no stage open nothing is saved and the undo history is not freed.
    EXPECT_EQ(host.calls, Strs{"started"});
}

TEST_F(TestPlayTest, ASecondStartIsSilentWithinThreeSecondsThenRefused)
{
    ASSERT_EQ(Start(0), 1);
    // One millisecond short of the limit is still silent. The step of 1 below makes the gap
    // exactly TestPlayRepeatMs, which already brings the message.
    Later(TestPlayRepeatMs - 1);
    EXPECT_EQ(Start(0), 0);
    EXPECT_TRUE(Messages().empty());
    Later(1);
    // A whole-game start is held back by the flag a stage test set: both kinds share it.
    EXPECT_EQ(Start(1), 0);
    EXPECT_EQ(Messages(), Strs{DoubleStart});
    EXPECT_EQ(Shell().size(), 1u);
    EXPECT_EQ(running, 1) << "a refused start leaves the running game's flag";
    // Refused starts must not move the time, or repeated tries would keep extending the silent
    // span.
    EXPECT_EQ(lastStart, 50000u);

    // The clock wraps after 49 days; the difference still counts.
    Recorder().messages.clear();
    // In unsigned 32-bit arithmetic 0x100 - 0xFFFFFF00 is 0x200, so 512 ms have passed and the
    // start stays silent. A plain comparison of the two times would go wrong here.
    lastStart = 0xFFFFFF00u;
    Recorder().fakeTime = 0x100;
    EXPECT_EQ(Start(0), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TestPlayTest, EveryFailureStartsNothingAndClearsTheFlagForAnImmediateRetry)
{
    // messages is what reaches the recorder, calls what reaches the host, warnings included.
    // Together they show how far a start got: an empty calls list means it stopped before saving,
    // and the unwritten palette stops it without any message.
    struct Case {
        const char* what;
        std::function<void(TestPlayTest&)> arrange;
        Strs messages;
        Strs calls;
        size_t shellCalls;
    } cases[] = {
        {"no game", [](TestPlayTest& t) { t.host.hasGame = false; }, {NoGame}, {}, 0},
        {"never saved", [](TestPlayTest& t) { t.edit.m_StagePath.clear(); }, {NeverSaved}, {}, 0},
        {"no player", [](TestPlayTest& t) { t.stage.m_CharaLayer.Reset(t.stage.m_CharaLayer.Count()); }, {},
         {"main box エラー: プレイヤーが配置されていません！"}, 0},
        {"save failed", [](TestPlayTest& t) { t.host.saveResult = 0; }, {NotSaved}, {"save"}, 0},
        {"palette not written", [](TestPlayTest& t) { t.host.paletteResult = false; }, {}, {"save", "palette"}, 0},
        {"game not started", [](TestPlayTest&) { Recorder().fakeShellResult = 2; }, {},
         {"save", "palette", "free undo", "restore undo", "app box エラー: ゲームプログラムが呼び出せません！"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case's damage, so each case has a single cause of failure.
        Arrange();
        c.arrange(*this);
        EXPECT_EQ(Start(0), 0);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(host.calls, c.calls);
        // The launch that fails is recorded too, hence the count of 1 in the last case.
        EXPECT_EQ(Shell().size(), c.shellCalls);
        EXPECT_EQ(running, 0);
    }

    // Put right at once, the next start goes ahead.
    host = cFakeHost();
    Recorder().fakeShellResult = 42;
    // The clock has not moved and running was not reset by hand, so this passes only if the failed
    // start left the flag clear.
    EXPECT_EQ(Start(0), 1);
    EXPECT_EQ(running, 1);
}

}
