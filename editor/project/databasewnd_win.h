#pragma once
// The database window as far as the idle tick uses it. Nothing creates it
// until the project editors are built, which replace this file.
#include "ui/propwnd_win.h"

class cDatabaseWnd : public cPropWnd {
public:
    using cPropWnd::cPropWnd;

    // One frame: page 0 draws its animation preview, page 1 advances its
    // preview, other pages are repainted.
    void Tick(int frames) { PaintCurPage(); }
};
