/*
 * Gives a background layer its starting values and lists its fields in file order, with the
 * differences between versions handled inside that one list.
 */
#include "data/stagebg.h"

void cStageBg::SetDefaults()
{
    Clear();
    m_ShownAtStart = 1;
    m_ColourNo = 16;
    m_SpeedX = 0.1;
    m_SpeedY = 0.1;
}

void cStageBg::RegisterFields(uint32_t version)
{
    ClearFields();
    if (version >= 62)
        RegisterIntField(&m_ShownAtStart);
    RegisterIntField(&m_ColourOn);
    RegisterIntField(&m_ColourNo);
    RegisterIntField(&m_InFront);
    if (version >= 61) {
        RegisterDoubleField(&m_SpeedX);
        RegisterDoubleField(&m_SpeedY);
        RegisterIntField(&m_AutoScrollX);
        RegisterIntField(&m_AutoScrollY);
    } else {
        // Whole-number speeds of the first versions; the real ones keep their defaults.
        RegisterDiscardedField(4);
        RegisterDiscardedField(4);
    }
    // Version 61 has two 4-byte values here, which are read past; version 62 has two doubles,
    // which are kept; earlier files have nothing.
    if (version >= 62) {
        RegisterDoubleField(&m_Reserved[0]);
        RegisterDoubleField(&m_Reserved[1]);
    } else if (version == 61) {
        RegisterDiscardedField(4);
        RegisterDiscardedField(4);
    }
    RegisterStringField(&m_Bitmap);
}
