/*
 * Keeps the start cell and the drag flag in the shared cStageEdit from press to release, then has
 * cMapEdit draw the line. A release without a started drag draws nothing.
 */
#include "editor/stage/linetool.h"

#include "editor/stage/mapedit.h"
#include "editor/shared/stageedit.h"

void cLineTool::OnMouse(eMapMouse event, const sMapPointer& p)
{
    cStageEdit& e = m_Edit.Edit();
    if (event == MapLeftDown) {
        e.m_LineStartX = p.x;
        e.m_LineStartY = p.y;
        e.m_Drag = 1;
    } else if (event == MapLeftUp && e.m_Drag == 1) {
        m_Edit.DrawLine(e.m_LineStartX, e.m_LineStartY, p.x, p.y);
        e.m_Drag = 0;
    }
}
