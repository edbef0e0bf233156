#pragma once
// The music rows of the system settings' music combos and what the "再生"
// buttons of tab 3 may play.
#include "base/containers.h"
#include "data/dbbgm.h"

#include <cstdint>
#include <string>

// One row per entry of the music database: row 0 "なし", row i "%03d name",
// so that a row's position is the entry's index. Never empty.
void MakeDbNameList(cVector<std::string>& rows, const cVector<cDbBgm>& music);

// A music combo plays the entry its selection names, never "なし" (0) or a
// value past the database.
bool MusicRowPlays(int32_t value, int entryCount);

// A sound row plays the path its edit shows, when there is one.
bool SoundPathPlays(const std::string& typed);
