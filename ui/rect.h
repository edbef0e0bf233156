#pragma once
// A rectangle given by its edges, as the window geometry keeps it.
#include <cstdint>

struct cRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    // Inclusive extents: a rectangle whose edges coincide is one pixel wide.
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }

    // The extents of a client rectangle, whose right and bottom edges lie just outside it.
    int SpanX() const { return right - left; }
    int SpanY() const { return bottom - top; }

    void Set(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
};
