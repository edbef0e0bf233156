#pragma once
// The character data window, a property sheet titled "キャラデータ" on the
// character entry under edit. Until its pages are built it is the stand-in
// sheet.
#include "editor/entries/entrywndstandin_win.h"

class cCharaDataWnd : public cEntryWndStandIn {
public:
    // Opened by a palette window or the main editor window (owner).
    cCharaDataWnd(int key, cWindow* owner, cWindowManager* manager);
};

constexpr uint16_t CharaDataFirstPage = 140;
