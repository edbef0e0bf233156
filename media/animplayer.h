#pragma once
// Plays frame sequences by ticks: the animation previews of the database
// window advance it once per idle tick (60 a second).
#include "base/containers.h"

#include <cstdint>

// Frame values below 0 are control codes, evaluated when the player arrives on them.
constexpr int32_t AnimHold = -1;      // back to the entry before: the last frame stays
constexpr int32_t AnimRestart = -2;   // back to entry 0
constexpr int32_t AnimJump = -3;      // to the pattern whose number stands in the duration

struct AnimEntry {
    int32_t frame = 0;
    int32_t duration = 0;          // ticks; for AnimJump the pattern number
    int32_t uninterruptible = 0;   // non-zero: an unforced pattern change is refused
};

using AnimPattern = cVector<AnimEntry>;

class cAnimPlayer {
public:
    // Replaces the table and starts at pattern 0, entry 0.
    void SetPatterns(const cVector<AnimPattern>& patterns);
    // Starts a pattern from its first entry. Without force it is refused
    // (false) while the current entry is uninterruptible.
    bool SetPattern(int pattern, bool force);
    // Advances one tick and returns the frame to show; 0 without patterns.
    int32_t Step();
    // The frame to show, without advancing; callers check PatternCount first.
    int32_t GetFrame();

    int PatternCount() const { return m_Patterns.Count(); }
    int32_t PatternIndex() const { return m_Pattern; }
    int32_t EntryIndex() const { return m_Entry; }
    int32_t Counter() const { return m_Counter; }
    bool Halted() const { return m_Halted; }

private:
    const AnimEntry* Find(int pattern, int entry) const;
    // The current entry. A position outside the table is a programming error,
    // reported once through the closing policy.
    const AnimEntry& Entry();
    void ReportBadPosition(int pattern, int entry);

    cVector<AnimPattern> m_Patterns;
    int32_t m_Pattern = 0;
    int32_t m_Entry = 0;
    int32_t m_Counter = 0;
    // Set after a bad position was reported: the player holds where it is
    // instead of asking the author to quit on every tick.
    bool m_Halted = false;
};
