/*
 * Takes the undo snapshot before the first stamp of a press, so it holds the map without that
 * stroke.
 */
#include "editor/stage/pentool.h"

#include "editor/stage/mapedit.h"
#include "editor/stage/maptoolhost.h"
#include "editor/shared/stageedit.h"

void cPenTool::OnMouse(eMapMouse event, const sMapPointer& p)
{
    if (event == MapLeftDown)
        m_Edit.Host().PushUndo(LayerMaskAll);
    if ((event == MapLeftDown || event == MapMouseMove) && p.leftHeld)
        m_Edit.StampPattern(p.x, p.y);
}
