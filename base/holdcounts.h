#pragma once
// How many runs hold each window away (disabled, or hidden), and whether a
// hold is what took it. Runs nest and may end in any order: a window comes
// back only when the last hold on it is released, and only when one of the
// holds took it; a window that was already away when the holds began stays
// as its own owner left it.
#include <cstddef>
#include <vector>

template <class Key>
class cHoldCounts {
public:
    // One more hold on the window. `present`: the window is still in the
    // state a hold takes it from (enabled, shown). Returns whether the caller
    // takes it away now.
    bool Take(Key key, bool present)
    {
        sEntry* e = Find(key);
        if (!e) {
            m_Entries.push_back(sEntry{ key, 0, false });
            e = &m_Entries.back();
        }
        ++e->holds;
        if (present)
            e->took = true;
        return present;
    }

    // One hold fewer. Returns whether the caller gives the window back now:
    // the last hold is gone and a hold took it.
    bool Release(Key key)
    {
        for (size_t i = 0; i < m_Entries.size(); ++i) {
            sEntry& e = m_Entries[i];
            if (!(e.key == key))
                continue;
            if (--e.holds > 0)
                return false;
            const bool back = e.took;
            m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
            return back;
        }
        return false;
    }

    int Holds(Key key) const
    {
        for (const sEntry& e : m_Entries)
            if (e.key == key)
                return e.holds;
        return 0;
    }

private:
    struct sEntry {
        Key key;
        int holds;
        bool took;
    };

    sEntry* Find(Key key)
    {
        for (sEntry& e : m_Entries)
            if (e.key == key)
                return &e;
        return nullptr;
    }

    std::vector<sEntry> m_Entries;
};
