#pragma once
// A database of small lists for the fuzz targets, so that validation and
// reference checks have work to do.
#include "data/datacontext.h"

class cSmallDb : public iDbLists {
public:
    int ListCount(eDbList list) const override { return 3 + static_cast<int>(list) % 4; }
    int16_t SwordTime(int32_t swordType) const override { return static_cast<int16_t>(swordType * 7); }
};
