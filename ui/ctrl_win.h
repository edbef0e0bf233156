#pragma once
// cCtrl: the base of the dialog controls bound to program variables, and its
// simplest kinds. A control is a member of its dialog class, attached to an
// item of the dialog; the dialog's control list and window properties point
// at it, so controls are never copied or moved once attached.
#include "ui/ctrlkind.h"

#include <windows.h>

#include <cstdint>
#include <string>

class cDialog;

class cCtrl {
public:
    cCtrl() = default;
    virtual ~cCtrl() = default;
    cCtrl(const cCtrl&) = delete;
    cCtrl& operator=(const cCtrl&) = delete;

    virtual void Enable(int flag);
    virtual void DataToCtrl() {}
    virtual void CtrlToData() {}
    virtual void OnChange() {}
    virtual int OnNotify(WPARAM wParam, NMHDR* header) { return 0; }
    virtual int OnScroll(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual void Reserved() {}
    virtual void EndUpdate() {}
    virtual void OnKillFocus() {}
    virtual void BeginUpdate() {}
    virtual void OnKey(UINT vk, LPARAM lParam, int ctrlHeld) {}

    // Binds the control to the dialog item with this id.
    void Attach(cDialog* owner, uint16_t id);
    void RefreshPos();
    void Resize(int width, int height);
    int HitTest(POINT screen) const;
    void Show(int flag);
    void ClearStyle(DWORD bits);
    int HasStyle(DWORD bits) const;
    int IsEnabled() const;
    // A drop-down list's row that a rule changing a value acts on: the
    // choice settled on while the author passes another (cDialog::SettledRow).
    int SettledComboRow() const;
    // The list shows a row that may not be the settled one.
    bool ChoiceOnTheWay() const;
    void SetText(const char* text);
    void SetDlgText(const char* text);

    HWND m_hWnd = nullptr;
    WNDPROC m_lpPrevProc = nullptr;   // the item's procedure before the control subclassed it
    cDialog* m_lpOwner = nullptr;
    HWND m_hOwner = nullptr;
    int32_t m_Kind = KindPlain;
    uint16_t m_Id = 0;
    HMENU m_hPopup = nullptr;
    int32_t m_ScrX = 0, m_ScrY = 0;   // the item's screen position
    int32_t m_PosX = 0, m_PosY = 0;   // its position in the owner's client area
    int32_t m_Busy = 0;               // the control is rewriting its own item
    std::string m_Tooltip;            // always empty: bound controls have no tooltips
};

// The binding record of a plain or button element: its control id.
struct CtrlIdParam {
    uint16_t id = 0;
    void Set(uint16_t ctrlId) { id = ctrlId; }
};

// An item that is only shown, hidden, enabled or given a text.
class cCtrlPlain : public cCtrl {
public:
    cCtrlPlain() { m_Kind = KindPlain; }
    void Attach(cDialog* owner, const CtrlIdParam& p) { cCtrl::Attach(owner, p.id); }
};

// A push button; its click counts as a value change for the dialog.
class cCtrlButton : public cCtrl {
public:
    cCtrlButton() { m_Kind = KindButton; }
    void Attach(cDialog* owner, const CtrlIdParam& p) { cCtrl::Attach(owner, p.id); }
};

// The common base of the two edit controls.
constexpr int EditFlavourNone = 0;
constexpr int EditFlavourValue = 1;
constexpr int EditFlavourText = 2;

class cCtrlEdit : public cCtrl {
public:
    int32_t m_EditFlavour = EditFlavourNone;
};
