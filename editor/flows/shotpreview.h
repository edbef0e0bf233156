#pragma once
// Where a shot graphic sits on the shot sheet: thirty 16-pixel cells to a
// column, columns 32 pixels apart.
struct sShotCell {
    int x;
    int y;
};

constexpr sShotCell ShotGraphicCell(int graphic)
{
    return {(graphic / 30) * 32, (graphic % 30) * 16};
}
