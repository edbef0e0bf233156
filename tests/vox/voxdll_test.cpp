// Vox.dll as the editor sees it: loaded by name, made by CreateVox, and
// called through the table of the player interface only.
#include "media/oggplayer.h"

#include "tests/vox/voxtestutil.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class VoxDllTest : public testing::Test {
protected:
    HMODULE library = nullptr;
    CreateVoxProc create = nullptr;

    void SetUp() override
    {
        library = LoadLibraryA("Vox.dll");
        ASSERT_NE(library, nullptr);
        create = reinterpret_cast<CreateVoxProc>(reinterpret_cast<void*>(GetProcAddress(library, "CreateVox")));
        ASSERT_NE(create, nullptr);
    }
    void TearDown() override
    {
        if (library)
            FreeLibrary(library);
    }
};

}

TEST_F(VoxDllTest, TheTableHoldsTheOperationsInOrder)
{
    cScratchFile tone("vox_dll_tone.ogg", ToneOgg, ToneOggSize);
    cOggPlayer* player = create();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Load("no such file.ogg"), 0);
    ASSERT_EQ(player->Load(tone.Path()), 1);
    EXPECT_EQ(player->GetLength(), ToneFrames);
    EXPECT_EQ(player->SetLoop(OggLoopEndless), 0);
    EXPECT_EQ(player->GetLoop(), OggLoopEndless);
    // Without a sound device Play says so and nothing plays; with one it plays.
    int32_t played = player->Play();
    EXPECT_TRUE(played == 0 || played == 2) << played;
    EXPECT_EQ(player->IsPlaying(), played == 0 ? 1 : 0);
    EXPECT_EQ(player->Stop(), 0);
    EXPECT_EQ(player->IsPlaying(), 0);
    EXPECT_EQ(player->Reset(), 0);
    EXPECT_EQ(player->GetLength(), 0);
    EXPECT_EQ(player->Release(), 0);
}
