/*
 * Drives the music manager with a fake library, fake Ogg players and a fake MIDI output, so that
 * no sound library is needed. The fixture hands over the loader and the MIDI output factory first;
 * Init then gets its Ogg players through FakeCreateVox. The players log their control calls, each
 * with the player's number, in one shared list, which tests empty with TakeOggCalls before the
 * step they check. SetUp resets that list, the failure switch and the numbering.
 */
#include "media/bgmmanager.h"

#include "base/libraryloader.h"
#include "base/log.h"
#include "media/midiplayer.h"
#include "tests/support/recorder.h"
#include "tests/support/fakemidiout.h"
#include "tests/support/smfbuilder.h"

#include <gtest/gtest.h>

namespace {

void WriteText(const std::string& path, const char* text)
{
    if (FILE* f = fopen(path.c_str(), "wb")) {
        fputs(text, f);
        fclose(f);
    }
}

// Players of a pretend Vox.dll: they load paths ending in "ogg" or "OGG"
// and log what they are asked to do.
std::vector<std::string> g_OggCalls;
// Raised by the constructor, lowered by Release and not reset in SetUp. TearDown expects 0, so a
// player that is never released fails the test.
int g_PlayersAlive = 0;
bool g_CreateFails = false;
int g_NextPlayerId = 0;

// The destructor is private, so whoever gets a player from FakeCreateVox cannot delete it and has
// to call Release, which destroys it.
class cFakeOggPlayer final : public cOggPlayer {
public:
    explicit cFakeOggPlayer(int id) : m_Id(id) { ++g_PlayersAlive; }
    uint8_t VOXCALL Load(const char* path) override
    {
        std::string p = path;
        Log("Load " + p);
        return p.size() > 3 && (p.substr(p.size() - 3) == "ogg" || p.substr(p.size() - 3) == "OGG");
    }
    int32_t VOXCALL Play() override { return Log("Play"); }
    int32_t VOXCALL Stop() override { return Log("Stop"); }
    int32_t VOXCALL Reset() override { return Log("Reset"); }
    int32_t VOXCALL SetLoop(int32_t count) override { return Log("SetLoop " + std::to_string(count)); }
    // The queries answer 0 and log nothing, so they would not show up in the expected call lists.
    int32_t VOXCALL GetLoop() override { return 0; }
    int32_t VOXCALL GetLength() override { return 0; }
    int32_t VOXCALL IsPlaying() override { return 0; }
    int32_t VOXCALL GetPlayedFrames() override { return 0; }
    int32_t VOXCALL Release() override
    {
        // Logging reads m_Id, so it has to come before the delete; nothing after the delete
        // touches the object.
        Log("Release");
        --g_PlayersAlive;
        delete this;
        return 0;
    }

private:
    ~cFakeOggPlayer() = default;
    int32_t Log(const std::string& call)
    {
        g_OggCalls.push_back(std::to_string(m_Id) + " " + call);
        return 0;
    }
    int m_Id;
};

cOggPlayer* VOXCALL FakeCreateVox()
{
    if (g_CreateFails)
        return nullptr;
    return new cFakeOggPlayer(g_NextPlayerId++);
}

class cFakeLoader : public iLibraryLoader {
public:
    bool present = true;
    bool hasExport = true;
    std::vector<std::string> calls;
    void* Load(const char* name) override
    {
        calls.push_back(std::string("Load ") + name);
        // The loader's own address serves as the non-null library handle.
        return present ? this : nullptr;
    }
    void* Find(void* library, const char* name) override
    {
        calls.push_back(std::string("Find ") + name);
        return library && hasExport ? reinterpret_cast<void*>(&FakeCreateVox) : nullptr;
    }
    void Free(void*) override { calls.push_back("Free"); }
};

// The manager is declared last and so destroyed first, while the loader and the name arrays still
// exist. SetTrack changes those arrays through the manager, and some tests write them directly.
class BgmManagerTest : public testing::Test {
protected:
    cFakeLoader loader;
    std::shared_ptr<cFakeMidiStream> stream = std::make_shared<cFakeMidiStream>();
    char oggNames[2][BgmOggNameSize] = {"bgm\\Free.ogg", ""};
    char midiNames[2][BgmMidiNameSize] = {"bgm\\Free.mid", ""};
    cBgmManager bgm;

    void SetUp() override
    {
        g_OggCalls.clear();
        g_CreateFails = false;
        g_NextPlayerId = 0;
        bgm.Vox().SetLoader(loader);
        bgm.Midi().SetOutFactory([this] { return std::make_unique<cFakeMidiOut>(stream); });
    }
    void TearDown() override
    {
        bgm.Release();
        EXPECT_EQ(g_PlayersAlive, 0);
    }
    int Init(int channels = 1, int slots = 2) { return bgm.Init(channels, oggNames, midiNames, slots); }
    std::string MidiFile(const char* name)
    {
        std::string path = TestDir() + name;
        WriteBytes(path, ThreeTrackSong());
        return path;
    }
    bool MidiPlaying(int channel = 0)
    {
        cMidiPlayer* p = bgm.Midi().Player(channel);
        return p && p->State() == cMidiPlayer::Playing;
    }
    std::vector<std::string> TakeOggCalls()
    {
        std::vector<std::string> out;
        // The swap empties the shared list, so the next expectation sees only later calls.
        out.swap(g_OggCalls);
        return out;
    }
};

using Calls = std::vector<std::string>;

}

TEST_F(BgmManagerTest, InitLoadsTheLibraryAndMakesOnePlayerPerChannel)
{
    EXPECT_EQ(Init(2, 3), 1);
    EXPECT_EQ(loader.calls, (Calls{"Load Vox.dll", "Find CreateVox"}));
    EXPECT_EQ(bgm.Vox().PlayerCount(), 2);
    EXPECT_EQ(bgm.Midi().Count(), 2);
    EXPECT_EQ(bgm.SlotKind(2), BgmEither);
    // TearDown releases the manager again, so a second Release has to be accepted.
    bgm.Release();
    EXPECT_EQ(loader.calls.back(), "Free");
    EXPECT_FALSE(bgm.IsEnabled());
}

TEST_F(BgmManagerTest, WithoutTheLibraryInitFailsAndNothingPlays)
{
    std::string log = TestDir() + "debug.txt";
    WriteText(log, "");  // the debug log is created once per run; later lines are appended
    SetDebugLog(1, log.c_str());
    // First the library is absent, then it loads but lacks CreateVox. Both rounds must fail with
    // the same message.
    for (bool present : {false, true}) {
        loader.present = present;
        loader.hasExport = false;
        Recorder().messages.clear();
        EXPECT_EQ(Init(), 0);
        EXPECT_EQ(Recorder().messages, (Calls{"エラー: oggの初期化に失敗！"}));
        EXPECT_EQ(bgm.SetTrack(0, "bgm\\a.ogg"), 0);
        EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 0);
        bgm.Stop();
    }
    EXPECT_EQ(loader.calls.back(), "Free");  // a library without the export is let go
    EXPECT_NE(ReadLogText(log).find("m_Vox.Init失敗！\n"), std::string::npos);
    SetDebugLog(0, "EC_Editor.txt");
}

TEST_F(BgmManagerTest, SetTrackDispatchesOnTheExtension)
{
    ASSERT_EQ(Init(), 1);
    // An extension counts only in all lower or all upper case. A .OGG path keeps its spelling,
    // .MID is stored as .mid, and .Ogg is unknown. An unknown extension gives 0 but still puts the
    // path in both arrays; a path without an extension empties both.
    struct {
        const char* path;
        int result;
        int kind;
        const char* ogg;
        const char* midi;
    } cases[] = {
        {"bgm\\a.ogg", 1, BgmOgg, "bgm\\a.ogg", "bgm\\Free.mid"},
        {"bgm\\a.OGG", 1, BgmOgg, "bgm\\a.OGG", "bgm\\Free.mid"},
        {"bgm\\b.mid", 1, BgmMidi, "bgm\\Free.ogg", "bgm\\b.mid"},
        {"bgm\\b.MID", 1, BgmMidi, "bgm\\Free.ogg", "bgm\\b.mid"},
        {"bgm\\c.wav", 0, BgmEither, "bgm\\c.wav", "bgm\\c.wav"},
        {"bgm\\d.Ogg", 0, BgmEither, "bgm\\d.Ogg", "bgm\\d.Ogg"},
        {"bgm\\noext", 0, BgmEither, "", ""},
    };
    for (const auto& c : cases) {
        // Both names are put back each time, so an array that SetTrack leaves alone still shows
        // its Free entry.
        strcpy(oggNames[0], "bgm\\Free.ogg");
        strcpy(midiNames[0], "bgm\\Free.mid");
        EXPECT_EQ(bgm.SetTrack(0, c.path), c.result) << c.path;
        EXPECT_EQ(bgm.SlotKind(0), c.kind) << c.path;
        EXPECT_STREQ(oggNames[0], c.ogg) << c.path;
        EXPECT_STREQ(midiNames[0], c.midi) << c.path;
    }
    EXPECT_EQ(bgm.SetTrack(2, "bgm\\a.ogg"), 0);  // no such slot
}

TEST_F(BgmManagerTest, PlaysOggLoopingAndStopsTheMidiMusic)
{
    ASSERT_EQ(Init(), 1);
    bgm.SetTrack(1, MidiFile("m.mid").c_str());
    // The arguments are channel, slot, loop, pause and force: channel 0 plays slot 1 in a loop,
    // and music that gives way is stopped, not paused.
    ASSERT_EQ(bgm.Play(0, 1, 1, 0, 1), 1);
    ASSERT_TRUE(MidiPlaying());
    TakeOggCalls();

    bgm.SetTrack(0, "bgm\\a.ogg");
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);
    // No Stop comes first, since MIDI was playing and no Ogg track was current. Looping is passed
    // on as 2147483647, the largest int32 value.
    EXPECT_EQ(TakeOggCalls(), (Calls{"0 Reset", "0 Load bgm\\a.ogg", "0 SetLoop 2147483647", "0 Play"}));
    EXPECT_EQ(bgm.Midi().Player(0)->State(), cMidiPlayer::Stopped);
    EXPECT_EQ(bgm.CurrentSlot(), 0);

    bgm.SetTrack(0, "bgm\\b.ogg");
    EXPECT_EQ(bgm.Play(0, 0, 0, 0, 1), 1);
    // An Ogg track is current now, so it is stopped before the next file is loaded. Without
    // looping the count is 0.
    EXPECT_EQ(TakeOggCalls(), (Calls{"0 Stop", "0 Reset", "0 Load bgm\\b.ogg", "0 SetLoop 0", "0 Play"}));
}

TEST_F(BgmManagerTest, TheCurrentSlotRestartsOnlyWhenForced)
{
    ASSERT_EQ(Init(), 1);
    bgm.SetTrack(0, "bgm\\a.ogg");
    ASSERT_EQ(bgm.Play(0, 0, 1, 0, 0), 1);
    TakeOggCalls();
    // Slot 0 is already current, so without force Play reports success and leaves the player
    // alone.
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 0), 1);
    EXPECT_TRUE(TakeOggCalls().empty());
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);
    EXPECT_EQ(TakeOggCalls().size(), 5u);
    // Once stopped, the same slot plays again without force.
    bgm.Stop();
    EXPECT_EQ(TakeOggCalls(), (Calls{"0 Stop"}));
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 0), 1);
    EXPECT_EQ(TakeOggCalls().back(), "0 Play");
}

TEST_F(BgmManagerTest, AnEitherSlotFallsBackToMidiAndPausesMidiWhenAsked)
{
    ASSERT_EQ(Init(), 1);
    // Registered as both: the Ogg player refuses it, MIDI takes it.
    std::string mid = MidiFile("song.mid");
    // Writing the arrays directly leaves the slot as Init made it, BgmEither, where SetTrack would
    // tie it to one engine. The manager has to read the names when it plays.
    strcpy(oggNames[0], mid.c_str());
    strcpy(midiNames[0], mid.c_str());
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);
    EXPECT_TRUE(MidiPlaying());
    EXPECT_EQ(TakeOggCalls(), (Calls{"0 Reset", "0 Load " + mid}));

    // An either slot that loads as Ogg pauses the MIDI music with the pause flag.
    strcpy(oggNames[1], "bgm\\x.ogg");
    strcpy(midiNames[1], "bgm\\x.ogg");
    // The fourth argument is the pause flag; with 0 the MIDI player would end up Stopped, as in
    // the looping test.
    EXPECT_EQ(bgm.Play(0, 1, 1, 1, 1), 1);
    EXPECT_EQ(bgm.Midi().Player(0)->State(), cMidiPlayer::Paused);
}

TEST_F(BgmManagerTest, MidiMusicStopsTheOggMusic)
{
    ASSERT_EQ(Init(), 1);
    bgm.SetTrack(0, "bgm\\a.ogg");
    bgm.Play(0, 0, 1, 0, 1);
    TakeOggCalls();
    bgm.SetTrack(1, MidiFile("m.MID").c_str());  // registered as .mid, which exists
    // On a case-sensitive file system m.MID and m.mid are two files, so the registered spelling is
    // written as well.
    WriteBytes(TestDir() + "m.mid", ThreeTrackSong());
    EXPECT_EQ(bgm.Play(0, 1, 1, 0, 1), 1);
    EXPECT_EQ(TakeOggCalls(), (Calls{"0 Stop"}));
    EXPECT_EQ(bgm.Vox().Current(), -1);
    EXPECT_TRUE(MidiPlaying());
}

TEST_F(BgmManagerTest, AFileNoEngineTakesStopsEverythingAndFails)
{
    ASSERT_EQ(Init(), 1);
    bgm.SetTrack(0, "bgm\\a.ogg");
    bgm.Play(0, 0, 1, 0, 1);
    TakeOggCalls();
    // The path lands in both arrays, so the slot stays open to both engines. Play finds that
    // neither takes it, and the track that was playing has ended too.
    bgm.SetTrack(1, "bgm\\c.wav");
    EXPECT_EQ(bgm.Play(0, 1, 1, 0, 1), 0);
    EXPECT_EQ(bgm.CurrentSlot(), -1);
    EXPECT_EQ(bgm.Vox().Current(), -1);
    EXPECT_EQ(bgm.Play(0, 5, 1, 0, 1), 0);  // no such slot
    EXPECT_EQ(bgm.Play(3, 0, 1, 0, 1), 0);  // no such channel
}

TEST_F(BgmManagerTest, BeforeInitEveryOperationDoesNothing)
{
    // Before Init both calls report 1 although nothing happens; after a failed Init they return 0.
    EXPECT_EQ(bgm.SetTrack(0, "bgm\\a.ogg"), 1);
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);
    bgm.Stop();
    EXPECT_TRUE(loader.calls.empty());
    EXPECT_TRUE(TakeOggCalls().empty());
}

TEST_F(BgmManagerTest, APlayerThatCannotBeMadeAsksToClose)
{
    ASSERT_EQ(Init(), 1);
    g_CreateFails = true;
    Recorder().expectedErrors = 1;
    // Two players are asked for, yet the request to close comes only once.
    EXPECT_EQ(bgm.Vox().CreatePlayers(2), 0);
    EXPECT_EQ(Recorder().closeCount, 1);
    EXPECT_EQ(Recorder().messages.back(), "エラー: メモリが不足しています！");
    bgm.SetTrack(0, "bgm\\a.ogg");
    EXPECT_EQ(bgm.Play(1, 0, 1, 0, 1), 0);  // the channel has no player
}

TEST_F(BgmManagerTest, NewPlayersReleaseTheOldOnes)
{
    ASSERT_EQ(Init(2), 1);
    TakeOggCalls();
    bgm.SetChannels(1);
    // Init made players 0 and 1. Both go although one channel remains, and the player left alive
    // is a new one, number 2.
    EXPECT_EQ(TakeOggCalls(), (Calls{"0 Release", "1 Release"}));
    EXPECT_EQ(g_PlayersAlive, 1);
}
