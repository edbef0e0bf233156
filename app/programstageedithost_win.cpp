#include "app/programstageedithost_win.h"

#include "app/appglobals_win.h"
#include "app/programstage.h"
#include "editor/stage/mainwnd_win.h"

cStage& cProgramStageEditHost::EditedStage()
{
    return ProgramStage();
}

bool cProgramStageEditHost::TestPlayRunning()
{
    return ::TestPlayRunning != 0;
}

void cProgramStageEditHost::ShowLayer(int32_t)
{
    if (MainWnd)
        MainWnd->ShowLayerPalettes();
}

iStageEditHost* ProgramStageEditHost()
{
    static cProgramStageEditHost host;
    return &host;
}
