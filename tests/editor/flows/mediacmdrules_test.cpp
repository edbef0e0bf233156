// What the look, effect, picture, screen colour, background, sound and music
// dialogs decide without a window.
#include "editor/flows/mediacmdrules.h"

#include "data/cmdcatalog.h"
#include "data/edcommand.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Group and number are set before the two calls, which receive nothing but the command and can
// tell its kind only from its fields. The time starts at 7 so that the 0 expected later must have
// been written.
cEdCommand NewCommand(int group, int number)
{
    cEdCommand c;
    c.cmdGroup = static_cast<int8_t>(group);
    c.cmdNumber = static_cast<int8_t>(number);
    c.time = 7;
    c.FitParams();
    SetNewMediaCmdValues(c);
    return c;
}

// A vector copy lets one comparison cover the number of slots as well as their values, and prints
// both lists on failure.
std::vector<int32_t> Params(const cEdCommand& c)
{
    return std::vector<int32_t>(c.params.begin(), c.params.end());
}

}

TEST(MediaCmdRules, NewCommandsHoldTheirDefaultsRunAtOnceAndInParallel)
{
    // Each list is the whole parameter array, so a command with one slot too many or too few fails
    // too.
    struct sCase {
        int number;
        std::vector<int32_t> params;
    } cases[] = {
        {CmdChangeGraphic, {1, 1, 0}},
        {CmdChangeAnimeSet, {0}},
        {CmdPlayAnime, {1}},
        {CmdPlayEffect, {1, 0, 0, 0, 0, 0, 100, 0}},
        {CmdCharaEffect, {1, 0, 0}},
        {CmdScrEffect, {1, 0, 0}},
        {CmdShowPicture, {1, 0, 0, 0, 0, 0, 1, 100, 0, 10, 0, 0, 0, 0}},
        {CmdScreenColour, {0, 0, 0, 0, 0, 0, 0, 0}},
        {CmdChangeBg, {1, 0}},
        {CmdPlaySound, {1}},
        {CmdPlayBgm, {1, 0}},
    };
    for (const sCase& c : cases) {
        const cEdCommand normal = NewCommand(CmdGroupNormal, c.number);
        EXPECT_EQ(Params(normal), c.params) << c.number;
        EXPECT_EQ(normal.time, 0) << c.number;
        EXPECT_EQ(normal.parallel, 1) << c.number;
        // The item lists hold the same commands in the system group.
        const cEdCommand system = NewCommand(CmdGroupSystem, c.number - SystemCmdOffset);
        // The system group numbers the same command lower by SystemCmdOffset, and the defaults
        // must be found through either numbering.
        EXPECT_EQ(Params(system), c.params) << c.number;
    }
}

TEST(MediaCmdRules, ThePauseBoxDecidesTheParallelFlag)
{
    EXPECT_EQ(ParallelFromPause(0), 1);
    EXPECT_EQ(ParallelFromPause(1), 0);
    // A new picture waits for the key with its pause ticked: not parallel.
    const cEdCommand picture = NewCommand(CmdGroupNormal, CmdShowPicture);
    // The new picture's slots make this call (1, 0, 0, 0). Display time 0 forces the pause on, so
    // the flag derived from it is 0 even though the new record itself holds parallel 1.
    const sPictureEnable e = PictureEnableFor(picture.params[0], picture.params[1], picture.params[8], 0);
    EXPECT_EQ(e.pauseForced, 1);
    EXPECT_EQ(ParallelFromPause(e.pauseForced), 0);
}

TEST(MediaCmdRules, TheGraphicKindSetsTheRanges)
{
    // Kind 4 takes its upper number from the count of specials, less one for entry 0 and never
    // below 1: 5 gives 4, while 1 and 0 both give 1. The other kinds ignore the count here.
    struct sCase {
        int kind, specials;
        sGraphicRanges r;
    } cases[] = {
        {0, 5, {0, -999, 999, 1, 119, 1}},
        {1, 5, {1, -19, 19, 1, 119, 1}},
        {2, 5, {0, -999, 999, 1, 119, 1}},
        {3, 5, {0, -999, 999, 1, 119, 1}},
        {4, 5, {1, -239, 239, 1, 4, 0}},
        // Only entry 0: the range stays 1..1 rather than turning over.
        {4, 1, {1, -239, 239, 1, 1, 0}},
        {4, 0, {1, -239, 239, 1, 1, 0}},
    };
    for (const sCase& c : cases) {
        const sGraphicRanges r = GraphicRangesForKind(c.kind, c.specials);
        EXPECT_EQ(r.offsetEnabled, c.r.offsetEnabled) << c.kind << " " << c.specials;
        // The offset limits matter only while the offset can be edited, so the limits in rows with
        // offsetEnabled 0 are not compared.
        if (r.offsetEnabled) {
            EXPECT_EQ(r.offsetMin, c.r.offsetMin) << c.kind;
            EXPECT_EQ(r.offsetMax, c.r.offsetMax) << c.kind;
        }
        EXPECT_EQ(r.numberMin, c.r.numberMin) << c.kind << " " << c.specials;
        EXPECT_EQ(r.numberMax, c.r.numberMax) << c.kind << " " << c.specials;
        EXPECT_EQ(r.pickerEnabled, c.r.pickerEnabled) << c.kind;
    }
}

TEST(MediaCmdRules, EffectAndPicturePlacesFollowTheEntryAndPosition)
{
    // Entry 0 erases, which turns off the place controls whatever the position. For a real entry
    // the coordinates open only at positions 3 and 4.
    for (int position = 0; position < 5; ++position) {
        const sPlaceEnable erase = PlaceEnableFor(0, position);
        EXPECT_EQ(erase.place, 0);
        EXPECT_EQ(erase.coords, 0);
        const sPlaceEnable shown = PlaceEnableFor(3, position);
        EXPECT_EQ(shown.place, 1);
        EXPECT_EQ(shown.coords, position >= 3 ? 1 : 0) << position;
    }
}

TEST(MediaCmdRules, PictureDisplayTimeAndErase)
{
    // A forced value of 1 or 0 sets the pause box, and -1 leaves it alone. Display time 0 ticks it
    // and locks it, time 1 clears it and locks it, and time 2 hands it to the author together with
    // the time field. The ID field depends on idUsed alone, even when erasing.
    struct sCase {
        int picture, time, idUsed;
        int front, timeList, follow, timeEdit, pause, forced, id;
    } cases[] = {
        {1, 0, 0, 1, 1, 0, 0, 0, 1, 0},
        {1, 1, 0, 1, 1, 1, 0, 0, 0, 0},
        {1, 2, 1, 1, 1, 1, 1, 1, -1, 1},
        // Erasing leaves only the ID controls, and the pause box as it is.
        {0, 2, 1, 0, 0, 0, 0, 0, -1, 1},
        {0, 0, 0, 0, 0, 0, 0, 0, -1, 0},
    };
    for (const sCase& c : cases) {
        const sPictureEnable e = PictureEnableFor(c.picture, 0, c.time, c.idUsed);
        // Both vectors list the fields in the same order; a new field has to be added at the same
        // place in each.
        const std::vector<int> got = {e.front, e.displayTime, e.follow, e.time, e.pause, e.pauseForced, e.id};
        const std::vector<int> want = {c.front, c.timeList, c.follow, c.timeEdit, c.pause, c.forced, c.id};
        EXPECT_EQ(got, want) << c.picture << " " << c.time;
        EXPECT_EQ(e.place.place, c.picture != 0 ? 1 : 0);
    }
}

TEST(MediaCmdRules, RestoringTheColoursDisablesSlidersAndFlash)
{
    // Restoring wins over a flash that is already ticked: the flash is unticked and its count
    // disabled, although the second argument is 1.
    const sScreenColourEnable restore = ScreenColourEnableFor(1, 1);
    EXPECT_EQ(restore.sliders, 0);
    EXPECT_EQ(restore.untickFlash, 1);
    EXPECT_EQ(restore.flashCount, 0);
    const sScreenColourEnable flash = ScreenColourEnableFor(0, 1);
    EXPECT_EQ(flash.sliders, 1);
    EXPECT_EQ(flash.untickFlash, 0);
    EXPECT_EQ(flash.flashCount, 1);
    EXPECT_EQ(ScreenColourEnableFor(0, 0).flashCount, 0);
}

TEST(MediaCmdRules, OnlyMusicEntriesFromOneToTheLastPlay)
{
    // The second argument counts entry 0 too, so 3 means that entries 1 and 2 can play, and a
    // count of 1 leaves nothing playable.
    EXPECT_FALSE(IsPlayableBgm(0, 3));   // "BGMの停止"
    EXPECT_TRUE(IsPlayableBgm(1, 3));
    EXPECT_TRUE(IsPlayableBgm(2, 3));
    EXPECT_FALSE(IsPlayableBgm(3, 3));
    EXPECT_FALSE(IsPlayableBgm(-1, 3));
    EXPECT_FALSE(IsPlayableBgm(1, 1));
}
