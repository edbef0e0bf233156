#pragma once
// The field set shared by character effects and screen effects: a kind of
// the effect catalogue and the kind's five parameter values.
#include "base/datarecord.h"
#include "data/catalogentry.h"
#include "data/effectcatalogue.h"

class cDbParamEffect : public cDataRecord {
public:
    void SetDefaults() override;

    std::string m_Name;
    int32_t m_Kind = 0;  // 0: no effect
    int32_t m_Params[EffectParamCount] = {};

protected:
    cDbParamEffect() = default;
    void RegisterFields(uint32_t version) override;

    // A parameter slot that files before version 511 did not have, for one kind.
    struct cAddedParam {
        int32_t kind;
        int slot;
    };
    // After a load: gives the added slots of this record's kind their
    // catalogue defaults when the file predates them.
    template <size_t N>
    void FillAddedParams(const cAddedParam (&added)[N], const cCatalogEntry& (*param)(int kind, int slot))
    {
        if (static_cast<uint32_t>(LoadDataVersion) >= 511)
            return;
        for (const cAddedParam& a : added)
            if (m_Kind == a.kind)
                m_Params[a.slot] = param(a.kind, a.slot).defaultValue;
    }
};
