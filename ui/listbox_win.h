/*
 * Holds the list box and its owner window as two handles that Bind stores together; both are null
 * until then. The handles are plain values, so destroying this object leaves both windows
 * standing.
 */
#pragma once
// iListBox over a Win32 list box: each call is one list-box message.
#include "ui/listbox.h"

#include <windows.h>

class cListBoxWin : public iListBox {
public:
    // Binding again replaces both handles and sends nothing to either box.
    void Bind(HWND box, HWND owner)
    {
        m_hBox = box;
        m_hOwner = owner;
    }
    HWND Handle() const { return m_hBox; }

    void ResetContent() override;
    void AddString(const std::string& text) override;
    int GetCount() const override;
    int GetCurSel() const override;
    void SetCurSel(int row) override;
    int GetSel(int row) const override;
    void SetSel(bool on, int row) override;
    int GetCaretIndex() const override;
    void SetCaretIndex(int row) override;
    int GetAnchorIndex() const override;
    void SetAnchorIndex(int row) override;
    int GetTopIndex() const override;
    void SetTopIndex(int row) override;
    void SetRedraw(bool on) override;
    bool HasFocus() const override;
    void TakeFocus() override;
    int RowAtScreen(int x, int y) const override;
    void Beep() override;
    void SendCommand(uint16_t id) override;

private:
    // Const, since a message changes the window and not the handles, so the const getters may call
    // it.
    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) const;

    HWND m_hBox = nullptr;
    HWND m_hOwner = nullptr;
};
