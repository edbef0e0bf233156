#pragma once
// パラメーターの編集 (tool 4): a left press opens the data window of the
// cursor cell.
#include "editor/stage/maptool.h"

class cMapEdit;

class cEditTool : public iMapTool {
public:
    explicit cEditTool(cMapEdit& edit) : m_Edit(edit) {}
    void OnMouse(eMapMouse event, const sMapPointer& p) override;

private:
    cMapEdit& m_Edit;
};
