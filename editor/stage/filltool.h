#pragma once
// 塗り潰し (tool 3): a left press fills the region of the edit layer around
// the cursor cell.
#include "editor/stage/maptool.h"

class cMapEdit;

class cFillTool : public iMapTool {
public:
    explicit cFillTool(cMapEdit& edit) : m_Edit(edit) {}
    void OnMouse(eMapMouse event, const sMapPointer& p) override;

private:
    cMapEdit& m_Edit;
};
