#pragma once
// The editing state of the stage editor: the open stage file, the edit layer
// and the undo and redo buffers. Until the stage editor is built it holds
// only what start-up, the project load and the application window use; the
// undo buffers are their shape, as the stage document holds no cells yet.
#include <cstdint>
#include <string>

class cStageEdit {
public:
    cStageEdit() { Clear(); }

    // Resets the editing state; no stage file is open afterwards. The undo
    // and redo buffers are kept.
    void Clear();
    // Frees the undo and redo buffers and makes slots of them for a stage of
    // that row pitch and height; no slots for a count of 0 or less.
    void AllocUndo(int slots, int rowPitch, int height);
    void FreeUndo() { AllocUndo(0, 0, 0); }

    std::string m_StagePath;     // empty while no stage file is open
    int32_t m_StageOpen = 0;
    int32_t m_EditLayer = 0;     // 0 block, 1 character, 2 item

    int32_t m_UndoSlots = 0;
    int32_t m_UndoPitch = 0;
    int32_t m_UndoHeight = 0;
    int32_t m_UndoCount = 0;
    int32_t m_RedoCount = 0;
};
