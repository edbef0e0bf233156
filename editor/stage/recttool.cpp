/*
 * Keeps the rectangle in the shared cStageEdit while it is dragged: the press cell as origin, the
 * size, and m_Drag as the sign that a drag is running.
 */
#include "editor/stage/recttool.h"

#include "editor/stage/mapedit.h"
#include "editor/shared/stageedit.h"

#include <algorithm>
#include <cstdlib>

void cRectTool::Resize(const sMapPointer& p)
{
    cStageEdit& e = m_Edit.Edit();
    // Both end cells count, hence the one added: from 5 to 8 gives a width of 4.
    e.m_RectWidth = std::abs(p.x - e.m_RectX) + 1;
    e.m_RectHeight = std::abs(p.y - e.m_RectY) + 1;
}

void cRectTool::OnMouse(eMapMouse event, const sMapPointer& p)
{
    cStageEdit& e = m_Edit.Edit();
    switch (event) {
    case MapLeftDown:
        e.m_RectX = p.x;
        e.m_RectY = p.y;
        e.m_Drag = 1;
        [[fallthrough]];
    case MapMouseMove:
        if (p.leftHeld && e.m_Drag == 1)
            Resize(p);
        break;
    case MapLeftUp:
        if (e.m_Drag != 1)
            break;
        Resize(p);
        // The origin moves only after Resize has measured from the press cell. Pressed at 8 and
        // released at 5, the width is 4 and the origin becomes 5; the other order would give a
        // width of 1.
        e.m_RectX = std::min(e.m_RectX, p.x);
        e.m_RectY = std::min(e.m_RectY, p.y);
        m_Edit.DrawRect();
        e.m_Drag = 0;
        break;
    default:
        break;
    }
}
