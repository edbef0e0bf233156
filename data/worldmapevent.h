#pragma once
// An event of the world map (a world, road or wall leading to stages) with
// its pages. Placed events carry their cell; the event palette keeps
// templates whose cell plays no part.
#include "base/datarecord.h"
#include "data/worldmapeventpage.h"

#include <string>

class cWorldMapEvent : public cDataRecord {
public:
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    std::string m_sName;
    cVector<cWorldMapEventPage> m_Pages;

    // A new event has one default page.
    cWorldMapEvent() { SetDefaults(); }

    void SetDefaults() override
    {
        Clear();
        m_Pages.Reset(1);
    }

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

protected:
    void RegisterFields(uint32_t version) override;
};
