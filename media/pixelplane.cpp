#include "media/pixelplane.h"

#include "media/bmpfile.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__GNUC__)
// A byte shuffle, where the processor has one, reverses sixteen bytes in
// one step; without it three shuffles and three shifts do.
#define PIXELPLANE_SSSE3 1
#include <tmmintrin.h>
#endif

namespace {

// The row operations below are specialised by the size of a pixel (1 to 4
// bytes), so that a pixel moves as one value and each loop runs over whole
// rows, sixteen bytes at a time where the processor has vector registers.

// Sixteen bytes of pixels of Bytes bytes (1, 2 or 4) in reverse order: the
// last pixel first, each pixel's bytes kept in their order.
#if defined(__SSE2__)
template <int Bytes>
inline __m128i ReversedVector(__m128i v)
{
    v = _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
    if constexpr (Bytes <= 2) {
        v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));
        v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));
    }
    if constexpr (Bytes == 1)
        v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
    return v;
}
// Pixels a vector reverses at once; 0 for a size it cannot (3 bytes).
template <int Bytes>
constexpr int32_t VectorPixels = Bytes == 3 ? 0 : 16 / Bytes;
#else
template <int Bytes>
constexpr int32_t VectorPixels = 0;
#endif

template <int Bytes>
inline void CopyPixel(uint8_t* dst, const uint8_t* src)
{
    memcpy(dst, src, Bytes);
}

template <int Bytes>
inline void SwapPixel(uint8_t* a, uint8_t* b)
{
    uint8_t t[Bytes];
    memcpy(t, a, Bytes);
    memcpy(a, b, Bytes);
    memcpy(b, t, Bytes);
}

// Copies count pixels from src to dst (apart from each other) in reverse order.
template <int Bytes>
inline void CopyReversed(uint8_t* dst, const uint8_t* src, int32_t count)
{
    int32_t i = 0;
#if defined(__SSE2__)
    constexpr int32_t n = VectorPixels<Bytes>;
    if constexpr (n > 0) {
        for (; i + n <= count; i += n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + (count - i - n) * Bytes));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i * Bytes), ReversedVector<Bytes>(v));
        }
    }
#endif
    if constexpr (Bytes == 1) {
        for (; i + 8 <= count; i += 8) {
            uint64_t word;
            memcpy(&word, src + count - i - 8, 8);
            word = __builtin_bswap64(word);
            memcpy(dst + i, &word, 8);
        }
    }
    for (; i < count; ++i)
        CopyPixel<Bytes>(dst + i * Bytes, src + (count - 1 - i) * Bytes);
}

// Rows of pixels of Bytes bytes from src into dst (pitch bytes apart in
// both), each row's whole cells of cellWidth pixels (columns of them)
// mirrored left-right, the rest of the row, padding included, copied as it is.
#if defined(PIXELPLANE_SSSE3)
std::atomic<bool> ByteShuffleAllowed{true};

bool HasByteShuffle()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has && ByteShuffleAllowed.load(std::memory_order_relaxed);
}

// The same for pixels of 1 or 2 bytes through the byte shuffle.
template <int Bytes>
__attribute__((target("ssse3"))) void CopyRowsMirroredByShuffle(uint8_t* dst, const uint8_t* src, int64_t pitch,
                                                                 int32_t rows, int32_t columns, int32_t cellWidth)
{
    static_assert(Bytes == 1 || Bytes == 2);
    const __m128i order = Bytes == 1 ? _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)
                                     : _mm_set_epi8(1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14);
    constexpr int32_t n = 16 / Bytes;
    const int64_t cellBytes = static_cast<int64_t>(cellWidth) * Bytes;
    const int64_t done = columns * cellBytes;
    for (int32_t y = 0; y < rows; ++y, dst += pitch, src += pitch) {
        for (int64_t cell = 0; cell < done; cell += cellBytes) {
            uint8_t* to = dst + cell;
            const uint8_t* from = src + cell;
            int32_t i = 0;
            for (; i + n <= cellWidth; i += n) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + (cellWidth - i - n) * Bytes));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i * Bytes), _mm_shuffle_epi8(v, order));
            }
            for (; i < cellWidth; ++i)
                CopyPixel<Bytes>(to + i * Bytes, from + (cellWidth - 1 - i) * Bytes);
        }
        if (pitch > done)
            memcpy(dst + done, src + done, static_cast<size_t>(pitch - done));
    }
}
#endif

template <int Bytes>
void CopyRowsMirrored(uint8_t* dst, const uint8_t* src, int64_t pitch, int32_t rows, int32_t columns,
                      int32_t cellWidth)
{
#if defined(PIXELPLANE_SSSE3)
    if constexpr (Bytes <= 2) {
        if (HasByteShuffle()) {
            CopyRowsMirroredByShuffle<Bytes>(dst, src, pitch, rows, columns, cellWidth);
            return;
        }
    }
#endif
    const int64_t cellBytes = static_cast<int64_t>(cellWidth) * Bytes;
    const int64_t done = columns * cellBytes;
    for (int32_t y = 0; y < rows; ++y, dst += pitch, src += pitch) {
        for (int64_t cell = 0; cell < done; cell += cellBytes)
            CopyReversed<Bytes>(dst + cell, src + cell, cellWidth);
        if (pitch > done)
            memcpy(dst + done, src + done, static_cast<size_t>(pitch - done));
    }
}

// Reverses count pixels starting at p, in place.
template <int Bytes>
inline void ReverseRun(uint8_t* p, int32_t count)
{
    // Pixels [i, j) are still to be reversed.
    int32_t i = 0, j = count;
#if defined(__SSE2__)
    constexpr int32_t n = VectorPixels<Bytes>;
    if constexpr (n > 0) {
        for (; j - i >= 2 * n; i += n, j -= n) {
            __m128i* left = reinterpret_cast<__m128i*>(p + i * Bytes);
            __m128i* right = reinterpret_cast<__m128i*>(p + (j - n) * Bytes);
            const __m128i a = _mm_loadu_si128(left), b = _mm_loadu_si128(right);
            _mm_storeu_si128(left, ReversedVector<Bytes>(b));
            _mm_storeu_si128(right, ReversedVector<Bytes>(a));
        }
    }
#endif
    for (; j - i >= 2; ++i, --j)
        SwapPixel<Bytes>(p + i * Bytes, p + (j - 1) * Bytes);
}

// Calls op with the pixel size of a depth as a constant (8, 16, 24 or 32
// bits); nothing for another depth.
template <class Op>
void WithPixelBytes(int32_t bytes, Op&& op)
{
    switch (bytes) {
    case 1:
        op(std::integral_constant<int, 1>());
        break;
    case 2:
        op(std::integral_constant<int, 2>());
        break;
    case 3:
        op(std::integral_constant<int, 3>());
        break;
    case 4:
        op(std::integral_constant<int, 4>());
        break;
    default:
        break;
    }
}

// A pixel of 3 or 4 bytes is of the key colour when its first three bytes
// are the three low bytes of keyColour (a fourth byte plays no part).
inline bool IsKey(const uint8_t* p, uint32_t keyColour)
{
    const uint32_t colour = p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
    return colour == (keyColour & 0xFFFFFF);
}

// The mask of width pixels of 3 or 4 bytes: white for the key colour, else black.
template <int Bytes>
void MaskPixels(uint8_t* dst, const uint8_t* src, int32_t width, uint32_t keyColour)
{
    for (int32_t x = 0; x < width; ++x, src += Bytes, dst += Bytes) {
        const uint8_t value = IsKey(src, keyColour) ? 0xFF : 0;
        if constexpr (Bytes == 4) {
            const uint32_t word = value ? 0xFFFFFFFFu : 0;
            memcpy(dst, &word, 4);
        } else {
            memset(dst, value, Bytes);
        }
    }
}

// The 8-bit mask of width pixels: keyIndex becomes 255, every other index maskIndex.
void MaskIndices(uint8_t* dst, const uint8_t* src, int32_t width, uint8_t keyIndex, uint8_t maskIndex)
{
    for (int32_t x = 0; x < width; ++x)
        dst[x] = src[x] == keyIndex ? 255 : maskIndex;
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
    const int32_t cw = cellWidth > 0 ? cellWidth : 0;
    const int32_t ch = cellHeight > 0 ? cellHeight : 0;
    WithPixelBytes(plane.BytesPerPixel(), [&](auto size) {
        constexpr int Bytes = decltype(size)::value;
        if (cw && ch) {
            // Each cell turned by 180 degrees: its rows mirrored left-right
            // and taken in reverse order.
            const int32_t columns = plane.width / cw, rows = plane.height / ch;
            std::vector<uint8_t> row(static_cast<size_t>(cw) * Bytes);
            for (int32_t cy = 0; cy < rows; ++cy)
                for (int32_t cx = 0; cx < columns; ++cx) {
                    const int32_t x0 = cx * cw, y0 = cy * ch;
                    for (int32_t top = y0, bottom = y0 + ch - 1; top <= bottom; ++top, --bottom) {
                        if (top == bottom) {
                            ReverseRun<Bytes>(plane.At(x0, top), cw);
                            break;
                        }
                        uint8_t* a = plane.At(x0, top);
                        uint8_t* b = plane.At(x0, bottom);
                        CopyReversed<Bytes>(row.data(), a, cw);
                        CopyReversed<Bytes>(a, b, cw);
                        memcpy(b, row.data(), row.size());
                    }
                }
        } else if (cw) {
            for (int32_t y = 0; y < plane.height; ++y)
                MirrorRowCells(plane, y, cw);
        } else if (ch) {
            const int32_t rows = plane.height / ch;
            const size_t rowBytes = static_cast<size_t>(plane.width) * Bytes;
            std::vector<uint8_t> row(rowBytes);
            for (int32_t cy = 0; cy < rows; ++cy)
                for (int32_t top = cy * ch, bottom = top + ch - 1; top < bottom; ++top, --bottom) {
                    memcpy(row.data(), plane.Row(top), rowBytes);
                    memcpy(plane.Row(top), plane.Row(bottom), rowBytes);
                    memcpy(plane.Row(bottom), row.data(), rowBytes);
                }
        }
    });
}

void MirrorRowCells(const PixelPlane& plane, int32_t y, int32_t cellWidth)
{
    if (plane.IsEmpty() || cellWidth <= 0 || y < 0 || y >= plane.height)
        return;
    const int32_t columns = plane.width / cellWidth;
    uint8_t* row = plane.Row(y);
    WithPixelBytes(plane.BytesPerPixel(), [&](auto size) {
        constexpr int Bytes = decltype(size)::value;
        const int64_t cellBytes = static_cast<int64_t>(cellWidth) * Bytes;
        for (int32_t cx = 0; cx < columns; ++cx)
            ReverseRun<Bytes>(row + cx * cellBytes, cellWidth);
    });
}

void CopyPlaneMirrored(const PixelPlane& to, const PixelPlane& from, int32_t cellWidth)
{
    if (to.IsEmpty() || from.IsEmpty() || to.pitch != from.pitch || to.bitCount != from.bitCount)
        return;
    const int32_t rows = std::min(to.height, from.height);
    const int32_t columns = cellWidth > 0 ? to.width / cellWidth : 0;
    WithPixelBytes(to.BytesPerPixel(), [&](auto size) {
        CopyRowsMirrored<decltype(size)::value>(to.bits, from.bits, to.pitch, rows, columns, columns ? cellWidth : 0);
    });
}

void AllowByteShuffle(bool allowed)
{
#if defined(PIXELPLANE_SSSE3)
    ByteShuffleAllowed.store(allowed, std::memory_order_relaxed);
#else
    (void)allowed;
#endif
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
    if (image.bitCount == mask.bitCount && image.bitCount == 8)
        MaskIndices(dst, src, width, keyIndex, maskIndex);
    else if (image.bitCount == mask.bitCount && image.bitCount == 24)
        MaskPixels<3>(dst, src, width, keyColour);
    else if (image.bitCount == mask.bitCount && image.bitCount == 32)
        MaskPixels<4>(dst, src, width, keyColour);
    else
        memset(dst, 0, static_cast<size_t>(width) * static_cast<size_t>(bytes));
    const int64_t used = static_cast<int64_t>(width) * bytes;
    if (mask.pitch > used)
        memset(dst + used, 0, static_cast<size_t>(mask.pitch - used));
}

namespace {

template <int Bytes>
void BlackenPixels(uint8_t* p, int32_t width, uint32_t keyColour)
{
    for (int32_t x = 0; x < width; ++x, p += Bytes)
        if (IsKey(p, keyColour))
            memset(p, 0, Bytes);
}

}

void BlackenKeyColourRow(const PixelPlane& image, int32_t y, uint32_t keyColour)
{
    if (image.IsEmpty() || y < 0 || y >= image.height)
        return;
    if (image.bitCount == 24)
        BlackenPixels<3>(image.Row(y), image.width, keyColour);
    else if (image.bitCount == 32)
        BlackenPixels<4>(image.Row(y), image.width, keyColour);
}
