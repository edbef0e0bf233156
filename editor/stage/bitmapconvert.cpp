/*
 * Turns an 8-bit BMP held in memory into one drawn in the project's colours. ConvertBitmapBytes
 * runs the steps in order: the headers are checked and give the layout, the file's own colour
 * table is matched against the second palette to make a 256-entry map, and the map is then applied
 * to the pixels of a copy of the file. The colour table that is written is put together separately
 * from the second and the project palette. No state is kept between calls.
 */
#include "editor/stage/bitmapconvert.h"

#include <algorithm>
#include <cstring>

namespace {

// Puts the value together from single bytes, lowest first, so p needs no alignment.
uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t U32(const uint8_t* p)
{
    // Each byte is widened before its shift; p[3] shifted as a plain int could run into the sign
    // bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// No root is taken, since only the order of the distances matters to NearestColourIndex.
int SquaredDistance(const PaletteEntry& a, const PaletteEntry& b)
{
    const int db = a.blue - b.blue;
    const int dg = a.green - b.green;
    const int dr = a.red - b.red;
    return db * db + dg * dg + dr * dr;
}

}

eConvRead CheckConvHeaders(const uint8_t* head, size_t headSize, uint64_t fileSize, sConvLayout& layout)
{
    // This comes before the first field is read, as the fields below lie at fixed offsets inside
    // the header bytes.
    if (!head || headSize < static_cast<size_t>(ConvHeaderBytes) || fileSize < static_cast<uint64_t>(ConvHeaderBytes))
        return eConvRead::Unreadable;
    const uint32_t pixelOffset = U32(head + 10);
    const uint32_t infoSize = U32(head + 14);
    const int32_t width = static_cast<int32_t>(U32(head + 18));
    const int32_t height = static_cast<int32_t>(U32(head + 22));
    const uint16_t bitCount = U16(head + 28);
    const uint32_t compression = U32(head + 30);
    const uint32_t coloursUsed = U32(head + 46);
    if (bitCount != 8)
        return eConvRead::NotEightBit;
    // Both sizes are read as signed, so a top-down bitmap, whose height is negative, is turned
    // away here together with a zero size.
    if (infoSize != 40 || compression != 0 || width <= 0 || height <= 0)
        return eConvRead::Unreadable;
    // Zero stands for the full table of the depth, which is 256 entries at 8 bits.
    if (coloursUsed != 0 && coloursUsed != static_cast<uint32_t>(BmpPaletteSize))
        return eConvRead::Unreadable;
    if (pixelOffset != static_cast<uint32_t>(ConvPixelOffset))
        return eConvRead::Unreadable;
    // Rounds a row up to whole 32-bit units: width 5 gives (40 + 31) / 32 * 4 = 8 bytes. The
    // 64-bit type holds width * 8 and stride * height for the largest widths and heights that get
    // this far.
    const int64_t stride = (static_cast<int64_t>(width) * 8 + 31) / 32 * 4;
    const int64_t total = ConvPixelOffset + stride * height;
    // A longer file is accepted; what follows the last row is not part of fileBytes and does not
    // reach the output.
    if (static_cast<uint64_t>(total) > fileSize)
        return eConvRead::Unreadable;
    layout.width = width;
    layout.height = height;
    layout.stride = stride;
    layout.fileBytes = total;
    return eConvRead::Ok;
}

int NearestColourIndex(const PaletteEntry* palette, int count, const PaletteEntry& colour)
{
    int best = 0;
    // A negative distance marks that nothing has been compared yet. An empty palette therefore
    // gives index 0.
    int bestDistance = -1;
    for (int i = 0; i < count; ++i) {
        const int d = SquaredDistance(palette[i], colour);
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
            if (d == 0)
                break;
        }
    }
    return best;
}

// Examples: 0 becomes 52, 5 becomes 16, 100 stays 100, 230 becomes 16 and 255 becomes 31. No index
// from 0 to 255 gives 0, so a nearest-colour match cannot turn a pixel into the transparent
// number.
uint8_t ConvColourNumber(int n)
{
    if (n == 0)
        return 52;
    if (n <= 15)
        return 16;
    if (n <= 207)
        return static_cast<uint8_t>(n);
    if (n <= 254)
        return 16;
    return 31;
}

void MakeConvColourMap(uint8_t map[BmpPaletteSize], const sBitmapConvSettings& settings,
                       const PaletteEntry input[BmpPaletteSize], const PaletteEntry search[BmpPaletteSize])
{
    // Held to the range before the cast, which would otherwise wrap: 300 becomes 255 and not 44.
    const uint8_t lineOut = static_cast<uint8_t>(std::clamp(settings.lineOut, 0, BmpPaletteSize - 1));
    for (int p = 0; p < BmpPaletteSize; ++p) {
        // The order decides when both settings name the same index: transparency wins. An index
        // outside 0 to 255 matches no p and has no effect.
        if (settings.useTransparent && p == settings.transparentIndex)
            map[p] = 0;
        else if (settings.replaceLine && p == settings.lineIn)
            map[p] = lineOut;
        else
            map[p] = ConvColourNumber(NearestColourIndex(search, BmpPaletteSize, input[p]));
    }
}

void MakeConvOutputPalette(PaletteEntry out[BmpPaletteSize], const PaletteEntry second[BmpPaletteSize],
                           const PaletteEntry project[BmpPaletteSize])
{
    for (int i = 0; i < BmpPaletteSize; ++i) {
        // ConvColourNumber gives only 16 to 207, so replacing these entries does not change a
        // colour that was matched against the second palette. Pixels reach them through lineOut,
        // as with its default of 15.
        const bool fromProject = (i >= 10 && i <= 15) || (i >= 208 && i <= 239);
        out[i] = fromProject ? project[i] : second[i];
    }
}

eConvRead ConvertBitmapBytes(const uint8_t* data, size_t size, const sBitmapConvSettings& settings,
                             const PaletteEntry second[BmpPaletteSize], const PaletteEntry project[BmpPaletteSize],
                             std::vector<uint8_t>& out)
{
    sConvLayout layout;
    const eConvRead read = CheckConvHeaders(data, size, size, layout);
    if (read != eConvRead::Ok)
        return read;
    PaletteEntry input[BmpPaletteSize];
    // The entries are taken over byte for byte, so PaletteEntry has to keep the four-byte layout
    // of the file's colour table.
    std::memcpy(input, data + ConvHeaderBytes, ConvPaletteBytes);
    uint8_t map[BmpPaletteSize];
    MakeConvColourMap(map, settings, input, second);
    PaletteEntry palette[BmpPaletteSize];
    MakeConvOutputPalette(palette, second, project);

    // Starting from a copy carries the headers and the row padding over; only the colour table and
    // the pixels are then overwritten.
    std::vector<uint8_t> bytes(data, data + layout.fileBytes);
    std::memcpy(bytes.data() + ConvHeaderBytes, palette, ConvPaletteBytes);
    for (int32_t y = 0; y < layout.height; ++y) {
        uint8_t* row = bytes.data() + ConvPixelOffset + y * layout.stride;
        // A byte cannot exceed 255, so each pixel value has its entry in the map. The padding
        // after width is left out.
        for (int32_t x = 0; x < layout.width; ++x)
            row[x] = map[row[x]];
    }
    // Swapped in as the last step, so an allocation that throws earlier leaves out as it was.
    out.swap(bytes);
    return eConvRead::Ok;
}
