#pragma once
// A sound effect: a wave file.
#include "data/dbfileentry.h"

class cDbSound : public cDbFileEntry {
public:
    cDbSound() { SetDefaults(); }
};
