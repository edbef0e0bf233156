#pragma once
// The graphic and mark controls every entry page with a look shares: the
// graphic kind decides the number range, the frame (or offset) range and
// whether the picker is offered; a mark number and its picker are live only
// while a mark is shown; both pickers write the number they return.
#include "media/surface_win.h"
#include "ui/ctrl_win.h"
#include "ui/ctrlarray.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/window_win.h"

#include <cstdint>

// The frame (or offset) range of a character sheet and of a special bitmap.
struct sLookFrameRanges {
    int16_t charaLow, charaHigh;
    int16_t specialLow, specialHigh;
};

void ApplyGraphicKind(int kind, const sLookFrameRanges& ranges, cCtrlEditVal<int16_t>& number,
                      cCtrlEditVal<int16_t>& frame, cCtrl& picker);
// The kind's enabling alone, for a kind passed on the way: the ranges, which
// cut the values, wait for the kind the author settles on.
void EnableGraphicKind(int kind, cCtrl& frame, cCtrl& picker);
void ApplyMarkMode(int mode, cCtrl& number, cCtrl& picker);
// Both answer whether a number was picked.
bool PickGraphic(cWindow* page, int kind, cCtrlEditVal<int16_t>& number, cCtrl* anchor);
bool PickMark(cWindow* page, cCtrlEditVal<int16_t>& number);

// Every preview that has its window shows the entry on black.
template <class Entry>
void DrawPreviews(cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>>& previews, const Entry& shown,
                  void (*draw)(cSurface& surface, int x, int y, const Entry& entry, int half))
{
    for (auto& p : previews) {
        if (!p.m_Ctrl.m_hWnd)
            continue;
        p.m_Ctrl.Back().Fill(RGB(0, 0, 0));
        draw(p.m_Ctrl.Back(), 0, 0, shown, 0);
        p.m_Ctrl.Present();
    }
}
