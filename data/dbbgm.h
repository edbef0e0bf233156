#pragma once
// A piece of background music: a MIDI or Ogg Vorbis file.
#include "data/dbfileentry.h"

class cDbBgm : public cDbFileEntry {
public:
    cDbBgm() { SetDefaults(); }
};
