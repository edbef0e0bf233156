/*
 * Stores an event as its own fields followed by its pages; loading stops before the pages if the
 * fields fail.
 */
#include "data/worldmapevent.h"

void cWorldMapEvent::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterIntField(&m_nX);
    RegisterIntField(&m_nY);
    RegisterStringField(&m_sName);
}

bool cWorldMapEvent::Load(cInStream& stream)
{
    return cDataRecord::Load(stream) && LoadRecordVec(stream, m_Pages);
}

bool cWorldMapEvent::Save(cOutStream& stream)
{
    cDataRecord::Save(stream);
    SaveRecordVec(stream, m_Pages);
    return true;
}
