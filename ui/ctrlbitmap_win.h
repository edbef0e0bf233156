#pragma once
// cCtrlBitmap: a picture item the program draws into, with a 32-bit back
// surface of the picture's size. The surface's GDI objects belong to the
// control and are released once, by it.
#include "media/surface_win.h"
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

    void Attach(cDialog* owner, const CtrlBitmapParam& p);

    // The back surface the program draws into.
    cSurface& Back() { return m_Back; }
    int Width() const { return m_Back.Width(); }
    int Height() const { return m_Back.Height(); }
    // Copies the back surface to the item.
    void Present();
    // Moves the picture to x, y of its dialog's client area, keeping its size.
    void MoveTo(int x, int y);

private:
    cSurface m_Back;
};
