#pragma once
// A special character bitmap: a sheet of its own that a character can use
// instead of the shared character sheets, optionally as a giant character.
#include "base/datarecord.h"

class cDbCharaExc : public cDataRecord {
public:
    cDbCharaExc() { SetDefaults(); }
    void SetDefaults() override;
    bool Load(cInStream& stream) override;

    std::string m_Name;
    int32_t m_NameFromFile = 0;  // the name follows the file name
    std::string m_File;
    int32_t m_Giant = 0;
    int32_t m_GiantSize = 0;  // 2..10: a giant is size x size cells

protected:
    void RegisterFields(uint32_t version) override;
};
