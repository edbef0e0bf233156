// Arbitrary bytes as a BMP file loaded into a surface: the first four bytes
// choose the mask and the cell sizes to mirror, the rest is the file.
#include "media/editorpalette.h"
#include "media/pixelimage.h"
#include "media/surfaceloader.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    // Cell sizes from -8 to 119: negative, zero, small and larger than most images.
    SurfaceDesc desc = MakeSurfaceDesc("fuzz.bmp", 8, data[0] & 1, static_cast<int8_t>(data[1]) / 2 + 56,
        static_cast<int8_t>(data[2]) / 2 + 56);
    if (data[0] & 2)
        desc.mirrorWidth = 0;
    if (data[0] & 4)
        desc.mirrorHeight = 0;
    KeyIndex8 = data[3];
    KeyColour24 = data[3] * 0x010101u;
    data += 4;
    size -= 4;

    // Exact-size copy so that any read past the file is caught.
    uint8_t* file = new uint8_t[size ? size : 1];
    if (size)
        memcpy(file, data, size);
    cPixelImage image;
    int32_t bits = 0;
    if (DecodeSurfaceBmp(image, size ? file : nullptr, size, desc, bits) == eSurfaceLoad::Ok) {
        // Touch every row so that a wrong pitch or size shows.
        for (int32_t y = 0; y < image.Height(); ++y)
            if (*image.Pixel(image.Width() - 1, y) == 0x5A && image.HasMask())
                (void)image.MaskPixel(0, y);
    }
    PaletteEntry table[BmpPaletteSize];
    ReadBmpColourTable(size ? file : nullptr, size, table);
    delete[] file;
    return 0;
}
