#pragma once
// 矩形 (tool 2): the left press starts the rectangle and the drag, moves with
// the left button held size it, and the release tiles the held pattern over
// it from its top-left corner, whichever way it was dragged.
#include "editor/stage/maptool.h"

class cMapEdit;

class cRectTool : public iMapTool {
public:
    explicit cRectTool(cMapEdit& edit) : m_Edit(edit) {}
    void OnMouse(eMapMouse event, const sMapPointer& p) override;

private:
    void Resize(const sMapPointer& p);

    cMapEdit& m_Edit;
};
