#pragma once
// The undo buffers after the stage options changed the stage's undo count.
#include <cstdint>

class cStage;
class cStageEdit;

// The stage's undo count is the new one, oldCount the one before. More
// steps are refused when the free physical memory is below what they would
// take (cStageEdit::UndoStepBytes a step): the count goes back to oldCount, with a
// message, and 0 comes back. Otherwise the buffers are allocated for the
// new count (which may lower it, as every allocation may).
int ChangeUndoCount(cStageEdit& edit, cStage& stage, int32_t oldCount);
