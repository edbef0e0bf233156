#include "data/dbcharaeffect.h"

bool cDbCharaEffect::Load(cInStream& stream)
{
    // The roughness of the waves and of the circle came with version 511.
    static constexpr cAddedParam Added[] = {{4, 4}, {5, 4}, {10, 3}};
    if (!LoadFields(stream))
        return false;
    FillAddedParams(Added, CharaEffectParam);
    return true;
}
