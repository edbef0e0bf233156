#include "data/celllayer.h"
#include "data/stagelayerio.h"

#include "tests/support/recordio.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A small entry: a value, a name that lives on the heap, and a default that
// is not all zeros, as the real entries have.
class cTestCell : public cDataRecord {
public:
    int32_t value = 0;
    int16_t graphic = 0;
    std::string name;

    cTestCell() { SetDefaults(); }
    void SetDefaults() override
    {
        Clear();
        value = 7;
    }
    bool Occupied() const { return graphic != 0; }

protected:
    void RegisterFields(uint32_t) override
    {
        ClearFields();
        RegisterIntField(&value);
        RegisterShortField(&graphic);
        RegisterStringField(&name);
    }
};

bool SameCell(const cTestCell& a, const cTestCell& b)
{
    return a.value == b.value && a.graphic == b.graphic && a.name == b.name;
}

using cLayer = cCellLayer<cTestCell>;

}

TEST(CellLayer, FreshCellsShareOneDefaultRecord)
{
    cLayer layer(1000);
    EXPECT_EQ(layer.Count(), 1000);
    EXPECT_EQ(layer[0].value, 7);
    EXPECT_TRUE(layer.IsSharedEmpty(0));
    EXPECT_TRUE(layer.IsSharedEmpty(999));
    EXPECT_TRUE(layer.SharesRecord(3, layer, 998));
    cLayer other(5);
    EXPECT_TRUE(layer.SharesRecord(0, other, 4));
}

TEST(CellLayer, AWrittenCellGetsARecordOfItsOwn)
{
    cLayer layer(600);
    layer.Edit(300).name = "written";
    EXPECT_EQ(layer[300].name, "written");
    EXPECT_FALSE(layer.IsSharedEmpty(300));
    EXPECT_TRUE(layer.CellUnique(300));
    // Neighbours in the same chunk and the shared default stay as they were.
    EXPECT_TRUE(layer.IsSharedEmpty(299));
    EXPECT_EQ(layer[299].name, "");
    EXPECT_EQ(cLayer(1)[0].name, "");

    cTestCell cell;
    cell.graphic = 5;
    layer.Set(10, cell);
    EXPECT_EQ(layer[10].graphic, 5);
    layer.SetEmpty(10);
    EXPECT_TRUE(layer.IsSharedEmpty(10));
}

TEST(CellLayer, ACopySharesEveryRecordUntilEitherSideWrites)
{
    cLayer live(2000);
    for (int i = 0; i < 2000; i += 3)
        live.Edit(i).value = i;
    cLayer snapshot = live;
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(live.SharesRecord(i, snapshot, i)) << i;

    live.Edit(3).value = -1;
    snapshot.Edit(6).value = -2;
    EXPECT_EQ(live[3].value, -1);
    EXPECT_EQ(snapshot[3].value, 3);
    EXPECT_EQ(live[6].value, 6);
    EXPECT_EQ(snapshot[6].value, -2);
    // Everything else is still shared.
    EXPECT_TRUE(live.SharesRecord(9, snapshot, 9));
    EXPECT_TRUE(live.SharesRecord(1999, snapshot, 1999));

    // Assignment and moves keep the values.
    cLayer assigned;
    assigned = snapshot;
    cLayer moved = std::move(assigned);
    EXPECT_EQ(moved[6].value, -2);
    EXPECT_EQ(assigned.Count(), 0);
}

TEST(CellLayer, ShareMakesTwoCellsHoldOneRecordUntilOneIsWritten)
{
    cLayer a(10), b(10);
    a.Edit(1).name = "shared";
    b.Share(4, a, 1);
    EXPECT_TRUE(b.SharesRecord(4, a, 1));
    EXPECT_FALSE(a.CellUnique(1));
    b.Edit(4).name = "changed";
    EXPECT_EQ(a[1].name, "shared");
    EXPECT_EQ(b[4].name, "changed");
}

TEST(CellLayer, ARecordWrittenIntoManyCellsIsOneRecordThatOutlivesThem)
{
    cLayer layer(600);
    cTestCell c;
    c.graphic = 3;
    c.name = "stamp";
    {
        cLayer::Record r(c);
        for (int i : {0, 300, 599})
            layer.SetRecord(i, r);
        EXPECT_TRUE(layer.HoldsRecord(300, r));
        EXPECT_FALSE(layer.HoldsRecord(1, r));
    }
    EXPECT_TRUE(layer.SharesRecord(0, layer, 599));
    EXPECT_EQ(layer[300].name, "stamp");

    // A record taken from a cell stays what it was while the cell changes.
    const cLayer::Record taken = layer.RecordAt(300);
    layer.Edit(300).graphic = 9;
    EXPECT_EQ(taken.Value().graphic, 3);
    EXPECT_FALSE(layer.HoldsRecord(300, taken));
    EXPECT_EQ(layer[0].graphic, 3);

    // An empty handle empties the cell.
    layer.SetRecord(0, cLayer::Record());
    EXPECT_TRUE(layer.IsSharedEmpty(0));
    EXPECT_FALSE(layer.RecordAt(-1).Held());
}

TEST(CellLayer, ARunOfOneRecordEndsWhereTheCellsChange)
{
    // Records that alternate in runs of one cell, short runs, runs that end
    // at every place of a block the walks compare at once, and a whole chunk.
    const int lengths[] = {1, 2, 3, 17, 18, 19, 33, 34, 35, 1, 1, 92};
    cTestCell a, b;
    a.graphic = 1;
    b.graphic = 2;
    const cLayer::Record records[] = {cLayer::Record(a), cLayer::Record(b)};
    cLayer layer(2 * cLayer::ChunkCells);
    std::vector<std::pair<int, int>> expected;
    int at = 0;
    for (size_t i = 0; i < std::size(lengths); ++i) {
        for (int cell = at; cell < at + lengths[i]; ++cell)
            layer.SetRecord(cell, records[i % 2]);
        expected.emplace_back(at, lengths[i]);
        at += lengths[i];
    }
    ASSERT_EQ(at, cLayer::ChunkCells);
    layer.SetRecordRun(at, cLayer::ChunkCells, records[0]);
    expected.emplace_back(at, cLayer::ChunkCells);

    std::vector<std::pair<int, int>> runs;
    layer.ForEachRecordRun([&](int index, int count, const cTestCell&) { runs.emplace_back(index, count); });
    EXPECT_EQ(runs, expected);
}

TEST(CellLayer, UpdateKeepsSharingWhatItLeavesUnchanged)
{
    cLayer live(700);
    live.Edit(1).graphic = 1;
    live.Edit(600).graphic = 2;
    cLayer snapshot = live;

    // Doubles the value of occupied cells only: the default cells and the
    // snapshot keep their records.
    auto doubleOccupied = [](cTestCell& c) {
        if (c.Occupied())
            c.value *= 2;
    };
    live.UpdateAll(doubleOccupied, SameCell);
    EXPECT_EQ(live[1].value, 14);
    EXPECT_EQ(live[600].value, 14);
    EXPECT_EQ(snapshot[1].value, 7);
    EXPECT_TRUE(live.SharesRecord(0, snapshot, 0));
    EXPECT_TRUE(live.IsSharedEmpty(699));

    // A change of the default record gives every default cell one new record.
    live.UpdateAll([](cTestCell& c) { c.name = "seen"; }, SameCell);
    for (int i : {0, 2, 255, 256, 699})
        EXPECT_EQ(live[i].name, "seen") << i;
    EXPECT_TRUE(live.SharesRecord(0, live, 699));
    EXPECT_FALSE(live.IsSharedEmpty(0));
    EXPECT_EQ(snapshot[0].name, "");
    EXPECT_EQ(cLayer(1)[0].name, "");

    // One cell: in place when unique, a copy when shared.
    cLayer copy = live;
    live.Update(600, [](cTestCell& c) { c.value = 1; }, SameCell);
    EXPECT_EQ(live[600].value, 1);
    EXPECT_EQ(copy[600].value, 14);
    live.Update(5, [](cTestCell&) {}, SameCell);
    EXPECT_TRUE(live.SharesRecord(5, copy, 5));
}

TEST(CellLayer, RewriteCopiesOnlyThePickedRecordsEachOnce)
{
    cLayer live(700);
    cTestCell c;
    c.graphic = 5;
    const cLayer::Record stamp(c);
    for (int i = 10; i < 600; ++i)
        live.SetRecord(i, stamp);
    live.Edit(650).graphic = 6;   // a record of its own
    live.Edit(651).graphic = 5;
    const cLayer snapshot = live;
    int picked = 0, changed = 0;
    live.Rewrite(
        [&](const cTestCell& e) {
            ++picked;
            return e.graphic == 5;
        },
        [&](cTestCell& e) {
            ++changed;
            e.name = "five";
        });
    for (int i : {10, 255, 256, 599, 651})
        EXPECT_EQ(live[i].name, "five") << i;
    EXPECT_EQ(live[650].name, "");
    EXPECT_TRUE(live.SharesRecord(10, live, 599)) << "the shared record became one new record";
    EXPECT_TRUE(live.SharesRecord(650, snapshot, 650)) << "a record not picked is not copied";
    EXPECT_TRUE(live.SharesRecord(0, snapshot, 0));
    EXPECT_EQ(snapshot[300].name, "");
    // The stamp, the empty record and the two own records, each once.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(picked, 4);

    // Records nothing else shares are changed in place.
    cLayer own(4);
    own.Edit(1).graphic = 5;
    const cTestCell* before = &own[1];
    own.Rewrite([](const cTestCell& e) { return e.graphic == 5; }, [](cTestCell& e) { e.value = 1; });
    EXPECT_EQ(&own[1], before);
    EXPECT_EQ(own[1].value, 1);
}

TEST(CellLayer, ARunOverWholeChunksSharesOneFilledChunkAndLeavesCopiesAlone)
{
    cLayer live(1024);
    live.Edit(300).graphic = 8;
    const cLayer snapshot = live;
    cTestCell c;
    c.graphic = 3;
    const cLayer::Record r(c);
    // Cells 200 to 899: part of chunk 0, chunks 1 and 2 whole, part of chunk 3.
    live.SetRecordRun(200, 700, r);
    for (int i : {199, 900, 1023})
        EXPECT_TRUE(live.IsSharedEmpty(i)) << i;
    for (int i : {200, 255, 256, 300, 511, 512, 767, 768, 899})
        EXPECT_TRUE(live.HoldsRecord(i, r)) << i;
    EXPECT_EQ(snapshot[300].graphic, 8);
    EXPECT_TRUE(snapshot.IsSharedEmpty(600));

    // A second layer written with the same record takes the same chunks.
    cLayer other(1024);
    other.SetRecordRun(0, 1024, r);
    EXPECT_EQ(other.HeldBytes([](const cTestCell&) { return 0; }),
              cLayer::ChunkBytes() + cLayer::NodeBytes()) << "one chunk, one record, counted once";
    // Writing into a filled chunk copies it first.
    other.Edit(5).graphic = 4;
    EXPECT_EQ(live[600].graphic, 3);
    EXPECT_EQ(other[6].graphic, 3);
    EXPECT_EQ(other[5].graphic, 4);
    // An empty handle empties the run.
    live.SetRecordRun(0, 1024, cLayer::Record());
    EXPECT_TRUE(live.IsSharedEmpty(250));
    EXPECT_TRUE(live.IsSharedEmpty(600));
}

TEST(CellLayer, RecordsOfAReaderShareTheHeapBlockOfTheirSlab)
{
    // A record of its own is a block of the heap with its header; a reader's
    // records share one block of ChunkCells of them.
    cLayer own(cLayer::ChunkCells), read(cLayer::ChunkCells);
    {
        cLayer::cNodePool pool;
        for (int i = 0; i < cLayer::ChunkCells; ++i) {
            own.Edit(i).graphic = 1 + i;
            read.Edit(i, pool).graphic = 1 + i;
        }
    }
    const auto none = [](const cTestCell&) { return 0; };
    EXPECT_EQ(own.HeldBytes(none), cLayer::ChunkBytes() + cLayer::ChunkCells * cLayer::NodeBytes());
    EXPECT_EQ(read.HeldBytes(none), cLayer::ChunkBytes() + cLayer::ChunkCells * cLayer::SlabNodeBytes());
    EXPECT_LT(cLayer::SlabNodeBytes(), cLayer::NodeBytes());
}

TEST(CellLayer, RecordsOfAReaderLiveAsLongAsTheirCellsWhateverOrderTheyGoIn)
{
    // More records than one allocation of the pool holds, some kept by a
    // copy and a handle beyond the reader and the layer.
    auto live = std::make_unique<cLayer>(700);
    cLayer::Record kept;
    {
        cLayer::cNodePool pool;
        for (int i = 0; i < 700; ++i) {
            cTestCell& c = live->Edit(i, pool);
            c.graphic = static_cast<int16_t>(1 + i % 50);
            c.name = "read " + std::to_string(i);
        }
        EXPECT_EQ(&live->Edit(3, pool), &(*live)[3]) << "a record of its own is edited in place";
        kept = live->RecordAt(260);
    }
    const cLayer copy = *live;
    for (int i = 0; i < 700; i += 2)
        live->SetEmpty(i);
    live->Edit(1).value = 1;
    live.reset();
    EXPECT_EQ(copy[259].name, "read 259");
    EXPECT_EQ(copy[1].value, 7);
    EXPECT_EQ(kept.Value().name, "read 260");
}

TEST(CellLayer, ABadIndexIsReportedAndReachesNoCell)
{
    cLayer layer(4);
    Recorder().expectedErrors = 4;
    EXPECT_EQ(layer[4].value, 7);
    EXPECT_EQ(layer.At(-1).value, 7);
    layer.Edit(4).value = 99;
    layer.Set(100, cTestCell());
    EXPECT_EQ(Recorder().endCount, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(layer.IsSharedEmpty(i));
    EXPECT_EQ(cLayer(1)[0].value, 7);
}

TEST(StageLayerIo, OccupiedCellsRoundTripInRowOrder)
{
    const cGridShape grid{20, 15, 5};
    cLayer layer(grid.Pitch() * grid.height);
    layer.Edit(grid.Index(3, 2)).graphic = 3;
    layer.Edit(grid.Index(19, 14)).graphic = 4;
    layer.Edit(grid.Index(0, 1)).graphic = 5;
    // Unoccupied cells are never written, whatever they hold.
    layer.Edit(grid.Index(5, 5)).name = "not written";

    cOutStream out;
    auto occupied = [](const cTestCell& c) { return c.Occupied(); };
    SaveSparseLayer(
        out, layer, grid, [&](int32_t index) -> const cTestCell& { return layer[index]; }, occupied,
        [&](const cTestCell& cell, int32_t, int32_t, int32_t) { const_cast<cTestCell&>(cell).Save(out); });
    cInStream peek(out.Bytes());
    int32_t count = 0, first = 0;
    peek.ReadInt32(count);
    peek.ReadInt32(first);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(first, 32);   // column 0, row 1
    EXPECT_EQ(grid.Index(3, 2), 67);

    cLayer back(grid.Pitch() * grid.height);
    cInStream in(out.Bytes());
    ASSERT_TRUE(LoadSparseLayer(in, back, grid));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(back[67].graphic, 3);
    EXPECT_EQ(back[grid.Index(19, 14)].graphic, 4);
    EXPECT_TRUE(back.IsSharedEmpty(grid.Index(5, 5)));
}

TEST(StageLayerIo, HostileCellsAreRejected)
{
    const cGridShape grid{20, 15, 5};
    cTestCell cell;
    cell.graphic = 1;
    cOutStream record;
    cell.Save(record);
    auto layerBytes = [&](int32_t count, std::vector<int32_t> indexes) {
        cOutStream out;
        out.WriteInt32(count);
        for (int32_t index : indexes) {
            out.WriteInt32(index);
            out.Write(record.Bytes().data(), record.Bytes().size());
        }
        return out.Bytes();
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
    };
    const Case cases[] = {
        {"two good cells", layerBytes(2, {0, 32 * 14 + 19}), true},
        {"index past the layer", layerBytes(1, {32 * 15}), false},
        {"negative index", layerBytes(1, {-1}), false},
        {"a column beyond the width", layerBytes(1, {20}), false},
        {"count beyond the bytes", layerBytes(3, {0, 1}), false},
        {"huge count", layerBytes(0x7FFFFFFF, {0}), false},
        {"negative count", layerBytes(-1, {}), false},
    };
    for (const auto& c : cases) {
        cLayer layer(grid.Pitch() * grid.height);
        cInStream in(c.bytes);
        EXPECT_EQ(LoadSparseLayer(in, layer, grid), c.ok) << c.what;
    }
    EXPECT_EQ(Recorder().endCount, 0);
}

TEST(StageLayerIo, AStopRequestOfTheWorkerEndsTheRead)
{
    const cGridShape grid{4, 4, 2};
    cTestCell cell;
    cOutStream out;
    out.WriteInt32(1);
    out.WriteInt32(0);
    cell.Save(out);
    cLayer layer(16);
    RequestWorkerCancel();
    cInStream in(out.Bytes());
    EXPECT_FALSE(LoadSparseLayer(in, layer, grid));
    ClearWorkerCancel();
}
