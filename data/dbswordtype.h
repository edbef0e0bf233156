#pragma once
// A sword type: a sword bitmap for each facing and the frames of the sword
// motion.
#include "base/datarecord.h"
#include "data/dbswordframe.h"

class cDbSwordType : public cDataRecord {
public:
    cDbSwordType() { SetDefaults(); }
    void SetDefaults() override;
    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

    std::string m_Name;
    int32_t m_NameFromFile = 0;  // the name follows the left bitmap's file name
    std::string m_BitmapLeft;
    std::string m_BitmapRight;
    cVector<cDbSwordFrame> m_Frames;

protected:
    void RegisterFields(uint32_t version) override;
};
