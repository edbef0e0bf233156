/*
 * Plays the tone through a cVoxPlayer whose output is a cCountingOut, so playback is measured in
 * frames and calls instead of heard. The player gets a factory for its output, and each output
 * writes to the log that the fixture shares with it. Since Play returns while the song is still
 * running, the tests poll IsPlaying or the log before they compare counts.
 */
#include "vox/voxplayer.h"

#include "tests/vox/voxtestutil.h"

#include <gtest/gtest.h>

namespace {

class VoxPlayerTest : public testing::Test {
protected:
    std::shared_ptr<cOutputLog> log = std::make_shared<cOutputLog>();
    cScratchFile tone{"vox_player_tone.ogg", ToneOgg, ToneOggSize};
    cVoxPlayer* player = nullptr;

    void SetUp() override
    {
        // The lambda takes its own shared pointer to the log, so the outputs it makes do not
        // depend on the fixture object.
        auto out = log;
        player = new cVoxPlayer([out] { return std::make_unique<cCountingOut>(out); });
    }
    // The player is given up through Release, not delete, so player must point to a live one when
    // each test ends.
    void TearDown() override { player->Release(); }
    bool Finished() { return WaitUntil([&] { return player->IsPlaying() == 0; }); }
};

}

TEST_F(VoxPlayerTest, PlaysOnceWithLoopZero)
{
    ASSERT_EQ(player->Load(tone.Path()), 1);
    EXPECT_EQ(player->GetLength(), ToneFrames);
    player->SetLoop(0);
    ASSERT_EQ(player->Play(), 0);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(log->frames, ToneFrames);
    EXPECT_EQ(player->GetPlayedFrames(), ToneFrames);
    EXPECT_EQ(log->channels, 1);
    EXPECT_EQ(log->sampleRate, 11025);
    EXPECT_EQ(log->drains, 1);
    EXPECT_EQ(log->closes, 1);
}

TEST_F(VoxPlayerTest, ALoopCountRepeatsTheSongThatManyTimesMore)
{
    ASSERT_EQ(player->Load(tone.Path()), 1);
    player->SetLoop(2);
    ASSERT_EQ(player->Play(), 0);
    ASSERT_TRUE(Finished());
    // A loop count of 2 means two repeats after the first pass: 3 * 3000 = 9000 frames.
    EXPECT_EQ(log->frames, 3 * ToneFrames);
    // Playing again starts from the beginning.
    ASSERT_EQ(player->Play(), 0);
    ASSERT_TRUE(Finished());
    // The log is not reset between the two plays, so the second adds another 9000.
    EXPECT_EQ(log->frames, 6 * ToneFrames);
}

TEST_F(VoxPlayerTest, EndlessLoopPlaysUntilStopped)
{
    ASSERT_EQ(player->Load(tone.Path()), 1);
    player->SetLoop(OggLoopEndless);
    ASSERT_EQ(player->Play(), 0);
    ASSERT_TRUE(WaitUntil([&] { return log->frames > 5 * ToneFrames; }));
    EXPECT_EQ(player->IsPlaying(), 1);
    EXPECT_EQ(player->Stop(), 0);
    EXPECT_EQ(player->IsPlaying(), 0);
    int frames = log->frames;
    // A thread still writing after Stop would raise the count during this pause.
    Sleep(50);
    EXPECT_EQ(log->frames, frames);
    EXPECT_EQ(log->closes, 1);
}

TEST_F(VoxPlayerTest, NothingPlaysWithoutAFileOrADevice)
{
    EXPECT_EQ(player->Play(), cVoxPlayer::NothingLoaded);
    EXPECT_EQ(player->Load("no such file.ogg"), 0);
    EXPECT_EQ(player->Play(), cVoxPlayer::NothingLoaded);
    ASSERT_EQ(player->Load(tone.Path()), 1);
    // Makes cCountingOut::Open return false.
    log->noDevice = true;
    EXPECT_EQ(player->Play(), cVoxPlayer::NoDevice);
    EXPECT_EQ(player->IsPlaying(), 0);
    // Reset forgets the file.
    log->noDevice = false;
    player->Reset();
    EXPECT_EQ(player->Play(), cVoxPlayer::NothingLoaded);
    EXPECT_EQ(log->frames, 0);
}

TEST_F(VoxPlayerTest, ReleaseWhilePlayingEndsTheThread)
{
    ASSERT_EQ(player->Load(tone.Path()), 1);
    player->SetLoop(OggLoopEndless);
    ASSERT_EQ(player->Play(), 0);
    player->Release();
    // TearDown releases whatever player points to, so the released one is replaced by another that
    // is never played.
    player = new cVoxPlayer([] { return nullptr; });
    // The count is read without waiting, so Release must have closed the output before it
    // returned.
    EXPECT_EQ(log->closes, 1);
}
