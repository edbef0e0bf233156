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

    // A mouse message with the pointer outside the canvas while a drag goes
    // on (the window holds the mouse from the press that began the drag to
    // its release, so the drag's messages come wherever the pointer is; the
    // cursor cell is clamped to the view): a move with the dragging button
    // held goes on to the line, rectangle or selection; the release of the
    // dragging button ends the drag there as on the canvas (the line or the
    // rectangle drawn, the selection copied). Presses, the other button and
    // everything without a drag do nothing out there. True for a move the
    // drag followed: the view then scrolls toward the mouse.
    bool OnDragOutside(eMapMouse event, const sMapPointer& p);

    // The drag lost the mouse before its release (a menu, a dialog or
    // another program took it): it ends at once. A selection is copied as
    // its release would copy it at the cursor cell (it only fills the held
    // pattern, whose size already follows the drag) and gives the mode
    // back to the tool; a line or rectangle is dropped, the map untouched.
    void EndLostDrag(const sMapPointer& p);

    // A new edit layer (the next one, after the item layer the block layer
    // again) or a new tool, by a key or a command. A drag still on ends
    // first, on the layer where it began, as its release at the cursor cell
    // would end it: the line or the rectangle drawn with its undo step, the
    // selection copied. Only then does the layer or the tool change, so
    // nothing is drawn on a layer the author did not drag on and no release
    // is left owed.
    void SetLayer(int32_t layer, const sMapPointer& p);
    void NextLayer(const sMapPointer& p);
    void SetTool(int32_t tool, const sMapPointer& p);

    cMapEdit& Edit() { return m_Edit; }

private:
    iMapTool* Tool(int32_t tool);
    // The drag on, if any, ended as its release would end it there.
    void EndDrag(const sMapPointer& p);

    cMapEdit m_Edit;
    cPenTool m_Pen;
    cLineTool m_Line;
    cRectTool m_Rect;
    cFillTool m_Fill;
    cEditTool m_EditTool;
    cSelectTool m_Select;
};
