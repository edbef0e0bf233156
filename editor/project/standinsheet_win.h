#pragma once
// A project editor's property sheet whose pages are not built yet: one page
// that says so. Closing it returns the editor to the main window as the
// finished window will (the derived sheet's destructor calls its refresh).
#include "ui/propwnd_win.h"

#include <cstdint>

class cStandInSheet : public cPropWnd {
public:
    // The derived sheet lists itself with the window manager (Register).
    cStandInSheet(cWindow* owner, cWindowManager* manager, uint16_t pageId, const char* caption);
    ~cStandInSheet() override;

    // Builds the page and the sheet; 1 on success.
    int Create();

protected:
    // Destroys the sheet and its page; derived destructors call it before
    // they hand the editor back to the main window.
    void CloseSheet();

private:
    uint16_t m_PageId;
    const char* m_Caption;
    cDialog* m_lpPage = nullptr;
};
