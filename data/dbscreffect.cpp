#include "data/dbscreffect.h"

bool cDbScrEffect::Load(cInStream& stream)
{
    // The roughness of the waves and of the circle came with version 511.
    static constexpr cAddedParam Added[] = {{6, 4}, {7, 4}, {10, 3}};
    if (!LoadFields(stream))
        return false;
    FillAddedParams(Added, ScrEffectParam);
    return true;
}
