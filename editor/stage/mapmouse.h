#pragma once
// The mouse and the selection keys on the main window's map, without the
// window: the window updates the cursor cell and the button states and
// passes each canvas message, selection key and idle tick on as a call.
#include "editor/stage/edittool.h"
#include "editor/stage/filltool.h"
#include "editor/stage/linetool.h"
#include "editor/stage/mapedit.h"
#include "editor/stage/maptool.h"
#include "editor/stage/pentool.h"
#include "editor/stage/recttool.h"
#include "editor/stage/selecttool.h"

#include <cstdint>

class cMapMouse {
public:
    cMapMouse(cStage& stage, cStageEdit& edit, iMapToolHost& host);
    cMapMouse(const cMapMouse&) = delete;
    cMapMouse& operator=(const cMapMouse&) = delete;

    // A canvas message: nothing without a stage; a left press marks the
    // stage changed before any tool acts, whatever the tool; the tool of the
    // editing state unless a selection is dragged (mode 5); then the
    // selection, or the cell's data window on a right double click.
    void OnMouse(eMapMouse event, const sMapPointer& p);

    // D (cut), Q (delete) and R (turn around) while a selection is dragged;
    // each marks the stage changed. False for every other key and outside
    // mode 5.
    bool OnKey(int key, const sMapPointer& p);

    // An idle tick while a drag goes on with the mouse outside the canvas:
    // the drag follows the buttons; a new press of the dragging button ends
    // it. False when it ended, true when the view should scroll toward the
    // mouse (while a button is held) and repaint.
    bool OnDragOutside(const sMapPointer& p);

    cMapEdit& Edit() { return m_Edit; }

private:
    iMapTool* Tool(int32_t tool);

    cMapEdit m_Edit;
    cPenTool m_Pen;
    cLineTool m_Line;
    cRectTool m_Rect;
    cFillTool m_Fill;
    cEditTool m_EditTool;
    cSelectTool m_Select;
};
