/*
 * Checks what the edit state keeps and drops when a stage is cleared and when undo slots are
 * allocated anew.
 */
#include "editor/stage/stageedit.h"

#include <gtest/gtest.h>

TEST(StageEdit, ClearClosesTheStageAndKeepsTheUndoBuffers)
{
    cStageEdit edit;
    edit.m_StagePath = "data\\stg4\\a.stg4_693";
    edit.m_StageOpen = 1;
    edit.m_EditLayer = 2;
    edit.AllocUndo(3, 64, 20);
    edit.Clear();
    EXPECT_EQ(edit.m_StagePath, "");
    EXPECT_EQ(edit.m_StageOpen, 0);
    EXPECT_EQ(edit.m_EditLayer, 0);
    EXPECT_EQ(edit.m_UndoSlots, 3);
}

TEST(StageEdit, UndoSlotsOnlyForAPositiveCount)
{
    cStageEdit edit;
    edit.AllocUndo(3, 64, 20);
    EXPECT_EQ(edit.m_UndoSlots, 3);
    EXPECT_EQ(edit.m_UndoPitch, 64);
    EXPECT_EQ(edit.m_UndoHeight, 20);
    for (int slots : {0, -1}) {
        // Zero or a negative count gives up the slots held before and leaves count and pitch at 0.
        edit.AllocUndo(slots, 64, 20);
        EXPECT_EQ(edit.m_UndoSlots, 0);
        EXPECT_EQ(edit.m_UndoPitch, 0);
    }
}
