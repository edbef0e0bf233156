#pragma once
// A chip definition of the world map: whether it blocks the way and its cell
// in the world-map chip sheet. A grid cell holds an index into the chip list.
#include "base/datarecord.h"

#include <string>

class cWorldMapChip : public cDataRecord {
public:
    // Kept for the game; the editor never changes it.
    int32_t m_nFirst = 0;
    int32_t m_nImpassable = 0;
    // Cell in the chip sheet, five cells per row.
    int32_t m_nGraphic = 0;
    // Kept for the game; the editor never changes it.
    std::string m_sText;
    std::string m_sName;

    cWorldMapChip() { SetDefaults(); }

protected:
    void RegisterFields(uint32_t version) override;
};
