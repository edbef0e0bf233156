/*
 * Keeps a table of MIDI players indexed by channel and deletes them itself, because the entries
 * are plain pointers.
 */
#include "media/midichannels.h"

#include "media/midiplayer.h"
#include "base/pathutil.h"

#include <string>

cMidiChannels::~cMidiChannels()
{
    Clear();
}

void cMidiChannels::SetCount(int count)
{
    if (count < 0)
        count = 0;
    // Shrinking from 5 to 2 deletes players 2 to 4 before Resize drops their pointers.
    for (int i = count; i < m_Players.Count(); ++i)
        delete m_Players[i];
    m_Players.Resize(count, nullptr);
}

bool cMidiChannels::Play(int channel, const char* path, int loop)
{
    // The old players go before the path is checked, so a refused call also ends their music.
    StopAll(1);
    DeleteAll();
    std::string ext;
    if (!path || !StrGetFileExt(ext, path) || ext != "mid" || !m_Players.IsIndex(channel))
        return false;
    cMidiPlayer* player = new cMidiPlayer(path, m_OutFactory ? m_OutFactory() : nullptr);
    // Stored before the checks, so the table owns the player even when Play returns false.
    m_Players[channel] = player;
    if (!player->HasImage() || !player->IsOpen())
        return false;
    player->Restart(loop);
    return true;
}

void cMidiChannels::StopAll(int pause)
{
    for (cMidiPlayer* player : m_Players)
        if (player)
            player->Stop(pause);
}

void cMidiChannels::DeleteAll()
{
    for (cMidiPlayer*& player : m_Players) {
        delete player;
        player = nullptr;
    }
}

void cMidiChannels::Clear()
{
    DeleteAll();
    m_Players.clear();
}
