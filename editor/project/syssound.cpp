/*
 * Builds the rows of the music combos and tests whether a music row or a sound path can be played.
 */
#include "editor/project/syssound.h"

#include "ui/namelist.h"

void MakeDbNameList(cVector<std::string>& rows, const cVector<cDbBgm>& music)
{
    MakeNameListFrom(rows, music, "なし", 0, NameListWidth, 0);
    if (rows.empty())
        rows.push_back("なし");
}

bool MusicRowPlays(int32_t value, int entryCount)
{
    return value > 0 && value < entryCount;
}

bool SoundPathPlays(const std::string& typed)
{
    return !typed.empty();
}
