#pragma once
// The stack of cursor positions on the map windows. The top record is the
// live position of the mouse; a window pushes a copy before it opens a popup
// menu, so that the menu's commands act on the cell where it was opened.
#include "base/containers.h"

#include <cstdint>

struct CursorPos {
    int32_t x = 0;       // map cell
    int32_t y = 0;
    int32_t viewX = 0;   // pixel position of the cell's top-left corner in the view
    int32_t viewY = 0;
};

class cCursorStack {
public:
    cCursorStack() { Reset(); }
    cCursorStack(const cCursorStack&) = delete;
    cCursorStack& operator=(const cCursorStack&) = delete;

    // One record of zeros.
    void Reset();
    // Mode 0: the new top is zeros; mode 1: a copy of the record below.
    void Push(int mode);
    // Only with two records or more. Mode 0: the new top becomes zeros;
    // mode 1: it stays; mode 2: it takes the values of the popped top.
    void Pop(int mode);

    CursorPos& Current() { return *m_Current; }
    // The record below the top, or null with a single record.
    CursorPos* Previous() { return m_Previous; }
    int Count() const { return m_Records.Count(); }

private:
    // The pointers refer into the vector and are taken again after it changes.
    void TakePointers();

    cVector<CursorPos> m_Records;
    CursorPos* m_Current = nullptr;
    CursorPos* m_Previous = nullptr;
};
