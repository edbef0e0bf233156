#pragma once
// How many runs hold each window disabled, and whether a hold is what took
// it. Runs nest and may end in any order: a window comes back only when the
// last hold on it is released, and only when one of the holds took it; a
// window that was already away when the holds began stays as its own owner
// left it.
#include <algorithm>
#include <vector>

template <class Key>
class cHoldCounts {
public:
    // One more hold on the window. `present`: the window is still in the
    // state a hold takes it from (enabled). Returns whether the caller
    // takes it away now.
    bool Take(Key key, bool present)
    {
        auto e = Find(key);
        if (e == m_Entries.end())
            e = m_Entries.insert(e, sEntry{ key, 0, false });
        ++e->holds;
        if (present)
            e->took = true;
        return present;
    }

    // One hold fewer. Returns whether the caller gives the window back now:
    // the last hold is gone and a hold took it.
    bool Release(Key key)
    {
        const auto e = Find(key);
        if (e == m_Entries.end() || --e->holds > 0)
            return false;
        const bool back = e->took;
        m_Entries.erase(e);
        return back;
    }

private:
    struct sEntry {
        Key key;
        int holds;
        bool took;
    };

    typename std::vector<sEntry>::iterator Find(Key key)
    {
        return std::find_if(m_Entries.begin(), m_Entries.end(), [&](const sEntry& e) { return e.key == key; });
    }

    std::vector<sEntry> m_Entries;
};
