/*
 * Plays Ogg files through player objects made by a factory function found in a library at run
 * time. Init must come before CreatePlayers, since without the factory no player can be made, and
 * Play needs a player in the channel's slot. Play and Stop share m_Current, the playing channel or
 * -1, which keeps playback to one channel at a time.
 */
#include "media/vox.h"

#include "base/libraryloader.h"
#include "base/messagebox.h"
#include "base/platform.h"

#include <new>

namespace {

const char* const VoxLibraryName = "Vox.dll";
const char* const VoxFactoryName = "CreateVox";

// The close request makes the application window ask whether to end.
void OutOfMemory()
{
    ShowErrorBox("メモリが不足しています！");
    Platform().RequestClose();
}

}

cVox::cVox() : m_Loader(&SystemLibraryLoader()) {}

cVox::~cVox()
{
    Release();
}

int cVox::Init()
{
    // A repeated Init drops the players too, so CreatePlayers has to be called again.
    Release();
    m_Module = m_Loader->Load(VoxLibraryName);
    m_CreateVox = reinterpret_cast<CreateVoxProc>(m_Loader->Find(m_Module, VoxFactoryName));
    if (!m_CreateVox) {
        if (m_Module)
            m_Loader->Free(m_Module);
        m_Module = nullptr;
        ShowErrorBox("oggの初期化に失敗！");
        return 0;
    }
    return 1;
}

void cVox::ReleasePlayers()
{
    for (cOggPlayer*& player : m_Players) {
        if (player)
            player->Release();
        player = nullptr;
    }
    m_Players.clear();
    m_PlayerCount = 0;
    m_Current = -1;
}

int cVox::CreatePlayers(int count)
{
    // Players of an earlier call are released, not just forgotten: they could
    // still be playing.
    ReleasePlayers();
    if (count < 0)
        count = 0;
    try {
        m_Players.Resize(count, nullptr);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
        return 0;
    }
    m_PlayerCount = count;
    // A failure midway keeps the players already made and leaves the later slots null, which
    // ReleasePlayers skips.
    for (cOggPlayer*& player : m_Players) {
        player = m_CreateVox ? m_CreateVox() : nullptr;
        if (!player) {
            OutOfMemory();
            return 0;
        }
    }
    return 1;
}

int cVox::Play(int channel, const char* path, int loop)
{
    if (!path || !*path)
        return 0;
    // An empty path has returned by now and leaves the music playing, but a bad channel or failed
    // load silences it.
    Stop();
    cOggPlayer* player = Player(channel);
    if (!player)
        return 0;
    player->Reset();
    if (!player->Load(path)) {
        m_Current = -1;
        return 0;
    }
    player->SetLoop(loop ? OggLoopEndless : 0);
    player->Play();
    m_Current = channel;
    return 1;
}

void cVox::Stop()
{
    if (cOggPlayer* player = Player(m_Current))
        player->Stop();
    m_Current = -1;
}

void cVox::Release()
{
    // Players go first because their code lives in the library.
    ReleasePlayers();
    if (m_Module)
        m_Loader->Free(m_Module);
    m_Module = nullptr;
    m_CreateVox = nullptr;
}
