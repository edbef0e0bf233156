#pragma once
// An effect: an animation cut from a bitmap of equal cells.
#include "base/datarecord.h"
#include "data/dbeffectframe.h"

class cDbEffect : public cDataRecord {
public:
    cDbEffect() { SetDefaults(); }
    // Leaves the frames alone.
    void SetDefaults() override;
    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

    std::string m_Name;
    int32_t m_NameFromFile = 0;  // the name follows the file name
    std::string m_File;
    int32_t m_CellWidth = 0;
    int32_t m_CellHeight = 0;
    int32_t m_AllowEnlarge = 0;
    cVector<cDbEffectFrame> m_Frames;

protected:
    void RegisterFields(uint32_t version) override;
};
