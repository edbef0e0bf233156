#pragma once
// A surface in plain memory: the same top-down, 4-byte-padded layout as the
// device-independent bitmaps of the Windows surfaces, for code and tools
// that need pixels without a device context.
#include "media/surfaceloader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class cPixelImage : public iSurfaceStore {
public:
    cPixelImage() = default;
    cPixelImage(const cPixelImage& other) { *this = other; }
    cPixelImage& operator=(const cPixelImage& other);
    cPixelImage(cPixelImage&&) noexcept = default;
    cPixelImage& operator=(cPixelImage&&) noexcept = default;

    bool CreatePlanes(int32_t width, int32_t height, int32_t bitCount, bool withMask) override;
    bool CreateBlankPlanes(int32_t width, int32_t height, int32_t bitCount, bool withMask) override;
    PixelPlane ImagePlane() override { return Plane(m_Image.get()); }
    PixelPlane MaskPlane() override { return Plane(m_Mask.get()); }

    // LoadSurface into this image.
    bool Load(const SurfaceDesc& desc) { return LoadSurface(*this, desc); }
    // What Load(desc) would give, from an image loaded from the same file
    // without mirroring (CopySurfaceMirrored).
    bool LoadMirroredFrom(const cPixelImage& plain, const SurfaceDesc& desc);
    void Clear();

    bool IsEmpty() const { return !m_Image; }
    bool HasMask() const { return m_Mask != nullptr; }
    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    int32_t BitCount() const { return m_BitCount; }
    int64_t Pitch() const { return m_Pitch; }
    const uint8_t* Pixel(int32_t x, int32_t y) const { return PixelIn(m_Image.get(), x, y); }
    const uint8_t* MaskPixel(int32_t x, int32_t y) const { return PixelIn(m_Mask.get(), x, y); }

private:
    // Both planes of that size, their bytes undefined.
    bool Allocate(int32_t width, int32_t height, int32_t bitCount, bool withMask);
    PixelPlane Plane(uint8_t* bytes) const;
    // Null outside the image.
    const uint8_t* PixelIn(const uint8_t* bytes, int32_t x, int32_t y) const;
    size_t Bytes() const { return static_cast<size_t>(m_Pitch * m_Height); }

    // Plain arrays rather than vectors: a decoded picture writes every byte,
    // so nothing is to be cleared first.
    std::unique_ptr<uint8_t[]> m_Image;
    std::unique_ptr<uint8_t[]> m_Mask;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_BitCount = 0;
    int64_t m_Pitch = 0;
};
