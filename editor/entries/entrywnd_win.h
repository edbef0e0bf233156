#pragma once
// The common body of the block, character and item data windows: a
// modeless property sheet on one entry, listed with the window manager
// under the holder member that its opener gave it. It opens on its first
// page and then on the page the user last left a window of its kind on
// (kept while the program runs). When the author closed it (the window
// manager then deletes it), the main editor window takes over; a window its
// holder deletes while it is open (a new window taking its place) gives the
// other windows back (cPropWnd) but leaves the main window's follow-up out.
#include "editor/shared/editorhost.h"
#include "ui/propwnd_win.h"

#include <cstdint>

class cEntryWnd : public cPropWnd {
public:
    using ClosedHandler = void (iEditorHost::*)();

    cEntryWnd(cWindow* owner, cWindowManager* manager, const char* title, int32_t* rememberedPage,
              ClosedHandler closed);
    ~cEntryWnd() override;

    // Builds the pages and the sheet; 1 on success.
    int Create(int othersFlags = 0);

    // The first page's duty on 適用 and キャンセル.
    void RememberCurPage();
    // The page the sheet shows changed.
    virtual void OnPageShown(int index) {}

protected:
    // The first thing a derived destructor does: destroys the sheet while
    // the pages still exist, deletes them, and hands over to the main
    // window when the author closed the sheet.
    void Teardown();

    // The pages in tab order, appended to m_Pages; 0 when one failed.
    virtual int MakePages() = 0;
    // Deletes the pages (the derived class owns them).
    virtual void DeletePages() = 0;
    // Called once the sheet is built.
    virtual void OnCreated() {}

private:
    const char* m_Title;
    int32_t* m_lpRememberedPage;
    ClosedHandler m_Closed;
    bool m_Created = false;
};
