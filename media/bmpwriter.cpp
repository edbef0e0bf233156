/*
 * Turns a top-down pixel plane into the bytes of a BMP file in memory, then hands them to the file
 * writer as one block. EncodeBmp checks the plane first, places headers, optional colour table and
 * rows at computed offsets, and returns an empty vector when it refuses. WriteBmpFile takes that
 * emptiness as failure, so a refused plane does not reach the disk.
 */
#include "media/bmpwriter.h"

#include "base/datastream.h"

#include <cstring>

namespace {

constexpr uint32_t InfoHeaderSize = 40;
// 72 dots per inch, what paint programs write when they know no better.
constexpr uint32_t PixelsPerMetre = 2835;

void PutU16(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// Low half first, so the bytes come out little-endian whatever the host's byte order: 0x00000436
// is stored as 36 04 00 00.
void PutU32(uint8_t* p, uint32_t v)
{
    PutU16(p, v & 0xFFFFu);
    PutU16(p + 2, v >> 16);
}

}

std::vector<uint8_t> EncodeBmp(const PixelPlane& image, const PaletteEntry* colourTable)
{
    const bool indexed = image.bitCount == 8;
    if (image.IsEmpty() || (!indexed && image.bitCount != 24) || (indexed && !colourTable))
        return {};
    if (!IsSurfaceSizeAllowed(image.width, image.height, image.bitCount))
        return {};
    // Three pixels of 24 bits use 9 bytes but take 12 in the file; the row copy moves the 9.
    const int64_t usedBytes = static_cast<int64_t>(image.width) * image.BytesPerPixel();
    const int64_t rowBytes = DibRowBytes(image.width, image.bitCount);
    if (image.pitch < usedBytes)
        return {};

    // The pixels start at 14 + 40 + 1024 = 1078 for 8 bits and at 54 for 24 bits.
    const uint32_t tableBytes = indexed ? BmpPaletteSize * sizeof(PaletteEntry) : 0;
    const uint32_t pixelOffset = BmpFileHeaderSize + InfoHeaderSize + tableBytes;
    const int64_t imageBytes = rowBytes * image.height;
    std::vector<uint8_t> out(static_cast<size_t>(pixelOffset + imageBytes), 0);

    uint8_t* f = out.data();
    f[0] = 'B';
    f[1] = 'M';
    PutU32(f + 2, static_cast<uint32_t>(out.size()));
    PutU32(f + 10, pixelOffset);

    uint8_t* h = f + BmpFileHeaderSize;
    PutU32(h, InfoHeaderSize);
    PutU32(h + 4, static_cast<uint32_t>(image.width));
    PutU32(h + 8, static_cast<uint32_t>(image.height));  // positive: bottom row first
    PutU16(h + 12, 1);
    PutU16(h + 14, static_cast<uint32_t>(image.bitCount));
    PutU32(h + 16, 0);  // no compression
    PutU32(h + 20, static_cast<uint32_t>(imageBytes));
    PutU32(h + 24, PixelsPerMetre);
    PutU32(h + 28, PixelsPerMetre);
    PutU32(h + 32, indexed ? BmpPaletteSize : 0);
    PutU32(h + 36, 0);

    if (indexed)
        memcpy(h + InfoHeaderSize, colourTable, tableBytes);

    // The padding bytes stay zero.
    uint8_t* rows = f + pixelOffset;
    for (int32_t y = 0; y < image.height; ++y)
        memcpy(rows + rowBytes * (image.height - 1 - y), image.Row(y), static_cast<size_t>(usedBytes));
    return out;
}

bool WriteBmpFile(const char* path, const PixelPlane& image, const PaletteEntry* colourTable)
{
    std::vector<uint8_t> bytes = EncodeBmp(image, colourTable);
    return !bytes.empty() && WriteWholeFile(path, bytes.data(), bytes.size());
}
