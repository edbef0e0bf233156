#pragma once
// The memory a stage of a new size would take with its undo snapshots, as the
// basic settings page shows it while the author types a size: what two
// snapshots of the new size need, what is available (one snapshot of the
// current stage, which the resize gives back, plus the free memory), and how
// many undo steps that leaves. In 64 bits: free memory passes 4 GB.
#include <cstdint>
#include <string>

struct sStageMemoryEstimate {
    uint64_t need = 0;    // two snapshots of the new size
    uint64_t limit = 0;   // one snapshot of the current size + free memory
    int32_t steps = 0;    // undo steps the rest holds, 0 when the limit is below the need
};

sStageMemoryEstimate EstimateStageMemory(int32_t width, int32_t height, int32_t currentWidth, int32_t currentHeight,
                                         uint64_t freeMemory);

// "%9u KB\r\n%9u KB\r\n" with the need and the limit in kilobytes.
std::string MemoryEstimateText(const sStageMemoryEstimate& estimate);
// "※元に戻せる回数 %d → %d" when fewer steps fit than the stage's undo
// count, else empty.
std::string UndoChangeText(const sStageMemoryEstimate& estimate, int32_t undoCount);
