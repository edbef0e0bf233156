#pragma once
// The field set shared by pictures, sound effects and pieces of music: a
// named reference to a file of the project folder. All three are stored
// alike, byte for byte.
#include "base/datarecord.h"

class cDbFileEntry : public cDataRecord {
public:
    bool Load(cInStream& stream) override;

    std::string m_Name;
    int32_t m_NameFromFile = 0;  // the name follows the file name
    std::string m_File;

protected:
    cDbFileEntry() = default;
    void RegisterFields(uint32_t version) override;
};
