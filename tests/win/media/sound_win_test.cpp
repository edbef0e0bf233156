// The sound parts on the real Windows functions. Under Wine there may be no
// sound device: what is checked is that every call comes back cleanly, and
// that Vox.dll is found and used.
#include "media/bgmmanager.h"
#include "base/libraryloader.h"
#include "media/mcisound.h"
#include "media/midiplayer.h"
#include "tests/support/recorder.h"
#include "tests/support/smfbuilder.h"
#include "tests/vox/toneogg.h"

#include <gtest/gtest.h>

namespace {

// The system's loader, asked for another name: a Vox.dll that is not there.
class cMissingLibraryLoader : public iLibraryLoader {
public:
    void* Load(const char*) override { return SystemLibraryLoader().Load("NoSuchVox.dll"); }
    void* Find(void* library, const char* name) override { return SystemLibraryLoader().Find(library, name); }
    void Free(void* library) override { SystemLibraryLoader().Free(library); }
};

}

TEST(SoundOnWindows, TheMusicManagerLoadsVoxDllAndPlaysOggThroughIt)
{
    std::string ogg = TestDir() + "tone.ogg";
    WriteBytes(ogg, Bytes(ToneOgg, ToneOgg + ToneOggSize));
    char oggNames[1][BgmOggNameSize] = {"bgm\\Free.ogg"};
    char midiNames[1][BgmMidiNameSize] = {"bgm\\Free.mid"};
    cBgmManager bgm;
    ASSERT_EQ(bgm.Init(1, oggNames, midiNames, 1), 1);
    EXPECT_TRUE(Recorder().messages.empty());
    ASSERT_EQ(bgm.SetTrack(0, ogg.c_str()), 1);
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);  // the file loads, with or without a device
    EXPECT_EQ(bgm.Vox().Current(), 0);
    bgm.Stop();
    bgm.Release();
}

TEST(SoundOnWindows, WithoutVoxDllTheManagerSaysSoAndPlaysNothing)
{
    cMissingLibraryLoader loader;
    char oggNames[1][BgmOggNameSize] = {""};
    char midiNames[1][BgmMidiNameSize] = {""};
    cBgmManager bgm;
    bgm.Vox().SetLoader(loader);
    EXPECT_EQ(bgm.Init(1, oggNames, midiNames, 1), 0);
    EXPECT_EQ(Recorder().messages, (std::vector<std::string>{"エラー: oggの初期化に失敗！"}));
    EXPECT_EQ(bgm.SetTrack(0, "bgm\\a.ogg"), 0);
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 0);
    bgm.Stop();
}

TEST(SoundOnWindows, MidiPlaysOrFailsCleanlyOnTheMidiMapper)
{
    std::string mid = TestDir() + "song.mid";
    WriteBytes(mid, ThreeTrackSong());
    cMidiChannels channels;
    channels.SetCount(1);
    // Twice: a failed open must leave the next one working (Wine's did not).
    for (int i = 0; i < 2; ++i) {
        bool played = channels.Play(0, mid.c_str(), 1);
        cMidiPlayer* player = channels.Player(0);
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(player->HasImage());
        EXPECT_EQ(played, player->IsOpen());
        channels.StopAll(1);
        channels.StopAll(0);
    }
    channels.Clear();
}

TEST(SoundOnWindows, SoundEffectsPlayOrFailCleanlyOnMci)
{
    cMciSound sound;
    sound.Init();
    const char* paths[] = {"wave\\free.wav", nullptr};
    EXPECT_TRUE(sound.Open("waveaudio", paths));
    EXPECT_EQ(sound.Device(0)->deviceId, 0u);  // no such file
    std::string missing = TestDir() + "none.wav", ogg = TestDir() + "a.ogg";
    EXPECT_EQ(cMciSound::PlayFile(nullptr, &sound, 0, missing, 0), 0);
    EXPECT_EQ(cMciSound::PlayFile(nullptr, &sound, 0, ogg, 0), 0);
    EXPECT_EQ(sound.Current(), -1);
    sound.Stop();
    sound.Shutdown();
    EXPECT_EQ(cMciSound::PlayFile(nullptr, &sound, 0, missing, 0), 1);
}
