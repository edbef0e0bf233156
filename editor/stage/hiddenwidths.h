#pragma once
// How many columns or rows of the stage the scroll limits keep off screen, as
// the basic settings page shows them beside the limits: a limit beyond what
// the size allows counts as the largest allowed one.
#include <cstdint>
#include <string>

struct sHiddenWidths {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
};

// From the values now in the fields: size, leftmost and rightmost column,
// top and bottom row.
sHiddenWidths HiddenWidths(int32_t width, int32_t height, int32_t left, int32_t right, int32_t top, int32_t bottom);

// "隠れる幅 %d(bl)".
std::string HiddenWidthText(int32_t blocks);
