/*
 * Passes the cell of a left press to cMapEdit, which opens its entry; other events do nothing.
 */
#include "editor/stage/edittool.h"

#include "editor/stage/mapedit.h"

void cEditTool::OnMouse(eMapMouse event, const sMapPointer& p)
{
    if (event == MapLeftDown)
        m_Edit.OpenCellEntry(p.x, p.y);
}
