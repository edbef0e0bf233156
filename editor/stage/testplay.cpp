/*
 * Starts the game program as one sequence that can stop at several checks. Start finds the
 * program, turns away a second start while the running flag is set, lets PrepareStage check and
 * save an open stage, then launches the program and hands its process to the host. The flag and
 * the time of the last start are the caller's variables, so they carry over from one object to the
 * next.
 */
#include "editor/stage/testplay.h"

#include "base/platform.h"
#include "data/stage.h"
#include "editor/shared/stageedit.h"
#include "editor/stage/testplayhost.h"
#include "ui/messagebox.h"

#include <string>

namespace {

const char* const NoGameText = "ゲームプログラムが見つかりません！";
const char* const DoubleStartText =
    "二重起動はできません！\n"
    "二重起動でないのにこのエラーが出る場合はエディタープログラムとゲームプログラムのバージョンが合っていない可能性があります。";
const char* const NeverSavedText =
    "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！";
const char* const NotSavedText = "ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！";
const char* const NoPlayerText = "プレイヤーが配置されていません！";
const char* const StartFailedText = "ゲームプログラムが呼び出せません！";

}

cTestPlay::cTestPlay(cStageEdit& edit, const cStage& stage, int& running, uint32_t& lastStart, iTestPlayHost& host)
    : m_Edit(edit), m_Stage(stage), m_Running(running), m_LastStart(lastStart), m_Host(host)
{
}

int cTestPlay::Start(int whole)
{
    std::string game;
    if (!m_Host.FindGame(game)) {
        ErrorBox(NoGameText);
        return 0;
    }
    const uint32_t now = Platform().TimeMs();
    // After a start at 10000 ms, another at 12000 is dropped silently, while one at 13000 brings
    // the message. A refused start leaves m_LastStart alone, so the silent period does not grow.
    if (m_Running) {
        // Unsigned, so that the clock's wrap after 49 days changes nothing.
        if (now - m_LastStart >= TestPlayRepeatMs)
            ErrorBox(DoubleStartText);
        return 0;
    }
    m_LastStart = now;
    // Set before the saves, so a start arriving during them is refused; every failure below must
    // clear it again.
    m_Running = 1;

    const bool stageOpen = m_Edit.m_StageOpen != 0;
    if (stageOpen && !PrepareStage()) {
        m_Running = 0;
        return 0;
    }

    // With no stage open, even whole 0 passes no path.
    const std::string params = whole || !stageOpen ? std::string() : m_Edit.m_StagePath;
    uintptr_t process = 0;
    // As with ShellExecute, a result of 32 or less means failure.
    if (Platform().ShellOpen(game.c_str(), params.c_str(), process) <= 32) {
        m_Running = 0;
        // No game will report an end that gives the undo memory back.
        if (stageOpen)
            m_Host.RestoreUndo();
        m_Host.WarnApp(StartFailedText, ErrorCaption);
        return 0;
    }
    m_Host.GameStarted(process);
    return 1;
}

bool cTestPlay::PrepareStage()
{
    // The path and player checks come before the saves, so a start they refuse has written
    // nothing.
    if (m_Edit.m_StagePath.empty()) {
        ErrorBox(NeverSavedText);
        return false;
    }
    if (!m_Stage.HasPlayer()) {
        m_Host.WarnMain(NoPlayerText, ErrorCaption);
        return false;
    }
    if (!m_Host.SaveStage()) {
        ErrorBox(NotSavedText);
        return false;
    }
    // Stays cleared even if the palette save below fails, since the stage itself is already
    // written.
    m_Edit.m_StageModified = 0;
    // The game reads the common palette from its file too.
    if (!m_Host.SaveCommonPalette())
        return false;
    // Comes after everything that can refuse, so a false result never leaves the undo memory given
    // up.
    m_Host.FreeUndo();
    return true;
}
