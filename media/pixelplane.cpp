#include "media/pixelplane.h"

#include "media/bmpfile.h"

#include <algorithm>
#include <cstring>

namespace {

void SwapPixels(uint8_t* a, uint8_t* b, int32_t bytes)
{
    for (int32_t i = 0; i < bytes; ++i)
        std::swap(a[i], b[i]);
}

// Reverses count pixels starting at p.
void ReverseRun(uint8_t* p, int32_t count, int32_t bytes)
{
    if (bytes == 1) {
        std::reverse(p, p + count);
        return;
    }
    for (int32_t i = 0, j = count - 1; i < j; ++i, --j)
        SwapPixels(p + i * bytes, p + j * bytes, bytes);
}

// Copies count pixels from src to dst in reverse order.
void CopyReversed(uint8_t* dst, const uint8_t* src, int32_t count, int32_t bytes)
{
    if (bytes == 1) {
        // Eight indices at a time: a cell of 8-bit pixels is a few words.
        int32_t i = 0;
        for (; i + 8 <= count; i += 8) {
            uint64_t word;
            memcpy(&word, src + count - i - 8, 8);
            word = __builtin_bswap64(word);
            memcpy(dst + i, &word, 8);
        }
        for (; i < count; ++i)
            dst[i] = src[count - 1 - i];
        return;
    }
    for (int32_t i = 0; i < count; ++i)
        memcpy(dst + static_cast<int64_t>(i) * bytes, src + static_cast<int64_t>(count - 1 - i) * bytes,
               static_cast<size_t>(bytes));
}

bool IsKey(const uint8_t* p, uint32_t keyColour)
{
    return p[0] == (keyColour & 0xFF) && p[1] == ((keyColour >> 8) & 0xFF) && p[2] == ((keyColour >> 16) & 0xFF);
}

}

bool IsSurfaceSizeAllowed(int32_t width, int32_t height, int32_t bitCount)
{
    if (bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return false;
    if (width <= 0 || height <= 0 || width > MaxBmpSide || height > MaxBmpSide)
        return false;
    return DibRowBytes(width, bitCount) * height <= MaxBmpPixelBytes;
}

void FillPlaneWhite(const PixelPlane& plane)
{
    if (plane.IsEmpty())
        return;
    int32_t bytes = plane.BytesPerPixel();
    for (int32_t y = 0; y < plane.height; ++y) {
        uint8_t* row = plane.Row(y);
        if (bytes == 4) {
            for (int32_t x = 0; x < plane.width; ++x) {
                memset(row + 4 * x, 0xFF, 3);
                row[4 * x + 3] = 0;
            }
        } else {
            memset(row, 0xFF, static_cast<size_t>(plane.width) * bytes);
        }
    }
}

void MirrorCells(const PixelPlane& plane, int32_t cellWidth, int32_t cellHeight)
{
    if (plane.IsEmpty())
        return;
    int32_t bytes = plane.BytesPerPixel();
    int32_t cw = cellWidth > 0 ? cellWidth : 0;
    int32_t ch = cellHeight > 0 ? cellHeight : 0;
    if (cw && ch) {
        int32_t columns = plane.width / cw, rows = plane.height / ch;
        for (int32_t cy = 0; cy < rows; ++cy) {
            for (int32_t cx = 0; cx < columns; ++cx) {
                int32_t x0 = cx * cw, y0 = cy * ch;
                for (int32_t top = y0, bottom = y0 + ch - 1; top <= bottom; ++top, --bottom) {
                    if (top == bottom) {
                        ReverseRun(plane.At(x0, top), cw, bytes);
                        break;
                    }
                    uint8_t* a = plane.At(x0, top);
                    uint8_t* b = plane.At(x0, bottom);
                    for (int32_t i = 0; i < cw; ++i)
                        SwapPixels(a + i * bytes, b + (cw - 1 - i) * bytes, bytes);
                }
            }
        }
    } else if (cw) {
        int32_t columns = plane.width / cw;
        for (int32_t y = 0; y < plane.height; ++y)
            for (int32_t cx = 0; cx < columns; ++cx)
                ReverseRun(plane.At(cx * cw, y), cw, bytes);
    } else if (ch) {
        int32_t rows = plane.height / ch;
        int32_t rowBytes = plane.width * bytes;
        for (int32_t cy = 0; cy < rows; ++cy)
            for (int32_t top = cy * ch, bottom = top + ch - 1; top < bottom; ++top, --bottom)
                SwapPixels(plane.Row(top), plane.Row(bottom), rowBytes);
    }
}

void BuildMask(const PixelPlane& image, const PixelPlane& mask, uint8_t keyIndex, uint8_t maskIndex, uint32_t keyColour)
{
    if (image.IsEmpty() || mask.IsEmpty() || image.bitCount != mask.bitCount)
        return;
    int32_t width = std::min(image.width, mask.width), height = std::min(image.height, mask.height);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* src = image.Row(y);
        uint8_t* dst = mask.Row(y);
        if (image.bitCount == 8) {
            for (int32_t x = 0; x < width; ++x)
                dst[x] = src[x] == keyIndex ? 255 : maskIndex;
        } else if (image.bitCount == 24 || image.bitCount == 32) {
            int32_t bytes = image.BytesPerPixel();
            for (int32_t x = 0; x < width; ++x, src += bytes, dst += bytes)
                memset(dst, IsKey(src, keyColour) ? 0xFF : 0, static_cast<size_t>(bytes));
        }
    }
}

void BlackenKeyColour(const PixelPlane& image, uint32_t keyColour)
{
    if (image.IsEmpty() || (image.bitCount != 24 && image.bitCount != 32))
        return;
    for (int32_t y = 0; y < image.height; ++y)
        BlackenKeyColourRow(image, y, keyColour);
}

void MirrorRowCells(const PixelPlane& plane, int32_t y, int32_t cellWidth)
{
    if (plane.IsEmpty() || cellWidth <= 0 || y < 0 || y >= plane.height)
        return;
    const int32_t bytes = plane.BytesPerPixel();
    const int32_t columns = plane.width / cellWidth;
    for (int32_t cx = 0; cx < columns; ++cx)
        ReverseRun(plane.At(cx * cellWidth, y), cellWidth, bytes);
}

void CopyRowMirrored(const PixelPlane& to, const PixelPlane& from, int32_t y, int32_t cellWidth)
{
    if (to.IsEmpty() || from.IsEmpty() || y < 0 || y >= to.height || y >= from.height || to.pitch != from.pitch ||
        to.bitCount != from.bitCount)
        return;
    uint8_t* dst = to.Row(y);
    const uint8_t* src = from.Row(y);
    const int32_t bytes = to.BytesPerPixel();
    const int32_t columns = cellWidth > 0 ? to.width / cellWidth : 0;
    const int64_t cellBytes = static_cast<int64_t>(cellWidth) * bytes;
    for (int32_t cx = 0; cx < columns; ++cx)
        CopyReversed(dst + cx * cellBytes, src + cx * cellBytes, cellWidth, bytes);
    // The pixels right of the last whole cell, and the padding, as they are.
    const int64_t done = columns * cellBytes;
    memcpy(dst + done, src + done, static_cast<size_t>(to.pitch - done));
}

void BuildMaskRow(const PixelPlane& image, const PixelPlane& mask, int32_t y, uint8_t keyIndex, uint8_t maskIndex,
    uint32_t keyColour)
{
    if (image.IsEmpty() || mask.IsEmpty() || y < 0 || y >= image.height || y >= mask.height)
        return;
    const uint8_t* src = image.Row(y);
    uint8_t* dst = mask.Row(y);
    const int32_t width = std::min(image.width, mask.width);
    const int32_t bytes = mask.BytesPerPixel();
    if (image.bitCount == mask.bitCount && image.bitCount == 8) {
        for (int32_t x = 0; x < width; ++x)
            dst[x] = src[x] == keyIndex ? 255 : maskIndex;
    } else if (image.bitCount == mask.bitCount && (image.bitCount == 24 || image.bitCount == 32)) {
        for (int32_t x = 0; x < width; ++x, src += bytes)
            memset(dst + static_cast<int64_t>(x) * bytes, IsKey(src, keyColour) ? 0xFF : 0, static_cast<size_t>(bytes));
    } else {
        memset(dst, 0, static_cast<size_t>(width) * static_cast<size_t>(bytes));
    }
    const int64_t used = static_cast<int64_t>(width) * bytes;
    if (mask.pitch > used)
        memset(dst + used, 0, static_cast<size_t>(mask.pitch - used));
}

void BlackenKeyColourRow(const PixelPlane& image, int32_t y, uint32_t keyColour)
{
    if (image.IsEmpty() || (image.bitCount != 24 && image.bitCount != 32) || y < 0 || y >= image.height)
        return;
    const int32_t bytes = image.BytesPerPixel();
    uint8_t* p = image.Row(y);
    for (int32_t x = 0; x < image.width; ++x, p += bytes)
        if (IsKey(p, keyColour))
            memset(p, 0, static_cast<size_t>(bytes));
}
