/*
 * Resets the stage editor's state and records the shape of its undo buffers; a slot count, pitch
 * or height of 0 or less means no slots.
 */
#include "editor/stage/stageedit.h"

void cStageEdit::Clear()
{
    m_StagePath.clear();
    m_StageOpen = 0;
    m_EditLayer = 0;
}

void cStageEdit::AllocUndo(int slots, int rowPitch, int height)
{
    m_UndoCount = 0;
    m_RedoCount = 0;
    if (slots <= 0 || rowPitch <= 0 || height <= 0) {
        m_UndoSlots = m_UndoPitch = m_UndoHeight = 0;
        return;
    }
    m_UndoSlots = slots;
    m_UndoPitch = rowPitch;
    m_UndoHeight = height;
}
