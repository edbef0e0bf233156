/*
 * Plays registered music slots on an Ogg or a MIDI engine. SetTrack stores a path in the caller's
 * name tables and notes the slot's kind; Play uses the kind to choose the engines to try, quiets
 * the other one on success and remembers the slot, so that a repeated request does not restart it.
 * Init has to succeed before SetTrack can store anything, as it supplies the tables and sizes the
 * kinds.
 */
#include "media/bgmmanager.h"

#include "base/log.h"
#include "base/pathutil.h"
#include "base/strutil.h"

#include <string>

cBgmManager::~cBgmManager()
{
    Release();
}

int cBgmManager::Init(int channels, OggNames oggNames, MidiNames midiNames, int slots)
{
    // Set before SetChannels is called, which does nothing while this is 0.
    m_Enabled = 1;
    m_Midi.Clear();
    if (!m_Vox.Init()) {
        DebugLog("m_Vox.Init失敗！");
        return 0;
    }
    SetChannels(channels);
    m_OggNames = oggNames;
    m_MidiNames = midiNames;
    m_SlotKinds.Reset(slots);
    return 1;
}

int cBgmManager::SetChannels(int count)
{
    if (!m_Enabled)
        return 1;
    m_Midi.SetCount(count);
    m_Vox.CreatePlayers(count);
    return 1;
}

int cBgmManager::SetTrack(int slot, const char* path)
{
    if (!m_Enabled)
        return 1;
    if (!IsSlot(slot) || !path)
        return 0;
    char* oggName = m_OggNames[slot];
    char* midiName = m_MidiNames[slot];
    std::string ext;
    if (!StrGetFileExt(ext, path)) {
        oggName[0] = midiName[0] = 0;
        m_SlotKinds[slot] = BgmEither;
        return 0;
    }
    if (ext == "mid" || ext == "MID") {
        std::string name;
        StrChangeFileExt(name, path, "mid");
        CopyToBuffer(midiName, BgmMidiNameSize, name.c_str());
        // Only the MIDI name was written. An older Ogg name may remain in the slot, but Play skips
        // it because of this kind.
        m_SlotKinds[slot] = BgmMidi;
        return 1;
    }
    if (ext == "ogg" || ext == "OGG") {
        CopyToBuffer(oggName, BgmOggNameSize, path);
        m_SlotKinds[slot] = BgmOgg;
        return 1;
    }
    // Other extensions, mixed case such as "Mid" included, go into both tables for Play to try.
    // The result is 0 although the slot is filled.
    CopyToBuffer(oggName, BgmOggNameSize, path);
    CopyToBuffer(midiName, BgmMidiNameSize, path);
    m_SlotKinds[slot] = BgmEither;
    return 0;
}

int cBgmManager::Play(int channel, int slot, int loop, int midiPause, int force)
{
    if (!m_Enabled)
        return 1;
    if (slot == m_CurrentSlot && !force)
        return 1;
    m_CurrentSlot = slot;
    if (IsSlot(slot)) {
        int kind = m_SlotKinds[slot];
        // Ogg is tried first. A slot of either kind falls through to MIDI when Ogg refuses it; a
        // pure Ogg slot does not.
        if (kind != BgmMidi && m_Vox.Play(channel, m_OggNames[slot], loop)) {
            // The caller's midiPause counts only for a slot of either kind; a pure Ogg slot passes
            // 0.
            m_Midi.StopAll(kind == BgmEither ? midiPause : 0);
            return 1;
        }
        if (kind != BgmOgg && m_Midi.Play(channel, m_MidiNames[slot], loop)) {
            m_Vox.Stop();
            return 1;
        }
    }
    // Also reached with a slot outside the tables, so such a request stops the music too.
    m_CurrentSlot = -1;
    m_Vox.Stop();
    m_Midi.StopAll(0);
    return 0;
}

void cBgmManager::Stop()
{
    if (!m_Enabled)
        return;
    m_Midi.StopAll(0);
    m_Vox.Stop();
    // Nothing plays any more: playing the same slot again must start it.
    m_CurrentSlot = -1;
}

void cBgmManager::Release()
{
    m_Vox.Release();
    m_Midi.Clear();
    m_SlotKinds.clear();
    // The tables belong to the caller, so only the pointers are dropped.
    m_OggNames = nullptr;
    m_MidiNames = nullptr;
    m_CurrentSlot = -1;
    m_Enabled = 0;
}
