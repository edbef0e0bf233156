#include "data/layerrelease.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// The bytes the process has allocated and not freed, as the address
// sanitizer's allocator counts them.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int Cells = cCellLayer<cEdBlock>::ChunkCells;

// A block layer of the given chunks, every cell a record of its own.
[[maybe_unused]] void FillOwn(cCellLayer<cEdBlock>& layer, int chunks)
{
    layer.Reset(chunks * Cells);
    for (int i = 0; i < chunks * Cells; ++i)
        layer.Edit(i).graphicNo = static_cast<int16_t>(1 + i % 300);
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

}
