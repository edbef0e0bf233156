#pragma once
// A surface in plain memory: the same top-down, 4-byte-padded layout as the
// device-independent bitmaps of the Windows surfaces, for code and tools
// that need pixels without a device context.
#include "media/surfaceloader.h"

#include <cstdint>
#include <vector>

class cPixelImage : public iSurfaceStore {
public:
    bool CreatePlanes(int32_t width, int32_t height, int32_t bitCount, bool withMask) override;
    PixelPlane ImagePlane() override { return Plane(m_Image); }
    PixelPlane MaskPlane() override { return Plane(m_Mask); }

    // LoadSurface into this image.
    bool Load(const SurfaceDesc& desc) { return LoadSurface(*this, desc); }
    void Clear();

    bool IsEmpty() const { return m_Image.empty(); }
    bool HasMask() const { return !m_Mask.empty(); }
    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    int32_t BitCount() const { return m_BitCount; }
    int64_t Pitch() const { return m_Pitch; }
    const uint8_t* Pixel(int32_t x, int32_t y) const { return PixelIn(m_Image, x, y); }
    const uint8_t* MaskPixel(int32_t x, int32_t y) const { return PixelIn(m_Mask, x, y); }

private:
    PixelPlane Plane(std::vector<uint8_t>& bytes);
    // Null outside the image.
    const uint8_t* PixelIn(const std::vector<uint8_t>& bytes, int32_t x, int32_t y) const;

    std::vector<uint8_t> m_Image;
    std::vector<uint8_t> m_Mask;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_BitCount = 0;
    int64_t m_Pitch = 0;
};
