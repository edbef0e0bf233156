#pragma once
// The special-bitmap page without its window: the giant scales of combo 1266
// and the rebuild of the special character surfaces that follows its store.
#include "app/projectload.h"
#include "base/messagebox.h"

// Combo 1266 shows GiantFactorNames; the scale is the position plus this.
constexpr int GiantScaleFirst = 2;

extern const char* const CharaExcRebuildFailedText;   // "キャラの専用bmpの生成に失敗しました！"

// Rebuilds the two surfaces of every special bitmap from the list; a file
// that cannot be read is named (LoadCharaExcSurfaces), then the rebuild's
// failure is reported. False after a failure.
template <class Surface>
bool RebuildCharaExcSurfaces(cVector<Surface>& surfaces, const cVector<cDbCharaExc>& list)
{
    if (LoadCharaExcSurfaces(surfaces, list))
        return true;
    ShowErrorBox(CharaExcRebuildFailedText);
    return false;
}
