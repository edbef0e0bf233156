#pragma once
// The default of one System.ini key of the game: either a number or a text.
#include "base/datarecord.h"

#include <string>

class cSysTextPair : public cDataRecord {
public:
    // 0: the number is the default; 1: the text is.
    int32_t m_nKind = 0;
    std::string m_sKey;
    int32_t m_nNumber = 0;
    std::string m_sText;

    cSysTextPair() { SetDefaults(); }

    void SetNumber(const char* key, int32_t number)
    {
        m_nKind = 0;
        m_sKey = key;
        m_nNumber = number;
    }
    void SetText(const char* key, const char* text)
    {
        m_nKind = 1;
        m_sKey = key;
        m_sText = text;
    }

protected:
    void RegisterFields(uint32_t version) override;
};
