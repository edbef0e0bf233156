#pragma once
// Storage for a dialog's bound controls that never moves once sized: the
// dialog's control list and the controls' window properties point into it,
// and controls are not copyable (a picture control owns GDI objects). It is
// sized once, before the controls are attached, and never grows.
#include "base/containers.h"

#include <memory>

template <class T>
class cCtrlArray {
public:
    cCtrlArray() = default;
    explicit cCtrlArray(int count) { Reset(count); }
    cCtrlArray(const cCtrlArray&) = delete;
    cCtrlArray& operator=(const cCtrlArray&) = delete;

    // Replaces the elements with count default-constructed ones; only while
    // none of them is attached.
    void Reset(int count)
    {
        m_Count = count > 0 ? count : 0;
        m_Items.reset(m_Count ? new T[m_Count] : nullptr);
    }

    int Count() const { return m_Count; }
    bool IsIndex(int i) const { return i >= 0 && i < m_Count; }

    // A bad index is reported like every bad container index; the caller gets
    // element 0 (a default element when there is none).
    T& At(int i)
    {
        if (IsIndex(i))
            return m_Items[i];
        ReportBadIndex('V', i, m_Count, static_cast<int>(sizeof(T)), eErrorPolicy::End);
        if (m_Count)
            return m_Items[0];
        return FallbackElement<T, 'A'>();
    }
    T& operator[](int i) { return At(i); }

    T* begin() { return m_Items.get(); }
    T* end() { return m_Items.get() + m_Count; }

private:
    std::unique_ptr<T[]> m_Items;
    int m_Count = 0;
};
