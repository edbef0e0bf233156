// The stage files of the main editor window: new, open, close and save,
// the common palette, stage palettes, the question before the program ends
// and test play.
//
// Until test play is built it does not start.
#include "editor/stage/mainwnd_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "editor/stage/mainwnddocui_win.h"
#include "editor/stage/projectstagefiles.h"
#include "editor/stage/stagedocument.h"

namespace {

// The document commands over the program's stage, the project folder and
// this window.
template <class Run>
int WithDocument(cMainWnd& wnd, Run run)
{
    cStage& stage = ProgramStage();
    cProjectStageFiles files(stage, CommonPalette);
    cMainWndDocUi ui(wnd);
    cStageDocument document(StageEdit, stage, PrjOption, files, ui);
    return run(document);
}

}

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
