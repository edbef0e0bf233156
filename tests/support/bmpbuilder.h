#pragma once
// Writes BMP files for tests, independently of the editor's reader: the
// headers field by field as the format lays them out, every value open to a
// test that needs a damaged or unusual file.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct cBmpBuilder {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 24;
    uint16_t planes = 1;
    uint32_t headerSize = 40;
    uint32_t compression = 0;
    uint32_t colourUsed = 0;
    // Colour table entries (blue, green, red, reserved) written after the
    // header; for 8 bits a grey ramp unless a test sets them.
    std::vector<uint8_t> colourTable;
    // Channel masks written after a 40-byte header (or inside a longer one).
    bool writeMasks = false;
    uint32_t masks[3] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    // -1: where the rows really start.
    int64_t offBits = -1;
    bool dropLastRowPadding = false;
    // Pixels top row first, width × bytes per pixel per row, no padding.
    std::vector<uint8_t> pixels;

    cBmpBuilder(int32_t w, int32_t h, uint16_t bits) : width(w), height(h), bitCount(bits)
    {
        pixels.assign(static_cast<size_t>(w > 0 ? w : 0) * (h > 0 ? h : 0) * (bits / 8), 0);
        if (bits == 8)
            for (int i = 0; i < 256; ++i)
                colourTable.insert(colourTable.end(), {uint8_t(i), uint8_t(i), uint8_t(i), 0});
    }

    uint8_t* Px(int32_t x, int32_t y) { return &pixels[(static_cast<size_t>(y) * width + x) * (bitCount / 8)]; }
    void Set(int32_t x, int32_t y, std::initializer_list<uint8_t> bytes)
    {
        uint8_t* p = Px(x, y);
        for (uint8_t b : bytes)
            *p++ = b;
    }

    std::vector<uint8_t> Build() const
    {
        std::vector<uint8_t> out;
        auto u16 = [&](uint32_t v) { out.push_back(uint8_t(v)); out.push_back(uint8_t(v >> 8)); };
        auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
        size_t rowBytes = static_cast<size_t>(width > 0 ? width : 0) * (bitCount / 8);
        size_t padded = (rowBytes + 3) / 4 * 4;
        size_t masksAfter = (writeMasks && headerSize == 40) ? 12 : 0;
        uint32_t realOff = 14 + headerSize + static_cast<uint32_t>(masksAfter + colourTable.size());
        out.push_back('B');
        out.push_back('M');
        u32(0);  // file size, filled below
        u32(0);
        u32(offBits < 0 ? realOff : static_cast<uint32_t>(offBits));
        u32(headerSize);
        u32(static_cast<uint32_t>(width));
        u32(static_cast<uint32_t>(height));
        u16(planes);
        u16(bitCount);
        u32(compression);
        u32(0);  // image size: may be 0 for uncompressed files
        u32(2835);
        u32(2835);
        u32(colourUsed);
        u32(0);
        if (headerSize > 40) {
            size_t start = out.size();
            if (writeMasks)
                for (uint32_t m : masks)
                    u32(m);
            out.resize(start + (headerSize - 40), 0);
        } else if (writeMasks) {
            for (uint32_t m : masks)
                u32(m);
        }
        out.insert(out.end(), colourTable.begin(), colourTable.end());
        // Only the rows the pixels hold: a test that changes the size after
        // construction writes a file that claims more than it has.
        size_t rows = rowBytes ? pixels.size() / rowBytes : 0;
        if (height >= 0 && rows > static_cast<size_t>(height))
            rows = static_cast<size_t>(height);
        for (size_t r = rows; r-- > 0;) {
            const uint8_t* src = pixels.data() + r * rowBytes;
            out.insert(out.end(), src, src + rowBytes);
            if (!(dropLastRowPadding && r == 0))
                out.resize(out.size() + (padded - rowBytes), 0);
        }
        uint32_t size = static_cast<uint32_t>(out.size());
        for (int i = 0; i < 4; ++i)
            out[2 + i] = uint8_t(size >> (8 * i));
        return out;
    }

    bool Write(const std::string& path) const
    {
        std::vector<uint8_t> bytes = Build();
        FILE* f = fopen(path.c_str(), "wb");
        if (!f)
            return false;
        bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        return fclose(f) == 0 && ok;
    }
};
