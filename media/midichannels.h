#pragma once
// The MIDI side of the music manager: one stream player per channel (null
// when the channel has none), owned here.
#include "base/containers.h"
#include "media/midiout.h"

#include <functional>
#include <memory>

class cMidiPlayer;

class cMidiChannels {
public:
    using OutFactory = std::function<std::unique_ptr<iMidiOut>()>;

    cMidiChannels() = default;
    ~cMidiChannels();
    cMidiChannels(const cMidiChannels&) = delete;
    cMidiChannels& operator=(const cMidiChannels&) = delete;

    // Sizes the table; new channels have no player, dropped ones lose theirs.
    void SetCount(int count);
    int Count() const { return m_Players.Count(); }
    cMidiPlayer* Player(int channel) { return m_Players.IsIndex(channel) ? m_Players[channel] : nullptr; }

    // Pauses and deletes every player, then plays path (extension exactly
    // "mid") on a new player of the channel. False when the file has no image
    // or the stream cannot be opened; the new player is kept all the same.
    bool Play(int channel, const char* path, int loop);
    void StopAll(int pause);
    // Deletes every player, keeping the channels.
    void DeleteAll();
    // Deletes every player and the channels.
    void Clear();

    // Where new players get their stream output (the system's by default).
    void SetOutFactory(OutFactory factory) { m_OutFactory = std::move(factory); }

private:
    cVector<cMidiPlayer*> m_Players;
    OutFactory m_OutFactory = NewSystemMidiOut;
};
