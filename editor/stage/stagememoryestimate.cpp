/*
 * Works out how many undo steps fit in memory for a new stage size and words the result.
 */
#include "editor/stage/stagememoryestimate.h"

#include "base/strutil.h"
#include "editor/shared/stageedit.h"

#include <climits>

sStageMemoryEstimate EstimateStageMemory(int32_t width, int32_t height, int32_t currentWidth, int32_t currentHeight,
                                         uint64_t freeMemory)
{
    sStageMemoryEstimate e;
    const uint64_t snapshot = cStageEdit::SnapshotSize(width, height);
    e.need = 2 * snapshot;
    e.limit = cStageEdit::SnapshotSize(currentWidth, currentHeight) + freeMemory;
    // The test prevents a division by zero and an unsigned wrap below zero. With a snapshot of 100
    // bytes and a limit of 550, the need is 200 and (550 - 200) / 100 leaves 3 steps.
    if (snapshot && e.limit >= e.need) {
        const uint64_t steps = (e.limit - e.need) / snapshot;
        e.steps = steps > INT32_MAX ? INT32_MAX : static_cast<int32_t>(steps);
    }
    return e;
}

std::string MemoryEstimateText(const sStageMemoryEstimate& estimate)
{
    return Format("%9llu KB\r\n%9llu KB\r\n", static_cast<unsigned long long>(estimate.need >> 10),
                  static_cast<unsigned long long>(estimate.limit >> 10));
}

std::string UndoChangeText(const sStageMemoryEstimate& estimate, int32_t undoCount)
{
    // Equal counts give no text, as nothing is lost.
    if (estimate.steps < undoCount)
        return Format("※元に戻せる回数 %d → %d", undoCount, estimate.steps);
    return std::string();
}
