#pragma once
// The BMP file format as the editor reads it: the two headers, the colour
// table and the pixel rows. Everything taken from a file is checked against
// the bytes actually there before it is used or allocated from; nothing here
// reads past the data it is given.
#include <cstddef>
#include <cstdint>

// One colour-table entry, in the order a BMP file stores it.
struct PaletteEntry {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t reserved;
};
static_assert(sizeof(PaletteEntry) == 4, "a colour table is 256 entries of 4 bytes");

constexpr int32_t BmpFileHeaderSize = 14;
constexpr int32_t BmpPaletteSize = 256;

// Limits of an image the editor accepts. A side beyond this or more pixel
// memory than this is refused before anything is allocated.
constexpr int32_t MaxBmpSide = 32768;
constexpr int64_t MaxBmpPixelBytes = int64_t(256) << 20;
// Headers and colour table come before the pixels; a larger file cannot be
// an image within the limits above.
constexpr int64_t MaxBmpFileBytes = MaxBmpPixelBytes + 4096;

enum class eBmpStatus {
    Ok,
    Unreadable,   // not a BMP file, damaged or cut short
    Unsupported,  // a valid file of a kind the editor does not take
};

struct BmpInfo {
    int32_t width = 0;
    int32_t height = 0;          // rows, stored bottom row first
    int32_t bitCount = 0;
    int32_t headerSize = 0;      // of the information header: 40, 52, 56, 108 or 124
    uint32_t compression = 0;
    int32_t colourCount = 0;     // entries of the colour table
    uint32_t colourTableOffset = 0;
    uint32_t pixelOffset = 0;    // where the rows start in the file
    int64_t fileRowBytes = 0;    // row length in the file, padded to 4 bytes
};

// Bytes of one row of a device-independent bitmap: width × bits, padded to a
// multiple of 4 bytes (the same in a file and in memory). 0 for bad values.
int64_t DibRowBytes(int32_t width, int32_t bitCount);

// Reads and checks the file header and the information header, and where the
// colour table and the rows lie. Does not judge the image itself.
eBmpStatus ParseBmpHeaders(const uint8_t* data, size_t size, BmpInfo& info);

// ParseBmpHeaders, then checks that the image is one the surfaces take
// (uncompressed bottom-up rows of 8, 24 or 32 bits, 32 bits also with the
// standard channel masks), that its size is within the limits and that
// every row is in the data.
eBmpStatus ParseBmpImage(const uint8_t* data, size_t size, BmpInfo& info);

// Copies the rows of an image that ParseBmpImage accepted into top-down
// memory whose rows are pitch bytes apart (pitch ≥ the file's row bytes
// without padding).
void CopyBmpRowsTopDown(const BmpInfo& info, const uint8_t* data, uint8_t* dst, int64_t pitch);

// Reads the colour table: entries beyond the file's colour count are black.
// False when the file has no colour table or it is cut short.
bool ReadBmpColourTable(const uint8_t* data, size_t size, PaletteEntry table[BmpPaletteSize]);
