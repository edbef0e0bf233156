#include "editor/flows/random15.h"

int cRandom15::Next()
{
    // Linear congruence; the high bits are the better distributed ones.
    m_State = m_State * 1103515245u + 12345u;
    return static_cast<int>((m_State >> 16) & 0x7fff);
}
