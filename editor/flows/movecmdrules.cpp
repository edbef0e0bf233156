/*
 * Each rule starts from the defaults in its struct and changes only what the given state requires,
 * so unknown timings fall through to a usable result.
 */
#include "editor/flows/movecmdrules.h"

sTimingRule TimingRule(int timing)
{
    sTimingRule rule;
    switch (timing) {
    case 0:
        rule.distance = false;
        break;
    case 1:
        rule.speed = false;
        break;
    case 2:
        rule.time = false;
        rule.ratio = true;
        break;
    default:
        break;
    }
    return rule;
}

// Distance stays enabled in both timings and the ratio line is never shown.
sTimingRule CircleTimingRule(int timing)
{
    sTimingRule rule;
    if (timing == 0)
        rule.speed = false;
    else if (timing == 1)
        rule.time = false;
    return rule;
}

sLineDirRule LineDirRule(const sLineDirState& state)
{
    sLineDirRule rule;
    if (state.mode != 1) {
        rule.direction = true;
        rule.mirror = state.direction != DirectionInput;
        return rule;
    }
    rule.target = true;
    // With targetType 2 and X ticked, the X edits are enabled, but flipX stays off and untickFlips
    // is set.
    const bool absolute = state.targetType == 2 || state.targetType == 3;
    rule.untickFlips = absolute;
    rule.targetX = state.targetXOn;
    rule.targetY = state.targetYOn;
    rule.flipX = !absolute && state.targetXOn;
    rule.flipY = !absolute && state.targetYOn;
    rule.mirror = true;
    return rule;
}
