#pragma once
// A screen effect: a parametrised transformation of the whole screen.
#include "data/dbparameffect.h"

class cDbScrEffect : public cDbParamEffect {
public:
    cDbScrEffect() { SetDefaults(); }
    bool Load(cInStream& stream) override;
};
