#include "app/frametimer.h"

#include "base/platform.h"

bool cFrameTimer::IsDue(int rate)
{
    if (!m_Started) {
        m_Next = Platform().TimeMs();
        m_Started = true;
    }
    const uint32_t now = Platform().TimeMs();
    if (rate <= 0)
        return true;
    // The clock wraps after 49.7 days; the difference keeps the comparison
    // right across the wrap, where a plain now < next would stall the tick.
    if (static_cast<int32_t>(now - m_Next) < 0)
        return false;
    m_Next = now + static_cast<uint32_t>(1000 / rate);
    return true;
}

bool IsFrameDue(int rate)
{
    static cFrameTimer timer;
    return timer.IsDue(rate);
}
