/*
 * Holds the cursor records in a vector, with pointers to its top two; Reset, Push and Pop take the
 * pointers again after changing the vector, since growth can move the records.
 */
#include "editor/shared/cursorstack.h"

void cCursorStack::Reset()
{
    m_Records.Reset(1);
    TakePointers();
}

void cCursorStack::Push(int mode)
{
    m_Records.push_back(CursorPos{});
    const int top = m_Records.Count() - 1;
    if (mode == 1 && top >= 1)
        m_Records.AtClosing(top) = m_Records.AtClosing(top - 1);
    TakePointers();
}

void cCursorStack::Pop(int mode)
{
    if (m_Records.Count() < 2) {
        m_Previous = nullptr;
        return;
    }
    // Copied before pop_back, which destroys the record m_Current points at.
    const CursorPos popped = *m_Current;
    m_Records.pop_back();
    CursorPos& top = m_Records.AtClosing(m_Records.Count() - 1);
    if (mode == 0)
        top = CursorPos{};
    else if (mode == 2)
        top = popped;
    TakePointers();
}

void cCursorStack::TakePointers()
{
    const int top = m_Records.Count() - 1;
    m_Current = &m_Records.AtClosing(top);
    m_Previous = top >= 1 ? &m_Records.AtClosing(top - 1) : nullptr;
}
