#pragma once
// The gate that paces the idle tick: it opens at most rate times a second,
// measured from the moment it last opened. Times are the platform's
// millisecond clock.
#include <cstdint>

class cFrameTimer {
public:
    // True when the next frame is due; rate 0 (or less) is always due.
    bool IsDue(int rate);

private:
    bool m_Started = false;
    uint32_t m_Next = 0;
};

// The process-wide gate of the idle tick.
bool IsFrameDue(int rate);
