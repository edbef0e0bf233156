#pragma once
// The Ogg side of the music manager: the library Vox.dll, loaded at run time,
// and one player object of it per channel. At most one player plays at a time.
#include "base/containers.h"
#include "media/oggplayer.h"

#include <cstdint>

class iLibraryLoader;

class cVox {
public:
    cVox();
    ~cVox();
    cVox(const cVox&) = delete;
    cVox& operator=(const cVox&) = delete;

    // Loads Vox.dll and finds CreateVox; 0 (after an error box) without them.
    int Init();
    // Releases the earlier players and makes count new ones; 0 (after the
    // out-of-memory message) when one cannot be made.
    int CreatePlayers(int count);
    // Stops the current player and plays path on the channel's player; 0 when
    // the path is empty, the channel has no player or the file does not load.
    int Play(int channel, const char* path, int loop);
    void Stop();
    // Releases every player and frees the library.
    void Release();

    int PlayerCount() const { return m_PlayerCount; }
    int Current() const { return m_Current; }
    bool IsLoaded() const { return m_CreateVox != nullptr; }
    cOggPlayer* Player(int channel) { return m_Players.IsIndex(channel) ? m_Players[channel] : nullptr; }

    // Where the library comes from (the system's loader by default).
    void SetLoader(iLibraryLoader& loader) { m_Loader = &loader; }

private:
    void ReleasePlayers();

    cVector<cOggPlayer*> m_Players;
    int32_t m_PlayerCount = 0;
    int32_t m_Current = -1;
    void* m_Module = nullptr;
    CreateVoxProc m_CreateVox = nullptr;
    iLibraryLoader* m_Loader;
};
