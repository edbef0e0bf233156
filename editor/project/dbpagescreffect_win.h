#pragma once
// cDbPageScrEffect: tab 6 "画面エフェクト", the screen effects (dialog 235,
// list 1224): the shared design of the effect pages over the screen effect
// kinds, without a swatch.
#include "data/dbscreffect.h"
#include "editor/project/dbpageparameffect_win.h"

class cDbPageScrEffect : public cDbPageParamEffect<cDbScrEffect> {
public:
    cDbPageScrEffect(cWindow* owner, cWindowManager* manager);
    ~cDbPageScrEffect() override { Destroy(); }
};
