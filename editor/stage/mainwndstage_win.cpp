// The stage files of the main editor window: new, open, close and save,
// the common palette, stage palettes, the question before the program ends
// and test play.
#include "editor/stage/mainwnd_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/appwindow_win.h"
#include "app/gamefinder_win.h"
#include "app/programstage.h"
#include "base/pathutil.h"
#include "data/prjoption.h"
#include "editor/stage/mainwnddocui_win.h"
#include "editor/stage/projectstagefiles.h"
#include "editor/stage/stagedocument.h"
#include "editor/stage/testplay.h"
#include "editor/stage/testplayhost.h"
#include "ui/msgbox_win.h"

namespace {

// The document commands over the program's stage, the project folder and
// this window.
template <class Run>
int WithDocument(cMainWnd& wnd, Run run)
{
    cStage& stage = ProgramStage();
    cProjectStageFiles files(stage, CommonPalette, StageEdit.StageRelease());
    cMainWndDocUi ui(wnd);
    cStageDocument document(StageEdit, stage, PrjOption, files, ui);
    return run(document);
}

// Test play as the main window, the project options and the application
// window give it.
class cMainWndTestPlayHost : public iTestPlayHost {
public:
    explicit cMainWndTestPlayHost(cMainWnd& wnd) : m_Wnd(wnd) {}

    bool FindGame(std::string& path) override
    {
        char found[MaxPath] = {};
        if (!FindGameProgram(found, PrjOption.autoFindGame, PrjOption.gamePath))
            return false;
        path = found;
        return true;
    }
    int SaveStage() override { return m_Wnd.SaveStage(1); }
    bool SaveCommonPalette() override { return m_Wnd.SaveCommonPalette() != 0; }
    void FreeUndo() override { m_Wnd.FreeUndo(); }
    void RestoreUndo() override { m_Wnd.AllocStageUndo(); }
    void WarnMain(const char* text, const char* caption) override
    {
        MessageBoxSafe(m_Wnd.m_hWnd, text, caption, MB_OK | MB_ICONEXCLAMATION);
    }
    void WarnApp(const char* text, const char* caption) override
    {
        MessageBoxSafe(AppHwnd, text, caption, MB_OK | MB_ICONERROR);
    }
    void GameStarted(uintptr_t process) override
    {
        AppWindow.WatchGame(process);
        // The main loop waits for messages until the editor is activated,
        // or the test play ends with one of its windows in front.
        AppActive = 0;
    }

private:
    cMainWnd& m_Wnd;
};

}

uint32_t cMainWnd::s_LastTestPlayStart = 0;

int cMainWnd::OpenStage()
{
    return WithDocument(*this, [](cStageDocument& d) { return d.OpenStage(); });
}

int cMainWnd::SaveStage(int overwrite)
{
    return WithDocument(*this, [overwrite](cStageDocument& d) { return d.SaveStage(overwrite); });
}

int cMainWnd::LoadStagePalette()
{
    return WithDocument(*this, [](cStageDocument& d) { return d.LoadStagePalette(); });
}

int cMainWnd::SaveStagePalette()
{
    return WithDocument(*this, [](cStageDocument& d) { return d.SaveStagePalette(); });
}

int cMainWnd::AskSave()
{
    return WithDocument(*this, [](cStageDocument& d) { return d.AskSave(); });
}

int cMainWnd::SaveCommonPalette()
{
    return WithDocument(*this, [](cStageDocument& d) { return d.SaveCommonPalette(); });
}

void cMainWnd::CheckStageFileExists()
{
    WithDocument(*this, [](cStageDocument& d) {
        d.CheckStageFileExists();
        return 1;
    });
}

void cMainWnd::TestPlay(int whole)
{
    cMainWndTestPlayHost host(*this);
    cTestPlay play(StageEdit, ProgramStage(), TestPlayRunning, s_LastTestPlayStart, host);
    play.Start(whole);
    // The save before the start may have given the stage a new name.
    UpdateTitle();
}

void cMainWnd::CloseStage()
{
    if (!WithDocument(*this, [](cStageDocument& d) { return d.AskSaveStage(); }))
        return;
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    StageEdit.m_StageOpen = 0;
    StageEdit.m_StagePath.clear();
    ProgramStage().Reset();
    UndoTail();
    if (AppHwnd)
        PostMessageA(AppHwnd, WM_USER, RecreateMainWndRequest, 0);
    StageEdit.m_StageModified = 0;
    SetCursor(previous ? previous : LoadCursorA(nullptr, IDC_ARROW));
}
