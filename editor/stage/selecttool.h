#pragma once
// The right-button selection, whatever the tool: the press starts it in
// mode 5 (the tools then get nothing) with the chosen palette entry gone,
// moves size the held pattern to the selection, and the release sizes it to
// its own cell, copies the selected cells into the held pattern and returns
// to the tool's mode.
#include "editor/stage/maptool.h"

class cMapEdit;

class cSelectTool : public iMapTool {
public:
    explicit cSelectTool(cMapEdit& edit) : m_Edit(edit) {}
    void OnMouse(eMapMouse event, const sMapPointer& p) override;

private:
    cMapEdit& m_Edit;
};
