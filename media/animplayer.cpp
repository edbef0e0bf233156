/*
 * Walks through patterns of animation entries, one tick for each call of Step. Pattern, entry and
 * counter form the position; Find looks it up and gives null outside the table, while Entry falls
 * back to an empty entry. A bad position met while playing sets the halted flag, which keeps Step
 * from advancing until a pattern is set anew.
 */
#include "media/animplayer.h"

void cAnimPlayer::SetPatterns(const cVector<AnimPattern>& patterns)
{
    m_Patterns.clear();
    m_Pattern = m_Entry = m_Counter = 0;
    m_Halted = false;
    m_Patterns.Resize(patterns.Count());
    for (int i = 0; i < patterns.Count(); ++i)
        m_Patterns.AtClosing(i) = patterns.AtClosing(i);
}

bool cAnimPlayer::SetPattern(int pattern, bool force)
{
    if (!force) {
        const AnimEntry* current = Find(m_Pattern, m_Entry);
        if (current && current->uninterruptible)
            return false;
    }
    // An empty table takes any number without a report; Step then returns 0 before it looks the
    // position up.
    if (!m_Patterns.empty() && !m_Patterns.IsIndex(pattern)) {
        ReportBadPosition(pattern, 0);
        return false;
    }
    m_Pattern = pattern;
    m_Entry = 0;
    m_Counter = 0;
    m_Halted = false;
    return true;
}

int32_t cAnimPlayer::Step()
{
    if (m_Patterns.empty())
        return 0;
    if (m_Halted || !Find(m_Pattern, m_Entry))
        return Entry().frame;
    ++m_Counter;
    // With a duration of 3 the first two steps return this frame and the third moves on. A
    // duration of 1 or less moves on at the next step.
    if (m_Counter < Entry().duration)
        return Entry().frame;
    m_Counter = 0;
    ++m_Entry;
    // A pattern must end with a control code; one that does not is held on
    // its last entry.
    if (!Find(m_Pattern, m_Entry)) {
        ReportBadPosition(m_Pattern, m_Entry);
        m_Halted = true;
        // The entry before was found at the top of this call, so stepping back gives a frame to
        // show.
        --m_Entry;
        return Entry().frame;
    }
    const AnimEntry& arrived = Entry();
    switch (arrived.frame) {
    case AnimJump: {
        const int target = arrived.duration;
        if (Find(target, 0)) {
            // Forced, because the jump entry is the current one now and its own uninterruptible
            // flag could refuse the change.
            SetPattern(target, true);
        } else {
            ReportBadPosition(target, 0);
            m_Halted = true;
            --m_Entry;
        }
        break;
    }
    case AnimRestart:
        m_Entry = 0;
        break;
    case AnimHold:
        // From entry 1 onto a hold at entry 2, the player returns to 1 with the counter at 0,
        // waits out its duration and meets the hold again.
        --m_Entry;
        break;
    default:
        break;
    }
    return Entry().frame;
}

int32_t cAnimPlayer::GetFrame()
{
    return Entry().frame;
}

const AnimEntry* cAnimPlayer::Find(int pattern, int entry) const
{
    if (!m_Patterns.IsIndex(pattern))
        return nullptr;
    const AnimPattern& p = *(m_Patterns.begin() + pattern);
    return p.IsIndex(entry) ? &*(p.begin() + entry) : nullptr;
}

const AnimEntry& cAnimPlayer::Entry()
{
    if (const AnimEntry* e = Find(m_Pattern, m_Entry))
        return *e;
    if (!m_Halted) {
        ReportBadPosition(m_Pattern, m_Entry);
        m_Halted = true;
    }
    // Static because a reference to it is returned; its frame is 0.
    static const AnimEntry none{};
    return none;
}

void cAnimPlayer::ReportBadPosition(int pattern, int entry)
{
    // The checked accesses write the report line and ask the author.
    if (!m_Patterns.IsIndex(pattern))
        m_Patterns.AtClosing(pattern);
    else
        m_Patterns.AtClosing(pattern).AtClosing(entry);
}
