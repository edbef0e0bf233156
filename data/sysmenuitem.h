#pragma once
// One entry of a game menu (title, world map, option): whether it is offered
// and its text.
#include "base/datarecord.h"

#include <string>

class cSysMenuItem : public cDataRecord {
public:
    int32_t m_nEnabled = 0;
    std::string m_sText;

    cSysMenuItem() { SetDefaults(); }
    cSysMenuItem(int32_t enabled, const char* text) : cSysMenuItem()
    {
        m_nEnabled = enabled;
        m_sText = text;
    }

    void SetDefaults() override
    {
        Clear();
        m_nEnabled = 1;
    }

protected:
    void RegisterFields(uint32_t version) override;
};
