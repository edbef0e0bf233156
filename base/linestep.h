#pragma once
// The incremental line stepper behind the line tool of the maps: a point in
// cell units walks toward a target cell in steps of a tenth of a cell
// (times speed) along the major axis, with an error term for the other one.
// One call moves it at most one cell along the major axis at speed 1; the
// result is true once the truncated point is the target.
bool StepLinePoint(double& x, double& y, int targetX, int targetY, double speed);
