/*
 * Holds the shared editor palette and transparency values and fills the palette from a bitmap
 * file. LoadEditorPalette goes through ReadBmpPalette to ReadPaletteFile, which leaves the
 * decoding to ReadBmpColourTable. The key and mask indices are looked up in the palette as it
 * stands at the call, so they must be set again after another palette is loaded.
 */
#include "media/editorpalette.h"

#include "base/platform.h"

#include <cstdio>
#include <cstring>

PaletteEntry EditorPalette[BmpPaletteSize];
uint8_t KeyIndex8 = 0;
uint8_t MaskIndex8 = 0;
uint32_t KeyColour24 = 0;

namespace {

// Headers, channel masks and a whole colour table fit in this.
constexpr size_t PaletteReadBytes = 2048;

// The reserved byte is not compared, so entries that differ just there count as equal.
bool FindIndex(const PaletteEntry& colour, uint8_t& index)
{
    for (int i = 0; i < BmpPaletteSize; ++i) {
        const PaletteEntry& e = EditorPalette[i];
        if (e.blue == colour.blue && e.green == colour.green && e.red == colour.red) {
            index = static_cast<uint8_t>(i);
            return true;
        }
    }
    return false;
}

}

ePaletteFile ReadPaletteFile(PaletteEntry dst[BmpPaletteSize], const char* path)
{
    FILE* f = Platform().OpenFile(path, "rb");
    if (!f)
        return ePaletteFile::Missing;
    // The start of the file is enough, since the table follows the headers: with the longest
    // header, 256 entries end at 14 + 124 + 1024 = 1162 bytes.
    uint8_t bytes[PaletteReadBytes];
    size_t n = fread(bytes, 1, sizeof bytes, f);
    fclose(f);
    return ReadBmpColourTable(bytes, n, dst) ? ePaletteFile::Read : ePaletteFile::Unusable;
}

int ReadBmpPalette(PaletteEntry dst[BmpPaletteSize], const char* path)
{
    return ReadPaletteFile(dst, path) == ePaletteFile::Read ? 1 : 0;
}

bool LoadEditorPalette(const char* path)
{
    return ReadBmpPalette(EditorPalette, path) != 0;
}

void SetKeyIndexFromColour(const PaletteEntry& colour)
{
    FindIndex(colour, KeyIndex8);
}

void SetMaskIndexFromColour(const PaletteEntry& colour)
{
    FindIndex(colour, MaskIndex8);
}

void SetKeyColour24(uint32_t colour)
{
    KeyColour24 = colour;
}

void MakeSurfaceColourTable(PaletteEntry table[BmpPaletteSize])
{
    // The changes go into the copy, so EditorPalette keeps the file's own colours at 0 and 255 for
    // index lookups.
    memcpy(table, EditorPalette, sizeof EditorPalette);
    table[0].blue = table[0].green = table[0].red = 0;
    table[255].blue = table[255].green = table[255].red = 255;
}
