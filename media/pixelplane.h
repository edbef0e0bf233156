#pragma once
// Top-down pixel memory of a surface (row 0 is the top row, rows padded to
// 4 bytes) and the per-pixel work done on it once per load: white fill,
// mirroring of cells, the transparency mask and the blackening of the
// transparent colour. The work runs over whole rows with loops made for
// each pixel size.
#include <cstddef>
#include <cstdint>

struct PixelPlane {
    uint8_t* bits = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitCount = 0;
    int64_t pitch = 0;  // bytes from one row to the next

    bool IsEmpty() const { return bits == nullptr; }
    int32_t BytesPerPixel() const { return bitCount / 8; }
    uint8_t* Row(int32_t y) const { return bits + pitch * y; }
    uint8_t* At(int32_t x, int32_t y) const { return Row(y) + static_cast<int64_t>(x) * BytesPerPixel(); }
};

// True for a size and depth a surface may have: both sides 1 to MaxBmpSide,
// 8, 16, 24 or 32 bits, and pixel memory within MaxBmpPixelBytes.
bool IsSurfaceSizeAllowed(int32_t width, int32_t height, int32_t bitCount);

// White in every depth: index 255 (white in the surfaces' colour table),
// all colour bits set otherwise; the fourth byte of 32-bit pixels stays 0.
void FillPlaneWhite(const PixelPlane& plane);

// Mirrors every whole cell in place: with both sizes each cell is turned by
// 180 degrees, with only a width each column strip is mirrored left-right,
// with only a height each row strip top-bottom. Pixels right of or below the
// last whole cell stay; a size of 0 or less means no mirroring that way.
void MirrorCells(const PixelPlane& plane, int32_t cellWidth, int32_t cellHeight);

// Mirrors the whole cells of the width in row y left-right, in place, for a
// load that finishes each row while it is at hand.
void MirrorRowCells(const PixelPlane& plane, int32_t y, int32_t cellWidth);
// Every row the two planes (the same width, pitch and depth) have, from into
// to, its whole cells of the width mirrored left-right on the way; the rest
// of each row, padding included, copied as it is.
void CopyPlaneMirrored(const PixelPlane& to, const PixelPlane& from, int32_t cellWidth);
// Whether the mirrored copies of 8- and 16-bit pixels take the processor's
// byte shuffle where it has one (the default); without it they take the
// vector path of every processor, which the tests run as well.
void AllowByteShuffle(bool allowed);
// Row y of the transparency mask of an image of the same size and depth.
// 8 bits: the key index becomes 255 and every other pixel maskIndex. 24 and
// 32 bits: a pixel whose first three bytes are the three low bytes of
// keyColour becomes white, every other black. Every other depth gives zeros,
// and the row's padding is zero.
void BuildMaskRow(const PixelPlane& image, const PixelPlane& mask, int32_t y, uint8_t keyIndex, uint8_t maskIndex,
    uint32_t keyColour);
// Turns the pixels of row y in the transparent colour black (24 and 32
// bits), so that they add nothing when the image is ORed over its masked
// destination.
void BlackenKeyColourRow(const PixelPlane& image, int32_t y, uint32_t keyColour);
