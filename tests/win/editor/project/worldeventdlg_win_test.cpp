// The world-map event dialog opened on a template from the event palette:
// its copy written back only on OK, the page list's limits, the road rule
// and the renaming of a common variable.
#include "data/gvalinfo.h"
#include "editor/project/worldeventpalettewnd_win.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/editor/project/worldmapwndfixture_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/settledlist_win.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class WorldEventDlgTest : public WorldMapWndTest {
protected:
    void SetUp() override
    {
        WorldMapWndTest::SetUp();
        CommonVarNames.clear();
        CommonVarNames.Reset(5);
        ASSERT_TRUE(CommonVarNames.SaveFile(ProjectPath(PathGValInfo)));
        Command(40050);   // the event layer from the menu
        Pump();
        ASSERT_TRUE(wnd->m_lpEventPalette);
        StageEdit.m_WorldMapModified = 0;
    }
    void TearDown() override
    {
        DisarmModalActions();
        CommonVarNames.clear();
        WorldMapWndTest::TearDown();
    }
    // Opens the dialog on template 0; the action works it and closes it.
    void OnTemplate(std::function<void(HWND)> action)
    {
        bool* seen = &m_Seen;
        m_Seen = false;
        WhenOpen("イベント", [action, seen](HWND dlg) {
            *seen = true;
            action(dlg);
        });
        ClickItemAsAuthor(wnd->m_lpEventPalette->m_hWnd, 1226, Pump);
        EXPECT_TRUE(m_Seen);
    }
    bool m_Seen = false;
};

void Choose(HWND dlg, int combo, int position)
{
    ChooseRow(GetDlgItem(dlg, combo), position);
}

int PageRows(HWND dlg)
{
    // The append row follows the pages.
    return static_cast<int>(SendDlgItemMessageA(dlg, 1254, LB_GETCOUNT, 0, 0)) - 1;
}

std::string Row(HWND dlg, int row)
{
    char text[128] = {};
    SendDlgItemMessageA(dlg, 1254, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
    return text;
}

}  // namespace

TEST_F(WorldEventDlgTest, CancelAfterEditingPagesLeavesTheTemplate)
{
    OnTemplate([](HWND dlg) {
        ClickItem(dlg, 1066);
        ClickItem(dlg, 1066);
        TypeOverAsAuthor(dlg, 1002, "変えた");
        EXPECT_EQ(PageRows(dlg), 3);
        ClickItem(dlg, 1001);
    });
    ASSERT_EQ(WorldMap.m_PaletteEvents.Count(), 1);
    EXPECT_EQ(WorldMap.m_PaletteEvents[0].m_sName, "デフォルト");
    EXPECT_EQ(WorldMap.m_PaletteEvents[0].m_Pages.Count(), 1);
    EXPECT_EQ(WorldMapEdit.UndoCount(), 0);
}

// Escape leaves the dialog as ｷｬﾝｾﾙ does.
TEST_F(WorldEventDlgTest, EscapeAfterEditingLeavesTheTemplate)
{
    OnTemplate([](HWND dlg) {
        TypeOverAsAuthor(dlg, 1002, "変えた");
        ClickItem(dlg, 1066);
        CloseWithKey(dlg, VK_ESCAPE);
    });
    ASSERT_EQ(WorldMap.m_PaletteEvents.Count(), 1);
    EXPECT_EQ(WorldMap.m_PaletteEvents[0].m_sName, "デフォルト");
    EXPECT_EQ(WorldMap.m_PaletteEvents[0].m_Pages.Count(), 1);
    EXPECT_EQ(WorldMapEdit.UndoCount(), 0);
    EXPECT_TRUE(IsWindowEnabled(wnd->m_hWnd));
}

// 挿入 in the palette opens the dialog on the new template; Cancel takes it
// out again.
TEST_F(WorldEventDlgTest, CancelledInsertLeavesTheTemplateList)
{
    bool seen = false;
    WhenOpen("イベント", [&seen](HWND dlg) {
        seen = true;
        // The other windows are disabled while it runs.
        EXPECT_FALSE(IsWindowEnabled(MainWnd->m_lpWorldMapWnd->m_hWnd));
        ClickItem(dlg, 1001);
    });
    ClickItemAsAuthor(wnd->m_lpEventPalette->m_hWnd, 1066, Pump);
    EXPECT_TRUE(seen);
    ASSERT_EQ(WorldMap.m_PaletteEvents.Count(), 1);
    EXPECT_EQ(WorldMap.m_PaletteEvents[0].m_sName, "デフォルト");
    EXPECT_TRUE(IsWindowEnabled(wnd->m_hWnd));
    EXPECT_EQ(WorldMapEdit.UndoCount(), 0);
}

TEST_F(WorldEventDlgTest, OkWritesBackAndEvenUnchangedTakesAnUndoPointAndMarks)
{
    OnTemplate([](HWND dlg) { ClickItem(dlg, 1000); });
    EXPECT_EQ(WorldMapEdit.UndoCount(), 1);
    EXPECT_EQ(StageEdit.m_WorldMapModified, 1);
    EXPECT_EQ(WorldMap.m_PaletteEvents[0].m_sName, "デフォルト");

    // Without an event sheet the graphic combo has no rows: the stored
    // graphic stays.
    WorldMap.m_PaletteEvents[0].m_Pages[0].m_nGraphic = 3;
    OnTemplate([](HWND dlg) {
        TypeOverAsAuthor(dlg, 1002, "城");
        ClickItem(dlg, 1066);
        TypeOverAsAuthor(dlg, 1255, "最初の城");
        ClickItem(dlg, 1000);
    });
    const cWorldMapEvent& e = WorldMap.m_PaletteEvents[0];
    EXPECT_EQ(e.m_sName, "城");
    ASSERT_EQ(e.m_Pages.Count(), 2);
    EXPECT_EQ(e.m_Pages[0].m_sWorldName, "最初の城");
    EXPECT_EQ(e.m_Pages[1].m_nGraphic, 3);
    EXPECT_EQ(WorldMapEdit.UndoCount(), 2);
}

TEST_F(WorldEventDlgTest, PagesStayBetweenOneAndNinetyNine)
{
    OnTemplate([](HWND dlg) {
        for (int i = 0; i < 100; ++i)
            ClickItem(dlg, 1066);
        EXPECT_EQ(PageRows(dlg), 99);
        ClickListRow(GetDlgItem(dlg, 1254), 0);
        PressKey(VK_END, kShift);
        ClickItem(dlg, 1067);
        EXPECT_EQ(PageRows(dlg), 1);
        ClickItem(dlg, 1067);
        EXPECT_EQ(PageRows(dlg), 1);
        ClickItem(dlg, 1000);
    });
    EXPECT_EQ(WorldMap.m_PaletteEvents[0].m_Pages.Count(), 1);
}

// Page 1 current, a right click on page 2 and Escape: the dialog shows page
// 2, and OK keeps each page's own data.
TEST_F(WorldEventDlgTest, ARightClickedPageIsShownAndOkKeepsEachPagesOwnData)
{
    cVector<cWorldMapEventPage>& pages = WorldMap.m_PaletteEvents[0].m_Pages;
    pages.Resize(2);
    const char* const names[] = {"one", "two"};
    for (int i = 0; i < 2; ++i) {
        pages[i].m_sWorldName = names[i];
        pages[i].m_nAppearAfterWorld = 10 + i;
        pages[i].m_nMinTotalScore = 100 * (i + 1);
        pages[i].m_nWorldNumber = 3 + i;
    }
    std::vector<std::string> menu;
    std::string shownName;
    int shownAfter = -1, shownScore = -1;
    OnTemplate([&](HWND dlg) {
        menu = RightClickListRow(GetDlgItem(dlg, 1254), 1, {VK_ESCAPE});
        char text[64] = {};
        GetDlgItemTextA(dlg, 1255, text, sizeof text);
        shownName = text;
        shownAfter = static_cast<int>(GetDlgItemInt(dlg, 1242, nullptr, TRUE));
        shownScore = static_cast<int>(GetDlgItemInt(dlg, 1256, nullptr, TRUE));
        ClickItem(dlg, 1000);
    });
    EXPECT_FALSE(menu.empty()) << "the page list's menu";
    EXPECT_EQ(shownName, "two");
    EXPECT_EQ(shownAfter, 11);
    EXPECT_EQ(shownScore, 200);
    const cVector<cWorldMapEventPage>& saved = WorldMap.m_PaletteEvents[0].m_Pages;
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(saved[0].m_sWorldName, "one");
    EXPECT_EQ(saved[0].m_nAppearAfterWorld, 10);
    EXPECT_EQ(saved[0].m_nMinTotalScore, 100);
    EXPECT_EQ(saved[0].m_nWorldNumber, 3);
    EXPECT_EQ(saved[1].m_sWorldName, "two");
    EXPECT_EQ(saved[1].m_nAppearAfterWorld, 11);
    EXPECT_EQ(saved[1].m_nMinTotalScore, 200);
    EXPECT_EQ(saved[1].m_nWorldNumber, 4);
}

// What the author types into page 1's ワールド名 stays with page 1 when a
// right click then shows page 2: OK writes it there, and page 2 keeps its own.
TEST_F(WorldEventDlgTest, TextTypedIntoAPageStaysWithItWhenARightClickShowsAnother)
{
    cVector<cWorldMapEventPage>& pages = WorldMap.m_PaletteEvents[0].m_Pages;
    pages.Resize(2);
    pages[0].m_sWorldName = "one";
    pages[1].m_sWorldName = "two";
    std::vector<std::string> menu;
    std::string shownName;
    OnTemplate([&](HWND dlg) {
        TypeOverAsAuthor(dlg, 1255, "typed");
        menu = RightClickListRow(GetDlgItem(dlg, 1254), 1, {VK_ESCAPE});
        char text[64] = {};
        GetDlgItemTextA(dlg, 1255, text, sizeof text);
        shownName = text;
        ClickItem(dlg, 1000);
    });
    EXPECT_FALSE(menu.empty()) << "the page list's menu";
    EXPECT_EQ(shownName, "two");
    const cVector<cWorldMapEventPage>& saved = WorldMap.m_PaletteEvents[0].m_Pages;
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(saved[0].m_sWorldName, "typed");
    EXPECT_EQ(saved[1].m_sWorldName, "two");
}

// ワールド…をクリアする takes a world up to 999; a number beyond gives 999.
TEST_F(WorldEventDlgTest, TheWorldToClearGoesUpToNineHundredNinetyNine)
{
    struct sCase {
        const char* typed;
        int32_t kept;
    } const cases[] = {{"999", 999}, {"1000", 999}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.typed);
        OnTemplate([&c](HWND dlg) {
            TypeOverAsAuthor(dlg, 1242, c.typed);
            PressKey(VK_TAB);
            EXPECT_EQ(GetDlgItemInt(dlg, 1242, nullptr, TRUE), static_cast<UINT>(c.kept));
            ClickItem(dlg, 1000);
        });
        EXPECT_EQ(WorldMap.m_PaletteEvents[0].m_Pages[0].m_nAppearAfterWorld, c.kept);
    }
}

// A road has no world number; back to a world the controls are live again
// with the number still 0.
TEST_F(WorldEventDlgTest, RoadPageReadsWorldNumberZero)
{
    OnTemplate([](HWND dlg) {
        TypeOverAsAuthor(dlg, 1245, "5");
        Choose(dlg, 1033, 1);
        EXPECT_EQ(GetDlgItemInt(dlg, 1245, nullptr, TRUE), 0u);
        EXPECT_EQ(Row(dlg, 0), "1 ワールド番号 0");
        for (int id : {1245, 1255, 1247, 1036, 1037, 1244})
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, id))) << id;
        Choose(dlg, 1033, 0);
        for (int id : {1245, 1255, 1247, 1036, 1037, 1244})
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, id))) << id;
        EXPECT_EQ(GetDlgItemInt(dlg, 1245, nullptr, TRUE), 0u);
        // No variable: value and comparison are off.
        Choose(dlg, 1249, 0);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, 1251)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, 1253)));
        Choose(dlg, 1249, 2);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, 1253)));
        ClickItem(dlg, 1000);
    });
    const cWorldMapEventPage& page = WorldMap.m_PaletteEvents[0].m_Pages[0];
    EXPECT_EQ(page.m_nType, 0);
    EXPECT_EQ(page.m_nWorldNumber, 0);
    EXPECT_EQ(page.m_nCondVariable, 2);
}

// イベントタイプ by the author's keys and mouse, each way of the shared
// driver: a road passed on the way leaves the world number as it is, also
// while the list is opened from it; the road the author settles on (Tab,
// Enter's OK, the open list's pick, a mouse pick after a wall was passed)
// clears it; ｷｬﾝｾﾙ and Escape store nothing.
TEST_F(WorldEventDlgTest, OnlyTheSettledRoadOrWallClearsTheWorldNumber)
{
    sSettledListRecord record;
    record.run = [this](const std::function<void(HWND)>& action) {
        cWorldMapEventPage& page = WorldMap.m_PaletteEvents[0].m_Pages[0];
        page.m_nType = 0;
        page.m_nWorldNumber = 7;
        WorldMapEdit.ClearUndo();
        OnTemplate([&action](HWND dlg) {
            // The hand that clicked the palette rests away from the dialog:
            // a list dropping under it would take the row under it.
            QueueMouseMove(POINT{0, 0});
            LetInputArrive();
            action(dlg);
        });
        // Only OK writes the template back, with an undo point even when
        // nothing changed.
        return WorldMapEdit.UndoCount() > 0 ? IDOK : 0;
    };
    record.stored = [] {
        const cWorldMapEventPage& page = WorldMap.m_PaletteEvents[0].m_Pages[0];
        return std::to_string(page.m_nType) + " " + std::to_string(page.m_nWorldNumber);
    };
    ExpectTheRuleActsOnTheSettledChoiceOnly({"イベント, イベントタイプ ワールド to 道", 1033, 1, {1245}, "0", "0 7", "1 0", 2},
                                            record, 1000);
}

// A road passed on the way, by keys or by the wheel over the unfocused type
// list, and another control speaking meanwhile (a wheel notch down and up
// over the unfocused variable list; typing into the name): the world's
// fields follow the shown road, disabled, and the world number stays.
// An open type list left by Escape or a click outside it shows the type it
// opened on and keeps the number too.
TEST_F(WorldEventDlgTest, AWorldNumberStaysWhateverSpeaksWhileARoadIsOnlyPassed)
{
    const int worldOnly[] = {1245, 1255, 1247, 1036, 1037, 1244};
    const auto worldFieldsEnabled = [worldOnly](HWND dlg) {
        int enabled = 0;
        for (int id : worldOnly)
            enabled += IsWindowEnabled(GetDlgItem(dlg, id)) ? 1 : 0;
        return enabled == 6 ? "enabled" : enabled == 0 ? "disabled" : "mixed";
    };
    enum eWay { KeysAndWheelOverAnother, WheelWhileTyping, F4Escape, AltDownEscape, ClickEscape, ClickOutside };
    const struct {
        const char* what;
        eWay way;
    } ways[] = {
        {"Down to 道, a wheel notch down and up over the variable list, Up back, Tab", KeysAndWheelOverAnother},
        {"typing into 名前, the wheel over the type list to 道, typing, the wheel back", WheelWhileTyping},
        {"the list opened by F4, Down to 道, Escape", F4Escape},
        {"the list opened by Alt+Down, Down to 道, Escape", AltDownEscape},
        {"the list opened by a click, Down to 道, Escape", ClickEscape},
        {"the list opened by F4, Down to 道, a click outside it", ClickOutside},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.what);
        cWorldMapEventPage& stored = WorldMap.m_PaletteEvents[0].m_Pages[0];
        stored.m_nType = 0;
        stored.m_nWorldNumber = 5;
        stored.m_nCondVariable = 1;
        WorldMap.m_PaletteEvents[0].m_sName = "e";
        OnTemplate([&w, &worldFieldsEnabled](HWND dlg) {
            const HWND type = GetDlgItem(dlg, 1033);
            const auto number = [dlg] { return GetDlgItemInt(dlg, 1245, nullptr, TRUE); };
            ASSERT_EQ(number(), 5u);
            switch (w.way) {
            case KeysAndWheelOverAnother:
                StepToRow(type, 1);
                EXPECT_STREQ(worldFieldsEnabled(dlg), "disabled") << "at the passed road";
                TurnWheel(GetDlgItem(dlg, 1249), -WHEEL_DELTA);
                EXPECT_EQ(number(), 5u) << "after the wheel down";
                TurnWheel(GetDlgItem(dlg, 1249), WHEEL_DELTA);
                EXPECT_EQ(number(), 5u) << "after the wheel up";
                StepToRow(type, 0);
                EXPECT_STREQ(worldFieldsEnabled(dlg), "enabled") << "back at ワールド";
                PressKey(VK_TAB);
                break;
            case WheelWhileTyping:
                Click(GetDlgItem(dlg, 1002));
                TurnWheel(type, -WHEEL_DELTA);
                ASSERT_EQ(SendMessageA(type, CB_GETCURSEL, 0, 0), 1);
                EXPECT_STREQ(worldFieldsEnabled(dlg), "disabled") << "at the passed road";
                QueueText("x");
                LetInputArrive();
                EXPECT_EQ(number(), 5u) << "after typing";
                TurnWheel(type, WHEEL_DELTA);
                EXPECT_STREQ(worldFieldsEnabled(dlg), "enabled") << "back at ワールド";
                break;
            default: {
                StepToRow(type, 0);
                QueueMouseMove(GetDlgItem(dlg, 1002), POINT{2, 2});
                if (w.way == ClickEscape)
                    Click(type);
                else
                    PressKey(w.way == AltDownEscape ? VK_DOWN : VK_F4, w.way == AltDownEscape ? kAlt : kNoMods);
                ASSERT_TRUE(SendMessageA(type, CB_GETDROPPEDSTATE, 0, 0)) << "the list is open";
                PressKey(VK_DOWN);
                EXPECT_EQ(number(), 5u) << "at 道 in the open list";
                if (w.way == ClickOutside)
                    Click(GetDlgItem(dlg, 1002));
                else
                    PressKey(VK_ESCAPE);
                EXPECT_FALSE(SendMessageA(type, CB_GETDROPPEDSTATE, 0, 0)) << "the list is closed";
                EXPECT_EQ(SendMessageA(type, CB_GETCURSEL, 0, 0), 0) << "the list shows ワールド again";
                EXPECT_STREQ(worldFieldsEnabled(dlg), "enabled");
                PressKey(VK_TAB);
                break;
            }
            }
            EXPECT_EQ(number(), 5u) << "settled";
            ClickItem(dlg, 1000);
        });
        const cWorldMapEventPage& page = WorldMap.m_PaletteEvents[0].m_Pages[0];
        EXPECT_EQ(page.m_nType, 0);
        EXPECT_EQ(page.m_nWorldNumber, 5);
        EXPECT_EQ(page.m_nCondVariable, 1);
    }
}

TEST_F(WorldEventDlgTest, RenameReachesTheNamesFileEvenAfterCancel)
{
    OnTemplate([](HWND dlg) {
        // Position 0 is no variable: nothing to rename.
        Choose(dlg, 1249, 0);
        ClickItem(dlg, 1250);
        Choose(dlg, 1249, 3);
        WhenOpen("変数名の入力", [](HWND input) {
            TypeOverAsAuthor(input, 1003, "宝の数");
            ClickItem(input, 1000);
        });
        ClickItem(dlg, 1250);
        char text[64] = {};
        GetDlgItemTextA(dlg, 1249, text, sizeof text);
        EXPECT_STREQ(text, "003 宝の数");
        ClickItem(dlg, 1001);
    });
    EXPECT_EQ(CommonVarNames[3].name, "宝の数");
    cGValInfo saved;
    ASSERT_TRUE(saved.LoadFile(ProjectPath(PathGValInfo)));
    ASSERT_EQ(saved.Count(), 5);
    EXPECT_EQ(saved[3].name, "宝の数");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(i == 3 || saved[i].name.empty(), true) << i;
}

TEST_F(WorldEventDlgTest, RenameThatCannotWriteTheFileIsReported)
{
    DeleteFileA("data\\GValInfo.dat");
    CreateDirectoryA("data\\GValInfo.dat", nullptr);
    Recorder().messages.clear();
    OnTemplate([](HWND dlg) {
        Choose(dlg, 1249, 1);
        WhenOpen("変数名の入力", [](HWND input) {
            TypeOverAsAuthor(input, 1003, "鍵");
            ClickItem(input, 1000);
        });
        ClickItem(dlg, 1250);
        ClickItem(dlg, 1001);
    });
    EXPECT_EQ(CommonVarNames[1].name, "鍵");
    ASSERT_FALSE(Recorder().messages.empty());
    EXPECT_EQ(Recorder().messages.back(), "エラー: data\\GValInfo.dat の保存に失敗しました！");
    RemoveDirectoryA("data\\GValInfo.dat");
}

// ワールド passed by the wheel from a road, and the author types the world
// number and then the name: the number settles the type first, so it stands
// under ワールド, as after picking ワールド, and typing elsewhere after it
// keeps it, in OK's template and when the dialog opens again.
TEST_F(WorldEventDlgTest, AWorldNumberTypedUnderAWorldTheWheelPassedStands)
{
    WorldMap.m_PaletteEvents[0].m_Pages[0].m_nType = 1;
    WorldMap.m_PaletteEvents[0].m_Pages[0].m_nWorldNumber = 0;
    OnTemplate([](HWND dlg) {
        const HWND type = GetDlgItem(dlg, 1033);
        Click(GetDlgItem(dlg, 1002));
        TurnWheel(type, WHEEL_DELTA);
        ASSERT_EQ(SendMessageA(type, CB_GETCURSEL, 0, 0), 0) << "the wheel shows ワールド";
        TypeOverAsAuthor(dlg, 1245, "7");
        TypeOverAsAuthor(dlg, 1002, "n");
        EXPECT_EQ(GetDlgItemInt(dlg, 1245, nullptr, TRUE), 7u);
        ClickItem(dlg, 1000);
    });
    const cWorldMapEventPage& stored = WorldMap.m_PaletteEvents[0].m_Pages[0];
    EXPECT_EQ(stored.m_nType, 0);
    EXPECT_EQ(stored.m_nWorldNumber, 7);
    OnTemplate([](HWND dlg) {
        EXPECT_EQ(SendDlgItemMessageA(dlg, 1033, CB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(GetDlgItemInt(dlg, 1245, nullptr, TRUE), 7u);
        ClickItem(dlg, 1001);
    });
}
