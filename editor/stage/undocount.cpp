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
        // In 64 bits: the steps of a large, full stage pass 4 GB.
        const uint64_t need = cStageEdit::UndoStepBytes(stage) * static_cast<uint64_t>(count - oldCount);
        if (Platform().FreePhysMemory() < need) {
            stage.m_UndoCount = oldCount;
            ErrorBox(NoMemoryText);
            return 0;
        }
    }
    edit.AllocUndo(count, stage.m_nPitch, stage.m_nHeight);
    return 1;
}
