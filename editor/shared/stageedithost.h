#pragma once
// What the stage editing state needs of the program around it: the stage it
// edits, the test-play flag and the windows that follow a new layer or tool.
// Tests give it a stage of their own and record the refreshes.
#include <cstdint>

class cStage;

class iStageEditHost {
public:
    virtual ~iStageEditHost() = default;
    // The stage whose layers are edited, undone and redone.
    virtual cStage& EditedStage() = 0;
    // While the game program plays the stage, no snapshot is taken.
    virtual bool TestPlayRunning() { return false; }
    // The main window's layer menu, layer buttons and palette windows
    // follow a new edit layer.
    virtual void ShowLayer(int32_t layer) {}
    // The two palette windows of the layer show the tool.
    virtual void ShowTool(int32_t layer, int32_t tool) {}
    // The two palette windows of the layer show what a right click in them
    // does; they were hidden when it was last chosen in another layer's.
    virtual void ShowRightClickMode(int32_t layer, int32_t mode) {}
};
