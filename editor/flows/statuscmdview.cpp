/*
 * Recomputes what the status command dialog shows, working on a view that survives from one change
 * to the next. StatusCmdUpdate handles general changes, and the other two functions handle a new
 * choice in the left or right status list. Results that a change must not touch are kept from the
 * previous view, so the caller has to pass the same view each time.
 */
#include "editor/flows/statuscmdview.h"

#include "editor/flows/statecmdrules.h"

namespace {

constexpr int32_t LeftStatus = 0;
constexpr int32_t LeftVariable = 1;
constexpr int32_t RightConstant = 0;
constexpr int32_t RightRandom = 1;
constexpr int32_t RightStatus = 2;

// The edits of the shown right kind take the range; the others keep theirs.
void GiveRange(sStatusCmdView& view, int32_t rightKind, const sOperandRange& range)
{
    if (rightKind == RightConstant)
        view.constant = range;
    else if (rightKind == RightRandom)
        view.random = range;
}

// A variable on the left takes any value; a status what its character row allows.
sOperandRange LeftRange(const sStatusCondShown& shown)
{
    // The table row is chosen by the status alone, so the range is the same for every object.
    const sStatusCmdPercent p = StatusCmdPercentFor(shown.leftKind, shown.subject, shown.status);
    return p.applyRange ? sOperandRange{p.operandMin, p.operandMax} : sOperandRange{};
}

}

void StatusCmdUpdate(sStatusCmdView& view, const sStatusCondShown& shown)
{
    const sStatusCondView rules = StatusCondView(shown);
    // Both flags are saved before the rules overwrite the whole sides struct. Each is put back
    // below when its side does not show a status, which keeps the earlier value.
    const bool statusGame = view.sides.statusGame;
    const bool rightStatusGame = view.sides.operandStatusGame;
    view.sides = rules;
    if (shown.leftKind != LeftStatus)
        view.sides.statusGame = statusGame;
    if (shown.operandMode != RightStatus)
        view.sides.operandStatusGame = rightStatusGame;
    view.invincible = StatusCmdInvincibleEnabled(shown.leftKind, shown.subject);
    GiveRange(view, shown.operandMode, LeftRange(shown));
}

void StatusCmdLeftStatusChanged(sStatusCmdView& view, const sStatusCondShown& shown)
{
    // A variable closes the bar and the mode but leaves the percentage box and the operand ranges
    // alone.
    if (shown.leftKind == LeftVariable) {
        view.bar = false;
        view.percentMode = false;
        return;
    }
    view.sides.left = StatusCondLeftVar(shown);
    const sStatusCmdPercent p = StatusCmdPercentFor(shown.leftKind, shown.subject, shown.status);
    GiveRange(view, shown.operandMode, {p.operandMin, p.operandMax});
    // -1 means no opinion, so the box keeps its state; 0 and 1 set it.
    if (p.percentEnable >= 0)
        view.percent = p.percentEnable != 0;
    view.percentMode = p.mode;
    view.bar = p.bar;
}

void StatusCmdRightStatusChanged(sStatusCmdView& view, const sStatusCondShown& shown)
{
    if (shown.operandMode == RightStatus)
        view.sides.right = StatusCondRightVar(shown);
}
