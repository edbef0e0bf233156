#pragma once
// A drawing tool of the main window's map, without the window: it is fed
// the mouse events of the canvas as plain calls with the cursor cell and
// the button states, and hands every edit to cMapEdit.
#include <cstdint>

enum eMapMouse {
    MapMouseMove,
    MapLeftDown,
    MapLeftUp,
    MapRightDown,
    MapRightUp,
    MapRightDouble,
};

// The mouse as the tools see it: the cursor cell and the buttons held.
struct sMapPointer {
    int32_t x = 0;
    int32_t y = 0;
    bool leftHeld = false;
    bool rightHeld = false;
};

class iMapTool {
public:
    virtual ~iMapTool() = default;
    // Events a tool does not use are ignored.
    virtual void OnMouse(eMapMouse event, const sMapPointer& p) = 0;
};
