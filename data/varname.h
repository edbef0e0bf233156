#pragma once
// A named slot: the name of one variable. A stage keeps 255 of them for its
// stage variables; the common variables of the project are a list of them.
#include "base/datarecord.h"

#include <string>

class cVarName : public cDataRecord {
public:
    std::string name;

    cVarName() { SetDefaults(); }
    explicit cVarName(std::string text) : cVarName() { name = std::move(text); }

protected:
    void RegisterFields(uint32_t version) override
    {
        ClearFields();
        RegisterStringField(&name);
    }
};
