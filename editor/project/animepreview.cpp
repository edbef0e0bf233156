/*
 * Works out the data behind the animation previews, without drawing or keeping state. Pattern rows
 * become a looping player pattern, and a sample kind becomes the limits of its controls.
 * ShownSample applies those limits to a stored animation, and its result can feed
 * AnimePreviewFrame and AnimePreviewChara.
 */
#include "editor/project/animepreview.h"

#include "editor/shared/tileplan.h"

#include <algorithm>

namespace {

constexpr int SheetGraphics = 119;
constexpr int CharaFrames = 20;
constexpr int CharaExcFrames = 240;

}

AnimPattern AnimePlayerPattern(const cDbAnime& anime)
{
    AnimPattern pattern;
    for (const cDbAnimePattern& row : anime.m_Patterns) {
        AnimEntry e;
        e.frame = row.m_Frame;
        // Five tenths become 30 ticks.
        e.duration = row.m_Time * AnimeTicksPerTenth;
        pattern.push_back(e);
    }
    // Appended even when there are no rows, so the pattern is never empty.
    AnimEntry restart;
    restart.frame = AnimRestart;
    pattern.push_back(restart);
    return pattern;
}

int AnimeSetRowShift(int row, int flyShift)
{
    return row == 2 || row == 3 ? flyShift : 0;
}

cEdChara AnimePreviewChara(int kind, int number, int frame)
{
    cEdChara chara;
    // The fields are narrower than the arguments, so callers must pass values that fit: the kind
    // in 8 bits, the number and the frame in 16.
    chara.graphicSheet = static_cast<int8_t>(kind);
    chara.graphicNo = static_cast<int16_t>(number);
    chara.graphicOffset = static_cast<int16_t>(frame);
    chara.animeSet = 0;
    chara.facingRight = 0;
    chara.flying = 0;
    chara.invincible = 0;
    chara.asBlock = 0;
    chara.markMode = 0;
    chara.markNo = 0;
    return chara;
}

sSampleKindRule SampleKindRule(int kind, int charaExcCount)
{
    sSampleKindRule rule;
    rule.numberMax = SheetGraphics;
    switch (kind) {
    case GraphicBlockSheet:
    case GraphicItemSheet:
    case GraphicShotSheet:
        rule.pickerEnabled = true;
        break;
    case GraphicCharaSheet:
        rule.pickerEnabled = true;
        rule.frameEnabled = true;
        rule.frameMax = CharaFrames - 1;
        break;
    case GraphicCharaExc:
        // A list of the reserved entry alone still leaves a range of one.
        rule.numberMax = std::max(charaExcCount - 1, rule.numberMin);
        // Eight list entries give numbers 1 to 7; an empty list gives 1 to 1, because -1 is raised
        // to the minimum.
        rule.frameEnabled = true;
        rule.frameMax = CharaExcFrames - 1;
        break;
    default:
        break;
    }
    return rule;
}

sAnimeSample ShownSample(const cDbAnime& anime, int charaExcCount)
{
    const sSampleKindRule rule = SampleKindRule(anime.m_SampleKind, charaExcCount);
    sAnimeSample shown;
    shown.kind = anime.m_SampleKind;
    // std::clamp requires the minimum not to exceed the maximum, which the rule guarantees for
    // every kind. The stored animation itself is not changed.
    shown.number = std::clamp<int>(anime.m_SampleNumber, rule.numberMin, rule.numberMax);
    shown.startFrame = anime.m_SampleFirstFrame;
    // Kinds without a start frame have the range 0 to 0, so clamping them would wipe the stored
    // frame; it passes through unchanged instead.
    if (rule.frameEnabled)
        shown.startFrame = std::clamp(shown.startFrame, rule.frameMin, rule.frameMax);
    return shown;
}
