/*
 * Checks that cDatabaseLists passes on the counts and sword times of a real database, and that a
 * cDataContext built on it and on two palettes lets records drop references to entries that do not
 * exist.
 */
#include "data/databaselists.h"
#include "data/palette.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

// A context over a real database and real palettes.
TEST(DatabaseLists, ContextFromTheRealDocuments)
{
    cDatabase db;
    db.m_AnimeSets.Resize(4);
    db.m_CharaEffects.Resize(3);
    db.m_Sounds.Resize(7);
    db.m_SwordTypes.Resize(2);
    db.m_SwordTypes[1].m_Frames.resize(2);
    db.m_SwordTypes[1].m_Frames[0].m_Time = 5;
    db.m_SwordTypes[1].m_Frames[1].m_Time = 6;
    cDatabaseLists lists(db);
    EXPECT_EQ(lists.ListCount(DbAnimeSet), 4);
    EXPECT_EQ(lists.ListCount(DbCharaEffect), 3);
    EXPECT_EQ(lists.ListCount(DbSound), 7);
    EXPECT_EQ(lists.ListCount(DbBgm), db.m_Bgms.Count());
    EXPECT_EQ(lists.SwordTime(1), 11);
    EXPECT_EQ(lists.SwordTime(2), 0);

    cPalette common, stage;
    common.blocks.Resize(5);
    stage.items.Resize(3);
    cDataContext context;
    context.database = &lists;
    context.commonPalette = &common;
    context.stagePalette = &stage;
    // Valid numbers run from 0 to the count less one: with four sets 4 is outside and 3 is the
    // last.
    EXPECT_TRUE(context.OutsideDb(DbAnimeSet, 4));
    EXPECT_FALSE(context.OutsideDb(DbAnimeSet, 3));
    EXPECT_TRUE(context.OutsidePalette(PaletteCommon, EntryBlock, 5));
    EXPECT_FALSE(context.OutsidePalette(PaletteStage, EntryItem, 2));

    cEdChara chara;
    // One past the last of four sets, so Validate puts it back to 0. The effect 2 is the last of
    // three and stays.
    chara.animeSet = 4;
    chara.startEffect = 2;
    chara.Validate(context);
    EXPECT_EQ(chara.animeSet, 0);
    EXPECT_EQ(chara.startEffect, 2);
    cEdItem item;
    item.sound = 7;
    item.Validate(context);
    EXPECT_EQ(item.sound, 0);
}
