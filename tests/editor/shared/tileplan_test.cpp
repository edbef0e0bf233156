/*
 * Checks how a request to draw one editor cell becomes a list of bitmap copies, without drawing
 * anything. A request, built by hand or from a block, character or item record, goes to PlanTile
 * together with an iTileSources that answers for the anime sets and the character bitmaps. The
 * resulting copies are compared field by field with expected ones, the graphic first and its
 * overlay mark after it. Characters additionally bring facing and state shifts into the choice of
 * surface and frame. The cases also pin down when the plan must stay empty or hold the mark alone.
 */
#include "editor/shared/tileplan.h"

#include "app/projectload.h"
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/editem.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Stands in for the database and the loaded surfaces. Its fields are public so that a test can
// change one condition between two plans.
class cSources : public iTileSources {
public:
    // The three shifts differ, as do their sums, so a resulting frame tells exactly which of them
    // were added.
    int shifts[3] = {100, 200, 300};
    int excCount = 3;
    int enlarged[3] = {0, 0, 0};
    int factor[3] = {2, 2, 2};
    // Each character bitmap owns two surfaces, 2 * graphic + facing, so these four are both
    // facings of graphics 1 and 2.
    std::set<int> loaded = {2, 3, 4, 5};

    bool AnimeShifts(int animeSet, int out[3]) const override
    {
        // Only set 1 exists. For another set the result is false and out stays unwritten, so a
        // caller must not use it then.
        if (animeSet != 1)
            return false;
        for (int i = 0; i < 3; ++i)
            out[i] = shifts[i];
        return true;
    }
    int CharaExcCount() const override { return excCount; }
    bool CharaExcEnlarged(int index, int& f) const override
    {
        // The factor is delivered even when the bitmap is not enlarged; the return value decides
        // whether it applies. The index is not checked here, so it must lie within 0 to 2.
        f = factor[index];
        return enlarged[index] != 0;
    }
    bool CharaExcLoaded(int surface) const override { return loaded.count(surface) != 0; }
};

// Cells are square, so a single size s serves the source and a single size d the destination. With
// exc set, the surface number counts among the character bitmaps instead of the common sheets.
sTileCopy Copy(int surface, int sx, int sy, int s, int dx, int dy, int d, bool exc = false)
{
    sTileCopy c;
    c.charaExc = exc;
    c.surface = surface;
    c.sx = sx;
    c.sy = sy;
    c.sw = c.sh = s;
    c.dx = dx;
    c.dy = dy;
    c.dw = c.dh = d;
    return c;
}

std::vector<sTileCopy> Plan(const sTileRequest& r, const cSources& sources = cSources())
{
    std::vector<sTileCopy> out;
    PlanTile(r, sources, out);
    return out;
}

// The position is fixed at 64, 96, which the expected destinations rely on: a full cell lands at
// 64, 96 with size 32, a half one at 80, 96 with size 16.
sTileRequest Request(int entryKind, int kind, int g, int frame, int half, const cEdChara* chara = nullptr)
{
    sTileRequest r;
    r.x = 64;
    r.y = 96;
    r.entryKind = entryKind;
    r.kind = kind;
    r.index = g;
    r.frame = frame;
    r.half = half;
    r.chara = chara;
    return r;
}

}

TEST(TilePlan, GraphicIndexZeroDrawsNothingNotEvenTheOverlay)
{
    // The overlay is switched on with a valid index, so the empty plan shows that index 0
    // suppresses the mark too, unlike a graphic that is merely missing.
    sTileRequest r = Request(TileEntryBlock, GraphicBlockSheet, 0, 0, 0);
    r.overlay = 1;
    r.overlayIndex = 3;
    EXPECT_TRUE(Plan(r).empty());
}

TEST(TilePlan, SheetsOfFifteenGraphicsPerColumn)
{
    // Index / 15 gives the column and index % 15 the row: block 17 is column 1, row 2, so 32, 64.
    // Character sheets use the quotient for the sheet and the column for the frame; frame 22 falls
    // on the second sheet as its frame 2, so sx is 64. A 16-pixel graphic is centred, hence 64 + 8
    // and 96 + 8 at full size, and 80 + 4 and 96 + 4 at half.
    struct sCase {
        const char* what;
        sTileRequest request;
        sTileCopy copy;
    } cases[] = {
        {"block full", Request(TileEntryBlock, GraphicBlockSheet, 17, 5, 0), Copy(SheetBlock, 32, 64, 32, 64, 96, 32)},
        {"block half", Request(TileEntryBlock, GraphicBlockSheet, 17, 5, 1), Copy(SheetBlock, 32, 64, 32, 80, 96, 16)},
        {"item full: columns two cells wide", Request(TileEntryItem, GraphicItemSheet, 16, 0, 0),
         Copy(SheetItem, 64, 32, 32, 64, 96, 32)},
        {"item half: the small sheet unscaled", Request(TileEntryItem, GraphicItemSheet, 16, 0, 1),
         Copy(SheetItemMini, 32, 16, 16, 80, 96, 16)},
        {"16-pixel sheet full", Request(TileEntryItem, GraphicShotSheet, 31, 0, 0),
         Copy(SheetShot, 32, 16, 16, 72, 104, 16)},
        {"16-pixel sheet half", Request(TileEntryItem, GraphicShotSheet, 31, 0, 1),
         Copy(SheetShot, 32, 16, 16, 84, 100, 8)},
        {"character sheet, block entry, frame on the first sheet",
         Request(TileEntryBlock, GraphicCharaSheet, 20, 3, 0), Copy(CharaSheetRow(1), 96, 160, 32, 64, 96, 32)},
        {"character sheet, item entry, frame 22 on the second sheet",
         Request(TileEntryItem, GraphicCharaSheet, 20, 22, 1), Copy(CharaSheetRow(1) + 1, 64, 160, 32, 80, 96, 16)},
        {"last character graphic", Request(TileEntryBlock, GraphicCharaSheet, 119, 0, 0),
         Copy(CharaSheetRow(7), 0, 14 * 32, 32, 64, 96, 32)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<sTileCopy> plan = Plan(c.request);
        ASSERT_EQ(plan.size(), 1u);
        EXPECT_EQ(plan[0], c.copy);
        EXPECT_EQ(plan[0].Stretched(), c.copy.sw != c.copy.dw);
    }
}

TEST(TilePlan, CharacterTakesItsFacingSheetAndTheAnimeSetShiftsOfItsStates)
{
    cEdChara chara;
    chara.graphicSheet = GraphicCharaSheet;
    chara.graphicNo = 20;
    chara.graphicOffset = 2;
    chara.animeSet = 1;
    chara.facingRight = 1;
    // The frame is the offset 2 plus one shift for each state that is not zero. The last row adds
    // 300, 100 and 200 to give 602; its flying value 3 counts once, like 1.
    struct sCase {
        int flying, invincible, block, frame;
    } cases[] = {
        {0, 0, 0, 2},
        {1, 0, 0, 302},   // the first switch takes the third shift
        {0, 2, 0, 102},   // the second the first
        {0, 0, 1, 202},   // the third the second
        {3, 1, 1, 602},
    };
    for (const sCase& c : cases) {
        chara.flying = static_cast<int8_t>(c.flying);
        chara.invincible = static_cast<int8_t>(c.invincible);
        chara.asBlock = static_cast<int8_t>(c.block);
        std::vector<sTileCopy> plan = Plan(CharaTileRequest(0, 0, chara, 0));
        ASSERT_EQ(plan.size(), 1u);
        EXPECT_EQ(plan[0], Copy(CharaSheetRow(1) + 1, c.frame * 32, 5 * 32, 32, 0, 0, 32)) << c.frame;
    }
    // An anime set outside the database shifts nothing.
    chara.animeSet = 7;
    // The three states are still set from the last case, so a shift taken by mistake would show
    // here as a frame other than 2.
    EXPECT_EQ(Plan(CharaTileRequest(0, 0, chara, 0))[0].sx, 2 * 32);
    // Facing 0 takes the first sheet.
    chara.facingRight = 0;
    EXPECT_EQ(Plan(CharaTileRequest(0, 0, chara, 0))[0].surface, CharaSheetRow(1));
}

TEST(TilePlan, CharacterOnTheSixteenPixelSheetFacesByItsFacingOnlyAtFullSize)
{
    cEdChara chara;
    chara.graphicSheet = GraphicShotSheet;
    chara.graphicNo = 1;
    chara.facingRight = 1;
    // At full size facing 1 moves to the surface after SheetShot; at half size the same record
    // stays on SheetShot.
    EXPECT_EQ(Plan(CharaTileRequest(0, 0, chara, 0))[0].surface, SheetShot + 1);
    EXPECT_EQ(Plan(CharaTileRequest(0, 0, chara, 1))[0].surface, SheetShot);
    chara.facingRight = 0;
    EXPECT_EQ(Plan(CharaTileRequest(0, 0, chara, 0))[0].surface, SheetShot);
}

TEST(TilePlan, CharacterSpecificBitmaps)
{
    cSources sources;
    cEdChara chara;
    chara.graphicSheet = GraphicCharaExc;
    chara.graphicNo = 2;
    chara.graphicOffset = 9;
    chara.facingRight = 1;

    // 32-pixel cells, 16 per row.
    chara.graphicOffset = 17;
    // Offset 17 is column 17 % 16 = 1 and row 17 / 16 = 1, so 32, 32. Surface 5 is 2 * 2 + 1 for
    // graphic 2 facing 1.
    EXPECT_EQ(Plan(CharaTileRequest(0, 0, chara, 0), sources)[0], Copy(5, 32, 32, 32, 0, 0, 32, true));
    EXPECT_EQ(Plan(CharaTileRequest(0, 0, chara, 1), sources)[0], Copy(5, 32, 32, 32, 16, 0, 16, true));

    // Enlarged by 2: 64-pixel cells, 8 per row, shrunk into the cell.
    sources.enlarged[2] = 1;
    chara.graphicOffset = 9;
    // Offset 9 is column 9 % 8 = 1 and row 9 / 8 = 1, now in 64-pixel steps. The destination keeps
    // its 32 or 16 pixels, so only the source grows with the factor.
    EXPECT_EQ(Plan(CharaTileRequest(0, 0, chara, 0), sources)[0], Copy(5, 64, 64, 64, 0, 0, 32, true));
    EXPECT_EQ(Plan(CharaTileRequest(0, 0, chara, 1), sources)[0], Copy(5, 64, 64, 64, 16, 0, 16, true));
    // Factor 1 copies unscaled.
    sources.factor[2] = 1;
    EXPECT_FALSE(Plan(CharaTileRequest(0, 0, chara, 0), sources)[0].Stretched());
    // Other entry kinds use facing 0 and no shifts.
    sTileRequest block = Request(TileEntryBlock, GraphicCharaExc, 2, 3, 0);
    EXPECT_EQ(Plan(block, sources)[0].surface, 4);

    // Nothing rather than a read past the surfaces or a division by zero.
    for (int factor : {0, 17, -2}) {
        // At 16 plain cells per row, factor 17 would leave 16 / 17 = 0 cells in a row, and factor
        // 0 would give a cell without size.
        sources.factor[2] = factor;
        EXPECT_TRUE(Plan(CharaTileRequest(0, 0, chara, 0), sources).empty()) << factor;
    }
    // The factor has to be valid again before the next checks, or the plan would be empty for the
    // old reason and prove nothing about the missing surface.
    sources.factor[2] = 2;
    sources.loaded.erase(5);
    EXPECT_TRUE(Plan(CharaTileRequest(0, 0, chara, 0), sources).empty()) << "database ahead of its surfaces";
    // Graphic 3 equals excCount, so it is the first index past the list.
    chara.graphicNo = 3;
    EXPECT_TRUE(Plan(CharaTileRequest(0, 0, chara, 0), sources).empty()) << "past the database list";
}

TEST(TilePlan, MissingGraphicStillShowsTheOverlayMark)
{
    // Index 120 is one past the last character graphic, 119, and 9 is past the three character
    // bitmaps. None of these is index 0, so the mark is still planned.
    struct sCase {
        int kind, g;
    } cases[] = {{GraphicCharaSheet, 120}, {GraphicCharaSheet, -1}, {5, 1}, {GraphicCharaExc, 9}};
    for (const sCase& c : cases) {
        sTileRequest r = Request(TileEntryBlock, c.kind, c.g, 0, 0);
        r.overlay = 2;
        r.overlayIndex = 16;
        std::vector<sTileCopy> plan = Plan(r);
        ASSERT_EQ(plan.size(), 1u) << c.kind << " " << c.g;
        // Mark 16 is column 1, row 1 of its sheet, so 32, 32.
        EXPECT_EQ(plan[0], Copy(SheetMark, 32, 32, 32, 64, 96, 32));
    }
}

TEST(TilePlan, OverlayFollowsTheGraphicAtTheSameSize)
{
    cEdItem item;
    item.graphicSheet = GraphicItemSheet;
    item.graphicNo = 1;
    item.markMode = 1;
    item.markNo = 2;
    std::vector<sTileCopy> plan;
    PlanTile(ItemTileRequest(0, 32, item, 1), cSources(), plan);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].surface, SheetItemMini);
    // The item comes unscaled from the small sheet, but the mark is shrunk from 32 to 16 pixels.
    // Mark 2 is column 0, row 2, hence 0, 64.
    EXPECT_EQ(plan[1], Copy(SheetMark, 0, 64, 32, 16, 32, 16));

    cEdBlock block;
    block.graphicNo = 4;
    block.graphicFrame = 9;
    block.markNo = 2;
    // Emptied first, so that the count below speaks for the block alone. The block has a mark
    // number but its markMode is left unset, and the number by itself must not add a mark.
    plan.clear();
    PlanTile(BlockTileRequest(0, 0, block, 0), cSources(), plan);
    EXPECT_EQ(plan.size(), 1u) << "overlay switch off";
}

// The map marks its cells; a palette window shows the entries' graphics alone.
TEST(TilePlan, PaletteCellsAreFullSizeGraphicsWithoutTheOverlayMark)
{
    cEdBlock block;
    block.graphicNo = 4;
    block.graphicFrame = 9;
    cEdChara chara;
    chara.graphicSheet = GraphicCharaSheet;
    chara.graphicNo = 16;
    cEdItem item;
    item.graphicSheet = GraphicItemSheet;
    item.graphicNo = 1;
    // Every record gets an active mark, so the palette has something to leave out.
    block.markMode = chara.markMode = item.markMode = 1;
    block.markNo = chara.markNo = item.markNo = 2;
    const cSources sources;
    const struct {
        const char* what;
        sTileRequest palette, map;
    } cases[] = {
        {"block", PaletteTileRequest(32, 64, block), BlockTileRequest(32, 64, block, 0)},
        {"character", PaletteTileRequest(32, 64, chara), CharaTileRequest(32, 64, chara, 0)},
        {"item", PaletteTileRequest(32, 64, item), ItemTileRequest(32, 64, item, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<sTileCopy> map = Plan(c.map, sources);
        ASSERT_EQ(map.size(), 2u);
        EXPECT_EQ(map[1].surface, SheetMark);
        // The palette plan must equal the first copy of the map plan, with the same position and
        // full size, and contain nothing more.
        EXPECT_EQ(Plan(c.palette, sources), std::vector<sTileCopy>{map[0]});
    }
    // The request points at the caller's record instead of copying it, so the record must outlive
    // the request.
    EXPECT_EQ(PaletteTileRequest(0, 0, chara).chara, &chara);
}
