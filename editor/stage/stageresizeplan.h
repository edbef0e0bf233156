#pragma once
// What applying the size fields of the basic settings page does to the stage:
// the size the stage gets (at least one screen), and whether it is resized,
// left as it is, or refused for want of memory. Only a stage that grows in
// some direction needs the memory of two snapshots of its new size.
#include <cstdint>

enum class eStageResize { Unchanged, Refused, Resize };

struct sStageResizePlan {
    int32_t width = 0;
    int32_t height = 0;
    eStageResize step = eStageResize::Unchanged;
};

sStageResizePlan PlanStageResize(int32_t typedWidth, int32_t typedHeight, int32_t currentWidth,
                                 int32_t currentHeight, uint64_t freeMemory);
