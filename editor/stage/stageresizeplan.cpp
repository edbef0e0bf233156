/*
 * Decides whether a typed stage size is applied, ignored or refused, without touching the stage
 * itself.
 */
#include "editor/stage/stageresizeplan.h"

#include "data/stagesettings.h"
#include "editor/shared/stageedit.h"

#include <algorithm>

sStageResizePlan PlanStageResize(int32_t typedWidth, int32_t typedHeight, int32_t currentWidth,
                                 int32_t currentHeight, uint64_t freeMemory)
{
    sStageResizePlan plan;
    plan.width = std::max(typedWidth, ScreenCellsX);
    plan.height = std::max(typedHeight, ScreenCellsY);
    // Compared after the raise to one screen, so a smaller typed size leaves a one-screen stage
    // unchanged.
    if (plan.width == currentWidth && plan.height == currentHeight)
        return plan;
    // Going from 100 x 50 to 120 x 30 counts as growing.
    const bool grows = plan.width > currentWidth || plan.height > currentHeight;
    if (grows && freeMemory < 2 * cStageEdit::SnapshotSize(plan.width, plan.height))
        plan.step = eStageResize::Refused;
    else
        plan.step = eStageResize::Resize;
    return plan;
}
