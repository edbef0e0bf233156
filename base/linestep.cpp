/*
 * Walks a point toward a cell in up to ten small steps per call. Progress is kept in x and y
 * alone, as the error term starts anew with each call.
 */
#include "base/linestep.h"

bool StepLinePoint(double& x, double& y, int targetX, int targetY, double speed)
{
    int dx = targetX - static_cast<int>(x);
    int dy = targetY - static_cast<int>(y);
    const double stepX = dx >= 0 ? speed * 0.1 : speed * -0.1;
    const double stepY = dy >= 0 ? speed * 0.1 : speed * -0.1;
    dx = dx < 0 ? -dx : dx;
    dy = dy < 0 ? -dy : dy;
    auto arrived = [&] { return static_cast<int>(x) == targetX && static_cast<int>(y) == targetY; };

    if (dx > dy) {
        // Starting at half the distance centres the minor steps: with dx 4 and dy 1 the error runs
        // 2, 3, 4, so y moves on passes 2, 6 and 10.
        int error = dx >> 1;
        for (int i = 0; i < 10; ++i) {
            error += dy;
            if (error >= dx) {
                y += stepY;
                error -= dx;
            }
            x += stepX;
            if (arrived())
                return true;
        }
    } else {
        // Equal distances take this branch, so a point already in its target
        // cell still moves one step on both axes.
        int error = dy >> 1;
        for (int i = 0; i < 10; ++i) {
            error += dx;
            if (error >= dy) {
                x += stepX;
                error -= dy;
            }
            y += stepY;
            if (arrived())
                return true;
        }
    }
    return false;
}
