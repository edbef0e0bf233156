#pragma once
// The Win32 part of a record list that does not depend on the record type:
// the subclassed list box, the accelerator table registered for it and the
// popup menu loaded for it.
#include "ui/ctrl_win.h"
#include "ui/listbox_win.h"

#include <cstdint>

// The window property of a subclassed list box; it holds the control.
extern const char* const CtrlListProperty;   // "CTRL_LIST_CLASS"

class cCtrlListBase : public cCtrl {
public:
    cCtrlListBase() { m_Kind = KindList; }
    ~cCtrlListBase() override;

protected:
    // Binds the control to its dialog item, keeps the rows in record order
    // (no sorting) and subclasses the box once.
    void AttachBox(cDialog* owner, uint16_t id);
    // The owning dialog translates the table's keys while the box has the focus.
    void RegisterAccel(uint16_t tableId);
    // The first popup of the menu resource becomes the list's right-click menu.
    void LoadPopup(uint16_t menuId);
    // The box was scrolled: remember its first visible row.
    virtual void OnBoxScrolled() = 0;
    // Tells the owner that the selection changed, as the box itself does
    // when the author clicks a row.
    void NotifySelChange();

    cListBoxWin m_Box;

private:
    static LRESULT CALLBACK CtrlListProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void Unsubclass();

    HMENU m_hMenuRes = nullptr;   // the loaded menu whose first popup is m_hPopup
};
