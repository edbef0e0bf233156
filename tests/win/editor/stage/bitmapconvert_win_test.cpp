// Our nearest-colour search against GDI's, which the tool's colour mapping
// was defined by.
#include "editor/stage/bitmapconvert.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// A logical palette (version 0x300) of the entries' stored bytes, as the tool
// always built it: blue in the red place, red in the blue place.
HPALETTE MakeGdiPalette(const PaletteEntry* entries)
{
    std::vector<uint8_t> memory(sizeof(LOGPALETTE) + (BmpPaletteSize - 1) * sizeof(PALETTEENTRY));
    auto* log = reinterpret_cast<LOGPALETTE*>(memory.data());
    log->palVersion = 0x300;
    log->palNumEntries = BmpPaletteSize;
    for (int i = 0; i < BmpPaletteSize; ++i)
        log->palPalEntry[i] = { entries[i].blue, entries[i].green, entries[i].red, 0 };
    return CreatePalette(log);
}

}

TEST(BitmapConvertGdi, NearestColourAgreesWithGetNearestPaletteIndex)
{
    std::mt19937 random(693);
    PaletteEntry palette[BmpPaletteSize];
    // Coarse steps give many colours at equal distances from two entries, and
    // some entries appear twice.
    for (int i = 0; i < BmpPaletteSize; ++i)
        palette[i] = { uint8_t(random() % 8 * 32), uint8_t(random() % 8 * 32), uint8_t(random() % 8 * 32), 0 };
    HPALETTE gdi = MakeGdiPalette(palette);
    ASSERT_NE(gdi, nullptr);
    int ties = 0;
    for (int k = 0; k < 20000; ++k) {
        const PaletteEntry colour = { uint8_t(random() % 16 * 16), uint8_t(random() % 16 * 16),
                                      uint8_t(random() % 16 * 16), 0 };
        const UINT expected = GetNearestPaletteIndex(gdi, RGB(colour.blue, colour.green, colour.red));
        const int ours = NearestColourIndex(palette, BmpPaletteSize, colour);
        ASSERT_EQ(ours, static_cast<int>(expected)) << int(colour.blue) << "," << int(colour.green) << ","
                                                    << int(colour.red);
        for (int i = 0; i < BmpPaletteSize; ++i)
            if (i != ours && palette[i].blue == palette[ours].blue && palette[i].green == palette[ours].green &&
                palette[i].red == palette[ours].red)
                ++ties;
    }
    EXPECT_GT(ties, 0);
    DeleteObject(gdi);
}
