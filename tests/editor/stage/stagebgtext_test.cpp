/*
 * Fills background layers by hand and checks the row text made from them, then checks which
 * palette numbers get a preview entry.
 */
#include "editor/stage/stagebgtext.h"

#include "data/stagebg.h"

#include <gtest/gtest.h>

TEST(StageBgText, RowTextShowsWhetherShownThenTheColourOrTheBitmap)
{
    cStageBg blank;
    cStageBg colour;
    colour.m_ShownAtStart = 0;
    colour.m_ColourOn = 1;
    colour.m_ColourNo = 16;
    cStageBg bitmap;
    bitmap.m_Bitmap = "bmp\\back\\sky.bmp";
    bitmap.m_ColourNo = 99;   // not a colour layer: the number is not shown

    const struct {
        const cStageBg* layer;
        const char* text;
    } cases[] = {
        {&blank, "○ "},
        {&colour, "‐ 色番号16"},
        {&bitmap, "○ bmp\\back\\sky.bmp"},
    };
    for (const auto& c : cases) {
        std::string out;
        StageBgRowText(out, 0, c.layer);
        EXPECT_EQ(out, c.text);
    }
}

TEST(StageBgText, PreviewOnlyForNumbersInsideThePalette)
{
    // The accepted range is 0 to 255 with both ends in it; 256 and -1 lie one step outside and
    // give -1.
    EXPECT_EQ(StageBgPreviewEntry(16), 16);
    EXPECT_EQ(StageBgPreviewEntry(0), 0);
    EXPECT_EQ(StageBgPreviewEntry(255), 255);
    EXPECT_EQ(StageBgPreviewEntry(256), -1);
    EXPECT_EQ(StageBgPreviewEntry(-1), -1);
}
