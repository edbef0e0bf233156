/*
 * Registers the fields of an event page and supplies the one value that older files lack.
 */
#include "data/worldmapeventpage.h"

const std::string WorldEventTypeNames[4] = {"ワールド", "道", "壁", ""};
const std::string WorldGameClearNames[4] = {"しない", "2周目へ突入", "タイトルへ戻る", ""};

void cWorldMapEventPage::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterIntField(&m_nType);
    RegisterIntField(&m_nGraphic);
    RegisterIntField(&m_nWorldNumber);
    RegisterIntField(&m_nPassableUncleared);
    RegisterIntField(&m_nPlayableAfterClear);
    RegisterIntField(&m_nGameClear);
    RegisterIntField(&m_nAppearAfterWorld);
    RegisterIntField(&m_nCondVariable);
    RegisterIntField(&m_nCondValue);
    RegisterIntField(&m_nCondCompare);
    // Version 209 is the first to hold this value; version 208 goes straight on to the names.
    if (version >= 209)
        RegisterIntField(&m_nMinTotalScore);
    RegisterStringField(&m_sWorldName);
    RegisterStringField(&m_sStageFile);
}

bool cWorldMapEventPage::Load(cInStream& stream)
{
    if (!cDataRecord::Load(stream))
        return false;
    // The field was not registered for such a file, so a score left in this object from before
    // would otherwise survive the load.
    if (static_cast<uint32_t>(LoadDataVersion) < 209)
        m_nMinTotalScore = 0;
    return true;
}
