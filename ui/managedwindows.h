#pragma once
// The window manager's two lists: the registered modeless windows and the
// open property sheets with the owner member that points to each. Neither
// list owns a window; a closed sheet is deleted through its owner member,
// which is cleared first so the owner learns of the closing.
#include "base/containers.h"

template <class TWindow, class TSheet>
class cManagedWindows {
public:
    struct sSheetEntry {
        TSheet* sheet = nullptr;
        void* ownerMember = nullptr;               // address of the owner's pointer to the sheet object
        void (*release)(void* ownerMember) = nullptr;
    };

    cManagedWindows() = default;
    cManagedWindows(const cManagedWindows&) = delete;
    cManagedWindows& operator=(const cManagedWindows&) = delete;
    ~cManagedWindows()
    {
        m_Sheets.clear();
        m_Windows.clear();
    }

    void AddWindow(TWindow* window) { m_Windows.push_back(window); }

    // Erases the first entry equal to the window: 1, or 0 when there is none.
    int RemoveWindow(TWindow* window)
    {
        for (int i = 0; i < m_Windows.Count(); ++i) {
            if (m_Windows[i] == window) {
                m_Windows.EraseAt(i);
                return 1;
            }
        }
        return 0;
    }

    // Erases every entry equal to the window; returns how many there were.
    int RemoveAllOf(TWindow* window)
    {
        int removed = 0;
        while (RemoveWindow(window))
            ++removed;
        return removed;
    }

    bool HoldsWindow(const TWindow* window) const
    {
        for (TWindow* w : m_Windows)
            if (w == window)
                return true;
        return false;
    }

    // Lists a sheet with the owner's member that holds it (a pointer to the
    // sheet's own class, which derives from TSheet). The member may be null.
    template <class TDerived>
    void AddPropWnd(TSheet* sheet, TDerived** ownerMember)
    {
        sSheetEntry e;
        e.sheet = sheet;
        e.ownerMember = ownerMember;
        if (ownerMember) {
            e.release = [](void* member) {
                TDerived*& held = *static_cast<TDerived**>(member);
                TDerived* object = held;
                held = nullptr;
                delete object;
            };
        }
        m_Sheets.push_back(e);
    }

    // Erases the first entry of the sheet: 1, or 0 when there is none.
    int RemovePropWnd(const TSheet* sheet)
    {
        for (int i = 0; i < m_Sheets.Count(); ++i) {
            if (m_Sheets[i].sheet == sheet) {
                m_Sheets.EraseAt(i);
                return 1;
            }
        }
        return 0;
    }

    // Finds the first sheet that isClosed(sheet) reports closed, lets
    // destroySheet(sheet) destroy its window, then deletes the object held by
    // the owner's member (its destructor unlists it) and clears the member.
    // At most one sheet per call; returns whether one was found.
    template <class IsClosed, class DestroySheet>
    bool ReleaseFirstClosed(IsClosed isClosed, DestroySheet destroySheet)
    {
        for (int i = 0; i < m_Sheets.Count(); ++i) {
            sSheetEntry e = m_Sheets[i];
            if (!isClosed(e.sheet))
                continue;
            destroySheet(e.sheet);
            if (e.release)
                e.release(e.ownerMember);
            return true;
        }
        return false;
    }

    int WindowCount() const { return m_Windows.Count(); }
    TWindow* WindowAt(int i) const { return m_Windows.IsIndex(i) ? m_Windows.At(i) : nullptr; }
    int SheetCount() const { return m_Sheets.Count(); }
    TSheet* SheetAt(int i) const { return m_Sheets.IsIndex(i) ? m_Sheets.At(i).sheet : nullptr; }

private:
    cVector<TWindow*> m_Windows;
    cVector<sSheetEntry> m_Sheets;
};
