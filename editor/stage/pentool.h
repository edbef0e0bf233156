#pragma once
// 普通 (tool 0): every left press takes an undo snapshot of all three
// layers; while the left button is held, the held pattern is stamped with
// its entry 0 at the cursor cell on the press and on every move.
#include "editor/stage/maptool.h"

class cMapEdit;

class cPenTool : public iMapTool {
public:
    explicit cPenTool(cMapEdit& edit) : m_Edit(edit) {}
    void OnMouse(eMapMouse event, const sMapPointer& p) override;

private:
    cMapEdit& m_Edit;
};
