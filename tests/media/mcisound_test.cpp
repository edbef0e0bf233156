/*
 * Checks the order of the MCI commands that cMciSound sends when it opens, plays, replaces, stops
 * and closes sounds. The fixture gives it a cFakeMci, which carries nothing out but writes each
 * command as a line of text. A test calls the sound object and compares the lines fetched with
 * Take. Device ids count up from 1, and the fixture's own open uses the first, so the ids in the
 * expected lines also show which device was meant. The last test runs without the fake.
 */
#include "media/mcisound.h"

#include "base/log.h"
#include "media/mcidriver.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

void WriteText(const std::string& path, const char* text)
{
    if (FILE* f = fopen(path.c_str(), "wb")) {
        fputs(text, f);
        fclose(f);
    }
}

using Calls = std::vector<std::string>;

// MCI devices for tests: opens succeed unless the file name holds "bad";
// device ids count up from 1.
class cFakeMci : public iMciDriver {
public:
    Calls calls;
    uint32_t nextId = 1;

    uint32_t Open(void*, const char* type, const char* element, uint32_t* id) override
    {
        // Logged before the outcome is decided, so failed opens appear in the list too.
        calls.push_back(std::string("Open ") + type + " " + element);
        if (std::string(element).find("bad") != std::string::npos) {
            *id = 0;
            return 275;
        }
        *id = nextId++;
        return 0;
    }
    uint32_t Close(uint32_t id) override { return Log("Close", id); }
    uint32_t Play(uint32_t id, uint32_t from, void* window) override
    {
        return Log("Play", id, " from " + std::to_string(from) + (window ? " notify" : ""));
    }
    uint32_t Stop(uint32_t id) override { return Log("Stop", id); }
    uint32_t SeekToStart(uint32_t id) override { return Log("Seek", id); }

private:
    uint32_t Log(const char* what, uint32_t id, const std::string& more = "")
    {
        // The inner brackets make a std::string first; what + " " would try to add two pointers.
        // The result reads like "Play 2 from 0 notify".
        calls.push_back(what + (" " + std::to_string(id)) + more);
        return 0;
    }
};

class MciSoundTest : public testing::Test {
protected:
    // Declared before the sound object and so destroyed after it, which keeps the driver alive for
    // as long as the sound object refers to it.
    cFakeMci mci;
    cMciSound sound;
    int window = 0;

    // The driver has to be in place before Open, which already sends commands. The list of paths
    // ends with a null pointer. The line logged here stays in the list until the first Take.
    void SetUp() override
    {
        sound.SetDriver(mci);
        sound.Init();
        const char* paths[] = {"wave\\free.wav", nullptr};
        sound.Open("waveaudio", paths);
    }
    // Swapping empties the log, so each check sees only the commands sent since the last one.
    Calls Take()
    {
        Calls out;
        out.swap(mci.calls);
        return out;
    }
};

}

TEST_F(MciSoundTest, OpenGivesOneDevicePerPath)
{
    EXPECT_EQ(Take(), (Calls{"Open waveaudio wave\\free.wav"}));
    EXPECT_EQ(sound.Count(), 1);
    EXPECT_EQ(sound.Device(0)->deviceId, 1u);
    const char* paths[] = {"a.wav", "bad.wav", "c.wav", nullptr};
    EXPECT_TRUE(sound.Open("waveaudio", paths));
    // A new Open closes the devices of the old list before it opens any of the new.
    EXPECT_EQ(Take(), (Calls{"Close 1", "Open waveaudio a.wav", "Open waveaudio bad.wav", "Open waveaudio c.wav"}));
    EXPECT_EQ(sound.Count(), 3);
    // A path that fails keeps its slot, with id 0 and no element, so the later paths do not move
    // up.
    EXPECT_EQ(sound.Device(1)->deviceId, 0u);
    EXPECT_EQ(sound.Device(1)->element, "");
}

TEST_F(MciSoundTest, PlayFileChoosesTheDeviceByExtension)
{
    struct {
        const char* path;
        int result;
        // The path as PlayFile leaves it: ".MID" comes back as ".mid", while ".WAV" is kept.
        const char* rewritten;
        // Only the sequencer is asked to notify the window, though a window is passed each time. A
        // refused extension sends nothing and leaves the open device alone; a failed open comes
        // after the old device is closed, and no Play follows.
        Calls calls;
    } cases[] = {
        {"wave\\a.wav", 1, "wave\\a.wav", {"Close 1", "Open waveaudio wave\\a.wav", "Play 2 from 0"}},
        {"wave\\a.WAV", 1, "wave\\a.WAV", {"Close 1", "Open waveaudio wave\\a.WAV", "Play 2 from 0"}},
        {"bgm\\b.mid", 1, "bgm\\b.mid", {"Close 1", "Open sequencer bgm\\b.mid", "Play 2 from 0 notify"}},
        {"bgm\\b.MID", 1, "bgm\\b.mid", {"Close 1", "Open sequencer bgm\\b.mid", "Play 2 from 0 notify"}},
        {"bgm\\c.ogg", 0, "bgm\\c.ogg", {}},
        {"wave\\d.Wav", 0, "wave\\d.Wav", {}},
        {"wave\\noext", 0, "wave\\noext", {}},
        {"wave\\bad.wav", 0, "wave\\bad.wav", {"Close 1", "Open waveaudio wave\\bad.wav"}},
    };
    for (const auto& c : cases) {
        // Old devices are closed before the count restarts, so that in each case SetUp gets id 1
        // and PlayFile id 2.
        sound.CloseAll();
        mci.nextId = 1;
        SetUp();
        Take();
        std::string path = c.path;
        EXPECT_EQ(cMciSound::PlayFile(&window, &sound, 0, path, 0), c.result) << c.path;
        EXPECT_EQ(path, c.rewritten);
        EXPECT_EQ(Take(), c.calls) << c.path;
    }
}

TEST_F(MciSoundTest, ASecondFileStopsTheFirstBeforeOpening)
{
    std::string a = "wave\\a.wav", b = "wave\\b.wav";
    cMciSound::PlayFile(&window, &sound, 0, a, 0);
    Take();
    EXPECT_EQ(cMciSound::PlayFile(&window, &sound, 0, b, 0), 1);
    // Stop and Seek appear only because a sound is current; the first file after SetUp causes just
    // Close, Open and Play.
    EXPECT_EQ(Take(), (Calls{"Stop 2", "Seek 2", "Close 2", "Open waveaudio wave\\b.wav", "Play 3 from 0"}));
    EXPECT_EQ(sound.Current(), 0);
}

TEST_F(MciSoundTest, StopWithNothingCurrentDoesAndWritesNothing)
{
    std::string log = TestDir() + "debug.txt";
    WriteText(log, "");  // the debug log is created once per run; later lines are appended
    SetDebugLog(1, log.c_str());
    Take();
    sound.Stop();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(ReadLogText(log), "");
    std::string a = "wave\\a.wav";
    cMciSound::PlayFile(&window, &sound, 0, a, 0);
    sound.Stop();
    // The single line comes from Stop: playing the file has added nothing to the log.
    EXPECT_EQ(ReadLogText(log), "Stop成功！ mr =        0 stop =0\n");
    // The log setting is global, so it is switched off again for the tests that follow.
    SetDebugLog(0, "EC_Editor.txt");
}

TEST_F(MciSoundTest, TheSequencerClosesEveryDeviceFirst)
{
    const char* paths[] = {"a.wav", "b.wav", nullptr};
    sound.Open("waveaudio", paths);
    Take();
    EXPECT_TRUE(sound.ChangeSound(1, "sequencer", "c.mid"));
    EXPECT_EQ(Take(), (Calls{"Close 2", "Close 3", "Open sequencer c.mid"}));
    // Slot 0 lost its device although the change was for slot 1. Its id of 0 also makes CloseAll
    // pass over it, which leaves only device 4 to close.
    EXPECT_EQ(sound.Device(0)->deviceId, 0u);
    sound.CloseAll();
    EXPECT_EQ(Take(), (Calls{"Close 4"}));
}

TEST_F(MciSoundTest, AfterShutdownNothingHappensAndPlayFileReportsSuccess)
{
    sound.Shutdown();
    Take();
    std::string a = "wave\\a.wav", c = "c.ogg";
    EXPECT_EQ(cMciSound::PlayFile(&window, &sound, 0, a, 0), 1);
    // Even an extension that is otherwise refused with 0 reports 1 after Shutdown.
    EXPECT_EQ(cMciSound::PlayFile(&window, &sound, 0, c, 0), 1);
    EXPECT_TRUE(sound.ChangeSound(0, "waveaudio", "a.wav"));
    sound.Play(&window, 0, 1, 0);
    sound.Stop();
    sound.CloseAll();
    EXPECT_TRUE(Take().empty());
}

TEST_F(MciSoundTest, ASlotBeyondTheTableFailsCleanly)
{
    Take();
    std::string a = "wave\\a.wav";
    // Only slot 0 exists. The slot is checked before any command goes out, so device 1 stays open.
    EXPECT_EQ(cMciSound::PlayFile(&window, &sound, 3, a, 0), 0);
    EXPECT_TRUE(Take().empty());
}

TEST(MciSound, WithoutADeviceEveryCallFailsCleanly)
{
    cMciSound sound;
    sound.Init();
    const char* paths[] = {"wave\\free.wav", nullptr};
    EXPECT_TRUE(sound.Open("waveaudio", paths));
    // Neither file exists, so playing must fail whether or not the machine has sound.
    std::string wav = TestDir() + "none.wav", mid = TestDir() + "none.mid";
    EXPECT_EQ(cMciSound::PlayFile(nullptr, &sound, 0, wav, 0), 0);
    EXPECT_EQ(cMciSound::PlayFile(nullptr, &sound, 0, mid, 0), 0);
    sound.Stop();
    sound.Shutdown();
}
