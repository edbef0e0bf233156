#pragma once
// The item data window, a property sheet titled "アイテムデータ" on the item
// entry under edit. Until its pages are built it is the stand-in sheet.
#include "editor/entries/entrywndstandin_win.h"

class cItemDataWnd : public cEntryWndStandIn {
public:
    // Opened by a palette window or the main editor window (owner).
    cItemDataWnd(int key, cWindow* owner, cWindowManager* manager);
};

constexpr uint16_t ItemDataFirstPage = 202;
