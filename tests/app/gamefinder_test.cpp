#include "app/gamefinder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A string-table block as the resource compiler lays it out.
std::vector<uint8_t> Block(const std::vector<std::u16string>& strings)
{
    std::vector<uint8_t> bytes;
    auto unit = [&bytes](char16_t u) {
        bytes.push_back(static_cast<uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<uint8_t>(u >> 8));
    };
    for (const auto& s : strings) {
        unit(static_cast<char16_t>(s.size()));
        for (char16_t u : s)
            unit(u);
    }
    return bytes;
}

}

TEST(GameFinder, ReadsStringsOfATableBlock)
{
    std::vector<uint8_t> block = Block({u"", u"GAME", u"", u"テスト"});
    std::u16string s;
    EXPECT_FALSE(StringFromTableBlock(block.data(), block.size(), 0, s));
    ASSERT_TRUE(StringFromTableBlock(block.data(), block.size(), 1, s));
    EXPECT_EQ(s, u"GAME");
    EXPECT_FALSE(StringFromTableBlock(block.data(), block.size(), 2, s));
    ASSERT_TRUE(StringFromTableBlock(block.data(), block.size(), 3, s));
    EXPECT_EQ(s, u"テスト");
}

TEST(GameFinder, WalkStaysInsideTheBlock)
{
    std::u16string s;
    // A length that claims more units than the block holds.
    std::vector<uint8_t> overlong = {0, 0, 40, 0, 'G', 0, 'A', 0};
    EXPECT_FALSE(StringFromTableBlock(overlong.data(), overlong.size(), 1, s));
    // Skipping a huge first string must not wrap around or run past the end.
    std::vector<uint8_t> skip = {0xFF, 0xFF, 'G', 0};
    EXPECT_FALSE(StringFromTableBlock(skip.data(), skip.size(), 1, s));
    // Cut in the middle of the wanted string, and an odd size.
    std::vector<uint8_t> block = Block({u"", u"GAME"});
    EXPECT_FALSE(StringFromTableBlock(block.data(), block.size() - 2, 1, s));
    EXPECT_TRUE(StringFromTableBlock(block.data(), block.size(), 1, s));
    std::vector<uint8_t> odd = block;
    odd.push_back(0x55);
    EXPECT_TRUE(StringFromTableBlock(odd.data(), odd.size(), 1, s));
    // Fewer strings than the index, no block, and an index outside the block.
    EXPECT_FALSE(StringFromTableBlock(block.data(), block.size(), 5, s));
    EXPECT_FALSE(StringFromTableBlock(nullptr, 0, 1, s));
    EXPECT_FALSE(StringFromTableBlock(block.data(), block.size(), 16, s));
    EXPECT_TRUE(s.empty());
}

TEST(GameFinder, MarkerIsExactAndCaseSensitive)
{
    struct Case {
        std::u16string text;
        bool marker;
    } cases[] = {
        {u"GAME", true}, {u"game", false}, {u"GAME ", false}, {u" GAME", false}, {u"GAM", false}, {u"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsGameMarker(c.text), c.marker);
}
