#pragma once
// The conversion of one 8-bit BMP file to the colours of the project: every
// pixel becomes the colour number nearest to its colour among the numbers an
// author may use, an optional transparent colour becomes 0 and an optional
// line colour a chosen number; the file keeps its headers and takes the
// project's palette. Works on the file's bytes; the files themselves are
// bitmapconvfiles.h's.
//
// The tool takes what it can convert exactly: a 40-byte information header,
// 8 bits, no compression, positive width and height (rows bottom-up), a
// colour table of 256 entries right after the headers and the rows right
// after it, all inside the file. Everything is checked before it is read.
#include "media/bmpfile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The file header and the information header.
constexpr int ConvHeaderBytes = BmpFileHeaderSize + 40;
constexpr int ConvPaletteBytes = BmpPaletteSize * 4;
constexpr int ConvPixelOffset = ConvHeaderBytes + ConvPaletteBytes;

struct sBitmapConvSettings {
    bool useTransparent = true;
    int transparentIndex = 0;   // of the input
    bool replaceLine = false;
    int lineIn = 1;             // line colour of the input
    int lineOut = 15;           // what it becomes (held to 0 to 255)
};

enum class eConvRead {
    Ok,
    Unreadable,    // cut short, or a layout the tool does not take
    NotEightBit,   // a bitmap of another depth
};

// Where the parts of a file lie, from its headers.
struct sConvLayout {
    int32_t width = 0;
    int32_t height = 0;
    int64_t stride = 0;      // bytes of one row, padded to 4
    int64_t fileBytes = 0;   // headers, colour table and rows: what is read and written
};

// Checks the first ConvHeaderBytes of a file of fileSize bytes. The depth is
// judged first, so that a 24-bit file is named as such.
eConvRead CheckConvHeaders(const uint8_t* head, size_t headSize, uint64_t fileSize, sConvLayout& layout);

// The entry of a palette nearest to a colour: the least sum of the squared
// differences of blue, green and red; the first of equal ones.
int NearestColourIndex(const PaletteEntry* palette, int count, const PaletteEntry& colour);

// The colour number that nearest index n of the second palette becomes: the
// numbers an author uses (16 to 207) stay, the others are moved onto them.
uint8_t ConvColourNumber(int n);

// The output colour number of every input colour number: the transparent
// colour first, then the line colour, then the nearest colour of search
// (the second palette) to the input's colour.
void MakeConvColourMap(uint8_t map[BmpPaletteSize], const sBitmapConvSettings& settings,
                       const PaletteEntry input[BmpPaletteSize], const PaletteEntry search[BmpPaletteSize]);

// The written colour table: the second palette with the line colours 10 to
// 15 and the entries 208 to 239 of the project palette.
void MakeConvOutputPalette(PaletteEntry out[BmpPaletteSize], const PaletteEntry second[BmpPaletteSize],
                           const PaletteEntry project[BmpPaletteSize]);

// Converts a file held in memory into the bytes of the output file: the
// headers as read, the output colour table, the converted rows (the padding
// of each row as read). out is untouched unless the result is Ok.
eConvRead ConvertBitmapBytes(const uint8_t* data, size_t size, const sBitmapConvSettings& settings,
                             const PaletteEntry second[BmpPaletteSize], const PaletteEntry project[BmpPaletteSize],
                             std::vector<uint8_t>& out);
