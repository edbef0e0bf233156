/*
 * Exercises the world map's binary load and save, its grid sizing and cell access, and the
 * handling of placed events and world numbers. The fixture structs hold a map as plain numbers and
 * strings, and EncodeMap turns them into bytes without using the map's own Save, so a mistake made
 * alike in Load and Save still shows. LoadAt feeds such bytes to a map under a chosen file
 * version, and SaveBody gives back what the map would write, which also serves to compare the
 * whole saved state of two maps. The version travels through the global LoadDataVersion, which
 * LoadAt sets before loading and puts back afterwards. The last test uses field tables to tie each
 * number of a record to one member.
 */
#include "data/worldmap.h"

#include "base/log.h"
#include "tests/support/fieldtable.h"
#include "tests/support/recordencoder.h"
#include "tests/support/recorder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// ---- Test-only encoder of WorldMap.dat, kept apart from the record classes.

struct cPageFx {
    // Kept in file order, the same as the rows of PageTable: index 0 is the type, 9 the comparison
    // and 10 the least total score.
    int32_t nums[11] = {};
    std::string worldName, stageFile;
};
struct cEventFx {
    int32_t x = 0, y = 0;
    std::string name;
    std::vector<cPageFx> pages;
};
struct cChipFx {
    int32_t first, impassable, graphic;
    std::string text, name;
};
struct cMapFx {
    // These defaults must equal those of a new cWorldMap, because NewMapSavesItsDefaults compares
    // the bytes. Pitch and shift belong together: width 20 needs a row of 32 cells, which is 1 <<
    // 5.
    int32_t width = 20, height = 15, pitch = 32, shift = 5, startX = 9, startY = 7, bgColour = 16, bgImage = 0;
    std::string name = "ワールド", bgFile;
    std::vector<cChipFx> chips;
    std::vector<int32_t> grid;
    std::vector<cEventFx> events, palette;
};

// Writes a count, then for each event its record, its page count and its pages. Placed events and
// the palette share this layout.
void EncodeEvents(cRecordEncoder& e, uint32_t v, const std::vector<cEventFx>& events)
{
    e.I32(static_cast<int32_t>(events.size()));
    for (const auto& ev : events) {
        e.Record({ev.x, ev.y}, {ev.name});
        e.I32(static_cast<int32_t>(ev.pages.size()));
        for (const auto& p : ev.pages) {
            // The least total score came with version 209.
            std::vector<int32_t> nums(p.nums, p.nums + (v >= 209 ? 11 : 10));
            e.Record(nums, {p.worldName, p.stageFile});
        }
    }
}

// The order of the writes is the file format. Nothing here checks that the numbers agree with each
// other, so a test can describe a map whose grid contradicts its size.
std::vector<uint8_t> EncodeMap(uint32_t v, const cMapFx& m)
{
    cRecordEncoder e;
    e.Record({m.width, m.height, m.pitch, m.shift, m.startX, m.startY, m.bgColour, m.bgImage}, {m.name, m.bgFile});
    e.I32(static_cast<int32_t>(m.chips.size()));
    for (const auto& c : m.chips)
        e.Record({c.first, c.impassable, c.graphic}, {c.text, c.name});
    e.Ints(m.grid);
    EncodeEvents(e, v, m.events);
    EncodeEvents(e, v, m.palette);
    return e.bytes;
}

// The map of a new project: the chip table, an empty grid and the one default
// event of the palette.
cMapFx NewMapFx()
{
    cMapFx m;
    // The graphic equals the chip's index, so a lookup of grid value 9 can be recognised by
    // graphic 9. Chips 0 to 4 are impassable, 5 to 9 passable.
    for (int32_t i = 0; i < 10; ++i)
        m.chips.push_back({0, i < 5 ? 1 : 0, i, "", i < 5 ? "通行不可" : "通行可"});
    // Rows are as long as the pitch, not the width: 32 * 15 = 480 cells for a map 20 wide.
    m.grid.assign(32 * 15, 0);
    cEventFx ev;
    ev.name = "デフォルト";
    ev.pages.resize(1);
    m.palette.push_back(ev);
    return m;
}

// The body holds no version number, so Load depends on the global being set first. It goes back to
// DataVersion on failure too, or the next load in the same process would read by the wrong
// version.
bool LoadAt(cWorldMap& map, uint32_t v, const std::vector<uint8_t>& body)
{
    LoadDataVersion = static_cast<int32_t>(v);
    cInStream in(body);
    const bool ok = map.Load(in);
    LoadDataVersion = DataVersion;
    return ok;
}

std::vector<uint8_t> SaveBody(cWorldMap& map)
{
    cOutStream out;
    map.Save(out);
    return out.Bytes();
}

// Builds one page per number. A new event already has a page, so the list is cleared first; an
// empty list therefore gives an event with no pages at all.
cWorldMapEvent WorldEvent(std::initializer_list<int32_t> numbers, int32_t type = WorldEventWorld)
{
    cWorldMapEvent ev;
    ev.m_Pages.clear();
    for (int32_t n : numbers) {
        cWorldMapEventPage page;
        page.m_nType = type;
        page.m_nWorldNumber = n;
        ev.m_Pages.push_back(page);
    }
    return ev;
}

}

TEST(WorldMap, NewMapSavesItsDefaults)
{
    cWorldMap map;
    EXPECT_EQ(map.m_nWidth, 20);
    EXPECT_EQ(map.m_nHeight, 15);
    const auto saved = SaveBody(map);
    EXPECT_EQ(saved, EncodeMap(DataVersion, NewMapFx()));

    cWorldMap loaded;
    // A name other than the default shows that Load really wrote the field, as the expected name
    // is also what a new map starts with.
    loaded.m_sName = "other";
    ASSERT_TRUE(LoadAt(loaded, DataVersion, saved));
    EXPECT_EQ(loaded.m_sName, "ワールド");
    EXPECT_EQ(SaveBody(loaded), saved);
}

TEST(WorldMap, SetSizeComputesThePitch)
{
    struct Case {
        int32_t width, height, pitch, shift;
    };
    // The pitch is the smallest power of two that holds the width: 32 still fits in 32, 33 goes up
    // to 64, and 200 takes 256. The shift is its exponent.
    for (const auto& c : {Case{20, 15, 32, 5}, Case{32, 15, 32, 5}, Case{33, 15, 64, 6}, Case{200, 150, 256, 8}}) {
        cWorldMap map;
        ASSERT_EQ(map.SetSize(c.width, c.height), 1);
        EXPECT_EQ(map.m_nPitch, c.pitch) << c.width;
        EXPECT_EQ(map.m_nPitchShift, c.shift) << c.width;
        EXPECT_EQ(map.m_Grid.Count(), c.pitch * c.height) << c.width;
    }
}

TEST(WorldMap, SetSizeRefusesSidesBelowOne)
{
    // The last pair tests the upper limit, one past MaxWorldMapSide. A refused size must leave the
    // sides, the grid and its chips as they were.
    for (auto [w, h] : {std::pair{0, 15}, std::pair{20, 0}, std::pair{-4, 15}, std::pair{20, MaxWorldMapSide + 1}}) {
        cWorldMap map;
        map.SetChipAt(3, 3, 7);
        EXPECT_EQ(map.SetSize(w, h), 0);
        EXPECT_EQ(map.m_nWidth, 20);
        EXPECT_EQ(map.m_nHeight, 15);
        EXPECT_EQ(map.m_Grid.Count(), 480);
        EXPECT_EQ(map.ChipIndexAt(3, 3), 7);
    }
}

TEST(WorldMap, SizeChangesAreReportedInTheDebugBoxWhileTheSwitchIsOn)
{
    cWorldMap map;
    EXPECT_EQ(map.SetSize(0, 15), 0);
    EXPECT_EQ(map.SetSize(30, 15), 1);
    // With the switch off, neither the refused nor the accepted size leaves a message.
    EXPECT_TRUE(Recorder().messages.empty());
    SetDebugLog(1, (TestDir() + "EC_Editor.txt").c_str());
    EXPECT_EQ(map.SetSize(20, 0), 0);
    // The message tells the state before the change, so it names width 30 from the earlier call,
    // not 40.
    EXPECT_EQ(map.SetSize(40, 15), 1);
    EXPECT_EQ(Recorder().messages,
              (std::vector<std::string>{"エラー: SetSize()で 0 を指定しました！",
                                        "エラー: nBeforeWidth = 30,nBeforePitch = 32,nBeforePitch_Shift = 5"}));
}

TEST(WorldMap, SetSizeKeepsTheSharedCells)
{
    cWorldMap map;
    ASSERT_EQ(map.SetSize(30, 20), 1);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 30; ++x)
            map.m_Grid[map.CellIndex(x, y)] = (x + y) % 10;

    cWorldMap shrunk = map;
    // Width 25 keeps the pitch at 32, so the old columns 25 to 29 still have room in the grid.
    // They must be zeroed, which is why the loop runs over the whole pitch.
    ASSERT_EQ(shrunk.SetSize(25, 10), 1);
    EXPECT_EQ(shrunk.m_Grid.Count(), 32 * 10);
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 32; ++x)
            EXPECT_EQ(shrunk.m_Grid[shrunk.CellIndex(x, y)], x < 25 ? (x + y) % 10 : 0) << x << "," << y;

    cWorldMap grown = map;
    // Width 40 raises the pitch from 32 to 64, so rows have to move: cell (0, 1) goes from index
    // 32 to index 64. Everything outside the old 30 by 20 area must be 0.
    ASSERT_EQ(grown.SetSize(40, 25), 1);
    EXPECT_EQ(grown.m_nPitchShift, 6);
    for (int32_t y = 0; y < 25; ++y)
        for (int32_t x = 0; x < 64; ++x)
            EXPECT_EQ(grown.m_Grid[grown.CellIndex(x, y)], x < 30 && y < 20 ? (x + y) % 10 : 0) << x << "," << y;
}

TEST(WorldMap, LoadDropsEventsOutsideAndClampsTheStart)
{
    cMapFx m = NewMapFx();
    m.width = 30;
    m.startX = 50;
    m.startY = 15;
    cEventFx inside, outside, negative;
    // The last cell of a map 30 by 15, so the test also fails if the bounds check is off by one.
    inside.x = 29;
    inside.y = 14;
    inside.name = "in";
    outside.x = 40;
    negative.x = -1;
    m.events = {outside, inside, negative};
    cWorldMap map;
    ASSERT_TRUE(LoadAt(map, DataVersion, EncodeMap(DataVersion, m)));
    ASSERT_EQ(map.m_Events.Count(), 1);
    EXPECT_EQ(map.m_Events[0].m_sName, "in");
    // The start is clamped to the last column and row: 50 becomes 29, and 15 becomes 14.
    EXPECT_EQ(map.m_nStartX, 29);
    EXPECT_EQ(map.m_nStartY, 14);
    // An event stored without pages stays without them; Load does not leave it the page that a new
    // event has.
    EXPECT_EQ(map.m_Events[0].m_Pages.Count(), 0);
}

// With no cells, clamping to the side minus one would give -1, so the lower bound of 0 has to win.
TEST(WorldMap, NormalizeOfAMapWithoutCellsKeepsTheStartAtZero)
{
    cWorldMap map;
    map.m_nWidth = 0;
    map.m_nHeight = 0;
    map.m_nStartX = 5;
    map.m_nStartY = -3;
    map.Normalize();
    EXPECT_EQ(map.m_nStartX, 0);
    EXPECT_EQ(map.m_nStartY, 0);
}

TEST(WorldMap, PageMinimumScoreOnBothSidesOf209)
{
    cMapFx m = NewMapFx();
    cEventFx ev;
    ev.x = 1;
    ev.y = 2;
    cPageFx page;
    for (int i = 0; i < 11; ++i)
        page.nums[i] = 10 + i;
    page.worldName = "W1";
    page.stageFile = "data\\stg4\\a.stg4_693";
    ev.pages = {page};
    m.events = {ev};
    for (uint32_t v : {208u, 209u}) {
        cWorldMap map;
        ASSERT_TRUE(LoadAt(map, v, EncodeMap(v, m))) << v;
        const cWorldMapEventPage& p = map.m_Events[0].m_Pages[0];
        EXPECT_EQ(p.m_nType, 10);
        EXPECT_EQ(p.m_nCondCompare, 19);
        // A file of version 208 holds ten numbers per page, so the score of 20 is not in it and
        // the member must read 0. The other numbers keep their places: index 9 still gives 19.
        EXPECT_EQ(p.m_nMinTotalScore, v >= 209 ? 20 : 0) << v;
        EXPECT_EQ(p.m_sStageFile, page.stageFile);
        // Saved, the page has all eleven numbers.
        cMapFx expected = m;
        if (v < 209)
            expected.events[0].pages[0].nums[10] = 0;
        EXPECT_EQ(SaveBody(map), EncodeMap(DataVersion, expected)) << v;
    }
}

// The grid must fit the map's own size.
TEST(WorldMap, GridThatDoesNotFitTheSizeIsRefused)
{
    // The pitch, shift and cell count are what gets written to the file, whether or not they suit
    // the width and height.
    struct Case {
        const char* what;
        int32_t width, height, pitch, shift;
        int32_t cells;
        bool loads;
    };
    // Load works out the pitch from the width. For width 20 that is 32, so 32 * 15 = 480 cells
    // load even beside a stored pitch of 64, while 64 * 15 = 960 cells are refused. The cases with
    // a bad side have a grid matching their stored pitch, so it is the side itself that must be
    // rejected.
    const Case cases[] = {
        {"fits", 20, 15, 32, 5, 480, true},
        {"stored pitch is recomputed", 20, 15, 64, 6, 480, true},
        {"grid laid out for a stored pitch", 20, 15, 64, 6, 960, false},
        {"grid too short", 20, 15, 32, 5, 479, false},
        {"width 0", 0, 15, 1, 0, 15, false},
        {"negative height", 20, -1, 32, 5, 0, false},
        {"width beyond any map", MaxWorldMapSide + 1, 1, 8192, 13, 8192, false},
    };
    for (const auto& c : cases) {
        cMapFx m = NewMapFx();
        m.width = c.width;
        m.height = c.height;
        m.pitch = c.pitch;
        m.shift = c.shift;
        m.grid.assign(static_cast<size_t>(c.cells), 1);
        cWorldMap map;
        map.m_sName = "before";
        EXPECT_EQ(LoadAt(map, DataVersion, EncodeMap(DataVersion, m)), c.loads) << c.what;
        if (c.loads) {
            EXPECT_EQ(map.m_nPitch, 32) << c.what;
            EXPECT_EQ(map.m_nPitchShift, 5) << c.what;
        } else {
            // A refused file must not have replaced any of the map, not even the name, which comes
            // before the grid in the file.
            EXPECT_EQ(map.m_sName, "before") << c.what;
            EXPECT_EQ(map.m_nWidth, 20) << c.what;
        }
    }
}

TEST(WorldMap, GridValuesReachTheChipListOnlyWhenTheyAreChips)
{
    cMapFx m = NewMapFx();
    // The map has ten chips, so 99 and -2 index none of them and 9 is the last that does.
    m.grid[0] = 99;
    m.grid[1] = -2;
    m.grid[2] = 9;
    cWorldMap map;
    // Kept as the file has them: the game reads the same values.
    ASSERT_TRUE(LoadAt(map, DataVersion, EncodeMap(DataVersion, m)));
    EXPECT_EQ(map.ChipIndexAt(0, 0), 99);
    EXPECT_EQ(map.ChipAt(0, 0), nullptr);
    EXPECT_EQ(map.ChipAt(1, 0), nullptr);
    ASSERT_NE(map.ChipAt(2, 0), nullptr);
    EXPECT_EQ(map.ChipAt(2, 0)->m_nGraphic, 9);
    // Column 20 exists in the grid, since the pitch is 32, but lies outside the map. The check
    // must use the width.
    EXPECT_EQ(map.ChipAt(20, 0), nullptr);
    EXPECT_EQ(map.ChipAt(0, -1), nullptr);

    // Chip 10 is one past the end of the list; unlike Load, SetChipAt refuses a value that is no
    // chip.
    EXPECT_FALSE(map.SetChipAt(3, 0, 10));
    EXPECT_FALSE(map.SetChipAt(20, 0, 1));
    EXPECT_TRUE(map.SetChipAt(19, 14, 4));
    // The cell index is x + (y << shift), here 19 + 448 = 467.
    EXPECT_EQ(map.m_Grid[19 + (14 << 5)], 4);
    map.ClearChips();
    EXPECT_EQ(map.ChipIndexAt(19, 14), 0);
    EXPECT_EQ(map.ChipIndexAt(0, 0), 0);
}

TEST(WorldMap, FreeWorldNumberSkipsNumbersInUse)
{
    cWorldMap map;
    map.PutEvent(WorldEvent({1}), 0, 0);
    map.PutEvent(WorldEvent({2, 4}), 1, 0);
    map.PutEvent(WorldEvent({3}, WorldEventRoad), 2, 0);
    cWorldMapEvent fresh = WorldEvent({0, 0});
    // Numbers 1, 2 and 4 are taken by world pages. The 3 sits on a road page, which does not
    // count, so 3 is the lowest free number.
    EXPECT_EQ(map.FreeWorldNumber(fresh), 3);

    // The pages of the event itself and of the excluded one do not count.
    EXPECT_EQ(map.FreeWorldNumber(map.m_Events[0]), 1);
    // Leaving out the second event frees 2 and 4; only 1 is still taken, so the answer is 2.
    EXPECT_EQ(map.FreeWorldNumber(fresh, &map.m_Events[1]), 2);

    // All new pages of one event get the same number, 3 here, rather than one number each.
    map.NumberNewWorlds(fresh);
    EXPECT_EQ(fresh.m_Pages[0].m_nWorldNumber, 3);
    EXPECT_EQ(fresh.m_Pages[1].m_nWorldNumber, 3);

    cWorldMap full;
    cWorldMapEvent all = WorldEvent({});
    for (int32_t n = 1; n <= 999; ++n) {
        cWorldMapEventPage page;
        page.m_nWorldNumber = n;
        all.m_Pages.push_back(page);
    }
    full.PutEvent(all, 0, 0);
    // 0 means that no number from 1 to 999 is left.
    EXPECT_EQ(full.FreeWorldNumber(fresh), 0);
}

TEST(WorldMap, PlacedEventOperations)
{
    cWorldMap map;
    cWorldMapEvent a, b;
    a.m_sName = "a";
    b.m_sName = "b";
    map.PutEvent(a, 3, 4);
    EXPECT_TRUE(map.HasEventAt(3, 4));
    // The coordinates are swapped on purpose, to catch a mix-up of x and y.
    EXPECT_FALSE(map.HasEventAt(4, 3));
    EXPECT_EQ(map.EventAt(4, 3), nullptr);

    // On an occupied cell the new event replaces the old one.
    map.PutEvent(b, 3, 4);
    ASSERT_EQ(map.m_Events.Count(), 1);
    EXPECT_EQ(map.EventAt(3, 4)->m_sName, "b");
    EXPECT_EQ(map.EventAt(3, 4)->m_Pages.Count(), 1);

    // Putting a placed event onto its own cell keeps it.
    map.PutEvent(*map.EventAt(3, 4), 3, 4);
    // The event passed in is the very one its cell would give up, so PutEvent must still have its
    // contents once the old event is gone.
    ASSERT_EQ(map.m_Events.Count(), 1);
    EXPECT_EQ(map.EventAt(3, 4)->m_sName, "b");

    map.PutEvent(a, 5, 5);
    cWorldMapEvent copy = *map.EventAt(5, 5);
    // RemoveEvent goes by the identity of the event in the list, so a copy with equal contents
    // removes nothing.
    EXPECT_FALSE(map.RemoveEvent(&copy));
    EXPECT_TRUE(map.RemoveEvent(map.EventAt(5, 5)));
    EXPECT_FALSE(map.HasEventAt(5, 5));
    EXPECT_TRUE(map.RemoveEventsAt(3, 4));
    EXPECT_FALSE(map.RemoveEventsAt(3, 4));
    EXPECT_TRUE(map.m_Events.empty());
}

TEST(WorldMap, DamagedFileFailsAndLeavesTheMapAsItWas)
{
    cMapFx m = NewMapFx();
    cEventFx ev;
    ev.pages.resize(2);
    m.events = {ev};
    const auto body = EncodeMap(DataVersion, m);
    cWorldMap map;
    // A changed field makes the map differ from a new one, so a failed load that reset it to
    // defaults would be noticed.
    map.m_sBgFile = "before.bmp";
    const auto before = SaveBody(map);
    // Each proper prefix of the file is tried, so the cut falls once at every byte, inside counts,
    // strings and page records alike. Load may change the map only after everything has been read.
    for (size_t n = 0; n < body.size(); ++n) {
        std::vector<uint8_t> cut(body.begin(), body.begin() + static_cast<ptrdiff_t>(n));
        ASSERT_FALSE(LoadAt(map, DataVersion, cut)) << n;
    }
    EXPECT_EQ(SaveBody(map), before);
}

TEST(WorldMap, FileRoundTrip)
{
    const std::string path = TestDir() + "WorldMap.dat";
    cWorldMap map;
    // Width 33 needs a pitch of 64, and (32, 15) is the last cell, so a wrong pitch or height
    // after loading would lose the chip or the event.
    map.SetSize(33, 16);
    map.SetChipAt(32, 15, 6);
    map.PutEvent(WorldEvent({5}), 32, 15);
    map.m_sBgFile = "bmp\\WorldBack.bmp";
    ASSERT_EQ(map.SaveFile(path.c_str()), 1);
    cWorldMap loaded;
    ASSERT_EQ(loaded.LoadFile(path.c_str()), 1);
    EXPECT_EQ(loaded.m_nPitch, 64);
    EXPECT_EQ(loaded.ChipIndexAt(32, 15), 6);
    ASSERT_NE(loaded.EventAt(32, 15), nullptr);
    EXPECT_EQ(loaded.EventAt(32, 15)->m_Pages[0].m_nWorldNumber, 5);
    EXPECT_EQ(SaveBody(loaded), SaveBody(map));
}

namespace {

// The records of the map file, each field with a value of its own within its
// range, in file order.
const cFieldTable<cWorldMap>& MapTable()
{
    using M = cWorldMap;
    // Pitch and shift must be the ones that follow from width 40, 64 and 6, because Load
    // recomputes them. The start must lie within 40 by 12, or it would be clamped.
    static const cFieldTable<M> t = {
        FIELD_ROW_AS(M, "width", m_nWidth, 40), FIELD_ROW_AS(M, "height", m_nHeight, 12),
        FIELD_ROW_AS(M, "pitch", m_nPitch, 64), FIELD_ROW_AS(M, "shift", m_nPitchShift, 6),
        FIELD_ROW_AS(M, "startX", m_nStartX, 9), FIELD_ROW_AS(M, "startY", m_nStartY, 7),
        FIELD_ROW_AS(M, "bgColour", m_nBgColour, 16), FIELD_ROW_AS(M, "bgImage", m_nBgImage, 1),
    };
    return t;
}

const cFieldTable<cWorldMapChip>& ChipTable()
{
    using C = cWorldMapChip;
    // The values differ from those of chip 3 in a new map, which is the chip they replace.
    static const cFieldTable<C> t = {
        FIELD_ROW_AS(C, "first", m_nFirst, 1), FIELD_SWITCH_AS(C, "impassable", m_nImpassable, 0),
        FIELD_ROW_AS(C, "graphic", m_nGraphic, 7),
    };
    return t;
}

const cFieldTable<cWorldMapEvent>& EventTable()
{
    using E = cWorldMapEvent;
    // The position must lie inside the 40 by 12 map, or Load would drop the event.
    static const cFieldTable<E> t = {FIELD_ROW_AS(E, "x", m_nX, 3), FIELD_ROW_AS(E, "y", m_nY, 5)};
    return t;
}

const cFieldTable<cWorldMapEventPage>& PageTable()
{
    using P = cWorldMapEventPage;
    // The rows follow the file order, since their values are copied straight into the numbers of
    // cPageFx.
    static const cFieldTable<P> t = {
        FIELD_ROW_AS(P, "type", m_nType, 1), FIELD_ROW_AS(P, "graphic", m_nGraphic, 12),
        FIELD_ROW_AS(P, "worldNumber", m_nWorldNumber, 3), FIELD_SWITCH_AS(P, "passableUncleared", m_nPassableUncleared, 1),
        FIELD_SWITCH_AS(P, "playableAfterClear", m_nPlayableAfterClear, 0), FIELD_ROW_AS(P, "gameClear", m_nGameClear, 2),
        FIELD_ROW_AS(P, "appearAfterWorld", m_nAppearAfterWorld, 4), FIELD_ROW_AS(P, "condVariable", m_nCondVariable, 17),
        FIELD_ROW_AS(P, "condValue", m_nCondValue, 250), FIELD_ROW_AS(P, "condCompare", m_nCondCompare, 5),
        FIELD_ROW_AS(P, "minTotalScore", m_nMinTotalScore, 9000),
    };
    return t;
}

// Keeps the row order, so a row's position in the table becomes the number's position in the
// record.
template <class R>
std::vector<int32_t> TableNumbers(const cFieldTable<R>& table)
{
    std::vector<int32_t> nums;
    for (const auto& row : table)
        nums.push_back(static_cast<int32_t>(row.value));
    return nums;
}

}

TEST(WorldMap, EveryFieldOfEveryRecordFindsItsPlace)
{
    ASSERT_TRUE(TableCovers(MapTable(), {"width", "height", "pitch", "shift", "startX", "startY", "bgColour", "bgImage"}));
    ASSERT_TRUE(TableCovers(ChipTable(), {"first", "impassable", "graphic"}));
    ASSERT_TRUE(TableCovers(EventTable(), {"x", "y"}));
    ASSERT_TRUE(TableCovers(PageTable(), {"type", "graphic", "worldNumber", "passableUncleared", "playableAfterClear",
                                          "gameClear", "appearAfterWorld", "condVariable", "condValue",
                                          "condCompare", "minTotalScore"}));
    cMapFx m = NewMapFx();
    const std::vector<int32_t> map = TableNumbers(MapTable());
    m.width = map[0];
    m.height = map[1];
    m.pitch = map[2];
    m.shift = map[3];
    m.startX = map[4];
    m.startY = map[5];
    m.bgColour = map[6];
    m.bgImage = map[7];
    m.name = "東の大陸";
    m.bgFile = "bmp\\WorldBack.bmp";
    // 64 * 12 = 768 cells, counted with the pitch, or Load would refuse the grid.
    m.grid.assign(static_cast<size_t>(m.pitch * m.height), 0);
    const std::vector<int32_t> chip = TableNumbers(ChipTable());
    m.chips[3] = {chip[0], chip[1], chip[2], "山道", "岩山"};
    cEventFx ev;
    ev.x = TableNumbers(EventTable())[0];
    ev.y = TableNumbers(EventTable())[1];
    ev.name = "村";
    cPageFx page;
    const std::vector<int32_t> pageNums = TableNumbers(PageTable());
    // The table's eleven rows fill the array exactly; the two must grow together.
    std::copy(pageNums.begin(), pageNums.end(), page.nums);
    page.worldName = "W1";
    page.stageFile = "data\\stg4\\a.stg4_693";
    ev.pages = {page};
    m.events = {ev};
    const std::vector<uint8_t> bytes = EncodeMap(DataVersion, m);

    cWorldMap loaded;
    ASSERT_TRUE(LoadAt(loaded, DataVersion, bytes));
    // The members are checked one by one, because two fields swapped in both Load and Save would
    // still give back the same bytes.
    EXPECT_TRUE(HoldsTable(loaded, MapTable()));
    EXPECT_EQ(loaded.m_sName, m.name);
    EXPECT_EQ(loaded.m_sBgFile, m.bgFile);
    EXPECT_TRUE(HoldsTable(loaded.m_Chips[3], ChipTable()));
    EXPECT_EQ(loaded.m_Chips[3].m_sText, "山道");
    EXPECT_EQ(loaded.m_Chips[3].m_sName, "岩山");
    ASSERT_EQ(loaded.m_Events.Count(), 1);
    EXPECT_TRUE(HoldsTable(loaded.m_Events[0], EventTable()));
    EXPECT_EQ(loaded.m_Events[0].m_sName, "村");
    ASSERT_EQ(loaded.m_Events[0].m_Pages.Count(), 1);
    EXPECT_TRUE(HoldsTable(loaded.m_Events[0].m_Pages[0], PageTable()));
    EXPECT_EQ(loaded.m_Events[0].m_Pages[0].m_sWorldName, "W1");
    EXPECT_EQ(loaded.m_Events[0].m_Pages[0].m_sStageFile, page.stageFile);
    EXPECT_EQ(SaveBody(loaded), bytes);

    // Written from the members, each field lands in its own place.
    cWorldMap fresh;
    // SetSize comes first because it lays out the grid. SetTable then only writes the same width,
    // height, pitch and shift into the members and would not resize anything.
    ASSERT_EQ(fresh.SetSize(m.width, m.height), 1);
    SetTable(fresh, MapTable());
    fresh.m_sName = m.name;
    fresh.m_sBgFile = m.bgFile;
    SetTable(fresh.m_Chips[3], ChipTable());
    fresh.m_Chips[3].m_sText = "山道";
    fresh.m_Chips[3].m_sName = "岩山";
    cWorldMapEvent event;
    SetTable(event, EventTable());
    event.m_sName = "村";
    // Drops the page a new event starts with, so that the one pushed below is the only one.
    event.m_Pages.clear();
    cWorldMapEventPage freshPage;
    SetTable(freshPage, PageTable());
    freshPage.m_sWorldName = "W1";
    freshPage.m_sStageFile = page.stageFile;
    event.m_Pages.push_back(freshPage);
    fresh.m_Events.push_back(event);
    // The palette was not touched: a new map's default event already matches the one from
    // NewMapFx.
    EXPECT_EQ(SaveBody(fresh), bytes);
}
