/*
 * Drives cMidiPlayer and cMidiChannels against a fake MIDI stream that records its calls as text,
 * and compares the recorded lists. A player opens the stream and queues buffer 0 when it is made;
 * Restart sets it going, and position callbacks make it refill buffers, rewind or loop. Several
 * tests play the system's part: they mark a buffer as played, then pass HandlePosition the offset
 * of its last event. TakeCalls empties the list, so a comparison covers the calls made since the
 * previous one.
 */
#include "media/midiplayer.h"

#include "base/log.h"
#include "media/midichannels.h"
#include "base/platform.h"
#include "tests/support/recorder.h"
#include "tests/support/fakemidiout.h"
#include "tests/support/smfbuilder.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using Calls = std::vector<std::string>;

class MidiPlayerTest : public testing::Test {
protected:
    // Shared with the fake device that the player owns, so the recorded calls can still be read
    // after the player is destroyed.
    std::shared_ptr<cFakeMidiStream> stream = std::make_shared<cFakeMidiStream>();

    std::unique_ptr<cMidiPlayer> Make(const Bytes& file, const std::string& name = "song.mid")
    {
        std::string path = TestDir() + name;
        WriteBytes(path, file);
        return std::make_unique<cMidiPlayer>(path.c_str(), std::make_unique<cFakeMidiOut>(stream));
    }
    // The offset of the last event written into buffer i.
    uint32_t LastEvent(int i) { return stream->recorded[i] - MidiStreamEventSize; }
};

// A song of n note events, too long for one buffer when n is large.
Bytes LongSong(int n)
{
    Bytes events;
    for (int i = 0; i < n; ++i)
        events.insert(events.end(), {0x00, 0x90, 0x3C, 0x40});
    return SmfFile(0, 480, {Cat({events, EndOfTrack})});
}

bool WaitFor(const std::function<bool()>& done)
{
    // Gives up after 5000 sleeps of 1 ms, at least five seconds or so. A condition that already
    // holds costs no sleep.
    for (int i = 0; i < 5000; ++i) {
        if (done())
            return true;
        Platform().SleepMs(1);
    }
    return false;
}

}

TEST_F(MidiPlayerTest, OpensStoppedWithTheFirstBufferQueued)
{
    auto player = Make(ThreeTrackSong());
    EXPECT_TRUE(player->IsOpen());
    EXPECT_EQ(stream->TakeCalls(), (Calls{"Open", "Division 480", "Prepare 0 104", "Out 0"}));
    EXPECT_EQ(player->State(), cMidiPlayer::Stopped);
}

TEST_F(MidiPlayerTest, TheEndOfTheSongRewindsAndRestartsWhenLooping)
{
    for (int loop : {0, 1}) {
        auto player = Make(ThreeTrackSong());
        player->Restart(loop);
        // Also discards what the previous round's player recorded while it was destroyed, as both
        // rounds share one stream.
        stream->TakeCalls();
        stream->Played(0);
        player->HandlePosition(0, LastEvent(0));
        // The rewound song goes into buffer 1, not the one just played. It fits there whole, so
        // the position is at the end of the image again right after the refill.
        Calls expected = {"Stop", "Prepare 1 104", "Out 1"};
        if (loop)
            expected.push_back("Restart");
        EXPECT_EQ(stream->TakeCalls(), expected) << loop;
        EXPECT_EQ(player->State(), loop ? cMidiPlayer::Playing : cMidiPlayer::Stopped);
        EXPECT_EQ(player->Position(), player->Image().size());
    }
}

TEST_F(MidiPlayerTest, ALateEndOfSongCallbackDoesNotUndoAStopOrPause)
{
    for (int pause : {0, 1}) {
        auto player = Make(ThreeTrackSong());
        player->Restart(1);
        player->Stop(pause);
        stream->TakeCalls();
        // This is the call that ends or loops a playing song. After Stop it must do nothing, or a
        // song just stopped or paused would start again.
        player->HandlePosition(0, LastEvent(0));
        EXPECT_TRUE(stream->TakeCalls().empty()) << pause;
        EXPECT_EQ(player->State(), pause ? cMidiPlayer::Paused : cMidiPlayer::Stopped);
    }
}

TEST_F(MidiPlayerTest, BuffersAlternateWhileTheSongPlays)
{
    // An event takes 12 bytes, so a full buffer of 24000 holds 2000. The 4005 notes fill two
    // buffers and leave 5 notes and the end event for the third fill: 6 * 12 = 72 bytes.
    const int perBuffer = MidiStreamBufferSize / MidiStreamEventSize;
    auto player = Make(LongSong(perBuffer * 2 + 5));
    EXPECT_EQ(stream->TakeCalls(), (Calls{"Open", "Division 480", "Prepare 0 24000", "Out 0"}));
    player->Restart(0);
    EXPECT_EQ(stream->TakeCalls(), (Calls{"Restart", "Prepare 1 24000", "Out 1"}));
    // Buffer 0 ends: it is refilled with the rest and the end event.
    stream->Played(0);
    player->HandlePosition(0, LastEvent(0));
    EXPECT_EQ(stream->TakeCalls(), (Calls{"Prepare 0 72", "Out 0"}));
    // Buffer 1 ends: the image is exhausted, nothing to do.
    stream->Played(1);
    player->HandlePosition(1, LastEvent(1));
    EXPECT_TRUE(stream->TakeCalls().empty());
    // The end event of buffer 0 stops and rewinds.
    stream->Played(0);
    player->HandlePosition(0, LastEvent(0));
    EXPECT_EQ(stream->TakeCalls(), (Calls{"Stop", "Prepare 1 24000", "Out 1"}));
    EXPECT_EQ(player->State(), cMidiPlayer::Stopped);
}

TEST_F(MidiPlayerTest, PauseAndResumeKeepTheQueuedBuffers)
{
    auto player = Make(ThreeTrackSong());
    player->Restart(1);
    player->Stop(1);
    EXPECT_EQ(player->State(), cMidiPlayer::Paused);
    player->Stop(1);  // pausing a paused player does nothing
    player->Restart(1);
    player->Restart(1);  // nor does restarting a playing one
    // Two Stop and three Restart calls leave one Pause and two Restarts. No Prepare follows them,
    // since the whole song already sits in buffer 0.
    EXPECT_EQ(stream->TakeCalls(), (Calls{"Open", "Division 480", "Prepare 0 104", "Out 0", "Restart", "Pause", "Restart"}));
    EXPECT_EQ(player->State(), cMidiPlayer::Playing);
}

TEST_F(MidiPlayerTest, CloseEndsTheThreadThenResetsAndClosesTheStream)
{
    auto player = Make(ThreeTrackSong());
    player->Restart(1);
    stream->TakeCalls();
    player.reset();
    // Reset comes first because a MIDI stream buffer that is still queued cannot be unprepared,
    // and Close comes last because the other calls need the open stream. Buffer 1 is unprepared
    // too, although this song never filled it.
    EXPECT_EQ(stream->TakeCalls(), (Calls{"Reset", "Unprepare 0", "Unprepare 1", "Close"}));
}

TEST_F(MidiPlayerTest, PositionCallbacksAreHandledOnThePlayersThread)
{
    auto player = Make(ThreeTrackSong());
    player->Restart(1);
    stream->Played(0);
    stream->sink->PostPosition(0, LastEvent(0));
    // PostPosition only hands the position over, so its effect has to be waited for. The first
    // Restart is the fifth recorded call and the loop's Restart the ninth; a size above 6 tells
    // them apart. The lock is needed because the player's thread adds to the list.
    EXPECT_TRUE(WaitFor([&] {
        std::lock_guard<std::mutex> guard(stream->lock);
        return !stream->calls.empty() && stream->calls.back() == "Restart" && stream->calls.size() > 6;
    }));
    EXPECT_EQ(player->State(), cMidiPlayer::Playing);
}

TEST_F(MidiPlayerTest, CallbacksRacingWithTheUserInterfaceNeitherDeadlockNorCrash)
{
    const int perBuffer = MidiStreamBufferSize / MidiStreamEventSize;
    auto player = Make(LongSong(perBuffer * 3));
    iMidiOutSink* sink = stream->sink;
    // Every third position has offset 0 and the others name a last event, so buffer ends mix with
    // the loops, pauses and stops below. Nothing is compared: the test passes by finishing.
    std::thread system([&] {
        for (int i = 0; i < 2000; ++i) {
            stream->Played(i % 2);
            sink->PostPosition(i % 2, uint32_t(i % 3 == 0 ? 0 : LastEvent(i % 2)));
        }
    });
    for (int i = 0; i < 200; ++i) {
        player->Restart(i % 2);
        player->Stop(i % 3 == 0);
    }
    // Closes while callbacks still arrive; the object itself outlives them, as
    // the system's stream is closed before the player goes.
    player->Close();
    system.join();
    player.reset();
}

TEST_F(MidiPlayerTest, AStreamThatFailsToOpenIsReportedAndLeftClosed)
{
    std::string report = TestDir() + "report.txt";
    CreateReportLog(report.c_str());
    stream->openResult = 6;
    auto player = Make(ThreeTrackSong());
    EXPECT_TRUE(player->HasImage());
    EXPECT_FALSE(player->IsOpen());
    // Without an open stream, neither these calls nor the destructor may reach it; Open stays the
    // only call recorded.
    player->Restart(1);
    player->Stop(0);
    player.reset();
    EXPECT_EQ(stream->TakeCalls(), (Calls{"Open"}));
    EXPECT_EQ(ReadLogText(report), "Midi " + TestDir() + "song.mid Open error 6\n");
}

TEST_F(MidiPlayerTest, ChannelsPlayOnlyMidFilesThatOpen)
{
    WriteBytes(TestDir() + "a.mid", ThreeTrackSong());
    WriteBytes(TestDir() + "b.MID", ThreeTrackSong());
    WriteBytes(TestDir() + "c.mid", {'R', 'I', 'F', 'F'});
    struct {
        const char* name;
        int channel;
        uint32_t openResult;
        bool played;
        // Whether Player() returns an object afterwards. A file that cannot be loaded or opened
        // leaves a player that does not play; a wrong extension or channel leaves none.
        bool keepsPlayer;
    } cases[] = {
        {"a.mid", 0, 0, true, true},
        {"a.mid", 1, 0, true, true},
        {"b.MID", 0, 0, false, false},    // extension must be exactly "mid"
        {"c.mid", 0, 0, false, true},     // no image: the player is kept
        {"none.mid", 0, 0, false, true},
        {"a.mid", 0, 6, false, true},     // no device
        {"a.mid", 2, 0, false, false},    // no such channel
    };
    for (const auto& c : cases) {
        cMidiChannels channels;
        channels.SetOutFactory([&] { return std::make_unique<cFakeMidiOut>(stream); });
        channels.SetCount(2);
        stream->openResult = c.openResult;
        std::string path = TestDir() + c.name;
        EXPECT_EQ(channels.Play(c.channel, path.c_str(), 1), c.played) << c.name << " " << c.channel;
        EXPECT_EQ(channels.Player(c.channel) != nullptr, c.keepsPlayer) << c.name;
        if (c.played) {
            EXPECT_EQ(channels.Player(c.channel)->State(), cMidiPlayer::Playing);
        }
    }
}

TEST_F(MidiPlayerTest, PlayingAnotherFileReplacesEveryChannelsPlayer)
{
    WriteBytes(TestDir() + "a.mid", ThreeTrackSong());
    std::string path = TestDir() + "a.mid";
    cMidiChannels channels;
    channels.SetOutFactory([&] { return std::make_unique<cFakeMidiOut>(stream); });
    channels.SetCount(2);
    ASSERT_TRUE(channels.Play(0, path.c_str(), 1));
    stream->TakeCalls();
    ASSERT_TRUE(channels.Play(1, path.c_str(), 0));
    Calls calls = stream->TakeCalls();
    // These five calls pause and close the player of channel 0. What the new player records comes
    // after them and is not compared.
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 5), (Calls{"Pause", "Reset", "Unprepare 0", "Unprepare 1", "Close"}));
    EXPECT_EQ(channels.Player(0), nullptr);
    EXPECT_EQ(channels.Player(1)->Loop(), 0);
}

TEST(MidiChannels, WithoutADeviceNothingPlays)
{
    WriteBytes(TestDir() + "a.mid", ThreeTrackSong());
    std::string path = TestDir() + "a.mid";
    cMidiChannels channels;
    channels.SetCount(1);
    channels.SetOutFactory(NewSystemMidiOut);
#ifndef _WIN32
    EXPECT_FALSE(channels.Play(0, path.c_str(), 1));
#else
    channels.Play(0, path.c_str(), 1);  // a device may or may not be there
#endif
    // Both calls have to cope with a channel whose Play failed as well as with one that plays.
    channels.StopAll(0);
    channels.Clear();
}
