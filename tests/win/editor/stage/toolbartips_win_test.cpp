// The tooltips of the three toolbars an author meets (the main editor
// window's, a palette window's and the world map's): the pointer rests on
// each button as a hand puts it there, through the input queue, and the
// button's own text shows.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/projectfolder.h"
#include "editor/project/worldmapwnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/support/recorder.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Strs = std::vector<std::string>;

// The texts of a palette window's buttons, in order.
const Strs PaletteTips = {"普通", "直線", "矩形", "塗り潰し", "パラメーターの編集",
                          "右クリックでパレットデータの編集", "右クリックでメニュー"};

class ToolbarTipsTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        WriteStrips();   // the strip buttons come with their pictures
        WorldMap.SetDefaults();
        ASSERT_TRUE(WorldMap.SaveFile(ProjectPath(PathWorldMap)));
        for (int w = WndCommonBlock; w <= WndCharaGroup; ++w)
            EditConfig.m_Windows[w].m_Shown = 0;
        EditConfig.m_Windows[WndCommonBlock].m_Shown = 1;
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
    }

    // The texts of the tooltip windows shown now.
    static Strs ShownTips()
    {
        Strs texts;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND w, LPARAM p) {
                char cls[64] = {};
                GetClassNameA(w, cls, sizeof cls);
                if (!strcmp(cls, TOOLTIPS_CLASSA) && IsWindowVisible(w)) {
                    char text[256] = {};
                    GetWindowTextA(w, text, sizeof text);
                    reinterpret_cast<Strs*>(p)->push_back(text);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&texts));
        return texts;
    }
    // Pumps until the tooltips shown are these (at most about three seconds);
    // what is shown then.
    static Strs AwaitTips(const Strs& wanted)
    {
        Strs shown;
        for (int i = 0; i < 150; ++i) {
            Pump();
            shown = ShownTips();
            if (shown == wanted)
                break;
            Sleep(20);
        }
        return shown;
    }
    // The pointer rests on each button of the toolbar that has a picture, in
    // order, and each time the one tooltip shown is the text wanted for it;
    // between two buttons the pointer leaves for the window below the bar
    // until no tooltip shows. The window in front is the toolbar's own, or
    // front.
    static void RestOnEachButton(HWND window, HWND toolbar, const Strs& wanted, HWND front = nullptr)
    {
        ASSERT_NE(toolbar, nullptr);
        BringToFront(front ? front : window);
        Pump();
        ASSERT_EQ(GetActiveWindow(), front ? front : window);
        RECT bar = {};
        GetWindowRect(toolbar, &bar);
        const POINT away = {(bar.left + bar.right) / 2, bar.bottom + 40};
        const int count = static_cast<int>(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
        size_t next = 0;
        for (int i = 0; i < count; ++i) {
            TBBUTTON b = {};
            SendMessageA(toolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&b));
            if (b.fsStyle & TBSTYLE_SEP)
                continue;
            ASSERT_LT(next, wanted.size()) << "more buttons than texts";
            const std::string& text = wanted[next++];
            SCOPED_TRACE(text);
            RECT r = {};
            SendMessageA(toolbar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
            POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            ClientToScreen(toolbar, &centre);
            ASSERT_EQ(WhyUnreachableAt(toolbar, centre), "");
            QueueMouseMove(centre);
            LetInputArrive([] { Pump(); });
            EXPECT_EQ(AwaitTips({text}), Strs{text});
            QueueMouseMove(away);
            LetInputArrive([] { Pump(); });
            EXPECT_EQ(AwaitTips({}), Strs{});
        }
        EXPECT_EQ(next, wanted.size()) << "fewer buttons than texts";
    }
};

}

TEST_F(ToolbarTipsTest, EveryButtonOfTheThreeToolbarsShowsItsOwnTextWhereThePointerRests)
{
    OpenWindows();
    RestOnEachButton(MainWnd->m_hWnd, MainWnd->m_hToolbar,
                     {"新規作成", "開く", "上書き保存", "元に戻す", "やり直し", "ブロックパレット", "キャラパレット",
                      "アイテムパレット", "テストプレイ", "ゲーム全体のテストプレイ"});

    cPaletteWnd* palette = MainWnd->m_lpCommonBlock;
    ASSERT_TRUE(palette && IsWindowVisible(palette->m_hWnd));
    RestOnEachButton(palette->m_hWnd, palette->m_hToolbar, PaletteTips);

    Command(CmdWorldMap);
    Pump();
    cWorldMapWnd* map = MainWnd->m_lpWorldMapWnd;
    ASSERT_TRUE(map && IsWindowVisible(map->m_hWnd));
    RestOnEachButton(map->m_hWnd, map->m_hToolbar,
                     {"上書き保存", "元に戻す", "やり直し", "マップチップパレット", "イベントパレット"});
}

TEST_F(ToolbarTipsTest, APaletteButtonShowsItsTextWhileTheEditorWindowIsTheActiveOne)
{
    OpenWindows();
    cPaletteWnd* palette = MainWnd->m_lpCommonBlock;
    ASSERT_TRUE(palette && IsWindowVisible(palette->m_hWnd));
    RestOnEachButton(palette->m_hWnd, palette->m_hToolbar, PaletteTips, MainWnd->m_hWnd);
    EXPECT_EQ(GetActiveWindow(), MainWnd->m_hWnd);
}
