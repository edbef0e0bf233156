/*
 * Reads and writes one status window field with the members its data version knows.
 */
#include "data/sysstatusitem.h"

void cSysStatusItem::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterIntField(&m_nShown);
    RegisterIntField(&m_nSymbol);
    RegisterIntField(&m_nMaxDigits);
    if (version >= 204)
        RegisterIntField(&m_nShowNumber);
    // For files older than 587 cSystemData::Upgrade sets this pair, because the record itself does
    // not know whether it is HP or SP.
    if (version >= 587) {
        RegisterIntField(&m_nBarThreshold);
        RegisterIntField(&m_nThresholdUnit);
    }
    RegisterStringField(&m_sLabel);
}

bool cSysStatusItem::Load(cInStream& stream)
{
    if (!cDataRecord::Load(stream))
        return false;
    // Before the switch existed the game always showed the numbers.
    if (static_cast<uint32_t>(LoadDataVersion) < 204)
        m_nShowNumber = 1;
    return true;
}
