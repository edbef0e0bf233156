#pragma once
// The editor palette: the 256 colours of the project's palette bitmap, the
// colour table of every 8-bit surface, and the values that say which pixels
// of a loaded image are transparent.
#include "media/bmpfile.h"

#include <cstdint>

extern PaletteEntry EditorPalette[BmpPaletteSize];
// Palette index of transparent pixels in 8-bit images.
extern uint8_t KeyIndex8;
// Index written into an 8-bit mask for opaque pixels.
extern uint8_t MaskIndex8;
// Transparent colour of 24- and 32-bit images: its three low bytes, in the
// order the pixels store them.
extern uint32_t KeyColour24;

// What a read of a palette bitmap found: its colour table, no file, or a
// file without a whole colour table (a 24-bit bitmap, a cut or foreign file).
enum class ePaletteFile { Read, Missing, Unusable };

// Reads the 256-entry colour table of a BMP file into dst; dst is unchanged
// unless the result is Read.
ePaletteFile ReadPaletteFile(PaletteEntry dst[BmpPaletteSize], const char* path);
// As ReadPaletteFile: 1 when the table was read, else 0.
int ReadBmpPalette(PaletteEntry dst[BmpPaletteSize], const char* path);
bool LoadEditorPalette(const char* path);

// The first palette index whose blue, green and red equal the colour's;
// unchanged when there is none.
void SetKeyIndexFromColour(const PaletteEntry& colour);
void SetMaskIndexFromColour(const PaletteEntry& colour);
void SetKeyColour24(uint32_t colour);

// The colour table of an 8-bit surface: the editor palette with index 0
// forced to black and 255 to white, so that transparent pixels and masks
// look the same whatever the palette file says.
void MakeSurfaceColourTable(PaletteEntry table[BmpPaletteSize]);

// A palette entry as a 0x00BBGGRR colour value.
inline uint32_t EntryToColour(const PaletteEntry& e)
{
    return static_cast<uint32_t>(e.red) | (static_cast<uint32_t>(e.green) << 8) | (static_cast<uint32_t>(e.blue) << 16);
}
