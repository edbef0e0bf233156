#pragma once
// 直線 (tool 1): the left press starts the line and the drag; the release
// writes the line from there to the cursor cell and ends the drag.
#include "editor/stage/maptool.h"

class cMapEdit;

class cLineTool : public iMapTool {
public:
    explicit cLineTool(cMapEdit& edit) : m_Edit(edit) {}
    void OnMouse(eMapMouse event, const sMapPointer& p) override;

private:
    cMapEdit& m_Edit;
};
