#pragma once
// The editor's off-screen drawing surface: a device-independent bitmap in a
// memory device context, optionally with a mask bitmap of the same size, and
// a pen and a font. Transparency is the two-pass kind: the mask is ANDed
// onto the destination, then the image ORed over it, so a loaded image is
// black where it is transparent and its mask white there and black elsewhere.
// Loading itself (BMP decoding, mirroring, masks) is the portable
// LoadSurface; this class supplies the GDI bitmaps and the drawing.
#include "media/editorpalette.h"
#include "media/surfaceloader.h"

#include <windows.h>

class cSurface : private iSurfaceStore {
public:
    cSurface() { Reset(); }
    ~cSurface() { Release(); }
    // A copy holds its own bitmaps with the same pixels (and its own font);
    // surfaces live in checked vectors, which copy their elements.
    cSurface(const cSurface& other);
    cSurface& operator=(const cSurface& other);
    cSurface(cSurface&& other) noexcept;
    cSurface& operator=(cSurface&& other) noexcept;

    // Makes the image (and with mask a mask) of that size and depth, the
    // image filled white; a bitmap held before is released first. 8-bit
    // surfaces take the editor palette as their colours. False when a
    // bitmap cannot be made; the surface is then empty.
    bool Create(int width, int height, int bits, int mask);
    bool Load(const char* path, int emptyBits, int mask, int mirrorWidth, int mirrorHeight);
    // A BMP file or, for the path "E", an empty surface. Failures are shown
    // to the author and leave the surface without a bitmap.
    bool LoadDesc(const SurfaceDesc& desc);
    // What LoadDesc(desc) would give, copied from a surface loaded from the
    // same file without mirroring (CopySurfaceMirrored); nothing is shown.
    bool LoadMirroredFrom(const cSurface& plain, const SurfaceDesc& desc);
    // Reloads from an 8-, 24- or 32-bit BMP file without a mask; 1, or 0
    // after the failure was shown.
    int LoadBmp(const char* path);
    // Releases the bitmaps and contexts of image and mask.
    void DeleteDib();
    // Releases everything the surface owns: pen, bitmaps, contexts, font.
    void Release();

    // Copies a rectangle of the source through its mask (mask ANDed, then
    // image ORed), or plainly when it has no mask or noMask is set.
    void BltMasked(int x, int y, int width, int height, const cSurface& source, int sx, int sy, int noMask = 0);
    // The same onto any device context, such as a picture control's.
    static void BltMasked(HDC dest, int x, int y, int width, int height, const cSurface& source, int sx, int sy,
        int noMask = 0);
    void StretchMasked(int x, int y, int width, int height, const cSurface& source, int sx, int sy, int sWidth,
        int sHeight, int noMask = 0);
    static void StretchMasked(HDC dest, int x, int y, int width, int height, const cSurface& source, int sx, int sy,
        int sWidth, int sHeight, int noMask = 0);

    // Fills the whole surface with a colour (0x00BBGGRR), drawing it with a
    // solid pen of that colour that stays selected afterwards.
    void Fill(COLORREF colour);
    // The same with a colour-table entry (blue, green, red).
    void FillRGB(const PaletteEntry* entry);

    // Replaces the surface's pen (a dotted one also makes the background
    // transparent); false when the pen cannot be made.
    bool SelectPen(int style, int width, COLORREF colour);
    // Puts the pen that SelectPen replaced back; false when there is none.
    bool RestorePen();
    void Line(int x1, int y1, int x2, int y2);
    void FrameRect(int x, int y, int width, int height);
    // Lines every cell width and cell height from (x, y), and closing lines
    // at the last column and row; nothing for a cell size of 0 or less.
    void DrawGrid(int x, int y, int width, int height, int cellWidth, int cellHeight, COLORREF colour);

    // Keeps a font of normal weight and the Shift-JIS character set for the
    // face (a height of 0 lets the system choose); false when it cannot be made.
    bool CreateFont(const char* face, int width, int height);
    // Text in the colour and background mode, in the surface's font; every
    // line of a text split at '\n' 20 pixels below the one before.
    void DrawText(int x, int y, const char* text, COLORREF colour, int bkMode);
    // Formatted through a 256-byte buffer, white on a transparent background.
    void TextF(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));

    HDC Dc() const { return m_hDC; }
    HDC MaskDc() const { return m_hMaskDC; }
    bool HasBitmap() const { return m_hDC != nullptr; }
    bool HasMask() const { return m_hMaskDC != nullptr; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int BitCount() const { return m_hDC ? m_BmpInfo.bmBitsPixel : 0; }
    int Pitch() const { return m_hDC ? m_BmpInfo.bmWidthBytes : 0; }
    const BITMAP& BitmapInfo() const { return m_BmpInfo; }
    HFONT Font() const { return m_hFont; }
    // Pixel memory, top row first; GDI drawing is flushed before it is handed out.
    uint8_t* Pixels() const;
    uint8_t* MaskPixels() const;

private:
    void Reset();
    void Take(cSurface& other);
    bool CreateDib(const BITMAPINFO* info, HDC& dc, HBITMAP& bitmap, HGDIOBJ& previous, uint8_t*& bits);
    // Create without the white fill.
    bool CreateBitmaps(int width, int height, int bits, int mask);

    bool CreatePlanes(int32_t width, int32_t height, int32_t bitCount, bool withMask) override;
    bool CreateBlankPlanes(int32_t width, int32_t height, int32_t bitCount, bool withMask) override;
    PixelPlane ImagePlane() override;
    PixelPlane MaskPlane() override;

    HDC m_hDC;
    HBITMAP m_hBmp;
    HGDIOBJ m_hOldBmp;
    BITMAP m_BmpInfo;
    uint8_t* m_pBits;
    int32_t m_Width;
    int32_t m_Height;
    HFONT m_hFont;
    HDC m_hMaskDC;
    HBITMAP m_hMaskBmp;
    HGDIOBJ m_hOldMaskBmp;
    uint8_t* m_pMaskBits;
    HPEN m_hPen;
    HGDIOBJ m_hOldPen;
};
