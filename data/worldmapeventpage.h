#pragma once
// One page of a world-map event: what the event is (world, road, wall), the
// stage it starts and when it appears.
#include "base/datarecord.h"

#include <string>

enum eWorldEventType : int32_t { WorldEventWorld = 0, WorldEventRoad = 1, WorldEventWall = 2 };

// Combo texts of the event dialog, each ended by an empty string.
extern const std::string WorldEventTypeNames[4];
extern const std::string WorldGameClearNames[4];

class cWorldMapEventPage : public cDataRecord {
public:
    int32_t m_nType = 0;
    int32_t m_nGraphic = 0;
    // 1 to 999; 0: no number, the world counts as cleared from the start.
    int32_t m_nWorldNumber = 0;
    int32_t m_nPassableUncleared = 0;
    int32_t m_nPlayableAfterClear = 0;
    // 0 none, 1 second round, 2 back to the title.
    int32_t m_nGameClear = 0;
    // Appearance conditions: a world cleared first (0: always), a common
    // variable compared with a value, a least total score.
    int32_t m_nAppearAfterWorld = 0;
    int32_t m_nCondVariable = 0;
    int32_t m_nCondValue = 0;
    int32_t m_nCondCompare = 0;
    int32_t m_nMinTotalScore = 0;
    std::string m_sWorldName;
    std::string m_sStageFile;

    cWorldMapEventPage() { SetDefaults(); }

    bool Load(cInStream& stream) override;

protected:
    void RegisterFields(uint32_t version) override;
};
