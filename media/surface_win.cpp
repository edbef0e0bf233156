/*
 * Holds a picture and an optional mask as DIB sections, each selected into a memory device context
 * of its own, so that GDI drawing and direct pixel access reach the same memory. CreateBitmaps
 * builds them through CreateDib, and DeleteDib takes down whatever exists, including a half-built
 * set. The pen is tied to the image's context and goes before it, while the font outlives a change
 * of bitmap until Release. Copies duplicate the pixels and the font; moves hand the handles over
 * through Take, which leaves one owner.
 */
#include "media/surface_win.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// Text lines drawn by DrawText are this far apart.
constexpr int TextLineStep = 20;
// Longer output of TextF is cut to 255 bytes and the closing zero.
constexpr int TextFBufferSize = 256;

// BITMAPINFO with room for a whole colour table.
struct DibDescription {
    // The header has to come first with the colours right behind it, because GDI receives this
    // struct as a BITMAPINFO.
    BITMAPINFOHEADER header;
    RGBQUAD colours[BmpPaletteSize];
};

}

// Reset comes first because Create starts by deleting whatever handles the members hold. One byte
// count serves both surfaces, as size and depth are equal. The font is made anew from its
// description, so that each surface deletes its own; a selected pen is not carried over.
cSurface::cSurface(const cSurface& other)
{
    Reset();
    if (other.m_hDC && Create(other.m_Width, other.m_Height, other.BitCount(), other.HasMask() ? 1 : 0)) {
        size_t bytes = static_cast<size_t>(Pitch()) * m_Height;
        memcpy(m_pBits, other.Pixels(), bytes);
        if (m_pMaskBits && other.m_pMaskBits)
            memcpy(m_pMaskBits, other.MaskPixels(), bytes);
    }
    if (other.m_hFont) {
        LOGFONTA font;
        if (GetObjectA(other.m_hFont, sizeof font, &font) == sizeof font)
            m_hFont = CreateFontIndirectA(&font);
    }
}

// The copy is complete before the old handles are released, and Take then empties it, so its
// handles are not owned twice.
cSurface& cSurface::operator=(const cSurface& other)
{
    if (this != &other) {
        cSurface copy(other);
        Release();
        Take(copy);
    }
    return *this;
}

cSurface::cSurface(cSurface&& other) noexcept
{
    Reset();
    Take(other);
}

cSurface& cSurface::operator=(cSurface&& other) noexcept
{
    if (this != &other) {
        Release();
        Take(other);
    }
    return *this;
}

// The handles held here are overwritten without being freed, so a caller must run Release, or
// Reset on a new object, beforehand. Emptying the other surface keeps it from deleting what it
// gave away.
void cSurface::Take(cSurface& other)
{
    m_hDC = other.m_hDC;
    m_hBmp = other.m_hBmp;
    m_hOldBmp = other.m_hOldBmp;
    m_BmpInfo = other.m_BmpInfo;
    m_pBits = other.m_pBits;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_hFont = other.m_hFont;
    m_hMaskDC = other.m_hMaskDC;
    m_hMaskBmp = other.m_hMaskBmp;
    m_hOldMaskBmp = other.m_hOldMaskBmp;
    m_pMaskBits = other.m_pMaskBits;
    m_hPen = other.m_hPen;
    m_hOldPen = other.m_hOldPen;
    other.Reset();
}

// Forgets the handles without freeing them; Release is the one that frees.
void cSurface::Reset()
{
    m_hDC = nullptr;
    m_hBmp = nullptr;
    m_hOldBmp = nullptr;
    memset(&m_BmpInfo, 0, sizeof m_BmpInfo);
    m_pBits = nullptr;
    m_Width = 0;
    m_Height = 0;
    m_hFont = nullptr;
    m_hMaskDC = nullptr;
    m_hMaskBmp = nullptr;
    m_hOldMaskBmp = nullptr;
    m_pMaskBits = nullptr;
    m_hPen = nullptr;
    m_hOldPen = nullptr;
}

void cSurface::Release()
{
    RestorePen();
    DeleteDib();
    if (m_hFont) {
        DeleteObject(m_hFont);
        m_hFont = nullptr;
    }
}

void cSurface::DeleteDib()
{
    // A pen is selected into the context that goes away here.
    RestorePen();
    // GDI does not delete a bitmap that is still selected into a context. So the original bitmap
    // is selected back and the context deleted before the bitmap itself goes, for the image and
    // then for the mask.
    if (m_hDC) {
        SelectObject(m_hDC, m_hOldBmp);
        DeleteDC(m_hDC);
    }
    if (m_hBmp)
        DeleteObject(m_hBmp);
    if (m_hMaskDC) {
        SelectObject(m_hMaskDC, m_hOldMaskBmp);
        DeleteDC(m_hMaskDC);
    }
    if (m_hMaskBmp)
        DeleteObject(m_hMaskBmp);
    // With the handles null, a second call finds nothing to free, which lets Release, Create and
    // the loads call this in any state.
    m_hDC = nullptr;
    m_hBmp = nullptr;
    m_hOldBmp = nullptr;
    m_pBits = nullptr;
    m_hMaskDC = nullptr;
    m_hMaskBmp = nullptr;
    m_hOldMaskBmp = nullptr;
    m_pMaskBits = nullptr;
    memset(&m_BmpInfo, 0, sizeof m_BmpInfo);
    m_Width = 0;
    m_Height = 0;
}

// On failure, whatever was already made stays in the reference parameters, and CreateBitmaps has
// DeleteDib free it.
bool cSurface::CreateDib(const BITMAPINFO* info, HDC& dc, HBITMAP& bitmap, HGDIOBJ& previous, uint8_t*& bits)
{
    void* memory = nullptr;
    // The colour table holds RGB values rather than palette indices, so no device context is
    // needed here.
    bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &memory, nullptr, 0);
    if (!bitmap || !memory)
        return false;
    bits = static_cast<uint8_t*>(memory);
    dc = CreateCompatibleDC(nullptr);
    if (!dc)
        return false;
    previous = SelectObject(dc, bitmap);
    return previous != nullptr && previous != HGDI_ERROR;
}

// Adds the white fill to CreateBitmaps; the mask is not touched by it.
bool cSurface::Create(int width, int height, int bits, int mask)
{
    if (!CreateBitmaps(width, height, bits, mask))
        return false;
    FillPlaneWhite(ImagePlane());
    return true;
}

bool cSurface::CreateBitmaps(int width, int height, int bits, int mask)
{
    // The old bitmaps go even when the new size is then refused, so a failed call leaves the
    // surface empty.
    DeleteDib();
    if (!IsSurfaceSizeAllowed(width, height, bits))
        return false;
    DibDescription desc;
    memset(&desc, 0, sizeof desc);
    desc.header.biSize = sizeof(BITMAPINFOHEADER);
    desc.header.biWidth = width;
    desc.header.biHeight = -height;  // top row first
    desc.header.biPlanes = 1;
    desc.header.biBitCount = static_cast<WORD>(bits);
    desc.header.biCompression = BI_RGB;
    // An 8-bit bitmap carries its own colour table. Image and mask are made from the same
    // description and so share the same colours.
    if (bits == 8) {
        desc.header.biClrUsed = BmpPaletteSize;
        static_assert(sizeof(RGBQUAD) == sizeof(PaletteEntry), "the same four bytes");
        PaletteEntry table[BmpPaletteSize];
        MakeSurfaceColourTable(table);
        memcpy(desc.colours, table, sizeof table);
    }
    const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(&desc);
    bool ok = CreateDib(info, m_hDC, m_hBmp, m_hOldBmp, m_pBits);
    if (ok && mask)
        ok = CreateDib(info, m_hMaskDC, m_hMaskBmp, m_hOldMaskBmp, m_pMaskBits);
    // The row length reported by GDI must match the one the pixel code computes, or rows would be
    // addressed wrongly. For 5 pixels of 24 bits, 15 bytes are padded and both must give 16.
    if (ok)
        ok = GetObjectA(m_hBmp, sizeof m_BmpInfo, &m_BmpInfo) == sizeof m_BmpInfo &&
            m_BmpInfo.bmWidthBytes == DibRowBytes(width, bits);
    if (!ok) {
        DeleteDib();
        return false;
    }
    m_Width = width;
    m_Height = height;
    return true;
}

bool cSurface::CreatePlanes(int32_t width, int32_t height, int32_t bitCount, bool withMask)
{
    return Create(width, height, bitCount, withMask ? 1 : 0);
}

// Leaves out the white fill, for a caller that writes the pixels itself.
bool cSurface::CreateBlankPlanes(int32_t width, int32_t height, int32_t bitCount, bool withMask)
{
    return CreateBitmaps(width, height, bitCount, withMask ? 1 : 0);
}

PixelPlane cSurface::ImagePlane()
{
    PixelPlane plane;
    if (!m_pBits)
        return plane;
    plane.bits = Pixels();
    plane.width = m_Width;
    plane.height = m_Height;
    plane.bitCount = BitCount();
    plane.pitch = Pitch();
    return plane;
}

// The size fields are filled in even without a mask; the null bits are what mark the plane as
// empty.
PixelPlane cSurface::MaskPlane()
{
    PixelPlane plane = ImagePlane();
    plane.bits = MaskPixels();
    return plane;
}

// GDI may hold drawing calls back in a batch. The flush carries them out before the caller touches
// the memory, as they could otherwise be missing from a read or land on top of a later write.
uint8_t* cSurface::Pixels() const
{
    if (m_pBits)
        GdiFlush();
    return m_pBits;
}

uint8_t* cSurface::MaskPixels() const
{
    if (m_pMaskBits)
        GdiFlush();
    return m_pMaskBits;
}

bool cSurface::Load(const char* path, int emptyBits, int mask, int mirrorWidth, int mirrorHeight)
{
    return LoadDesc(MakeSurfaceDesc(path, emptyBits, mask, mirrorWidth, mirrorHeight));
}

bool cSurface::LoadDesc(const SurfaceDesc& desc)
{
    // The old picture is freed before loading, so it does not remain after a failed load.
    DeleteDib();
    return LoadSurface(*this, desc);
}

bool cSurface::LoadMirroredFrom(const cSurface& plain, const SurfaceDesc& desc)
{
    // The source must be another surface, since DeleteDib below frees this one's pixels before the
    // copy reads the source.
    if (&plain == this || !plain.m_pBits)
        return false;
    PixelPlane image;
    image.bits = plain.Pixels();
    image.width = plain.m_Width;
    image.height = plain.m_Height;
    image.bitCount = plain.BitCount();
    image.pitch = plain.Pitch();
    PixelPlane mask = image;
    mask.bits = plain.MaskPixels();
    DeleteDib();
    return CopySurfaceMirrored(*this, image, mask, desc);
}

int cSurface::LoadBmp(const char* path)
{
    return Load(path, 8, 0, 0, 0) ? 1 : 0;
}

void cSurface::BltMasked(int x, int y, int width, int height, const cSurface& source, int sx, int sy, int noMask)
{
    BltMasked(m_hDC, x, y, width, height, source, sx, sy, noMask);
}

void cSurface::BltMasked(HDC dest, int x, int y, int width, int height, const cSurface& source, int sx, int sy,
    int noMask)
{
    if (!dest || !source.m_hDC)
        return;
    if (source.m_hMaskDC && !noMask) {
        // White in the mask keeps the destination and black clears it; the OR then adds the image,
        // which has to be black where it is transparent. For a destination byte 0x5A, a
        // transparent pixel gives (0x5A AND 0xFF) OR 0 = 0x5A, and an opaque 0xC3 gives (0x5A AND
        // 0) OR 0xC3 = 0xC3.
        BitBlt(dest, x, y, width, height, source.m_hMaskDC, sx, sy, SRCAND);
        BitBlt(dest, x, y, width, height, source.m_hDC, sx, sy, SRCPAINT);
    } else {
        BitBlt(dest, x, y, width, height, source.m_hDC, sx, sy, SRCCOPY);
    }
}

void cSurface::StretchMasked(int x, int y, int width, int height, const cSurface& source, int sx, int sy,
    int sWidth, int sHeight, int noMask)
{
    StretchMasked(m_hDC, x, y, width, height, source, sx, sy, sWidth, sHeight, noMask);
}

void cSurface::StretchMasked(HDC dest, int x, int y, int width, int height, const cSurface& source, int sx, int sy,
    int sWidth, int sHeight, int noMask)
{
    if (!dest || !source.m_hDC)
        return;
    // Shrinking must drop the same pixels from mask and image; the default
    // mode would AND neighbours together and leave dark fringes.
    int oldMode = SetStretchBltMode(dest, COLORONCOLOR);
    if (source.m_hMaskDC && !noMask) {
        StretchBlt(dest, x, y, width, height, source.m_hMaskDC, sx, sy, sWidth, sHeight, SRCAND);
        StretchBlt(dest, x, y, width, height, source.m_hDC, sx, sy, sWidth, sHeight, SRCPAINT);
    } else {
        StretchBlt(dest, x, y, width, height, source.m_hDC, sx, sy, sWidth, sHeight, SRCCOPY);
    }
    // A zero means that setting the mode failed, so there is no earlier mode to put back.
    if (oldMode)
        SetStretchBltMode(dest, oldMode);
}

// Draws one line per row. LineTo leaves out its end point, so ending at m_Width covers columns 0
// to m_Width - 1. The pen stays selected afterwards, and Line and FrameRect go on using its colour
// until it is replaced or restored.
void cSurface::Fill(COLORREF colour)
{
    if (!m_hDC || !SelectPen(PS_SOLID, 1, colour))
        return;
    for (int y = 0; y < m_Height; ++y) {
        MoveToEx(m_hDC, 0, y, nullptr);
        LineTo(m_hDC, m_Width, y);
    }
}

void cSurface::FillRGB(const PaletteEntry* entry)
{
    if (entry)
        Fill(RGB(entry->red, entry->green, entry->blue));
}

// The previous pen is put away first, so the surface owns at most one and m_hOldPen remains the
// context's original. A null pen or context leaves none selected.
bool cSurface::SelectPen(int style, int width, COLORREF colour)
{
    RestorePen();
    if (!m_hDC)
        return false;
    HPEN pen = CreatePen(style, width, colour);
    if (!pen)
        return false;
    m_hPen = pen;
    m_hOldPen = SelectObject(m_hDC, pen);
    // In opaque mode, GDI would paint the gaps of a dotted line in the background colour.
    if (style == PS_DOT)
        SetBkMode(m_hDC, TRANSPARENT);
    return true;
}

bool cSurface::RestorePen()
{
    if (!m_hPen)
        return false;
    // The pen has to leave the context before it is deleted.
    if (m_hDC && m_hOldPen)
        SelectObject(m_hDC, m_hOldPen);
    DeleteObject(m_hPen);
    m_hPen = nullptr;
    m_hOldPen = nullptr;
    return true;
}

// Uses the pen now in the context; the end point (x2, y2) itself is not drawn.
void cSurface::Line(int x1, int y1, int x2, int y2)
{
    if (!m_hDC)
        return;
    MoveToEx(m_hDC, x1, y1, nullptr);
    LineTo(m_hDC, x2, y2);
}

// The right and bottom sides lie on x + width and y + height, so a width of 10 from x = 0 touches
// columns 0 to 10. The last line stops short of (x, y), which the first has already drawn.
void cSurface::FrameRect(int x, int y, int width, int height)
{
    if (!m_hDC)
        return;
    MoveToEx(m_hDC, x, y, nullptr);
    LineTo(m_hDC, x + width, y);
    LineTo(m_hDC, x + width, y + height);
    LineTo(m_hDC, x, y + height);
    LineTo(m_hDC, x, y);
}

// Takes the place of a pen selected earlier and leaves the context with its original one.
void cSurface::DrawGrid(int x, int y, int width, int height, int cellWidth, int cellHeight, COLORREF colour)
{
    if (!m_hDC || cellWidth <= 0 || cellHeight <= 0 || !SelectPen(PS_SOLID, 1, colour))
        return;
    for (int k = 0; k <= width / cellWidth; ++k)
        Line(x + k * cellWidth, y, x + k * cellWidth, y + height);
    // Closes the grid inside its width. With width 64 and cells of 32, the loop draws at 0, 32 and
    // 64, the last just outside, and this line is at 63. With width 70 it closes the partial cell
    // at 69.
    Line(x + width - 1, y, x + width - 1, y + height);
    for (int k = 0; k <= height / cellHeight; ++k)
        Line(x, y + k * cellHeight, x + width, y + k * cellHeight);
    Line(x, y + height - 1, x + width, y + height - 1);
    RestorePen();
}

bool cSurface::CreateFont(const char* face, int width, int height)
{
    // GDI takes the height before the width, the reverse of this method's parameters.
    HFONT font = ::CreateFontA(height, width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
    if (!font)
        return false;
    // The old font is given up after the new one exists, so a failure keeps it. DrawText deselects
    // the font when done, so it can be deleted here.
    if (m_hFont)
        DeleteObject(m_hFont);
    m_hFont = font;
    return true;
}

// The line step is fixed whatever the font's height, and an empty line draws nothing but still
// moves down: "A", an empty line and "B" from y = 10 put A at 10 and B at 50. Text colour and
// background mode stay set in the context.
void cSurface::DrawText(int x, int y, const char* text, COLORREF colour, int bkMode)
{
    if (!m_hDC || !text)
        return;
    SetTextColor(m_hDC, colour);
    SetBkMode(m_hDC, bkMode);
    HGDIOBJ oldFont = m_hFont ? SelectObject(m_hDC, m_hFont) : nullptr;
    // Trail bytes of Shift-JIS are never '\n', so a byte scan splits lines safely.
    for (const char* line = text;; y += TextLineStep) {
        const char* end = strchr(line, '\n');
        int length = end ? static_cast<int>(end - line) : static_cast<int>(strlen(line));
        if (length > 0)
            TextOutA(m_hDC, x, y, line, length);
        if (!end)
            break;
        line = end + 1;
    }
    if (oldFont)
        SelectObject(m_hDC, oldFont);
}

void cSurface::TextF(int x, int y, const char* format, ...)
{
    char buf[TextFBufferSize];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    // After a formatting error the buffer's content cannot be relied on, so an empty text is drawn
    // instead.
    if (n < 0)
        buf[0] = 0;
    DrawText(x, y, buf, RGB(255, 255, 255), TRANSPARENT);
}
