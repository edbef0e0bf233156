#pragma once
// cCtrlBitmap: a picture item the program draws into, with a 32-bit back
// buffer of the picture's size. The buffer's GDI objects belong to the
// control and are released once, by it.
#include "ui/ctrl_win.h"

// The binding record of a picture: 0, 0 keeps the item's client size.
struct CtrlBitmapParam {
    uint16_t id = 0;
    int32_t width = 0;
    int32_t height = 0;
    void Set(uint16_t ctrlId, int w, int h)
    {
        id = ctrlId;
        width = w;
        height = h;
    }
};

class cCtrlBitmap : public cCtrl {
public:
    cCtrlBitmap() { m_Kind = KindBitmap; }
    ~cCtrlBitmap() override;

    void Attach(cDialog* owner, const CtrlBitmapParam& p);

    // The back buffer: a memory DC with a top-down 32-bit DIB section.
    HDC BackDC() const { return m_hBackDC; }
    uint32_t* Bits() const { return m_pBits; }
    int Width() const { return m_BackW; }
    int Height() const { return m_BackH; }
    // Copies the back buffer to the item.
    void Present();

private:
    void Release();

    HDC m_hBackDC = nullptr;
    HBITMAP m_hBackBmp = nullptr;
    HGDIOBJ m_hOldBmp = nullptr;
    uint32_t* m_pBits = nullptr;
    int32_t m_BackW = 0, m_BackH = 0;
};
