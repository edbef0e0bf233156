#include "media/pixelimage.h"

#include "media/bmpfile.h"

#include <new>

bool cPixelImage::CreatePlanes(int32_t width, int32_t height, int32_t bitCount, bool withMask)
{
    Clear();
    if (!IsSurfaceSizeAllowed(width, height, bitCount))
        return false;
    int64_t pitch = DibRowBytes(width, bitCount);
    size_t bytes = static_cast<size_t>(pitch * height);
    try {
        // The picture starts white: one white row (its padding zero) is
        // made once and copied into each row, so every byte is written once.
        std::vector<uint8_t> row(static_cast<size_t>(pitch), 0);
        PixelPlane rowPlane;
        rowPlane.bits = row.data();
        rowPlane.width = width;
        rowPlane.height = 1;
        rowPlane.bitCount = bitCount;
        rowPlane.pitch = pitch;
        FillPlaneWhite(rowPlane);
        m_Image.reserve(bytes);
        for (int32_t y = 0; y < height; ++y)
            m_Image.insert(m_Image.end(), row.begin(), row.end());
        if (withMask)
            m_Mask.assign(bytes, 0);
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
    m_Width = width;
    m_Height = height;
    m_BitCount = bitCount;
    m_Pitch = pitch;
    return true;
}

void cPixelImage::Clear()
{
    std::vector<uint8_t>().swap(m_Image);
    std::vector<uint8_t>().swap(m_Mask);
    m_Width = m_Height = m_BitCount = 0;
    m_Pitch = 0;
}

PixelPlane cPixelImage::Plane(std::vector<uint8_t>& bytes)
{
    PixelPlane plane;
    if (bytes.empty())
        return plane;
    plane.bits = bytes.data();
    plane.width = m_Width;
    plane.height = m_Height;
    plane.bitCount = m_BitCount;
    plane.pitch = m_Pitch;
    return plane;
}

const uint8_t* cPixelImage::PixelIn(const std::vector<uint8_t>& bytes, int32_t x, int32_t y) const
{
    if (bytes.empty() || x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return nullptr;
    return bytes.data() + m_Pitch * y + static_cast<int64_t>(x) * (m_BitCount / 8);
}
