/*
 * Starts a flood fill at the cell of a left press; other events do nothing.
 */
#include "editor/stage/filltool.h"

#include "editor/stage/mapedit.h"

void cFillTool::OnMouse(eMapMouse event, const sMapPointer& p)
{
    if (event == MapLeftDown)
        m_Edit.FloodFill(p.x, p.y);
}
