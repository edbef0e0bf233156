#pragma once
// The appearance conditions of blocks and items take no distance condition:
// a paste that carries one is refused as a whole.
#include "base/containers.h"
#include "data/edcond.h"

constexpr int8_t DistanceCondKind = 7;

bool HasDistanceCond(const cVector<cEdCond>& rows);
// True when the paste may go on; otherwise the author is told why.
bool AllowCondPaste(const cVector<cEdCond>& clipboard);
