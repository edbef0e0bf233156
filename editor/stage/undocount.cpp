/*
 * Fits the undo buffers to a changed undo count. An unchanged count does nothing, a larger one
 * must first pass a check of free physical memory, and a smaller one goes straight to the
 * allocation.
 */
#include "editor/stage/undocount.h"

#include "base/platform.h"
#include "data/stage.h"
#include "editor/shared/stageedit.h"
#include "ui/messagebox.h"

namespace {

const char* const NoMemoryText = "メモリ不足により、「元に戻せる回数」が変更できませんでした！";

}

int ChangeUndoCount(cStageEdit& edit, cStage& stage, int32_t oldCount)
{
    const int32_t count = stage.m_UndoCount;
    if (count == oldCount)
        return 1;
    if (count > oldCount) {
        // In 64 bits: a large stage needs more than 4 GB for a few steps.
        const uint64_t need = cStageEdit::SnapshotSize(stage.m_nPitch, stage.m_nHeight) *
                              static_cast<uint64_t>(count - oldCount) * 2;
        // Only the added steps count, at two snapshots each: going from 10 to 15 needs room for 5
        // x 2 = 10.
        if (Platform().FreePhysMemory() < need) {
            stage.m_UndoCount = oldCount;
            ErrorBox(NoMemoryText);
            return 0;
        }
    }
    edit.AllocUndo(count, stage.m_nPitch, stage.m_nHeight);
    return 1;
}
