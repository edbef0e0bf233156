#include "data/layerrelease.h"

#include "base/platform.h"
#include "tests/support/heldbytes.h"

#include <gtest/gtest.h>

#include <new>
#include <system_error>

namespace {

constexpr int Cells = cCellLayer<cEdBlock>::ChunkCells;

// What a run of a case checks: how the layers went (on a thread or at once)
// or the bytes they leave held.
enum class eCheck { HowTheyWent, BytesHeld };

constexpr const char* BytesNotCounted = "the freed bytes are counted by the address sanitizer's allocator";

// A block layer of the given chunks, every cell a record of its own.
void FillOwn(cCellLayer<cEdBlock>& layer, int chunks)
{
    layer.Reset(chunks * Cells);
    for (int i = 0; i < chunks * Cells; ++i)
        layer.Edit(i).graphicNo = static_cast<int16_t>(1 + i % 300);
}

void LastHolderOfManyOrFewChunks(eCheck check)
{
    const bool bytes = check == eCheck::BytesHeld;
    // The shared empty chunk and record of the kind are made once, first.
    const cCellLayer<cEdBlock> made(1);
    cCellLayer<cEdChara> charas;
    cCellLayer<cEdItem> items;
    cLayerRelease release;

    // One chunk short of the thread: freed within Finish.
    {
        cCellLayer<cEdBlock> blocks;
        const size_t before = HeldNow();
        FillOwn(blocks, cLayerRelease::ThreadChunks - 1);
        release.Take(blocks, charas, items);
        if (!bytes) {
            EXPECT_TRUE(blocks.Empty()) << "the slot is left empty";
        }
        release.Finish();
        if (bytes) {
            EXPECT_EQ(HeldNow(), before);
        } else {
            EXPECT_EQ(release.ThreadReleases(), 0);
        }
    }

    // Chunks a kept copy shares are not the release's to free: at once, and
    // the copy keeps its records.
    if (!bytes) {
        cCellLayer<cEdBlock> blocks;
        FillOwn(blocks, cLayerRelease::ThreadChunks + 2);
        const cCellLayer<cEdBlock> kept = blocks;
        release.Take(blocks, charas, items);
        release.Finish();
        EXPECT_EQ(release.ThreadReleases(), 0);
        EXPECT_EQ(kept[5].graphicNo, 6);
    }

    // As many sole chunks as the thread takes: freed on it, all gone once
    // it has ended.
    {
        cCellLayer<cEdBlock> blocks;
        const size_t before = HeldNow();
        FillOwn(blocks, cLayerRelease::ThreadChunks);
        const size_t filled = HeldSince(before);
        release.Take(blocks, charas, items);
        release.Finish();
        if (!bytes) {
            EXPECT_EQ(release.ThreadReleases(), 1);
        }
        release.Wait();
        if (bytes) {
            EXPECT_LT(HeldSince(before), filled / 100) << filled << " bytes filled";
        }
    }
}

// A thread's release followed by another that needs one, with no Wait
// between: the second waits for the first thread, whether it still runs or
// has ended by itself, and then runs on a thread of its own.
void SecondThreadedRelease(eCheck check)
{
    const bool bytes = check == eCheck::BytesHeld;
    const cCellLayer<cEdBlock> made(1);
    cCellLayer<cEdChara> charas;
    cCellLayer<cEdItem> items;
    cLayerRelease release;
    const size_t before = HeldNow();

    // Both layers made first, so that the second release follows the first
    // at once, while its thread still frees.
    {
        cCellLayer<cEdBlock> first, second;
        FillOwn(first, 2 * cLayerRelease::ThreadChunks);
        const size_t firstBytes = HeldSince(before);
        FillOwn(second, cLayerRelease::ThreadChunks);
        const size_t secondBytes = HeldSince(before) - firstBytes;
        release.Take(first, charas, items);
        release.Finish();
        release.Take(second, charas, items);
        release.Finish();
        if (bytes) {
            EXPECT_LE(HeldSince(before), secondBytes + firstBytes / 100) << "the first release has ended";
        } else {
            EXPECT_EQ(release.ThreadReleases(), 2);
        }
        release.Wait();
        if (bytes) {
            EXPECT_LE(HeldSince(before), firstBytes / 100);
        }
    }

    // The first thread has ended by itself, unjoined, when the next starts;
    // where the bytes are not counted it may still run.
    {
        cCellLayer<cEdBlock> blocks;
        FillOwn(blocks, cLayerRelease::ThreadChunks);
        const size_t filled = HeldSince(before);
        release.Take(blocks, charas, items);
        release.Finish();
        if (CountsHeldBytes) {
            const uint32_t start = Platform().TimeMs();
            while (HeldSince(before) > filled / 100 && Platform().TimeMs() - start < 30000)
                Platform().SleepMs(1);
            ASSERT_LE(HeldSince(before), filled / 100) << "the thread has not ended";
        }
        FillOwn(blocks, cLayerRelease::ThreadChunks);
        release.Take(blocks, charas, items);
        release.Finish();
        if (!bytes) {
            EXPECT_EQ(release.ThreadReleases(), 4);
        }
        release.Wait();
        if (bytes) {
            EXPECT_LE(HeldSince(before), filled / 100);
        }
    }
}

// A thread that cannot start, for want of threads or of memory, leaves the
// layers to go at once; the edit that let go of them goes on.
void ThreadThatCannotStart(eCheck check)
{
    const bool bytes = check == eCheck::BytesHeld;
    struct sCase {
        const char* name;
        cReleaseThread::ThreadStart start;
    } cases[] = {
        {"no thread",
         [](std::function<void()>&&) -> std::thread {
             throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
         }},
        {"no memory", [](std::function<void()>&&) -> std::thread { throw std::bad_alloc(); }},
    };
    const cCellLayer<cEdBlock> made(1);
    cCellLayer<cEdChara> charas;
    cCellLayer<cEdItem> items;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cLayerRelease release(c.start);
        cCellLayer<cEdBlock> blocks;
        const size_t before = HeldNow();
        FillOwn(blocks, cLayerRelease::ThreadChunks);
        const size_t filled = HeldSince(before);
        release.Take(blocks, charas, items);
        EXPECT_NO_THROW(release.Finish());
        if (bytes) {
            EXPECT_LE(HeldSince(before), filled / 100) << "freed within Finish";
        } else {
            EXPECT_EQ(release.ThreadReleases(), 0);
        }
    }
}

TEST(LayerRelease, TheLastHolderOfManyChunksGoesOnAThreadAndOfFewAtOnce)
{
    LastHolderOfManyOrFewChunks(eCheck::HowTheyWent);
}

TEST(LayerRelease, ASecondThreadedReleaseWaitsForTheFirst)
{
    SecondThreadedRelease(eCheck::HowTheyWent);
}

TEST(LayerRelease, AThreadThatCannotStartLeavesTheLayersToGoAtOnce)
{
    ThreadThatCannotStart(eCheck::HowTheyWent);
}

// The same cases, for the bytes they leave held.
TEST(LayerReleaseBytes, TheLastHolderOfManyChunksGoesOnAThreadAndOfFewAtOnce)
{
    if (!CountsHeldBytes)
        GTEST_SKIP() << BytesNotCounted;
    LastHolderOfManyOrFewChunks(eCheck::BytesHeld);
}

TEST(LayerReleaseBytes, ASecondThreadedReleaseWaitsForTheFirst)
{
    if (!CountsHeldBytes)
        GTEST_SKIP() << BytesNotCounted;
    SecondThreadedRelease(eCheck::BytesHeld);
}

TEST(LayerReleaseBytes, AThreadThatCannotStartLeavesTheLayersToGoAtOnce)
{
    if (!CountsHeldBytes)
        GTEST_SKIP() << BytesNotCounted;
    ThreadThatCannotStart(eCheck::BytesHeld);
}

}
