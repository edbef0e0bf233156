// The stage files of the main editor window: new, open, close and save,
// the common palette, stage palettes, the question before the program ends
// and test play.
//
// Until the stage document commands and test play are built, opening,
// saving and loading do nothing and report that nothing happened (0), the
// question lets the program end (1) and test play does not start.
#include "editor/stage/mainwnd_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/projectfolder.h"

int cMainWnd::OpenStage()
{
    return 0;
}

int cMainWnd::SaveStage(int overwrite)
{
    return 0;
}

int cMainWnd::LoadStagePalette()
{
    return 0;
}

int cMainWnd::SaveStagePalette()
{
    return 0;
}

int cMainWnd::AskSave()
{
    return 1;
}

void cMainWnd::TestPlay(int whole)
{
}

void cMainWnd::CloseStage()
{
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

int cMainWnd::SaveCommonPalette()
{
    if (!CommonPalette.SaveFile(ProjectPath(PathCommonPalette)))
        return 0;
    StageEdit.m_CommonPaletteModified = 0;
    return 1;
}
