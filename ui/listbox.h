#pragma once
// What a record list needs of its list box: the rows, the selection, caret,
// anchor and scroll position, the focus, and its owner's beep and command
// route. The Windows build sends list-box messages; tests use a stand-in.
#include <cstdint>
#include <string>

class iListBox {
public:
    virtual ~iListBox() = default;

    virtual void ResetContent() = 0;
    virtual void AddString(const std::string& text) = 0;
    virtual int GetCount() const = 0;

    // Single-selection boxes.
    virtual int GetCurSel() const = 0;
    virtual void SetCurSel(int row) = 0;   // -1 clears the selection

    // Extended-selection boxes.
    virtual int GetSel(int row) const = 0;
    virtual void SetSel(bool on, int row) = 0;
    virtual int GetCaretIndex() const = 0;
    virtual void SetCaretIndex(int row) = 0;
    virtual int GetAnchorIndex() const = 0;
    virtual void SetAnchorIndex(int row) = 0;

    virtual int GetTopIndex() const = 0;
    virtual void SetTopIndex(int row) = 0;
    virtual void SetRedraw(bool on) = 0;

    virtual bool HasFocus() const = 0;
    virtual void TakeFocus() = 0;

    // The row under a point of the screen; -1 when the point is outside the
    // box or below its last row.
    virtual int RowAtScreen(int x, int y) const = 0;

    // A refused operation (the message beep).
    virtual void Beep() = 0;
    // Sends a command to the dialog that owns the box, as a menu or an
    // accelerator key would.
    virtual void SendCommand(uint16_t id) = 0;
};
