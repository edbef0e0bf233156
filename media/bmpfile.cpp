#include "media/bmpfile.h"

#include <cstring>

namespace {

constexpr uint32_t BiRgb = 0;
constexpr uint32_t BiBitfields = 3;

// Information header sizes written by common paint programs: the classic
// header and its extensions with channel masks, colour space and profile.
constexpr int32_t KnownHeaderSizes[] = {40, 52, 56, 108, 124};

uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t U32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
        (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool IsKnownHeaderSize(uint32_t size)
{
    for (int32_t known : KnownHeaderSizes)
        if (size == static_cast<uint32_t>(known))
            return true;
    return false;
}

// 32-bit pixels are copied as they are, so only the layout blue, green, red,
// unused is taken.
bool HasStandardMasks(const uint8_t* data, size_t size)
{
    // Right after the classic header, or at the same place inside a longer one.
    size_t at = BmpFileHeaderSize + 40;
    if (at + 12 > size)
        return false;
    return U32(data + at) == 0x00FF0000u && U32(data + at + 4) == 0x0000FF00u && U32(data + at + 8) == 0x000000FFu;
}

}

int64_t DibRowBytes(int32_t width, int32_t bitCount)
{
    if (width <= 0 || bitCount <= 0 || bitCount > 32)
        return 0;
    return ((static_cast<int64_t>(width) * bitCount + 31) / 32) * 4;
}

eBmpStatus ParseBmpHeaders(const uint8_t* data, size_t size, BmpInfo& info)
{
    info = BmpInfo{};
    if (!data || size < BmpFileHeaderSize + 4u)
        return eBmpStatus::Unreadable;
    if (data[0] != 'B' || data[1] != 'M')
        return eBmpStatus::Unreadable;
    uint32_t offBits = U32(data + 10);
    const uint8_t* h = data + BmpFileHeaderSize;
    uint32_t headerSize = U32(h);
    if (!IsKnownHeaderSize(headerSize) || size < BmpFileHeaderSize + headerSize)
        return eBmpStatus::Unreadable;
    info.headerSize = static_cast<int32_t>(headerSize);
    info.width = static_cast<int32_t>(U32(h + 4));
    info.height = static_cast<int32_t>(U32(h + 8));
    uint16_t planes = U16(h + 12);
    info.bitCount = U16(h + 14);
    info.compression = U32(h + 16);
    uint32_t colourUsed = U32(h + 32);
    if (planes != 1 || info.bitCount == 0 || info.bitCount > 32)
        return eBmpStatus::Unreadable;
    // A table of more than 256 colours indexes nothing; a larger count is damage.
    if (colourUsed > BmpPaletteSize)
        return eBmpStatus::Unreadable;
    if (info.bitCount <= 8)
        info.colourCount = colourUsed ? static_cast<int32_t>(colourUsed) : (1 << info.bitCount);
    else
        info.colourCount = static_cast<int32_t>(colourUsed);
    // The classic header is followed by the three channel masks when the
    // pixels are described by masks; the longer headers hold them inside.
    uint32_t tableOffset = BmpFileHeaderSize + headerSize;
    if (headerSize == 40 && info.compression == BiBitfields)
        tableOffset += 12;
    info.colourTableOffset = tableOffset;
    if (offBits == 0)
        offBits = tableOffset + static_cast<uint32_t>(info.colourCount) * 4;
    if (offBits < BmpFileHeaderSize + headerSize)
        return eBmpStatus::Unreadable;
    info.pixelOffset = offBits;
    return eBmpStatus::Ok;
}

eBmpStatus ParseBmpImage(const uint8_t* data, size_t size, BmpInfo& info)
{
    eBmpStatus status = ParseBmpHeaders(data, size, info);
    if (status != eBmpStatus::Ok)
        return status;
    if (info.bitCount != 8 && info.bitCount != 24 && info.bitCount != 32)
        return eBmpStatus::Unsupported;
    bool plain = info.compression == BiRgb ||
        (info.bitCount == 32 && info.compression == BiBitfields && HasStandardMasks(data, size));
    if (!plain)
        return eBmpStatus::Unsupported;
    if (info.width <= 0 || info.height == 0)
        return eBmpStatus::Unreadable;
    // A negative height means rows stored top row first; the editor's files
    // never are, and the most negative value has no positive counterpart.
    if (info.height < 0)
        return eBmpStatus::Unsupported;
    if (info.width > MaxBmpSide || info.height > MaxBmpSide)
        return eBmpStatus::Unreadable;
    info.fileRowBytes = DibRowBytes(info.width, info.bitCount);
    if (info.fileRowBytes * info.height > MaxBmpPixelBytes)
        return eBmpStatus::Unreadable;
    // Every row must be in the file; the padding of the last row may be
    // missing, as some writers leave it out.
    int64_t lastRow = static_cast<int64_t>(info.width) * (info.bitCount / 8);
    int64_t needed = info.fileRowBytes * (info.height - 1) + lastRow;
    if (static_cast<int64_t>(info.pixelOffset) > static_cast<int64_t>(size) ||
        needed > static_cast<int64_t>(size) - static_cast<int64_t>(info.pixelOffset))
        return eBmpStatus::Unreadable;
    return eBmpStatus::Ok;
}

void CopyBmpRowsTopDown(const BmpInfo& info, const uint8_t* data, uint8_t* dst, int64_t pitch)
{
    size_t rowBytes = static_cast<size_t>(info.width) * static_cast<size_t>(info.bitCount / 8);
    const uint8_t* rows = data + info.pixelOffset;
    // The file holds the bottom row first.
    for (int32_t r = 0; r < info.height; ++r)
        memcpy(dst + pitch * (info.height - 1 - r), rows + info.fileRowBytes * r, rowBytes);
}

bool ReadBmpColourTable(const uint8_t* data, size_t size, PaletteEntry table[BmpPaletteSize])
{
    BmpInfo info;
    if (ParseBmpHeaders(data, size, info) != eBmpStatus::Ok || info.colourCount <= 0)
        return false;
    size_t bytes = static_cast<size_t>(info.colourCount) * 4;
    if (info.colourTableOffset > size || bytes > size - info.colourTableOffset)
        return false;
    PaletteEntry read[BmpPaletteSize] = {};
    memcpy(read, data + info.colourTableOffset, bytes);
    memcpy(table, read, sizeof read);
    return true;
}
