#pragma once
// A character effect: a parametrised transformation of a character's image.
#include "data/dbparameffect.h"

class cDbCharaEffect : public cDbParamEffect {
public:
    cDbCharaEffect() { SetDefaults(); }
    bool Load(cInStream& stream) override;
};
