// Arbitrary bytes as an input of the bitmap conversion tool: the first four
// bytes choose the settings, the rest is the file.
#include "editor/stage/bitmapconvert.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Two palettes unlike each other, so that every branch of the colour mapping is taken.
struct sPalettes {
    PaletteEntry second[BmpPaletteSize];
    PaletteEntry project[BmpPaletteSize];
    sPalettes()
    {
        for (int i = 0; i < BmpPaletteSize; ++i) {
            second[i] = { uint8_t(i * 7), uint8_t(i * 13), uint8_t(i * 29), 0 };
            project[i] = { uint8_t(255 - i), uint8_t(i), uint8_t(i / 2), 0 };
        }
    }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const sPalettes palettes;
    if (size < 4)
        return 0;
    sBitmapConvSettings settings;
    settings.useTransparent = data[0] & 1;
    settings.replaceLine = data[0] & 2;
    settings.transparentIndex = data[1];
    settings.lineIn = data[2];
    settings.lineOut = data[3] | ((data[0] & 4) ? 0x100 : 0);
    data += 4;
    size -= 4;

    // Exact-size copy so that any read past the file is caught.
    uint8_t* file = static_cast<uint8_t*>(malloc(size ? size : 1));
    if (size)
        memcpy(file, data, size);
    std::vector<uint8_t> out;
    if (ConvertBitmapBytes(size ? file : nullptr, size, settings, palettes.second, palettes.project, out) ==
        eConvRead::Ok) {
        sConvLayout layout;
        if (CheckConvHeaders(out.data(), out.size(), out.size(), layout) != eConvRead::Ok ||
            static_cast<int64_t>(out.size()) != layout.fileBytes || memcmp(out.data(), file, ConvHeaderBytes) != 0)
            abort();
    } else if (!out.empty()) {
        abort();
    }
    free(file);
    return 0;
}
