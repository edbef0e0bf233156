#include "editor/shared/stageedit.h"

#include "base/datarecord.h"
#include "base/log.h"
#include "base/strutil.h"
#include "data/palette.h"
#include "data/stage.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The bytes the process has allocated and not freed, as the address
// sanitizer's allocator counts them.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// What a slot of both undo buffers takes besides the layers' chunk tables:
// the layer objects, the mask and the stamp, and the most the heap adds to
// each of the buffers' ten arrays (a header of 16 bytes and a rounding up to
// 16, counted in every step).
constexpr uint64_t SlotBytes = 2 * (sizeof(cCellLayer<cEdBlock>) + sizeof(cCellLayer<cEdChara>) +
                                    sizeof(cCellLayer<cEdItem>) + sizeof(int32_t) + sizeof(uint64_t)) +
                               10 * 31;

class cTestHost : public iStageEditHost {
public:
    cStage stage;
    bool testPlay = false;
    std::vector<std::string> calls;

    cStage& EditedStage() override { return stage; }
    bool TestPlayRunning() override { return testPlay; }
    void ShowLayer(int32_t layer) override { calls.push_back(Format("layer %d", layer)); }
    void ShowTool(int32_t layer, int32_t tool) override { calls.push_back(Format("tool %d %d", layer, tool)); }
    void ShowRightClickMode(int32_t layer, int32_t mode) override
    {
        calls.push_back(Format("right click %d %d", layer, mode));
    }
};

class StageEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        Recorder().fakeFreeMemory = 16ull << 30;
        Alloc(3);
    }

    cStage& S() { return host.stage; }
    void Alloc(int32_t n)
    {
        S().m_UndoCount = n;
        edit.AllocUndo(n, S().m_nPitch, S().m_nHeight);
    }
    void PushUndo(int32_t mask) { edit.PushUndo(mask); }
    void PutBlock(int32_t x, int32_t y, int16_t graphic)
    {
        cEdBlock b;
        b.graphicNo = graphic;
        S().m_BlockLayer.Set(S().CellIndex(x, y), b);
    }
    void PutChara(int32_t x, int32_t y, int16_t graphic)
    {
        cEdChara c;
        c.graphicNo = graphic;
        c.control = 1;
        S().m_CharaLayer.Set(S().CellIndex(x, y), c);
    }
    void PutItem(int32_t x, int32_t y, int16_t graphic)
    {
        cEdItem i;
        i.graphicNo = graphic;
        S().m_ItemLayer.Set(S().CellIndex(x, y), i);
    }
    int Block(int32_t x, int32_t y) { return S().m_BlockLayer[S().CellIndex(x, y)].graphicNo; }
    int Chara(int32_t x, int32_t y) { return S().m_CharaLayer[S().CellIndex(x, y)].graphicNo; }
    int Item(int32_t x, int32_t y) { return S().m_ItemLayer[S().CellIndex(x, y)].graphicNo; }

    std::vector<uint8_t> SaveBytes()
    {
        cOutStream out;
        out.WriteInt32(DataVersion);
        S().Save(out);
        return out.Bytes();
    }

    cTestHost host;
    cStageEdit edit{&host};
};

}

TEST(StageEditSize, SnapshotSizeIsTheFixedEstimateOverThePitch)
{
    struct sCase {
        int32_t width, height;
        uint64_t bytes;
    } cases[] = {
        {20, 15, 1100640},     // pitch 32
        {512, 512, 601096192}, // the largest stage
        {33, 1, 146752},       // pitch 64
        {1, 1, 2293},
        {32, 0, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(Format("%d x %d", c.width, c.height));
        EXPECT_EQ(cStageEdit::SnapshotSize(c.width, c.height), c.bytes);
    }
}

TEST_F(StageEditTest, AnUndoStepCountsItsTablesAndAtLeastACopyOfEveryChunk)
{
    // Chunks of 256 cells; a chunk is its count and 256 pointers (2056
    // bytes, which the heap holds in 2080: rounded up to 16, and a header of
    // 16); a slot of each buffer holds a table of chunk pointers per layer
    // (2 pointers: 32 bytes on the heap; 1024: 8208; 1: 32).
    struct sCase {
        int32_t width, height;
        uint64_t bytes;
    } cases[] = {
        {20, 15, SlotBytes + 2 * 3 * 32 + 3 * 2 * 2080},          // pitch 32: 480 cells, 2 chunks a layer
        {512, 512, SlotBytes + 2 * 3 * 8208 + 3 * 1024 * 2080},  // the largest stage
        {1, 1, SlotBytes + 2 * 3 * 32 + 3 * 2080},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(Format("%d x %d", c.width, c.height));
        ASSERT_EQ(S().SetSize(c.width, c.height, 0, 0), 1);
        EXPECT_EQ(S().LayerBytes(), 0u) << "empty cells share one record";
        EXPECT_EQ(cStageEdit::UndoStepBytes(S()), c.bytes);
    }
}

TEST_F(StageEditTest, AnUndoStepOfAFullStageCountsWhatItsLayersHold)
{
    // Every block cell its own record, every character cell one shared record.
    for (int32_t y = 0; y < 15; ++y)
        for (int32_t x = 0; x < 20; ++x)
            PutBlock(x, y, static_cast<int16_t>(1 + x + 20 * y));
    cEdChara c;
    c.graphicNo = 4;
    c.control = 1;
    const cCellLayer<cEdChara>::Record shared(c);
    for (int32_t y = 0; y < 15; ++y)
        for (int32_t x = 0; x < 20; ++x)
            S().m_CharaLayer.SetRecord(S().CellIndex(x, y), shared);
    const uint64_t chunk = cCellLayer<cEdBlock>::ChunkBytes();
    // Two own chunks a layer; the shared record once for each run of cells
    // holding it (a row of 20, then the spare columns of the row break it).
    const uint64_t held = 2 * chunk + 300 * cCellLayer<cEdBlock>::NodeBytes() + 2 * chunk +
                          15 * cCellLayer<cEdChara>::NodeBytes();
    EXPECT_EQ(S().LayerBytes(), held);
    EXPECT_EQ(cStageEdit::UndoStepBytes(S()), SlotBytes + 2 * 3 * 32 + held);
}

TEST_F(StageEditTest, AnUndoStepCountsTheHeapBlocksOfARecordAsTheHeapHoldsThem)
{
    // Names past a string's inline room (15 characters) are blocks of their
    // own: 16 characters and the end asked as 17 bytes, held in 48; 40 as
    // 41, held in 64.
    cEdBlock b;
    b.name = std::string(16, 'a');
    S().m_BlockLayer.Set(0, b);
    b.name = std::string(40, 'b');
    S().m_BlockLayer.Set(1, b);
    const uint64_t chunk = cCellLayer<cEdBlock>::ChunkBytes();
    EXPECT_EQ(S().LayerBytes(), chunk + 2 * cCellLayer<cEdBlock>::NodeBytes() + 48 + 64);
}

TEST_F(StageEditTest, AnEditThatDropsTheLastHolderOfADenseLayerLeavesItToAThread)
{
    // 128 x 128: 64 chunks a layer, every cell a record of its own.
    ASSERT_EQ(S().SetSize(128, 128, 0, 0), 1);
    Alloc(2);
    auto fillBlocks = [&](int16_t graphic) {
        for (int32_t y = 0; y < 128; ++y)
            for (int32_t x = 0; x < 128; ++x)
                PutBlock(x, y, static_cast<int16_t>(graphic + x % 7));
    };
    fillBlocks(10);
    PushUndo(LayerMaskBlock);
    // One-cell edits: each dropped snapshot shares all but one chunk with
    // the stage and the newer snapshots, and goes at once.
    PutBlock(0, 0, 99);
    PushUndo(LayerMaskBlock);
    PutBlock(1, 0, 98);
    PushUndo(LayerMaskBlock);
    fillBlocks(20);
    PushUndo(LayerMaskBlock);
    EXPECT_EQ(edit.ThreadReleases(), 0);
    // The layer replaced whole: the push drops the last holder of the
    // one-cell edits' layer, 64 chunks of records, which goes on a thread.
    fillBlocks(30);
    PushUndo(LayerMaskBlock);
    EXPECT_EQ(edit.ThreadReleases(), 1);
    // Undo and redo go on as before.
    PutBlock(0, 0, 77);
    edit.Undo();
    EXPECT_EQ(Block(0, 0), 30);
    edit.Undo();
    EXPECT_EQ(Block(0, 0), 20);
    EXPECT_EQ(Block(1, 0), 21);
    EXPECT_EQ(edit.UndoSteps(), 0);
    edit.Redo();
    edit.Redo();
    EXPECT_EQ(Block(0, 0), 77);
    EXPECT_EQ(edit.RedoSteps(), 0);
    edit.ResetUndo();
    EXPECT_EQ(edit.UndoSteps(), 0);
}

TEST_F(StageEditTest, AllocUndoMeasuresTheFreeMemoryOnceTheDroppedLayersAreFreed)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the held bytes are counted by the address sanitizer's allocator";
#else
    // 256 x 256: 256 chunks a layer, every cell a record of its own with a
    // name on the heap, so that freeing them takes long.
    ASSERT_EQ(S().SetSize(256, 256, 0, 0), 1);
    Alloc(1);
    const size_t start = __sanitizer_get_current_allocated_bytes();
    for (int32_t y = 0; y < 256; ++y)
        for (int32_t x = 0; x < 256; ++x) {
            cEdBlock b;
            b.graphicNo = static_cast<int16_t>(1 + x % 7);
            b.name = Format("a block name on the heap %d %d", x, y);
            S().m_BlockLayer.Set(S().CellIndex(x, y), b);
        }
    const size_t layer = __sanitizer_get_current_allocated_bytes() - start;
    PushUndo(LayerMaskBlock);
    // A rectangle over the whole layer: one record in every cell, quick to
    // measure, and the snapshot the last holder of the named records, which
    // the next push drops to a thread.
    cEdBlock wall;
    wall.graphicNo = 12;
    S().m_BlockLayer.SetRecordRun(0, S().m_BlockLayer.Count(), cCellLayer<cEdBlock>::Record(wall));
    PushUndo(LayerMaskBlock);
    ASSERT_EQ(edit.ThreadReleases(), 1);

    size_t measured = 0;
    Recorder().onFreeMemory = [&] { measured = __sanitizer_get_current_allocated_bytes(); };
    Alloc(1);
    ASSERT_NE(measured, 0u) << "the free memory was asked";
    EXPECT_LT(measured, start + layer / 2) << "the dropped layer of " << layer << " bytes was still held";
#endif
}

TEST_F(StageEditTest, AnUndoHoldsNoSnapshotItDroppedOnceItReturns)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the held bytes are counted by the address sanitizer's allocator";
#else
    Alloc(1);
    PushUndo(LayerMaskBlock);
    // Records of their own with names on the heap, only the stage holding them.
    const size_t before = __sanitizer_get_current_allocated_bytes();
    for (int32_t y = 0; y < 15; ++y)
        for (int32_t x = 0; x < 20; ++x) {
            cEdBlock b;
            b.graphicNo = static_cast<int16_t>(1 + x);
            b.name = std::string(200, static_cast<char>('a' + y));
            S().m_BlockLayer.Set(S().CellIndex(x, y), b);
        }
    const size_t named = __sanitizer_get_current_allocated_bytes() - before;
    edit.Undo();
    // An entry window opened on a cell takes a snapshot and keeps the redo
    // history: the next undo finds the redo buffer full and drops the named
    // layer, the last holder of its records.
    edit.PushSnapshot(LayerMaskBlock);
    ASSERT_EQ(edit.RedoSteps(), 1);
    const size_t held = __sanitizer_get_current_allocated_bytes();
    edit.Undo();
    EXPECT_EQ(edit.RedoSteps(), 1);
    EXPECT_EQ(edit.ThreadReleases(), 0);
    EXPECT_LT(__sanitizer_get_current_allocated_bytes() + named / 2, held) << named << " bytes named";
#endif
}

TEST_F(StageEditTest, UndoStepsHoldNoMoreThanTheEstimateWhenEveryEditReplacesEveryLayer)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the held bytes are counted by the address sanitizer's allocator";
#else
    // Every cell of the three layers a record of its own, replaced after each
    // push: each snapshot keeps a whole stage's layers alive.
    auto fillEveryCell = [&](int16_t graphic) {
        for (int32_t y = 0; y < S().m_nHeight; ++y)
            for (int32_t x = 0; x < S().m_nWidth; ++x) {
                PutBlock(x, y, graphic);
                PutChara(x, y, graphic);
                PutItem(x, y, graphic);
            }
    };
    ASSERT_EQ(S().SetSize(40, 30, 0, 0), 1);
    fillEveryCell(1);
    const int32_t steps = 9;
    S().m_UndoCount = steps;
    cStageEdit undo(&host);
    const size_t before = __sanitizer_get_current_allocated_bytes();
    undo.AllocUndo(steps, S().m_nPitch, S().m_nHeight);
    for (int32_t i = 0; i < steps; ++i) {
        undo.PushUndo(LayerMaskAll);
        fillEveryCell(static_cast<int16_t>(2 + i));
    }
    const uint64_t held = __sanitizer_get_current_allocated_bytes() - before;
    ASSERT_EQ(undo.m_UndoCount, steps);
    EXPECT_LE(held, steps * cStageEdit::UndoStepBytes(S()));
#endif
}

TEST_F(StageEditTest, TooLittleFreeMemoryLowersTheUndoCountInTheStage)
{
    SetDebugLog(1, (TestDir() + "EC_Editor.txt").c_str());
    PutBlock(3, 3, 9);
    const uint64_t step = cStageEdit::UndoStepBytes(S());
    struct sCase {
        int32_t n;
        uint64_t free;
        int32_t lowered;   // -1: not lowered
    } cases[] = {
        {9, 9 * step, -1},          // exactly nine steps
        {9, 9 * step - 1, 8},
        {9, 2 * step + step / 2, 2},
        {9, step, 1},
        {9, step - 1, 0},           // below one step: undo off
        {1, step, -1},
        {9, 16ull << 30, -1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(Format("N %d, free %llu", c.n, static_cast<unsigned long long>(c.free)));
        Recorder().messages.clear();
        Recorder().fakeFreeMemory = c.free;
        Alloc(c.n);
        const int32_t n = c.lowered < 0 ? c.n : c.lowered;
        EXPECT_EQ(S().m_UndoCount, n);
        EXPECT_EQ(edit.m_UndoBlocks.Count(), n);
        EXPECT_EQ(edit.m_RedoItems.Count(), n);
        if (n > 0) {
            EXPECT_EQ(edit.m_UndoMasks.Count(), n);
            EXPECT_EQ(edit.m_RedoStamps.Count(), n);
            EXPECT_EQ(edit.m_RedoCharas[n - 1].Count(), S().m_nPitch * S().m_nHeight);
        }
        if (c.lowered < 0) {
            EXPECT_TRUE(Recorder().messages.empty());
        } else {
            ASSERT_EQ(Recorder().messages.size(), 1u);
            EXPECT_EQ(Recorder().messages[0], Format("エラー: 元に戻せる回数を %d回 に強制変更！", c.lowered));
        }
    }
    SetDebugLog(0, "EC_Editor.txt");
}

TEST_F(StageEditTest, NineStepsOfTheLargestStageFitInWhatTheyReallyTake)
{
    // The fixed per-cell figure asked 10.8 GB for nine steps of a 512 x 512
    // stage; an empty one takes a few megabytes a step.
    ASSERT_EQ(S().SetSize(512, 512, 0, 0), 1);
    Recorder().fakeFreeMemory = 1ull << 30;
    Alloc(9);
    EXPECT_EQ(S().m_UndoCount, 9);
    EXPECT_EQ(edit.m_UndoBlocks.Count(), 9);
}

TEST_F(StageEditTest, UndoOffMakesEveryOperationANoOp)
{
    PutBlock(1, 1, 5);
    for (int32_t n : {0, -1}) {
        Alloc(n);
        EXPECT_EQ(edit.m_UndoBlocks.Count(), 0);
        PushUndo(LayerMaskAll);
        PutBlock(1, 1, 6);
        edit.Undo();
        edit.Redo();
        EXPECT_EQ(edit.m_UndoCount, 0);
        EXPECT_EQ(edit.m_RedoCount, 0);
        EXPECT_EQ(Block(1, 1), 6);
    }
}

TEST_F(StageEditTest, AFullBufferDropsTheOldestSnapshot)
{
    for (int16_t g = 1; g <= 4; ++g) {
        PushUndo(LayerMaskBlock);
        PutBlock(0, 0, g);
    }
    EXPECT_EQ(edit.m_UndoCount, 3);
    EXPECT_EQ(edit.UndoSteps(), 3);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        edit.Undo();
        seen.push_back(Block(0, 0));
    }
    // The snapshot of the empty cell, taken before the first edit, is gone.
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 1}));
    EXPECT_EQ(edit.m_UndoCount, 0);
    EXPECT_EQ(edit.m_RedoCount, 3);
    for (int i = 0; i < 4; ++i)
        edit.Redo();
    EXPECT_EQ(Block(0, 0), 4);
    EXPECT_EQ(edit.m_UndoCount, 3);
    EXPECT_EQ(edit.m_RedoCount, 0);
}

TEST_F(StageEditTest, UndoRestoresOnlyTheLayersOfTheSnapshot)
{
    PutBlock(2, 3, 11);
    PutChara(2, 3, 12);
    PutChara(5, 5, 13);
    PutItem(2, 3, 14);
    PushUndo(LayerMaskChara);
    S().m_CharaLayer.Reset(S().m_CharaLayer.Count());
    // Changed without a snapshot of their own: the undo leaves them alone.
    PutBlock(2, 3, 21);
    PutItem(2, 3, 0);

    edit.Undo();
    EXPECT_EQ(Chara(2, 3), 12);
    EXPECT_EQ(Chara(5, 5), 13);
    EXPECT_EQ(Block(2, 3), 21);
    EXPECT_EQ(Item(2, 3), 0);
    // The redo snapshot carries the same mask.
    ASSERT_EQ(edit.m_RedoCount, 1);
    EXPECT_EQ(edit.m_RedoMasks[0], LayerMaskChara);
    edit.Redo();
    EXPECT_EQ(Chara(2, 3), 0);
    EXPECT_EQ(Block(2, 3), 21);
}

TEST_F(StageEditTest, MixedMasksMoveThroughTheSlotsWithTheirLayers)
{
    PutBlock(0, 0, 1);
    PutItem(0, 0, 1);
    PushUndo(LayerMaskBlock);
    PutBlock(0, 0, 2);
    PushUndo(LayerMaskItem);
    PutItem(0, 0, 2);
    PushUndo(LayerMaskAll);
    PutBlock(0, 0, 3);
    PutItem(0, 0, 3);
    EXPECT_EQ((std::vector<int32_t>(edit.m_UndoMasks.begin(), edit.m_UndoMasks.end())),
              (std::vector<int32_t>{7, 4, 1}));
    edit.Undo();
    EXPECT_EQ(Block(0, 0) * 10 + Item(0, 0), 22);
    edit.Undo();
    EXPECT_EQ(Block(0, 0) * 10 + Item(0, 0), 21);
    edit.Undo();
    EXPECT_EQ(Block(0, 0) * 10 + Item(0, 0), 11);
    edit.Redo();
    edit.Redo();
    edit.Redo();
    EXPECT_EQ(Block(0, 0) * 10 + Item(0, 0), 33);
}

TEST_F(StageEditTest, ANewEditAfterAnUndoDropsTheRedoHistory)
{
    PushUndo(LayerMaskBlock);
    PutBlock(4, 4, 1);
    PushUndo(LayerMaskBlock);
    PutBlock(4, 4, 2);
    edit.Undo();
    EXPECT_EQ(edit.m_RedoCount, 1);
    PushUndo(LayerMaskBlock);
    PutBlock(4, 4, 9);
    EXPECT_EQ(edit.RedoSteps(), 0);
    edit.Redo();
    EXPECT_EQ(Block(4, 4), 9);
    EXPECT_EQ(edit.m_UndoCount, 2);
}

TEST_F(StageEditTest, EveryCellComesBackAsItWasEmptyOnesToo)
{
    // An empty cell that still holds values (graphic 0 makes it empty).
    cEdChara hidden;
    hidden.name = "kept";
    hidden.hp = 77;
    const int32_t at = S().CellIndex(7, 2);
    S().m_CharaLayer.Set(at, hidden);
    PutChara(8, 2, 5);
    PushUndo(LayerMaskChara);
    S().m_CharaLayer.Reset(S().m_CharaLayer.Count());
    edit.Undo();
    EXPECT_EQ(S().m_CharaLayer[at].name, "kept");
    EXPECT_EQ(S().m_CharaLayer[at].hp, 77);
    EXPECT_EQ(Chara(8, 2), 5);
}

TEST_F(StageEditTest, APushDuringTestPlayTakesNothing)
{
    host.testPlay = true;
    PushUndo(LayerMaskAll);
    EXPECT_EQ(edit.m_UndoCount, 0);
    host.testPlay = false;
    PushUndo(LayerMaskAll);
    EXPECT_EQ(edit.m_UndoCount, 1);
}

TEST_F(StageEditTest, MissingOrShortBuffersActAsUndoOff)
{
    PutBlock(0, 0, 1);
    PushUndo(LayerMaskBlock);
    PutBlock(0, 0, 2);

    // The stage asks for more slots than the buffers hold.
    S().m_UndoCount = 5;
    PushUndo(LayerMaskBlock);
    edit.Undo();
    EXPECT_EQ(Block(0, 0), 2);
    EXPECT_EQ(edit.UndoSteps(), 0);
    S().m_UndoCount = 3;
    EXPECT_EQ(edit.UndoSteps(), 1);

    // Buffers freed under counts that say otherwise.
    edit.ResetUndo();
    EXPECT_EQ(edit.m_UndoMasks.Count(), 3);
    edit.m_UndoCount = 2;
    edit.m_RedoCount = 2;
    edit.Undo();
    edit.Redo();
    PushUndo(LayerMaskAll);
    EXPECT_EQ(Block(0, 0), 2);
    EXPECT_EQ(Recorder().endCount, 0);
}

TEST_F(StageEditTest, ASnapshotOfAnotherSizeDoesNotGoBack)
{
    PutBlock(0, 0, 1);
    PushUndo(LayerMaskBlock);
    ASSERT_EQ(S().SetSize(40, 15, 0, 0), 1);
    PutBlock(39, 0, 2);
    edit.Undo();
    EXPECT_EQ(S().m_BlockLayer.Count(), 64 * 15);
    EXPECT_EQ(Block(39, 0), 2);
    EXPECT_EQ(edit.m_UndoCount, 1);
    EXPECT_EQ(Recorder().endCount, 0);
}

namespace {

// A block cell that follows entry 1 of a palette for its name.
cEdBlock Follower(int8_t palette, const char* name)
{
    cEdBlock b;
    b.graphicNo = 3;
    b.srcKind = palette;
    b.srcIndex = 1;
    b.m_bbInherit[0] = 1;   // the name
    b.name = name;
    return b;
}

}

TEST_F(StageEditTest, UndoneCellsFollowAPaletteEntryChangedSinceTheSnapshot)
{
    S().m_StgBlockList.Resize(2);
    S().m_StgBlockList[1].graphicNo = 3;
    S().m_StgBlockList[1].name = "before";
    S().m_BlockLayer.Set(S().CellIndex(1, 1), Follower(PaletteStage, "before"));
    S().m_BlockLayer.Set(S().CellIndex(2, 1), Follower(PaletteStage, "before"));
    PushUndo(LayerMaskBlock);
    S().m_BlockLayer.SetEmpty(S().CellIndex(1, 1));
    // The entry window's write-back: the entry, then the cells that follow
    // the stage palette.
    S().m_StgBlockList[1].name = "after";
    S().ReinheritBlocks();
    EXPECT_EQ(S().m_BlockLayer[S().CellIndex(2, 1)].name, "after");

    edit.Undo();
    EXPECT_EQ(Block(1, 1), 3);
    EXPECT_EQ(S().m_BlockLayer[S().CellIndex(1, 1)].name, "after");
    EXPECT_EQ(S().m_BlockLayer[S().CellIndex(2, 1)].name, "after");

    // Changed again while the snapshot waits in the redo buffer.
    S().m_StgBlockList[1].name = "later";
    S().ReinheritBlocks();
    edit.Redo();
    EXPECT_EQ(Block(1, 1), 0);
    EXPECT_EQ(S().m_BlockLayer[S().CellIndex(2, 1)].name, "later");
    edit.Undo();
    EXPECT_EQ(S().m_BlockLayer[S().CellIndex(1, 1)].name, "later");
}

TEST_F(StageEditTest, UndoneCellsFollowACommonPaletteEntryChangedSinceTheSnapshot)
{
    cPalette common;
    common.blocks.Resize(2);
    common.blocks[1].graphicNo = 3;
    common.blocks[1].name = "before";
    cDataContext context = CurrentDataContext();
    context.commonPalette = &common;
    cDataContextScope scope(context);
    S().m_BlockLayer.Set(S().CellIndex(4, 4), Follower(PaletteCommon, "before"));
    PushUndo(LayerMaskBlock);
    S().m_BlockLayer.SetEmpty(S().CellIndex(4, 4));
    common.blocks[1].name = "after";
    // What the editor does after an edit of the common palette.
    S().CheckBlockRefs();

    edit.Undo();
    EXPECT_EQ(S().m_BlockLayer[S().CellIndex(4, 4)].name, "after");
}

namespace {

// Entry 1 of one list of a palette takes a new name and the editor writes
// the change back as its entry windows do: an entry of the stage palette
// brings the cells that follow it up to date, one of the common palette
// checks every cell of its kind.
void RenameEntry(cStage& stage, cPalette& common, int8_t palette, int kind, const char* name)
{
    const bool inStage = palette == PaletteStage;
    if (kind == EntryBlock) {
        (inStage ? stage.m_StgBlockList : common.blocks)[1].name = name;
        inStage ? stage.ReinheritBlocks() : stage.CheckBlockRefs();
    } else if (kind == EntryChara) {
        (inStage ? stage.m_StgCharaList : common.charas)[1].name = name;
        inStage ? stage.ReinheritCharas() : stage.CheckCharaRefs();
    } else {
        (inStage ? stage.m_StgItemList : common.items)[1].name = name;
        inStage ? stage.ReinheritItems() : stage.CheckItemRefs();
    }
}

struct sRestoreCase {
    int8_t palette;       // the palette the layer's cells follow
    bool redo;            // the snapshot comes back by redo, else by undo
    int8_t editedPalette; // the list edited while the snapshot waits
    int editedKind;
};

// Two cells of one layer follow entry 1 of a palette for their name; a
// snapshot of the layer is taken, one cell emptied, an entry edited, and
// the snapshot brought back.
template <class Entry>
void CheckRestoredLayer(cCellLayer<Entry> cStage::*layerOf, int kind, const sRestoreCase& c)
{
    cPalette common;
    cDataContext context = CurrentDataContext();
    context.commonPalette = &common;
    cDataContextScope scope(context);
    cTestHost host;
    cStage& stage = host.stage;
    stage.m_UndoCount = 3;
    cStageEdit edit(&host);
    edit.AllocUndo(3, stage.m_nPitch, stage.m_nHeight);
    auto nameEntry = [](auto& list) {
        list.Resize(2);
        list[1].name = "before";
    };
    nameEntry(common.blocks), nameEntry(common.charas), nameEntry(common.items);
    nameEntry(stage.m_StgBlockList), nameEntry(stage.m_StgCharaList), nameEntry(stage.m_StgItemList);
    cCellLayer<Entry>& cells = stage.*layerOf;
    const int32_t emptied = stage.CellIndex(1, 1), kept = stage.CellIndex(2, 1);
    Entry follower;
    follower.graphicNo = 3;
    follower.srcKind = c.palette;
    follower.srcIndex = 1;
    follower.m_bbInherit[0] = 1; // the name
    follower.name = "before";
    if constexpr (std::is_same_v<Entry, cEdChara>)
        follower.control = 1;
    cells.Set(emptied, follower);
    cells.Set(kept, follower);
    const typename cCellLayer<Entry>::Record keptRecord = cells.RecordAt(kept);
    edit.PushUndo(1 << kind);
    cells.SetEmpty(emptied);
    if (c.redo)
        edit.Undo();

    RenameEntry(stage, common, c.editedPalette, c.editedKind, "after");
    if (c.redo)
        edit.Redo();
    else
        edit.Undo();

    const bool followed = c.editedKind == kind && c.editedPalette == c.palette;
    const char* expected = followed ? "after" : "before";
    EXPECT_EQ(cells[emptied].graphicNo, c.redo ? 0 : 3);
    if (!c.redo) {
        EXPECT_EQ(cells[emptied].name, expected);
    }
    EXPECT_EQ(cells[kept].name, expected);
    // What no change reached is the snapshot's own record, not a copy.
    if (!followed) {
        EXPECT_TRUE(cells.HoldsRecord(kept, keptRecord));
    }
}

}

TEST_F(StageEditTest, RestoredCellsFollowTheListsChangedSinceTheSnapshotAndOnlyThose)
{
    const int8_t palettes[] = {PaletteCommon, PaletteStage};
    const char* const kindNames[] = {"block", "character", "item"};
    auto paletteName = [](int8_t palette) { return palette == PaletteStage ? "stage" : "common"; };
    for (int kind = EntryBlock; kind <= EntryItem; ++kind)
        for (int8_t palette : palettes)
            for (bool redo : {false, true})
                for (int8_t editedPalette : palettes)
                    for (int editedKind = EntryBlock; editedKind <= EntryItem; ++editedKind) {
                        const sRestoreCase c{palette, redo, editedPalette, editedKind};
                        SCOPED_TRACE(Format("%s layer following the %s palette, %s after a %s entry of the %s "
                                            "palette changed",
                                            kindNames[kind], paletteName(palette), redo ? "redo" : "undo",
                                            kindNames[editedKind], paletteName(editedPalette)));
                        if (kind == EntryBlock)
                            CheckRestoredLayer(&cStage::m_BlockLayer, kind, c);
                        else if (kind == EntryChara)
                            CheckRestoredLayer(&cStage::m_CharaLayer, kind, c);
                        else
                            CheckRestoredLayer(&cStage::m_ItemLayer, kind, c);
                    }
}

TEST_F(StageEditTest, UndoAndRedoWithoutAPaletteChangeGiveBackTheSnapshotsOwnRecords)
{
    S().m_StgBlockList.Resize(2);
    S().m_StgBlockList[1].name = "kept";
    S().m_BlockLayer.Set(S().CellIndex(1, 1), Follower(PaletteStage, "kept"));
    PutChara(2, 2, 5);
    const int32_t block = S().CellIndex(1, 1), chara = S().CellIndex(2, 2);
    const cCellLayer<cEdBlock>::Record blockRecord = S().m_BlockLayer.RecordAt(block);
    const cCellLayer<cEdChara>::Record charaRecord = S().m_CharaLayer.RecordAt(chara);
    PushUndo(LayerMaskAll);
    S().m_BlockLayer.SetEmpty(block);
    S().m_CharaLayer.SetEmpty(chara);
    const cCellLayer<cEdBlock>::Record emptied = S().m_BlockLayer.RecordAt(block);

    edit.Undo();
    // Nothing was copied: the cells hold the very records they held.
    EXPECT_TRUE(S().m_BlockLayer.HoldsRecord(block, blockRecord));
    EXPECT_TRUE(S().m_CharaLayer.HoldsRecord(chara, charaRecord));
    edit.Redo();
    EXPECT_TRUE(S().m_BlockLayer.HoldsRecord(block, emptied));

    // A change of the palette the cell follows makes the undone cell a new
    // record; the redo buffer's snapshot keeps the old one untouched.
    S().m_StgBlockList[1].name = "changed";
    S().ReinheritBlocks();
    edit.Undo();
    EXPECT_FALSE(S().m_BlockLayer.HoldsRecord(block, blockRecord));
    EXPECT_EQ(S().m_BlockLayer[block].name, "changed");
    EXPECT_EQ(blockRecord.Value().name, "kept");
}

TEST_F(StageEditTest, ANewEditDropsTheRecordsOfTheRedoHistory)
{
    PutBlock(4, 4, 1);
    const cCellLayer<cEdBlock>::Record first = S().m_BlockLayer.RecordAt(S().CellIndex(4, 4));
    PushUndo(LayerMaskBlock);
    PutBlock(4, 4, 2);
    edit.Undo();
    // The redo snapshot holds the record of graphic 2; this handle and the
    // cell hold graphic 1's.
    const cCellLayer<cEdBlock>::Record second = edit.m_RedoBlocks[0].RecordAt(S().CellIndex(4, 4));
    ASSERT_EQ(second.Value().graphicNo, 2);
    PushUndo(LayerMaskBlock);
    for (int i = 0; i < edit.m_RedoBlocks.Count(); ++i)
        EXPECT_FALSE(edit.m_RedoBlocks[i].HoldsRecord(S().CellIndex(4, 4), second)) << "slot " << i;
    EXPECT_EQ(edit.RedoSteps(), 0);
}

TEST_F(StageEditTest, UndoThenRedoSavesTheSameBytes)
{
    for (int32_t y = 0; y < 15; ++y)
        for (int32_t x = 0; x < 20; x += 3) {
            PutBlock(x, y, static_cast<int16_t>(1 + x + y));
            PutItem(x, y, static_cast<int16_t>(2 + y));
        }
    PutChara(4, 4, 8);
    const std::vector<uint8_t> before = SaveBytes();
    PushUndo(LayerMaskAll);
    S().m_BlockLayer.Reset(S().m_BlockLayer.Count());
    PutChara(9, 9, 6);
    PutItem(3, 3, 1);
    const std::vector<uint8_t> after = SaveBytes();
    ASSERT_NE(before, after);

    edit.Undo();
    EXPECT_EQ(SaveBytes(), before);
    edit.Redo();
    EXPECT_EQ(SaveBytes(), after);
}

TEST_F(StageEditTest, ClearKeepsBuffersToolStatesAndHandOvers)
{
    PushUndo(LayerMaskAll);
    edit.m_ToolStates[2].chosenIndex = 6;
    edit.m_EditSource = EditSourceDefaultEntry;
    edit.m_CondClipboard.resize(2);
    edit.m_ClipIndex = 4;
    edit.m_ClipPalette = 1;
    edit.m_ClipHeld = 1;
    edit.m_ClipCut = 1;
    edit.m_ClipBlock.reset(new cEdBlock);
    edit.m_RectWidth = 3;
    edit.m_StagePath = "data\\stg4\\a.stg4_693";
    edit.m_StageOpen = edit.m_StageModified = edit.m_CommonPaletteModified = edit.m_WorldMapModified = 1;
    edit.m_EditLayer = edit.m_PrevLayer = 2;
    edit.m_Tool = 4;
    edit.m_Mode = 5;
    edit.m_ChosenIndex = -1;
    edit.m_PatternWidth = 3;
    edit.m_SelStartX = 4;
    edit.m_Drag = 1;
    edit.m_EditCell = EditCell{1, 40};
    edit.m_HeldItems.resize(6);

    edit.Clear();
    EXPECT_EQ(edit.m_StagePath, "");
    EXPECT_EQ(edit.m_StageOpen + edit.m_StageModified + edit.m_CommonPaletteModified + edit.m_WorldMapModified, 0);
    EXPECT_EQ(edit.m_EditLayer + edit.m_PrevLayer + edit.m_Tool + edit.m_Mode + edit.m_Drag, 0);
    EXPECT_EQ(edit.m_ChosenIndex, 0);
    EXPECT_EQ(edit.m_PatternWidth, 1);
    EXPECT_EQ(edit.m_SelStartX, -1);
    EXPECT_EQ(edit.m_EditCell.index, -1);
    EXPECT_EQ(edit.m_HeldBlocks.Count(), 1);
    EXPECT_EQ(edit.m_HeldCharas.Count(), 1);
    EXPECT_EQ(edit.m_HeldItems.Count(), 1);
    EXPECT_EQ(edit.m_ClipHeld + edit.m_ClipCut, 0);
    EXPECT_FALSE(edit.m_ClipBlock);

    EXPECT_EQ(edit.m_UndoCount, 1);
    EXPECT_EQ(edit.m_UndoBlocks.Count(), 3);
    EXPECT_EQ(edit.m_ToolStates[2].chosenIndex, 6);
    EXPECT_EQ(edit.m_EditSource, EditSourceDefaultEntry);
    EXPECT_EQ(edit.m_CondClipboard.Count(), 2);
    EXPECT_EQ(edit.m_ClipIndex, 4);
    EXPECT_EQ(edit.m_ClipPalette, 1);
    EXPECT_EQ(edit.m_RectWidth, 3);
}

TEST_F(StageEditTest, EachLayerKeepsItsChosenEntryAndPatternSize)
{
    edit.SetLayer(0);
    edit.m_ChosenIndex = 7;
    edit.m_ChosenPalette = 1;
    edit.m_PatternWidth = 3;
    edit.m_PatternHeight = 2;
    edit.SetLayer(2);
    EXPECT_EQ(edit.m_ChosenIndex, 0);
    EXPECT_EQ(edit.m_PatternWidth, 1);
    EXPECT_EQ(edit.m_PatternHeight, 1);
    edit.m_ChosenIndex = 4;
    edit.SetLayer(0);
    EXPECT_EQ(edit.m_ChosenIndex, 7);
    EXPECT_EQ(edit.m_PatternWidth, 3);
    EXPECT_EQ(edit.m_PatternHeight, 2);
    // The chosen palette is not the layer's own.
    EXPECT_EQ(edit.m_ChosenPalette, 1);
    EXPECT_EQ(edit.m_ToolStates[2].chosenIndex, 4);
}

TEST_F(StageEditTest, ApplyingALayerRefreshesTheWindowsAndEmptiesTheClipboard)
{
    edit.SetTool(2);
    edit.SetRightClickMode(1);
    edit.m_Mode = 5;
    edit.m_ClipHeld = 1;
    edit.m_ClipChara.reset(new cEdChara);
    edit.SetLayer(1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"layer 1", "tool 1 2", "right click 1 1"}));
    EXPECT_EQ(edit.m_Mode, 2);
    EXPECT_EQ(edit.m_ClipHeld, 0);
    EXPECT_FALSE(edit.m_ClipChara);

    // Not a layer: only the clipboard is emptied.
    host.calls.clear();
    edit.m_ClipHeld = 1;
    edit.SetLayer(3);
    EXPECT_EQ(edit.m_EditLayer, 1);
    EXPECT_EQ(edit.m_ClipHeld, 0);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(StageEditTest, LayerSwitchesAndThePreviousLayer)
{
    std::vector<int32_t> layers;
    for (int i = 0; i < 4; ++i) {
        edit.NextLayer();
        layers.push_back(edit.m_EditLayer);
    }
    EXPECT_EQ(layers, (std::vector<int32_t>{1, 2, 0, 1}));
    EXPECT_EQ(edit.m_PrevLayer, 1);
    edit.SetLayerKeepPrevious(2);
    EXPECT_EQ(edit.m_EditLayer, 2);
    EXPECT_EQ(edit.m_PrevLayer, 1);
    edit.SetLayer(edit.m_PrevLayer);
    EXPECT_EQ(edit.m_EditLayer, 1);
    EXPECT_EQ(edit.m_PrevLayer, 1);
}

TEST_F(StageEditTest, ToolsSetTheMouseMode)
{
    const int32_t modes[] = {0, 1, 2, 3, 3};
    for (int32_t tool = 0; tool < 5; ++tool) {
        edit.m_Mode = 5;
        edit.SetTool(tool);
        EXPECT_EQ(edit.m_Tool, tool);
        EXPECT_EQ(edit.m_Mode, modes[tool]);
    }
    edit.SetTool(7);
    EXPECT_EQ(edit.m_Tool, 7);
    EXPECT_EQ(edit.m_Mode, 3);

    edit.m_ClipHeld = 1;
    edit.SetRightClickMode(1);
    EXPECT_EQ(edit.m_RightClickMode, 1);
    EXPECT_EQ(edit.m_ClipHeld, 0);
}
