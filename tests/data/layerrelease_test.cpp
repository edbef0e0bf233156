#include "data/layerrelease.h"

#include "base/platform.h"

#include <gtest/gtest.h>

#include <new>
#include <system_error>

#if defined(__SANITIZE_ADDRESS__)
// The bytes the process has allocated and not freed, as the address
// sanitizer's allocator counts them.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int Cells = cCellLayer<cEdBlock>::ChunkCells;

// A block layer of the given chunks, every cell a record of its own.
void FillOwn(cCellLayer<cEdBlock>& layer, int chunks)
{
    layer.Reset(chunks * Cells);
    for (int i = 0; i < chunks * Cells; ++i)
        layer.Edit(i).graphicNo = static_cast<int16_t>(1 + i % 300);
}

// The bytes held now beyond a count taken before; 0 without the address
// sanitizer, which counts them.
size_t HeldSince([[maybe_unused]] size_t before)
{
#if defined(__SANITIZE_ADDRESS__)
    const size_t now = __sanitizer_get_current_allocated_bytes();
    return now > before ? now - before : 0;
#else
    return 0;
#endif
}

size_t HeldNow()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return 0;
#endif
}

TEST(LayerRelease, TheLastHolderOfManyChunksGoesOnAThreadAndOfFewAtOnce)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the freed bytes are counted by the address sanitizer's allocator";
#else
    // The shared empty chunk and record of the kind are made once, first.
    const cCellLayer<cEdBlock> made(1);
    cCellLayer<cEdChara> charas;
    cCellLayer<cEdItem> items;
    cLayerRelease release;

    // One chunk short of the thread: freed within Finish.
    {
        cCellLayer<cEdBlock> blocks;
        const size_t before = __sanitizer_get_current_allocated_bytes();
        FillOwn(blocks, cLayerRelease::ThreadChunks - 1);
        release.Take(blocks, charas, items);
        EXPECT_TRUE(blocks.Empty()) << "the slot is left empty";
        release.Finish();
        EXPECT_EQ(release.ThreadReleases(), 0);
        EXPECT_EQ(__sanitizer_get_current_allocated_bytes(), before);
    }

    // Chunks a kept copy shares are not the release's to free: at once, and
    // the copy keeps its records.
    {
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
        const size_t before = __sanitizer_get_current_allocated_bytes();
        FillOwn(blocks, cLayerRelease::ThreadChunks);
        const size_t filled = __sanitizer_get_current_allocated_bytes() - before;
        release.Take(blocks, charas, items);
        release.Finish();
        EXPECT_EQ(release.ThreadReleases(), 1);
        release.Wait();
        const size_t after = __sanitizer_get_current_allocated_bytes();
        EXPECT_LT(after > before ? after - before : 0, filled / 100) << filled << " bytes filled";
    }
#endif
}

// A thread's release followed by another that needs one, with no Wait
// between: the second waits for the first thread, whether it still runs or
// has ended by itself, and then runs on a thread of its own.
TEST(LayerRelease, ASecondThreadedReleaseWaitsForTheFirst)
{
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
        EXPECT_EQ(release.ThreadReleases(), 2);
        EXPECT_LE(HeldSince(before), secondBytes + firstBytes / 100) << "the first release has ended";
        release.Wait();
        EXPECT_LE(HeldSince(before), firstBytes / 100);
    }

    // The first thread has ended by itself, unjoined, when the next starts.
    {
        cCellLayer<cEdBlock> blocks;
        FillOwn(blocks, cLayerRelease::ThreadChunks);
        const size_t filled = HeldSince(before);
        release.Take(blocks, charas, items);
        release.Finish();
#if defined(__SANITIZE_ADDRESS__)
        const uint32_t start = Platform().TimeMs();
        while (HeldSince(before) > filled / 100 && Platform().TimeMs() - start < 30000)
            Platform().SleepMs(1);
        ASSERT_LE(HeldSince(before), filled / 100) << "the thread has not ended";
#endif
        FillOwn(blocks, cLayerRelease::ThreadChunks);
        release.Take(blocks, charas, items);
        release.Finish();
        EXPECT_EQ(release.ThreadReleases(), 4);
        release.Wait();
        EXPECT_LE(HeldSince(before), filled / 100);
    }
}

// A thread that cannot start, for want of threads or of memory, leaves the
// layers to go at once; the edit that let go of them goes on.
TEST(LayerRelease, AThreadThatCannotStartLeavesTheLayersToGoAtOnce)
{
    struct sCase {
        const char* name;
        cLayerRelease::ThreadStart start;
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
        EXPECT_EQ(release.ThreadReleases(), 0);
        EXPECT_LE(HeldSince(before), filled / 100) << "freed within Finish";
    }
}

}
