#pragma once
// A list box for tests: holds rows, selection, caret, anchor and top row the
// way a Win32 list box answers its messages (an index outside the rows is
// refused, -1 in SetSel means every row), records beeps and sent commands,
// and lets a test click and shift-click rows as the author would.
#include "ui/listbox.h"

#include <functional>
#include <string>
#include <vector>

class cFakeListBox : public iListBox {
public:
    explicit cFakeListBox(bool multi) : m_Multi(multi) {}

    std::vector<std::string> rows;
    std::vector<bool> sel;
    int caret = 0;
    int anchor = 0;
    int top = 0;
    bool redraw = true;
    bool focus = true;
    int beeps = 0;
    std::vector<uint16_t> commands;
    int rowHeight = 13;   // for RowAtScreen; the box's client area starts at (0, 0)
    int height = 130;
    // What the control the focus leaves does as it goes (a field stored).
    std::function<void()> onFocusTaken;

    void ResetContent() override
    {
        rows.clear();
        sel.clear();
        caret = anchor = top = 0;
    }
    void AddString(const std::string& text) override
    {
        rows.push_back(text);
        sel.push_back(false);
    }
    int GetCount() const override { return static_cast<int>(rows.size()); }

    int GetCurSel() const override
    {
        for (int r = 0; r < GetCount(); ++r)
            if (sel[r])
                return r;
        return -1;
    }
    void SetCurSel(int row) override
    {
        if (m_Multi || row < -1 || row >= GetCount())
            return;
        for (int r = 0; r < GetCount(); ++r)
            sel[r] = r == row;
        if (row >= 0)
            caret = row;
    }

    int GetSel(int row) const override { return Valid(row) && sel[row] ? 1 : 0; }
    void SetSel(bool on, int row) override
    {
        if (!m_Multi)
            return;
        if (row == -1) {
            for (int r = 0; r < GetCount(); ++r)
                sel[r] = on;
        } else if (Valid(row)) {
            sel[row] = on;
        }
    }
    int GetCaretIndex() const override { return caret; }
    void SetCaretIndex(int row) override
    {
        if (Valid(row))
            caret = row;
    }
    int GetAnchorIndex() const override { return anchor; }
    void SetAnchorIndex(int row) override
    {
        if (Valid(row))
            anchor = row;
    }
    int GetTopIndex() const override { return top; }
    void SetTopIndex(int row) override
    {
        if (Valid(row))
            top = row;
    }
    void SetRedraw(bool on) override { redraw = on; }
    bool HasFocus() const override { return focus; }
    void TakeFocus() override
    {
        const bool had = focus;
        focus = true;
        if (!had && onFocusTaken)
            onFocusTaken();
    }
    int RowAtScreen(int x, int y) const override
    {
        if (x < 0 || y < 0 || y >= height)
            return -1;
        const int row = top + y / rowHeight;
        return row < GetCount() ? row : -1;
    }
    void Beep() override { ++beeps; }
    void SendCommand(uint16_t id) override { commands.push_back(id); }

    // The author's clicks in an extended-selection box.
    void Click(int row)
    {
        for (int r = 0; r < GetCount(); ++r)
            sel[r] = r == row;
        caret = anchor = row;
    }
    void ShiftClick(int row)
    {
        const int lo = anchor < row ? anchor : row;
        const int hi = anchor < row ? row : anchor;
        for (int r = 0; r < GetCount(); ++r)
            sel[r] = r >= lo && r <= hi;
        caret = row;
    }
    void CtrlClick(int row)
    {
        sel[row] = !sel[row];
        caret = anchor = row;
    }

    std::vector<int> Selected() const
    {
        std::vector<int> out;
        for (int r = 0; r < GetCount(); ++r)
            if (sel[r])
                out.push_back(r);
        return out;
    }

private:
    bool Valid(int row) const { return row >= 0 && row < GetCount(); }
    bool m_Multi;
};
