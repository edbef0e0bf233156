#pragma once
// The editing state of the world-map editor. Until that editor is built it
// holds the world-map file path and its reset, which the application
// start-up and the stage editor call.
#include <cstdint>
#include <string>

class cWorldMapEdit {
public:
    cWorldMapEdit() { Reset(); }

    // The start values of edit layer, cursor, drag and tool fields.
    void Reset();

    std::string m_Path;
    int32_t m_EditLayer = 0;
    int32_t m_CursorX = 0;
    int32_t m_CursorY = 0;
};
