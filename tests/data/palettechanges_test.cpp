/*
 * Checks the stamps by which cPaletteChanges tells which of six palette lists changed after a
 * given moment. Each check takes Now(), makes a change and asks ChangedSince for the lists marked
 * later. The first test marks lists directly, while the second calls methods of a cStage and reads
 * its m_PaletteChanges, so there the stage has to do the marking.
 */
#include "data/palettechanges.h"

#include "base/datarecord.h"
#include "base/datastream.h"
#include "data/stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The lists changed since a stamp, as "c0" (common blocks) to "s2" (stage items).
std::vector<std::string> ChangedSince(const cPaletteChanges& changes, uint64_t stamp)
{
    std::vector<std::string> lists;
    // The common lists come first and the kinds ascend, and the vectors are compared in order, so
    // expected lists must be written from c0 to s2.
    for (int palette : {PaletteCommon, PaletteStage})
        for (int kind = EntryBlock; kind <= EntryItem; ++kind)
            if (changes.ChangedSince(palette, static_cast<eEntryKind>(kind), stamp))
                lists.push_back((palette == PaletteCommon ? "c" : "s") + std::to_string(kind));
    return lists;
}

}

TEST(PaletteChanges, AMarkIsLaterThanEveryStampTakenBefore)
{
    cPaletteChanges changes;
    const uint64_t before = cPaletteChanges::Now();
    EXPECT_TRUE(ChangedSince(changes, before).empty());
    changes.Mark(PaletteStage, EntryChara);
    EXPECT_EQ(ChangedSince(changes, before), std::vector<std::string>{"s1"});
    EXPECT_TRUE(ChangedSince(changes, cPaletteChanges::Now()).empty());
    // Other palette kinds are no list.
    changes.Mark(PaletteNone, EntryBlock);
    changes.Mark(3, EntryBlock);
    EXPECT_TRUE(ChangedSince(changes, cPaletteChanges::Now()).empty());
    // Even stamp 0 reports no change for palette 3, so the Mark above left nothing behind.
    EXPECT_FALSE(changes.ChangedSince(3, EntryBlock, 0));
    // A new set of lists (a stage made or read) is newer than any stamp.
    const uint64_t earlier = cPaletteChanges::Now();
    EXPECT_EQ(ChangedSince(cPaletteChanges(), earlier).size(), 6u);
}

TEST(PaletteChanges, WhatChangesAStagesPalettesMarksTheirLists)
{
    cStage stage;
    cOutStream exported;
    stage.ExportPaletteTo(exported);
    const std::vector<uint8_t> paletteBytes = exported.TakeBytes();
    struct sCase {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> marked;
    } cases[] = {
        {"stage blocks followed", [&] { stage.ReinheritBlocks(); }, {"s0"}},
        {"stage characters followed", [&] { stage.ReinheritCharas(); }, {"s1"}},
        {"stage items followed", [&] { stage.ReinheritItems(); }, {"s2"}},
        // A stage entry may follow the common palette: both lists change.
        {"common blocks followed", [&] { stage.CheckBlockRefs(); }, {"c0", "s0"}},
        {"common characters followed", [&] { stage.CheckCharaRefs(); }, {"c1", "s1"}},
        {"common items followed", [&] { stage.CheckItemRefs(); }, {"c2", "s2"}},
        {"every entry checked", [&] { stage.CheckAll(1); }, {"c0", "c1", "c2", "s0", "s1", "s2"}},
        {"normalised", [&] { stage.Normalize(); }, {"c0", "c1", "c2", "s0", "s1", "s2"}},
        {"palette read",
         [&] {
             cInStream in(paletteBytes.data(), paletteBytes.size());
             // The bytes were exported by this same build, so they are read as the current
             // version. A failed ASSERT leaves only the lambda, and the marks are still compared.
             LoadDataVersion = CurrentDataVersion;
             ASSERT_TRUE(stage.ImportPaletteFrom(in));
         },
         {"s0", "s1", "s2"}},
        {"reset", [&] { stage.Reset(); }, {"c0", "c1", "c2", "s0", "s1", "s2"}},
        // Reading and drawing change no palette.
        {"read", [&] { (void)stage.LayerBytes(); }, {}},
    };
    // The cases share one stage and run in order. A new stamp before each change keeps the marks
    // of earlier cases out of the result.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t before = cPaletteChanges::Now();
        c.change();
        EXPECT_EQ(ChangedSince(stage.m_PaletteChanges, before), c.marked);
    }
}
