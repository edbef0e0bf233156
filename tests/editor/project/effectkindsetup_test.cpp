// The kind setup of the character and screen effect pages: labels, ranges,
// enabling, the reset of the values and the swatch, for a kind and the kind
// the page remembers.
#include "editor/project/effectkindsetup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr int Burst = 1;     // 破裂
constexpr int WaveX = 4;     // 波（横）
constexpr int Colour = 13;   // 色変化

std::array<int, 5> Values(const sEffectKindSetup& s)
{
    std::array<int, 5> v{};
    for (int i = 0; i < 5; ++i)
        v[i] = s.params[i].value;
    return v;
}

std::array<bool, 5> Enabled(const sEffectKindSetup& s)
{
    std::array<bool, 5> v{};
    for (int i = 0; i < 5; ++i)
        v[i] = s.params[i].enabled;
    return v;
}

}

TEST(EffectKindSetup, PickingAnotherKindResetsToItsDefaultsAndBackAgain)
{
    ASSERT_STREQ(CharaEffectNames[Burst - 1], "破裂");
    ASSERT_STREQ(CharaEffectNames[WaveX - 1], "波（横）");
    // The page set up 破裂 for the shown entry; the author picks 波（横）.
    const sEffectKindSetup wave = SetUpEffectKind(CharaEffectKinds, WaveX, Burst, true, true);
    EXPECT_TRUE(wave.reset);
    EXPECT_TRUE(wave.applyRanges);
    EXPECT_EQ(Values(wave), (std::array<int, 5>{5, 0, 32, 2, 2}));
    EXPECT_EQ(Enabled(wave), (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(wave.remembered, WaveX);
    EXPECT_STREQ(wave.params[3].label, "波の数");
    EXPECT_EQ(wave.params[4].minimum, 1);
    EXPECT_EQ(wave.params[4].maximum, 4);
    // The note of kind k is the k-th note.
    EXPECT_STREQ(wave.note, CharaEffectNotes[WaveX - 1]);

    const sEffectKindSetup back = SetUpEffectKind(CharaEffectKinds, Burst, wave.remembered, true, true);
    EXPECT_TRUE(back.reset);
    EXPECT_EQ(Values(back), (std::array<int, 5>{5, 0, 32, 0, 0}));
    EXPECT_EQ(Enabled(back), (std::array<bool, 5>{true, true, true, false, false}));
    EXPECT_STREQ(back.params[3].label, "");
}

TEST(EffectKindSetup, ReselectionTheFirstSetupAndTheSameKindKeepTheStoredValues)
{
    struct sCase {
        const char* name;
        int kind;
        uint8_t remembered;
        bool resetOnChange;
    } cases[] = {
        {"another entry shown", WaveX, Burst, false},
        {"first setup", WaveX, EffectKindNotSetUp, true},
        {"the same kind picked again", WaveX, WaveX, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        const sEffectKindSetup s = SetUpEffectKind(CharaEffectKinds, c.kind, c.remembered, true, c.resetOnChange);
        EXPECT_FALSE(s.reset);
        EXPECT_EQ(s.remembered, c.kind);
        EXPECT_STREQ(s.params[0].label, "実行時間(1/10s)");
    }
}

TEST(EffectKindSetup, AKindOutsideTheCatalogueShowsNothingAndKeepsItsValuesUntilAKindIsPicked)
{
    for (int kind : {0, 17, 255, -3, 1000}) {
        SCOPED_TRACE(kind);
        const sEffectKindSetup s = SetUpEffectKind(CharaEffectKinds, kind, Burst, true, true);
        EXPECT_STREQ(s.note, "");
        EXPECT_FALSE(s.reset);
        EXPECT_FALSE(s.applyRanges);
        EXPECT_FALSE(s.swatch);
        EXPECT_EQ(Enabled(s), (std::array<bool, 5>{}));
        for (const sEffectParamSetup& p : s.params)
            EXPECT_STREQ(p.label, "");
        // Whatever the author picks then is a change of kind.
        EXPECT_TRUE(SetUpEffectKind(CharaEffectKinds, WaveX, s.remembered, true, true).reset);
    }
    // Kind 14 has a name among the character effects only.
    EXPECT_TRUE(IsEffectKind(CharaEffectKinds, 16));
    EXPECT_FALSE(IsEffectKind(ScrEffectKinds, 14));
    EXPECT_TRUE(IsEffectKind(ScrEffectKinds, 13));
}

TEST(EffectKindSetup, OnlyColourChangeOnTheCharacterPageShowsTheSwatch)
{
    EXPECT_TRUE(SetUpEffectKind(CharaEffectKinds, Colour, Colour, true, false).swatch);
    EXPECT_FALSE(SetUpEffectKind(CharaEffectKinds, WaveX, Colour, true, false).swatch);
    EXPECT_FALSE(SetUpEffectKind(ScrEffectKinds, 13, 13, true, false).swatch);

    int entry = -1;
    EXPECT_TRUE(EffectSwatchEntry(0, entry));
    EXPECT_EQ(entry, 0);
    EXPECT_TRUE(EffectSwatchEntry(255, entry));
    EXPECT_EQ(entry, 255);
    entry = 7;
    EXPECT_FALSE(EffectSwatchEntry(256, entry));
    EXPECT_FALSE(EffectSwatchEntry(-1, entry));
    EXPECT_EQ(entry, 7);
}
