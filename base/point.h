/*
 * An integer position, tested against half-open bounds.
 */
#pragma once
#include <cstdint>

struct cPoint {
    int32_t x = 0;
    int32_t y = 0;

    /* With x0=0 and x1=10, x=10 is outside. */
    bool IsInside(int x0, int x1, int y0, int y1) const { return x0 <= x && x < x1 && y0 <= y && y < y1; }
    void Clear() { x = y = 0; }
};
