#pragma once
// The block data window, a property sheet titled "ブロックデータ" on the block
// entry under edit. Until its pages are built it is the stand-in sheet.
#include "editor/entries/entrywndstandin_win.h"

class cBlockDataWnd : public cEntryWndStandIn {
public:
    // Opened by a palette window or the main editor window (owner).
    cBlockDataWnd(int key, cWindow* owner, cWindowManager* manager);
};

constexpr uint16_t BlockDataFirstPage = 137;
