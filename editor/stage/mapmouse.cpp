/*
 * Routes canvas events and selection keys to tool objects that are all built on one cMapEdit and
 * act on the same editing state. The mode and tool number in that state decide who receives an
 * event, and m_Drag tells whether a drag is on. A drag cut short is finished by handing its tool a
 * release event, so the tool's own release code does the work; only a lost line or rectangle is
 * dropped without one.
 */
#include "editor/stage/mapmouse.h"

#include "editor/shared/stageedit.h"

// m_Edit must stay declared before the tools: members are built in declaration order, and each
// tool is constructed from it.
cMapMouse::cMapMouse(cStage& stage, cStageEdit& edit, iMapToolHost& host)
    : m_Edit(stage, edit, host), m_Pen(m_Edit), m_Line(m_Edit), m_Rect(m_Edit), m_Fill(m_Edit), m_EditTool(m_Edit),
      m_Select(m_Edit)
{
}

iMapTool* cMapMouse::Tool(int32_t tool)
{
    // The position in this array is the tool number, so 1 must remain the line and 2 the rectangle
    // for the drag code below.
    iMapTool* const tools[] = {&m_Pen, &m_Line, &m_Rect, &m_Fill, &m_EditTool};
    return tool >= 0 && tool < 5 ? tools[tool] : nullptr;
}

void cMapMouse::OnMouse(eMapMouse event, const sMapPointer& p)
{
    cStageEdit& e = m_Edit.Edit();
    if (!e.m_StageOpen)
        return;
    if (event == MapLeftDown)
        e.m_StageModified = 1;
    // The mode is tested before the selection sees the event, so a mode change made there affects
    // the drawing tools only from the next event.
    if (e.m_Mode != 5)
        if (iMapTool* tool = Tool(e.m_Tool))
            tool->OnMouse(event, p);
    if (event == MapRightDouble)
        m_Edit.OpenCellEntry(p.x, p.y);
    else
        m_Select.OnMouse(event, p);
}

bool cMapMouse::OnKey(int key, const sMapPointer& p)
{
    cStageEdit& e = m_Edit.Edit();
    if (e.m_Mode != 5 || (key != 'D' && key != 'Q' && key != 'R'))
        return false;
    e.m_StageModified = 1;
    // The snapshot has to precede the switch, while the cells are still unchanged.
    m_Edit.PushUndoForEdit();
    switch (key) {
    case 'D':
        // Copying comes first, since after the clearing there would be only empty cells to copy.
        m_Edit.CopySelection(p.x, p.y);
        m_Edit.ClearSelection(p.x, p.y);
        e.SetTool(e.m_Tool);
        // The selection ended with the mode: a drag left on would scroll
        // the view at the next button held outside the canvas.
        e.m_Drag = 0;
        break;
    case 'Q':
        m_Edit.ClearSelection(p.x, p.y);
        break;
    default:
        m_Edit.ReverseSelection(p.x, p.y);
        break;
    }
    return true;
}

bool cMapMouse::OnDragOutside(eMapMouse event, const sMapPointer& p)
{
    cStageEdit& e = m_Edit.Edit();
    if (!e.m_StageOpen || !e.m_Drag)
        return false;
    if (e.m_Mode == 5) {
        if (event == MapRightUp) {
            m_Select.OnMouse(MapRightUp, p);
            return false;
        }
        if (event != MapMouseMove || !p.rightHeld)
            return false;
        m_Select.OnMouse(MapMouseMove, p);
        return true;
    }
    // Line and rectangle are the only drawing tools followed outside the canvas, which also means
    // the lookup below cannot return null.
    if (e.m_Tool != 1 && e.m_Tool != 2)
        return false;
    iMapTool* tool = Tool(e.m_Tool);
    if (event == MapLeftUp) {
        tool->OnMouse(MapLeftUp, p);
        return false;
    }
    if (event != MapMouseMove || !p.leftHeld)
        return false;
    tool->OnMouse(MapMouseMove, p);
    return true;
}

void cMapMouse::EndLostDrag(const sMapPointer& p)
{
    cStageEdit& e = m_Edit.Edit();
    if (!e.m_Drag)
        return;
    if (e.m_Mode == 5)
        m_Select.OnMouse(MapRightUp, p);
    // Clearing the flag without a release event is what leaves the map untouched for a line or
    // rectangle.
    e.m_Drag = 0;
}

void cMapMouse::EndDrag(const sMapPointer& p)
{
    // The release of a drag that is not on does nothing.
    const cStageEdit& e = m_Edit.Edit();
    if (e.m_Mode == 5)
        m_Select.OnMouse(MapRightUp, p);
    else if (e.m_Tool == 1 || e.m_Tool == 2)
        Tool(e.m_Tool)->OnMouse(MapLeftUp, p);
}

void cMapMouse::SetLayer(int32_t layer, const sMapPointer& p)
{
    EndDrag(p);
    m_Edit.Edit().SetLayer(layer);
}

void cMapMouse::NextLayer(const sMapPointer& p)
{
    EndDrag(p);
    m_Edit.Edit().NextLayer();
}

void cMapMouse::SetTool(int32_t tool, const sMapPointer& p)
{
    // EndDrag finds the tool to release through m_Tool, so changing the tool first would send the
    // release to the wrong one.
    EndDrag(p);
    m_Edit.Edit().SetTool(tool);
}
