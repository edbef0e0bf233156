#pragma once
// Automatic disappearance of one kind of object in play: an object further
// out than the screen edge plus a distance (in blocks) on a side whose
// switch is set disappears.
#include "base/datarecord.h"

#include <cstdint>

enum eStageSide { SideLeft, SideRight, SideTop, SideBottom, SideCount };

class cStageVanish : public cDataRecord {
public:
    int32_t m_On[SideCount] = {};        // the side's rule applies
    int32_t m_Distance[SideCount] = {};  // blocks beyond the screen edge

    cStageVanish() { SetDefaults(); }
    void Set(int32_t on, int32_t distance);

protected:
    void RegisterFields(uint32_t version) override;
};
