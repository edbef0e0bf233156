#pragma once
// Writes uncompressed BMP files the way the editor and common paint programs
// read them: the 14-byte file header, the classic 40-byte information header
// (the project's palette files are read at that fixed offset), for 8 bits a
// colour table of 256 entries, then the rows bottom row first, each padded
// to 4 bytes.
#include "media/bmpfile.h"
#include "media/pixelplane.h"

#include <cstdint>
#include <vector>

// The bytes of a BMP file holding a top-down plane of 8 or 24 bits. An 8-bit
// plane needs its colour table of BmpPaletteSize entries. Empty for a plane
// that cannot be written: another depth, no pixels, a size outside the
// limits the reader accepts, or an 8-bit plane without a table.
std::vector<uint8_t> EncodeBmp(const PixelPlane& image, const PaletteEntry* colourTable = nullptr);

// Encodes and writes the file (Shift-JIS path, relative to the project folder
// unless absolute); false when the plane cannot be encoded or the file not
// written whole.
bool WriteBmpFile(const char* path, const PixelPlane& image, const PaletteEntry* colourTable = nullptr);
