#pragma once
// A picture: a bitmap that flow commands show on the screen.
#include "data/dbfileentry.h"

class cDbPicture : public cDbFileEntry {
public:
    cDbPicture() { SetDefaults(); }
};
