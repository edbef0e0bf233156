#pragma once
// The editor's one background-music player, used to preview music. A slot is
// a registered music file (an Ogg name, a MIDI name and a kind); a channel is
// a playback line with one Ogg player and one MIDI player. A file plays on the
// engine its extension names, or on whichever accepts it.
#include "base/containers.h"
#include "media/midichannels.h"
#include "media/vox.h"

#include <cstdint>

constexpr int BgmOggNameSize = 260;
constexpr int BgmMidiNameSize = 264;

enum eBgmKind : int32_t { BgmEither = 0, BgmOgg = 1, BgmMidi = 2 };

class cBgmManager {
public:
    using OggNames = char (*)[BgmOggNameSize];
    using MidiNames = char (*)[BgmMidiNameSize];

    cBgmManager() = default;
    ~cBgmManager();
    cBgmManager(const cBgmManager&) = delete;
    cBgmManager& operator=(const cBgmManager&) = delete;

    // The name tables stay the caller's, one entry per slot. 0 when Vox.dll
    // cannot be loaded; the tables are then left unsized and nothing plays.
    int Init(int channels, OggNames oggNames, MidiNames midiNames, int slots);
    int SetChannels(int count);
    // Registers a file in a slot by its extension; 1 for .mid or .ogg.
    int SetTrack(int slot, const char* path);
    // 1 when the slot plays (or already played and force is 0), 0 when
    // neither engine could play it, everything then stopped.
    int Play(int channel, int slot, int loop, int midiPause, int force);
    void Stop();
    void Release();

    bool IsEnabled() const { return m_Enabled != 0; }
    int CurrentSlot() const { return m_CurrentSlot; }
    int SlotKind(int slot) const { return m_SlotKinds.IsIndex(slot) ? m_SlotKinds[slot] : BgmEither; }
    cVox& Vox() { return m_Vox; }
    cMidiChannels& Midi() { return m_Midi; }

private:
    bool IsSlot(int slot) const { return m_SlotKinds.IsIndex(slot) && m_OggNames && m_MidiNames; }

    int32_t m_Enabled = 0;
    cVox m_Vox;
    OggNames m_OggNames = nullptr;
    cMidiChannels m_Midi;
    MidiNames m_MidiNames = nullptr;
    int32_t m_CurrentSlot = -1;
    cVector<int32_t> m_SlotKinds;
};
