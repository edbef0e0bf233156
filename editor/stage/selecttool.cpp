#include "editor/stage/selecttool.h"

#include "editor/stage/mapedit.h"
#include "editor/stage/maptoolhost.h"
#include "editor/shared/stageedit.h"

#include <cstdlib>

void cSelectTool::OnMouse(eMapMouse event, const sMapPointer& p)
{
    cStageEdit& e = m_Edit.Edit();
    if (event == MapRightDown) {
        e.m_SelStartX = p.x;
        e.m_SelStartY = p.y;
        e.m_Mode = 5;
        e.m_ChosenIndex = -1;
        e.m_Drag = 1;
    }
    if (e.m_Mode != 5 || e.m_Drag != 1)
        return;
    if (event != MapRightDown && event != MapMouseMove && event != MapRightUp)
        return;
    // The release sizes the selection too: off the canvas it can come at
    // another cell than the last move, once the view has scrolled.
    e.m_PatternWidth = std::abs(p.x - e.m_SelStartX) + 1;
    e.m_PatternHeight = std::abs(p.y - e.m_SelStartY) + 1;
    if (event == MapRightUp) {
        m_Edit.CopySelection(p.x, p.y);
        e.SetTool(e.m_Tool);
        m_Edit.Host().RedrawPaletteWindows();
        e.m_Drag = 0;
    }
}
