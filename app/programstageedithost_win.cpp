/*
 * Passes calls of the stage editing state on to the program's stage, the global test-play flag and
 * the main window. The show calls do nothing while there is no main window, so the state can
 * change before it exists.
 */
#include "app/programstageedithost_win.h"

#include "app/appglobals_win.h"
#include "app/programstage.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/palettewnd_win.h"

cStage& cProgramStageEditHost::EditedStage()
{
    return ProgramStage();
}

bool cProgramStageEditHost::TestPlayRunning()
{
    // The :: picks the global flag; the bare name would be this method.
    return ::TestPlayRunning != 0;
}

void cProgramStageEditHost::ShowLayer(int32_t layer)
{
    if (!MainWnd)
        return;
    MainWnd->UpdateLayerMenu();
    MainWnd->UpdateLayerButtons();
    switch (layer) {
    case 0: MainWnd->ShowBlockWindows(); break;
    case 1: MainWnd->ShowCharaWindows(); break;
    case 2: MainWnd->ShowItemWindows(); break;
    // Other layers still get the menu and button updates above.
    default: break;
    }
}

namespace {

// The common and the stage palette window of a layer.
template <class Show>
void ShowOnLayersPalettes(int32_t layer, Show show)
{
    if (!MainWnd)
        return;
    // A palette window that does not exist is skipped and the other still updated.
    for (int stage = 0; stage < 2; ++stage)
        if (cPaletteWnd* p = MainWnd->PaletteWindow(stage, layer))
            show(*p);
}

}

void cProgramStageEditHost::ShowTool(int32_t layer, int32_t tool)
{
    ShowOnLayersPalettes(layer, [tool](cPaletteWnd& p) { p.ShowToolButtons(tool); });
}

void cProgramStageEditHost::ShowRightClickMode(int32_t layer, int32_t mode)
{
    ShowOnLayersPalettes(layer, [mode](cPaletteWnd& p) { p.ShowRightClickButtons(mode); });
}

iStageEditHost* ProgramStageEditHost()
{
    static cProgramStageEditHost host;
    return &host;
}
