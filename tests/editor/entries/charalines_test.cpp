// The portable texts and scans of the character pages: the key-condition
// line, the flow line and the group scan.
#include "data/edchara.h"
#include "data/edflow.h"
#include "data/edkeycond.h"
#include "editor/entries/charagroupscan.h"
#include "editor/entries/flowline.h"
#include "editor/entries/keycondline.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

// Indexes into keyStates. They match the positions in the names table further down, so KeyZ = 11
// is the entry that prints as Z.
enum { KeyNeutralDir = 0, KeyLeft = 1, KeyUp = 3, KeyZ = 11, KeyX = 12, KeyF = 18 };

// Marks each listed key with state 1, the state that makes a key show in the line. The indexes go
// straight into keyStates, so they must lie inside its nineteen default entries.
cEdKeyCond Keys(int from, int to, int judge, std::initializer_list<int> pressed)
{
    cEdKeyCond k;
    k.pressMin = static_cast<int16_t>(from);
    k.pressMax = static_cast<int16_t>(to);
    k.judge = static_cast<int8_t>(judge);
    for (int i : pressed)
        k.keyStates[i] = 1;
    return k;
}

std::string Line(const cEdKeyCond& k)
{
    std::string s;
    FormatKeyCondLine(s, k);
    return s;
}

TEST(KeyCondLine, JoinsPressedKeysWithTheJudgeSymbol)
{
    // The judge picks the symbol between keys: 0 gives +, 1 gives ･ and 2 gives /. A single key
    // has nothing to join, so no symbol appears.
    EXPECT_EQ(Line(Keys(1, 10, 0, {KeyLeft, KeyZ})), "1～10 ： ← + Z");
    EXPECT_EQ(Line(Keys(1, 10, 2, {KeyUp, KeyX})), "1～10 ： ↑ / X");
    // The middle dot is one byte in code page 932: nothing of it may stay.
    EXPECT_EQ(Line(Keys(5, 9, 1, {KeyNeutralDir, KeyF})), "5～9 ： 方n ･ F");
    EXPECT_EQ(Line(Keys(3, 3, 0, {KeyZ})), "3～3 ： Z");
}

// Each of the nineteen keys, pressed alone, shows its own name.
TEST(KeyCondLine, EveryKeyIsNamedAsItself)
{
    const char* const names[] = {
        "方n", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向",
        "アn", "Z", "X", "C", "V", "A", "S", "D", "F",
    };
    constexpr int count = static_cast<int>(std::size(names));
    ASSERT_EQ(cEdKeyCond().keyStates.Count(), count);
    for (int key = 0; key < count; ++key) {
        SCOPED_TRACE(names[key]);
        EXPECT_EQ(Line(Keys(1, 1, 0, {key})), std::string("1～1 ： ") + names[key]);
    }
}

TEST(KeyCondLine, ReleasedAndUntestedKeysShowOnlyTheDuration)
{
    cEdKeyCond k = Keys(1, 10, 0, {});
    // The flag replaces the upper bound with ∞ while pressMax still holds 10, which shows again
    // once the flag is cleared.
    k.pressUnbounded = 1;
    for (auto& state : k.keyStates)
        state = 2;
    EXPECT_EQ(Line(k), "1～∞ ： ");
    k.pressUnbounded = 0;
    k.keyStates[KeyUp] = 0;
    EXPECT_EQ(Line(k), "1～10 ： ");
}

TEST(KeyCondLine, ShortRecordsAndUnknownJudgesStayInBounds)
{
    cEdKeyCond k = Keys(1, 2, 7, {KeyLeft, KeyZ});
    EXPECT_EQ(Line(k), "1～2 ： ← ? Z");
    // Only entries 0 and 1 remain, so KeyLeft at 1 still prints, while Z at 11 drops out together
    // with the joining symbol.
    k.keyStates.resize(2);
    EXPECT_EQ(Line(k), "1～2 ： ←");
    k.keyStates.clear();
    EXPECT_EQ(Line(k), "1～2 ： ");
    // Six entries more than there are names: the line must still end with F, the last name.
    k.keyStates.assign(25, 1);
    k.judge = 0;
    const std::string all = Line(k);
    EXPECT_NE(all.find("← + "), std::string::npos);
    EXPECT_EQ(all.substr(all.size() - 1), "F");
}

TEST(FlowLine, ShowsCommandCountGroupAndId)
{
    cEdFlow flow;
    std::string s;
    FormatFlowLine(s, flow);
    EXPECT_EQ(s, "×0 - -");
    // Group 1 starts the lower-case letters and id 26 ends the upper-case ones; 0 shows a dash,
    // and 27 or -1 a question mark.
    flow.commands.resize(3);
    flow.group = 1;
    flow.flowId = 26;
    FormatFlowLine(s, flow);
    EXPECT_EQ(s, "×3 a Z");
    flow.group = 27;
    flow.flowId = -1;
    FormatFlowLine(s, flow);
    EXPECT_EQ(s, "×3 ? ?");
}

TEST(CharaGroupScan, PressesTheGroupsOfGroupedCharactersOnly)
{
    cCellLayer<cEdChara> layer(64);
    EXPECT_EQ(ScanCharaGroups(layer), (std::array<bool, CharaGroupCount>{}));
    auto place = [&](int cell, int group, int on) {
        cEdChara c;
        c.groupNo = static_cast<int16_t>(group);
        c.hasGroup = static_cast<int8_t>(on);
        layer.Set(cell, c);
    };
    place(1, 5, 1);
    place(2, 5, 1);
    place(3, 59, 1);
    // Group 7 lacks the hasGroup flag, and 60 and -1 lie outside the groups, so just 5 and 59 come
    // out set.
    place(4, 7, 0);
    place(5, 60, 1);
    place(6, -1, 1);
    const auto used = ScanCharaGroups(layer);
    for (int g = 0; g < CharaGroupCount; ++g)
        EXPECT_EQ(used[g], g == 5 || g == 59) << g;
}

TEST(CharaGroupScan, ButtonOfEachGroup)
{
    // The ends of the runs fit 1412 + g for groups 1 to 40 and 1413 + g for 41 to 59, because 1453
    // between them belongs to group 0. Numbers without a button give 0.
    EXPECT_EQ(CharaGroupCtrlId(0), 1453);
    EXPECT_EQ(CharaGroupCtrlId(1), 1413);
    EXPECT_EQ(CharaGroupCtrlId(40), 1452);
    EXPECT_EQ(CharaGroupCtrlId(41), 1454);
    EXPECT_EQ(CharaGroupCtrlId(59), 1472);
    EXPECT_EQ(CharaGroupCtrlId(60), 0);
    EXPECT_EQ(CharaGroupCtrlId(-1), 0);
}

}
