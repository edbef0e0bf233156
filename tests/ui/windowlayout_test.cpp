/*
 * Checks window geometry as plain arithmetic, without opening a window. The layout tests give
 * cWindowLayout a canvas size, a style, bars and made-up frame metrics through Set, then compare
 * the client, canvas, frame and outer sizes it derives. The placement tests cover the functions
 * that pick a window's position: clamping a saved one, placing a sheet, and centring over another
 * window.
 */
#include "ui/windowlayout.h"
#include "ui/placement.h"

#include <gtest/gtest.h>

namespace {

// The values all differ, so a sum that takes the wrong metric, such as a width for a height, gives
// a wrong total.
sFrameMetrics Metrics()
{
    sFrameMetrics m;
    m.cxVScroll = 17;
    m.cyHScroll = 16;
    m.cyCaption = 19;
    m.cxFrame = 4;
    m.cyFrame = 5;
    m.cxDlgFrame = 3;
    m.cyDlgFrame = 2;
    m.cyMenu = 20;
    return m;
}

constexpr uint32_t Popup = 0x80000000;

}

TEST(WindowLayout, BothScrollBarsShrinkTheCanvasAndSitFlushBelowAndRight)
{
    cWindowLayout l;
    // The size given to Set is that of the canvas, not the window: the bars are added around it,
    // giving a client area of 337 by 256.
    l.Set(320, 240, 100, 100, 640, 480, Popup | LayoutStyleCaption, 0, 0, 0, LayoutHorzBar | LayoutVertBar, Metrics());
    EXPECT_EQ(l.m_Client.SpanX(), 320 + 17);
    EXPECT_EQ(l.m_Client.SpanY(), 240 + 16);
    EXPECT_EQ(l.m_Canvas.x, 0);
    EXPECT_EQ(l.m_Canvas.y, 0);
    EXPECT_EQ(l.m_Canvas.width, 320);
    EXPECT_EQ(l.m_Canvas.height, 240);
    // Each bar spans only the canvas, so the 17 by 16 corner where they would meet belongs to
    // neither.
    sCanvas h = l.HorzBarPlace(Metrics());
    sCanvas v = l.VertBarPlace(Metrics());
    EXPECT_EQ(h.x, 0);
    EXPECT_EQ(h.y, 240);
    EXPECT_EQ(h.width, 320);
    EXPECT_EQ(h.height, 16);
    EXPECT_EQ(v.x, 320);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.width, 17);
    EXPECT_EQ(v.height, 240);
}

TEST(WindowLayout, FrameFollowsTheStyleAndMenu)
{
    struct Case {
        uint32_t style;
        int menu;
        int l, r, t, b;
    } cases[] = {
        { Popup, 0, 0, 0, 0, 0 },
        { LayoutStyleCaption, 0, 3, 3, 19 + 2, 2 },                          // caption implies the dialog frame bit
        { LayoutStyleCaption | LayoutStyleThickFrame, 0, 4, 4, 19 + 5, 5 },  // a sizing frame wins over the dialog frame
        { LayoutStyleDlgFrame, 1, 3, 3, 2 + 20, 2 },
        { LayoutStyleThickFrame, 1, 4, 4, 5 + 20, 5 },
    };
    for (const Case& c : cases) {
        cWindowLayout l;
        l.Set(200, 100, 0, 0, 0, 0, c.style, c.menu, 0, 0, 0, Metrics());
        EXPECT_EQ(l.m_FrameL, c.l) << std::hex << c.style;
        EXPECT_EQ(l.m_FrameR, c.r) << std::hex << c.style;
        EXPECT_EQ(l.m_FrameT, c.t) << std::hex << c.style;
        EXPECT_EQ(l.m_FrameB, c.b) << std::hex << c.style;
        EXPECT_EQ(l.m_OuterW, 200 + c.l + c.r);
        EXPECT_EQ(l.m_OuterH, 100 + c.t + c.b);
    }
}

TEST(WindowLayout, ToolbarRowsAndStatusBarTakeRoomFromTheCanvas)
{
    // The two heights are globals shared with the other tests, so their values are kept here and
    // put back at the end.
    int savedRow = ToolbarRowHeight, savedStatus = StatusBarHeight;
    ToolbarRowHeight = 28;
    StatusBarHeight = 20;
    cWindowLayout l;
    l.Set(400, 300, 10, 20, 800, 600, LayoutStyleCaption | LayoutStyleThickFrame, 1, 2, 1, LayoutHorzBar, Metrics());
    EXPECT_EQ(l.m_Canvas.y, 56);
    // Two toolbar rows of 28 make 56, which also moves the canvas down. The client grows to 392 so
    // that the canvas keeps its full 300.
    EXPECT_EQ(l.m_Client.SpanY(), 300 + 16 + 20 + 56);
    EXPECT_EQ(l.m_Canvas.height, 300);
    EXPECT_EQ(l.m_Canvas.width, 400);
    int w, h;
    l.MinTrackSize(w, h);
    // The minimum is a canvas size too, so the frame of 4 on each side is added. The horizontal
    // bar adds to the height only.
    EXPECT_EQ(w, 10 + 8);
    // The frame is 19 + 5 + 20 = 44 above and 5 below, which makes 161 in all.
    EXPECT_EQ(h, 20 + 16 + 20 + 56 + l.m_FrameT + l.m_FrameB);
    ASSERT_TRUE(l.MaxTrackSize(w, h));
    EXPECT_EQ(w, 800 + 8);
    ToolbarRowHeight = savedRow;
    StatusBarHeight = savedStatus;
}

TEST(WindowLayout, ALayoutWithoutMaximumKeepsTheSystemsMaximum)
{
    cWindowLayout l;
    l.Set(0, 0, 0, 0, 0, 0, LayoutStyleCaption, 0, 0, 0, 0, Metrics());
    int w = -1, h = -1;
    EXPECT_FALSE(l.MaxTrackSize(w, h));
}

TEST(WindowLayout, ANewClientSizeRecomputesCanvasAndOuterSize)
{
    cWindowLayout l;
    l.Set(100, 100, 0, 0, 500, 500, LayoutStyleCaption, 0, 0, 0, LayoutVertBar, Metrics());
    // Here the size includes the scroll bar, unlike the one given to Set, so the canvas gets what
    // is left: 300 - 17 = 283. The outer width adds a dialog frame of 3 on each side.
    l.SetClientSize(300, 200, Metrics());
    EXPECT_EQ(l.m_Canvas.width, 300 - 17);
    EXPECT_EQ(l.m_Canvas.height, 200);
    EXPECT_EQ(l.m_OuterW, 306);
    // The initial client size stays as Set computed it, 100 + 17, whatever size the window takes
    // later.
    EXPECT_EQ(l.m_InitClient.SpanX(), 117);
}

TEST(Placement, SavedPositionIsClampedIntoTheWorkArea)
{
    struct Case {
        int x, y, outerW, outerH, right, bottom, wantX, wantY;
    } cases[] = {
        { -50, 5000, 200, 150, 1024, 740, 0, 740 - 150 },   // the saved position of the tests
        { 10, 20, 200, 150, 1024, 740, 10, 20 },
        { 824, 590, 200, 150, 1024, 740, 824 - 0, 590 },    // ends exactly one short of the edge: kept
        { 825, 591, 200, 150, 1024, 740, 824, 590 },        // reaches the edge: moved back
        { 100, 100, 2000, 1000, 1024, 740, 0, 0 },          // larger than the work area: caption stays on screen
    };
    for (const Case& c : cases) {
        int x = c.x, y = c.y;
        // The position is changed in place. In the oversized case 1024 - 2000 is negative, and the
        // result is held at 0 rather than left off screen.
        ClampToWorkArea(x, y, c.outerW, c.outerH, c.right, c.bottom);
        EXPECT_EQ(x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.wantY) << c.x << "," << c.y;
    }
}

TEST(Placement, ASheetOpensHighOnTheWorkAreaAndCentredAcrossIt)
{
    struct Case {
        int outerW, outerH, left, top, right, bottom, wantX, wantY;
    } cases[] = {
        { 606, 708, 0, 0, 1280, 984, 337, 8 },
        { 606, 708, 100, 30, 1380, 1014, 437, 38 },   // a work area that does not start at the corner
        { 601, 976, 0, 0, 1280, 984, 339, 8 },        // ends exactly at the bottom edge: kept
        { 600, 977, 0, 0, 1280, 984, 340, 0 },        // would pass it: at the top
        { 1400, 1200, 0, 0, 1280, 984, 0, 0 },        // larger than the work area: at its corner
    };
    for (const Case& c : cases) {
        int x = -1, y = -1;
        // The first row centres with (1280 - 606) / 2 = 337 and opens 8 below the top. A height of
        // 976 ends at 8 + 976 = 984 and still fits, while 977 would end at 985 and gives up the
        // gap.
        PlaceSheet(c.outerW, c.outerH, c.left, c.top, c.right, c.bottom, x, y);
        EXPECT_EQ(x, c.wantX) << c.outerW << " x " << c.outerH;
        EXPECT_EQ(y, c.wantY) << c.outerW << " x " << c.outerH;
    }
}

TEST(Placement, CentringUsesClientSizesAndRoundsTowardZero)
{
    int x, y;
    PlaceOver(100, 50, 301, 201, 100, 51, 1, x, y);
    EXPECT_EQ(x, 100 + 150 - 50);
    EXPECT_EQ(y, 50 + 100 - 25);
    // With the last flag 0 the window goes to the other one's corner, without centring.
    PlaceOver(100, 50, 301, 201, 100, 51, 0, x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    // Half of -3 must come out as -1, as integer division gives it; an arithmetic shift would give
    // -2.
    PlaceOver(0, 0, -3, -3, 0, 0, 1, x, y);
    EXPECT_EQ(x, -1);
    // A coordinate of -1000 on either axis means that no position was saved, while -999 is still a
    // real one.
    EXPECT_FALSE(HasSavedPosition(-1000, 5));
    EXPECT_FALSE(HasSavedPosition(5, -1000));
    EXPECT_TRUE(HasSavedPosition(-999, 5));
}
