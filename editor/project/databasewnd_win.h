#pragma once
// cDatabaseWnd: the database window, a modeless property sheet "データベース"
// with one page per database list, in the tab order of DbPageTable. It owns
// its pages and deletes them in tab order. Page windows are created when
// their tab is first shown; OK and 適用 store every shown page and write the
// ten database files (Apply), Cancel and the close box drop what was not
// applied. When the sheet's window goes, the music of a test play stops and
// the main editor window takes over again (OnClosed).
#include "editor/project/databasewnd.h"
#include "ui/propwnd_win.h"

class cDbPage;

class cDatabaseWnd : public cPropWnd {
public:
    // Lists itself with the window manager together with the main window's
    // pointer to it (the holder), which the manager clears when the sheet closes.
    cDatabaseWnd(cDatabaseWnd** holder, cWindow* owner, cWindowManager* manager);
    ~cDatabaseWnd() override;

    // Builds the ten pages and the sheet, opening on tab 0; 1 on success.
    int Create(int othersFlags = 0);

    // The sheet's apply, answered by tab 0: every page stores its list in tab
    // order, then the files are written. False when a file could not be
    // written (each is reported).
    bool Apply();

    // One pass of the idle tick: the current page of an animation tab draws
    // its preview (advanced by step), any other current page is repainted.
    void Tick(int step);

    // Tab 0's window was destroyed with the sheet.
    void OnClosed();

    cDbPage* m_lpDbPages[DbTabCount] = {};
};
