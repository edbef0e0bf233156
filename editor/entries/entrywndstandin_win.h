#pragma once
// The common body of the block, character and item data windows until their
// pages are built: a property sheet of one page that says so, titled as the
// finished window. When the author closed it (the window manager then
// deletes it), the main editor window takes over as it will from the
// finished window; a window its holder deletes while it is open (the holder
// going away, or a new window taking its place) hands nothing back.
#include "ui/propwnd_win.h"

#include <cstdint>

class cDialog;
class cMainWnd;

class cEntryWndStandIn : public cPropWnd {
public:
    using ClosedHandler = void (cMainWnd::*)();

    cEntryWndStandIn(cWindow* owner, cWindowManager* manager, uint16_t pageId, const char* title,
                     ClosedHandler closed);
    ~cEntryWndStandIn() override;

    // Builds the page and the sheet; 1 on success.
    int Create();

private:
    uint16_t m_PageId;
    const char* m_Title;
    ClosedHandler m_Closed;
    cDialog* m_lpPage = nullptr;
    bool m_Created = false;
};
