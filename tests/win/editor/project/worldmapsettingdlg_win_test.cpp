// The world-map settings dialog run from the world-map window: OK resizes
// the map, drops what falls outside and the undo history, moves the start
// cell inside; Cancel changes nothing.
#include "app/projectload.h"
#include "editor/project/mapchippalettewnd_win.h"
#include "editor/project/worldeventpalettewnd_win.h"
#include "editor/project/worldmapids.h"
#include "media/surfaceloader.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/project/worldmapwndfixture_win.h"
#include "tests/win/modaldriver_win.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

class WorldMapSettingTest : public WorldMapWndTest {
protected:
    void TearDown() override
    {
        DisarmModalActions();
        TileSurfaces[SheetWorldBack].DeleteDib();
        WorldMapWndTest::TearDown();
    }
    // Runs the dialog; the action fills it and ends it.
    void RunSettings(std::function<void(HWND)> action)
    {
        bool* seen = &m_Seen;
        m_Seen = false;
        WhenOpen("ワールドマップの設定", [action, seen](HWND dlg) {
            *seen = true;
            action(dlg);
        });
        Command(40056);
        Pump();
        EXPECT_TRUE(m_Seen);
    }
    bool m_Seen = false;
};

std::string Shown(HWND dlg, int id)
{
    char text[64] = {};
    GetDlgItemTextA(dlg, id, text, sizeof text);
    return text;
}

// The fields whose lowest value is more than one digit long.
struct sLowField {
    int id;
    int32_t cWorldMap::*field;
    const char* lowest;
};
const sLowField LowFields[] = {
    {SettingWidthId, &cWorldMap::m_nWidth, "20"},
    {SettingHeightId, &cWorldMap::m_nHeight, "15"},
    {SettingColourId, &cWorldMap::m_nBgColour, "16"},
};

cWorldMapEvent At(int32_t x, int32_t y)
{
    cWorldMapEvent e;
    e.m_nX = x;
    e.m_nY = y;
    return e;
}

}  // namespace

TEST_F(WorldMapSettingTest, ShrinkingDropsOutsideEventsAndTheHistoryAndMovesTheStart)
{
    ASSERT_TRUE(WorldMap.SetSize(30, 20));
    WorldMap.PutEvent(At(25, 5), 25, 5);
    WorldMap.PutEvent(At(5, 5), 5, 5);
    // The map grew behind the open window's back: a size message makes it
    // take the new size in, as opening it would.
    SendMessageA(wnd->m_hWnd, WM_SIZE, 0, 0);
    Mouse(WM_LBUTTONDOWN, 1, 1, MK_LBUTTON);
    ASSERT_EQ(WorldMapEdit.UndoCount(), 1);
    StageEdit.m_WorldMapModified = 0;
    // An empty path keeps the background already loaded.
    WorldMap.m_sBgFile.clear();
    ASSERT_TRUE(TileSurfaces[SheetWorldBack].LoadDesc(MakeSurfaceDesc("E", 8, 0, 0, 0, 64, 48)));

    RunSettings([](HWND dlg) {
        TypeOverAsAuthor(dlg, 11210, "20");
        TypeOverAsAuthor(dlg, 11211, "15");
        TypeOverAsAuthor(dlg, 1213, "199");
        TypeOverAsAuthor(dlg, 1215, "149");
        ClickItem(dlg, 1000);
    });
    EXPECT_EQ(WorldMap.m_nWidth, 20);
    EXPECT_EQ(WorldMap.m_nHeight, 15);
    EXPECT_FALSE(WorldMap.HasEventAt(25, 5));
    EXPECT_TRUE(WorldMap.HasEventAt(5, 5));
    EXPECT_EQ(WorldMap.m_nStartX, 19);
    EXPECT_EQ(WorldMap.m_nStartY, 14);
    EXPECT_EQ(WorldMapEdit.UndoCount(), 0);
    EXPECT_EQ(StageEdit.m_WorldMapModified, 1);
    EXPECT_EQ(TileSurfaces[SheetWorldBack].Width(), 64);
    EXPECT_TRUE(IsWindowVisible(wnd->m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(wnd->m_hWnd));
    ASSERT_TRUE(wnd->m_lpChipPalette);
    EXPECT_TRUE(IsWindowVisible(wnd->m_lpChipPalette->m_hWnd));
    // The scroll range follows the new size.
    SCROLLINFO si = {sizeof si, SIF_RANGE, 0, 0, 0, 0, 0};
    GetScrollInfo(GetDlgItem(wnd->m_hWnd, 1008), SB_CTL, &si);
    EXPECT_EQ(si.nMax, 19);
}

TEST_F(WorldMapSettingTest, CancelChangesNothing)
{
    const cWorldMap before = WorldMap;
    Mouse(WM_LBUTTONDOWN, 1, 1, MK_LBUTTON);
    StageEdit.m_WorldMapModified = 0;
    RunSettings([](HWND dlg) {
        TypeOverAsAuthor(dlg, 11210, "25");
        TypeOverAsAuthor(dlg, 1213, "3");
        TypeOverAsAuthor(dlg, 1257, "40");
        ::Click(GetDlgItem(dlg, 1035));
        TypeOverAsAuthor(dlg, 1255, "bmp\\x.bmp");
        ClickItem(dlg, 1001);
    });
    EXPECT_EQ(WorldMap.m_nWidth, before.m_nWidth);
    EXPECT_EQ(WorldMap.m_nStartX, before.m_nStartX);
    EXPECT_EQ(WorldMap.m_nBgColour, before.m_nBgColour);
    EXPECT_EQ(WorldMap.m_nBgImage, before.m_nBgImage);
    EXPECT_EQ(WorldMap.m_sBgFile, before.m_sBgFile);
    EXPECT_EQ(WorldMapEdit.UndoCount(), 1);
    EXPECT_EQ(StageEdit.m_WorldMapModified, 0);
    EXPECT_TRUE(IsWindowEnabled(wnd->m_hWnd));
}

TEST_F(WorldMapSettingTest, TheLargestMapIsTwoHundredByOneHundredAndFiftyCells)
{
    std::string width, height;
    RunSettings([&](HWND dlg) {
        // Typed and then pushed one further with the arrow key.
        TypeOverAsAuthor(dlg, 11210, "200");
        PressKey(VK_UP);
        TypeOverAsAuthor(dlg, 11211, "150");
        PressKey(VK_UP);
        width = std::to_string(GetDlgItemInt(dlg, 11210, nullptr, TRUE));
        height = std::to_string(GetDlgItemInt(dlg, 11211, nullptr, TRUE));
        TypeOverAsAuthor(dlg, 1213, "199");
        TypeOverAsAuthor(dlg, 1215, "149");
        Click(GetDlgItem(dlg, 1000));
    });
    EXPECT_EQ(width, "200");
    EXPECT_EQ(height, "150");
    ASSERT_EQ(WorldMap.m_nWidth, 200);
    ASSERT_EQ(WorldMap.m_nHeight, 150);
    EXPECT_EQ(WorldMap.m_nStartX, 199);
    EXPECT_EQ(WorldMap.m_nStartY, 149);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE;
    GetScrollInfo(GetDlgItem(wnd->m_hWnd, 1008), SB_CTL, &si);
    EXPECT_EQ(si.nMax, 199);
    GetScrollInfo(GetDlgItem(wnd->m_hWnd, 1009), SB_CTL, &si);
    EXPECT_EQ(si.nMax, 149);
    // The far corner holds a chip of its own and keeps it through the file.
    ASSERT_TRUE(WorldMap.SetChipAt(199, 149, 3));
    EXPECT_EQ(WorldMap.ChipIndexAt(198, 149), 0);
    BringToFront(wnd->m_hWnd);
    PressKey('S', kCtrl, [] { Pump(); });
    const cWorldMap saved = OnDisk();
    EXPECT_EQ(saved.m_nWidth, 200);
    EXPECT_EQ(saved.m_nHeight, 150);
    EXPECT_EQ(saved.ChipIndexAt(199, 149), 3);
}

TEST_F(WorldMapSettingTest, NumbersWhoseFirstDigitsLieBelowTheLowestValueAreTypedAsTheyStand)
{
    const struct {
        int id;
        const char* typed;
    } cases[] = {{SettingWidthId, "25"}, {SettingHeightId, "18"}, {SettingColourId, "50"}};
    std::vector<std::string> shown;
    RunSettings([&](HWND dlg) {
        for (const auto& c : cases) {
            TypeOverAsAuthor(dlg, c.id, c.typed);
            shown.push_back(Shown(dlg, c.id));
        }
        ClickItem(dlg, SettingOkId);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"25", "18", "50"}));
    EXPECT_EQ(WorldMap.m_nWidth, 25);
    EXPECT_EQ(WorldMap.m_nHeight, 18);
    EXPECT_EQ(WorldMap.m_nBgColour, 50);
    BringToFront(wnd->m_hWnd);
    PressKey('S', kCtrl, [] { Pump(); });
    EXPECT_EQ(OnDisk().m_nWidth, 25);
    EXPECT_EQ(OnDisk().m_nBgColour, 50);
}

// A number short of the lowest value keeps its digits while the author types
// and reads as the lowest value once Tab moves on; OK stores that value.
TEST_F(WorldMapSettingTest, ADigitBelowTheLowestValueReadsAsTheLowestValueOnceTabMovesOn)
{
    ASSERT_TRUE(WorldMap.SetSize(40, 30));
    WorldMap.m_nBgColour = 100;
    SendMessageA(wnd->m_hWnd, WM_SIZE, 0, 0);
    std::vector<std::string> typed, left;
    RunSettings([&](HWND dlg) {
        for (const sLowField& f : LowFields) {
            TypeOverAsAuthor(dlg, f.id, "5");
            typed.push_back(Shown(dlg, f.id));
            PressKey(VK_TAB);
            left.push_back(Shown(dlg, f.id));
        }
        ClickItem(dlg, SettingOkId);
    });
    for (size_t i = 0; i < std::size(LowFields); ++i) {
        const sLowField& f = LowFields[i];
        ASSERT_LT(i, typed.size());
        EXPECT_EQ(typed[i], "5") << f.id;
        EXPECT_EQ(left[i], f.lowest) << f.id;
        EXPECT_EQ(std::to_string(WorldMap.*f.field), f.lowest) << f.id;
    }
}

// Enter right after the digit: the field never loses the focus, and OK still
// stores the lowest value, never the 5 it shows.
TEST_F(WorldMapSettingTest, ADigitBelowTheLowestValueConfirmedWithEnterStoresTheLowestValue)
{
    for (const sLowField& f : LowFields) {
        ASSERT_TRUE(WorldMap.SetSize(40, 30));
        WorldMap.m_nBgColour = 100;
        SendMessageA(wnd->m_hWnd, WM_SIZE, 0, 0);
        BringToFront(wnd->m_hWnd);
        std::string typed;
        RunSettings([&](HWND dlg) {
            TypeOverAsAuthor(dlg, f.id, "5");
            typed = Shown(dlg, f.id);
            CloseWithKey(dlg, VK_RETURN);
        });
        EXPECT_EQ(typed, "5") << f.id;
        EXPECT_EQ(std::to_string(WorldMap.*f.field), f.lowest) << f.id;
    }
}

// However the author leaves the settings, the world-map window has the keys
// again without a click: Ctrl+Z takes back the chip painted before (which
// OK's resize has dropped from the history) and Ctrl+S writes the map.
TEST_F(WorldMapSettingTest, AfterTheSettingsCloseTheWorldMapTakesTheKeys)
{
    struct sWay {
        const char* name;
        void (*leave)(HWND dlg);
        int chipAfterUndo;
    } const ways[] = {
        {"OK", [](HWND dlg) { ClickItem(dlg, 1000); }, 7},
        {"ｷｬﾝｾﾙ", [](HWND dlg) { ClickItem(dlg, 1001); }, 0},
        {"Escape", [](HWND dlg) { CloseWithKey(dlg, VK_ESCAPE); }, 0},
        {"close box", [](HWND dlg) {
             QueueCaptionButton(dlg, HTCLOSE);
             ExpectClosedSoon(dlg);
         }, 0},
    };
    for (const sWay& way : ways) {
        SCOPED_TRACE(way.name);
        WorldMapEdit.SelectChip(7);
        Mouse(WM_LBUTTONDOWN, 1, 1, MK_LBUTTON);
        ASSERT_EQ(WorldMap.ChipIndexAt(1, 1), 7);
        RunSettings(way.leave);
        EXPECT_EQ(GetActiveWindow(), wnd->m_hWnd);

        PressKey('Z', kCtrl, [] { Pump(); });
        EXPECT_EQ(WorldMap.ChipIndexAt(1, 1), way.chipAfterUndo);
        PressKey('S', kCtrl, [] { Pump(); });
        EXPECT_EQ(OnDisk().ChipIndexAt(1, 1), way.chipAfterUndo);
        EXPECT_EQ(StageEdit.m_WorldMapModified, 0);
        // The next case paints over a cell that holds no chip.
        WorldMap.SetChipAt(1, 1, 0);
    }
}

// A background picture that cannot be read is named once, by the picture's
// load; the map keeps the path and the flag as the author gave them.
TEST_F(WorldMapSettingTest, ABackgroundThatCannotBeReadIsReportedOnce)
{
    Recorder().messages.clear();
    RunSettings([](HWND dlg) {
        ::Click(GetDlgItem(dlg, 1035));
        TypeOverAsAuthor(dlg, 1255, "bmp\\none.bmp");
        ClickItem(dlg, SettingOkId);
    });
    EXPECT_EQ(Recorder().messages, std::vector<std::string>{"エラー: bmp\\none.bmp が読み込めません！"});
    EXPECT_EQ(WorldMap.m_sBgFile, "bmp\\none.bmp");
    EXPECT_EQ(WorldMap.m_nBgImage, 1);
    EXPECT_TRUE(IsWindowVisible(wnd->m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(wnd->m_hWnd));
}

// The map and the palette of its layer step aside while the settings run
// (hidden and disabled) and are back, shown and enabled, once they close.
TEST_F(WorldMapSettingTest, TheMapAndItsPaletteStepAsideWhileTheSettingsRun)
{
    struct sLayer {
        const char* name;
        unsigned command;
    } const layers[] = {{"chips", 40073}, {"events", 40050}};
    for (const sLayer& layer : layers) {
        SCOPED_TRACE(layer.name);
        Command(layer.command);
        Pump();
        cDialog* palette = layer.command == 40073 ? static_cast<cDialog*>(wnd->m_lpChipPalette)
                                                  : static_cast<cDialog*>(wnd->m_lpEventPalette);
        ASSERT_TRUE(palette && palette->m_hWnd);
        const HWND windows[] = {wnd->m_hWnd, palette->m_hWnd};
        bool away = true;
        RunSettings([&](HWND dlg) {
            for (HWND w : windows)
                away = away && !IsWindowVisible(w) && !IsWindowEnabled(w);
            ClickItem(dlg, 1001);
        });
        EXPECT_TRUE(away) << "the map and its palette are hidden and disabled behind the settings";
        for (HWND w : windows) {
            EXPECT_TRUE(IsWindowVisible(w));
            EXPECT_TRUE(IsWindowEnabled(w));
        }
        EXPECT_EQ(GetActiveWindow(), wnd->m_hWnd);
    }
}
