#pragma once
// What the animation previews of the database window show, worked out
// without a window: the player pattern of an animation, the frame a preview
// draws, and the limits that a sample kind puts on the sample controls.
#include "data/dbanime.h"
#include "data/edchara.h"
#include "media/animplayer.h"

// Idle passes per tenth of a second: the idle tick runs 60 times a second.
constexpr int AnimeTicksPerTenth = 6;

// One player entry per pattern row (frame, display time in ticks), then the
// entry that sends the player back to the first row.
AnimPattern AnimePlayerPattern(const cDbAnime& anime);

// The shift a set's animation row adds to its frames: the two flying
// animations (rows 2 and 3) fly with the set's flying frame offset.
int AnimeSetRowShift(int row, int flyShift);

// The frame a preview draws: the start frame, the row's shift and the
// player's frame.
inline int AnimePreviewFrame(int startFrame, int shift, int playerFrame)
{
    return startFrame + shift + playerFrame;
}

// The character a preview draws: a default entry showing the sample, with
// every switch that shifts or marks its graphic off.
cEdChara AnimePreviewChara(int kind, int number, int frame);

// Sample kinds of an animation (combo 1254, value = position).
constexpr int SampleKindCount = 5;
constexpr int SampleKindCharaExc = 4;

// What a sample kind allows: the range of the sample number, whether the
// start frame applies and its range, and whether the graphic picker has a
// sheet for it.
struct sSampleKindRule {
    int numberMin = 1;
    int numberMax = 119;
    bool frameEnabled = false;
    int frameMin = 0;
    int frameMax = 0;
    bool pickerEnabled = false;
};

// The rule of a kind; the special bitmaps number 1 to the entries of their
// list less the reserved entry 0. A kind outside the table allows what a
// block does, without the picker.
sSampleKindRule SampleKindRule(int kind, int charaExcCount);

// The sample of a stored animation as the sample controls show it: the
// number, and the start frame where the kind has one, held to the ranges of
// the kind. A new animation stores number 0, which the controls show, and
// the page previews, as 1.
struct sAnimeSample {
    int kind = 0;
    int number = 0;
    int startFrame = 0;
};
sAnimeSample ShownSample(const cDbAnime& anime, int charaExcCount);
