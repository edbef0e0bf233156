// The row texts of the inner lists of the database pages.
#include "editor/project/dbrowtexts.h"

#include <gtest/gtest.h>

// Fills one record at a time, has its function write the row text and compares the whole string;
// the same string is reused, so each call must replace the old text.
TEST(DbRowTexts, SwordPositionRowNamesItsDirectionOffsetsSizeAndTime)
{
    cDbSwordFrame f;
    f.m_Direction = 2;
    f.m_OffsetX = 4;
    f.m_OffsetY = -8;
    f.m_Width = 32;
    f.m_Height = 16;
    f.m_Time = 3;
    std::string text;
    SwordFrameRowText(text, 0, &f);
    EXPECT_EQ(text, "上(4,-8) 横32 縦16 時間3");
    // A direction from a damaged file is shown without a name.
    f.m_Direction = 7;
    SwordFrameRowText(text, 0, &f);
    EXPECT_EQ(text, "(4,-8) 横32 縦16 時間3");
    // The other side of the range: neither 7 nor -1 may index the direction names, and the rest of
    // the row stays the same.
    f.m_Direction = -1;
    SwordFrameRowText(text, 0, &f);
    EXPECT_EQ(text, "(4,-8) 横32 縦16 時間3");
}

TEST(DbRowTexts, PatternEffectFrameAndSetAnimationRows)
{
    std::string text;
    cDbAnimePattern p;
    p.m_Frame = 5;
    p.m_Time = 2;
    AnimePatternRowText(text, 0, &p);
    EXPECT_EQ(text, "5-2");
    p.m_RunCommand = 1;
    AnimePatternRowText(text, 0, &p);
    EXPECT_EQ(text, "実行 5-2");

    cDbEffectFrame e;
    e.m_Frame = 12;
    e.m_Time = 3;
    EffectFrameRowText(text, 0, &e);
    EXPECT_EQ(text, "12-3");

    cDbAnime a;
    a.m_Name = "飛行";
    // Three default patterns are enough, since the row shows just their number.
    a.m_Patterns.Resize(3);
    AnimeSetAnimeRowText(text, 0, &a);
    EXPECT_EQ(text, "飛行 ×3");
}
