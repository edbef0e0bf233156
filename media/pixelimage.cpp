/*
 * Owns an image and an optional mask as two byte arrays that share one size, depth and pitch, and
 * lends them out as PixelPlane views. Copying and both ways of creating planes go through
 * Allocate, which clears first, so a refused or failed request leaves the image empty. A view
 * borrows the memory and is dead after the next Clear, Allocate or copy into this object.
 */
#include "media/pixelimage.h"

#include "media/bmpfile.h"

#include <cstring>
#include <new>

cPixelImage& cPixelImage::operator=(const cPixelImage& other)
{
    // Without this test, a self-assignment would clear the pixels it is about to copy.
    if (this == &other)
        return *this;
    Clear();
    if (other.IsEmpty() || !Allocate(other.m_Width, other.m_Height, other.m_BitCount, other.HasMask()))
        return *this;
    memcpy(m_Image.get(), other.m_Image.get(), Bytes());
    if (m_Mask)
        memcpy(m_Mask.get(), other.m_Mask.get(), Bytes());
    return *this;
}

bool cPixelImage::Allocate(int32_t width, int32_t height, int32_t bitCount, bool withMask)
{
    Clear();
    if (!IsSurfaceSizeAllowed(width, height, bitCount))
        return false;
    const int64_t pitch = DibRowBytes(width, bitCount);
    const size_t bytes = static_cast<size_t>(pitch * height);
    m_Image.reset(new (std::nothrow) uint8_t[bytes]);
    if (withMask && m_Image)
        m_Mask.reset(new (std::nothrow) uint8_t[bytes]);
    // An image whose requested mask could not be had is given up as a whole.
    if (!m_Image || (withMask && !m_Mask)) {
        Clear();
        return false;
    }
    m_Width = width;
    m_Height = height;
    m_BitCount = bitCount;
    m_Pitch = pitch;
    return true;
}

bool cPixelImage::CreatePlanes(int32_t width, int32_t height, int32_t bitCount, bool withMask)
{
    if (!Allocate(width, height, bitCount, withMask))
        return false;
    // The picture starts white (its padding zero), the mask zero.
    const int64_t used = static_cast<int64_t>(width) * (bitCount / 8);
    // FillPlaneWhite writes pixels but no padding: 5 pixels of 24 bits use 15 bytes of a 16-byte
    // row, and byte 15 is zeroed here.
    for (int32_t y = 0; y < height; ++y)
        memset(m_Image.get() + m_Pitch * y + used, 0, static_cast<size_t>(m_Pitch - used));
    FillPlaneWhite(ImagePlane());
    if (m_Mask)
        memset(m_Mask.get(), 0, Bytes());
    return true;
}

bool cPixelImage::CreateBlankPlanes(int32_t width, int32_t height, int32_t bitCount, bool withMask)
{
    return Allocate(width, height, bitCount, withMask);
}

bool cPixelImage::LoadMirroredFrom(const cPixelImage& plain, const SurfaceDesc& desc)
{
    if (&plain == this)
        return false;
    return CopySurfaceMirrored(*this, plain.Plane(plain.m_Image.get()), plain.Plane(plain.m_Mask.get()), desc);
}

void cPixelImage::Clear()
{
    m_Image.reset();
    m_Mask.reset();
    m_Width = m_Height = m_BitCount = 0;
    m_Pitch = 0;
}

PixelPlane cPixelImage::Plane(uint8_t* bytes) const
{
    PixelPlane plane;
    // A missing mask thus becomes a plane whose IsEmpty is true.
    if (!bytes)
        return plane;
    plane.bits = bytes;
    plane.width = m_Width;
    plane.height = m_Height;
    plane.bitCount = m_BitCount;
    plane.pitch = m_Pitch;
    return plane;
}

const uint8_t* cPixelImage::PixelIn(const uint8_t* bytes, int32_t x, int32_t y) const
{
    if (!bytes || x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return nullptr;
    return bytes + m_Pitch * y + static_cast<int64_t>(x) * (m_BitCount / 8);
}
