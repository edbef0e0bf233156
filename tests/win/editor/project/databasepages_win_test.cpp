// The animation, sword type, effect and effect-kind pages of the database
// window on the sample project, with their row editors: what the author's
// clicks and keys do to the pages' lists, the database and its files.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "app/projectload.h"
#include "app/startup_win.h"
#include "app/startupsteps.h"
#include "editor/project/animepatterndlg_win.h"
#include "editor/project/databaseids.h"
#include "editor/project/databasewnd_win.h"
#include "editor/project/dbpage_win.h"
#include "editor/project/dbpageanime_win.h"
#include "editor/project/dbpageanimeset_win.h"
#include "editor/shared/tileplan.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "media/editorpalette.h"
#include "resources/listctrlres.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/project/sheetwindowfixture_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/rowmenu_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"
#include "tools/sample/sampleproject.h"
#include "ui/inputdialogids.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Strs = std::vector<std::string>;

class DatabasePagesTest : public DatabaseFixture {
protected:
    static void Close()
    {
        BringToFront(Sheet());
        PressKey(VK_F4, kAlt, Pump);
        Pump();
    }
    static Strs Rows(HWND dialog, int id)
    {
        Strs rows;
        HWND list = GetDlgItem(dialog, id);
        const int n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char row[200] = {};
            SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(row));
            rows.push_back(row);
        }
        return rows;
    }
    // The author clicks a row of a multi-select list.
    static void SelectRow(HWND dialog, int id, int row)
    {
        ClickListRow(GetDlgItem(dialog, id), row);
    }
    // The author picks a row of a single-select list.
    static void PickRow(HWND dialog, int id, int row)
    {
        ClickListRow(GetDlgItem(dialog, id), row);
    }
    static void ChooseCombo(HWND dialog, int id, int pos)
    {
        ChooseRow(GetDlgItem(dialog, id), pos);
    }
    // A key of a list the author has put the focus on.
    static void ListKey(cDbPage* page, int listId, UINT vk, unsigned mods = kNoMods)
    {
        BringToFront(Sheet());
        SetFocus(Item(page, listId));
        PressKey(vk, mods, Pump);
    }
    // The author's hand on a button of a page.
    static void HandClick(cDbPage* page, int id) { ClickItemAsAuthor(page->m_hWnd, id, [] { Pump(); }); }
    // Each value typed one past its end: the lowest and the highest value
    // the edit lets through.
    template <class Field>
    struct sRange {
        uint16_t id;
        int low, high;
        int32_t Field::*field;
    };
    template <class Field>
    static void TypePastEnds(HWND dialog, const std::vector<sRange<Field>>& ranges, bool above)
    {
        for (const auto& r : ranges)
            TypeOverAsAuthor(dialog, r.id, std::to_string(above ? r.high + 1 : r.low - 1), [] { Pump(); });
    }
};

}

TEST_F(DatabasePagesTest, ThePatternDialogKeepsTheRowsOnCancelAndMarksCommandRowsFromTheAnimationTab)
{
    Open();
    cDbPage* page = Tab(DbTabAnime);
    // Cancel after two inserts and a changed frame: the rows are as before.
    bool othersDisabled = false;
    WhenOpen("アニメパターン", [&](HWND dlg) {
        othersDisabled = !IsWindowEnabled(page->m_hWnd) && !IsWindowEnabled(Window()->m_lpDbPages[DbTabAnimeSet]->m_hWnd);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, PatternRunCommandId)));
        ClickItem(dlg, PatternInsertId);
        ClickItem(dlg, PatternInsertId);
        EXPECT_EQ(Rows(dlg, PatternListId).size(), 4u) << "three rows and the closing row";
        ClickItem(dlg, DbSubCancelId);
    });
    Click(page, DbEditPatternId);
    EXPECT_TRUE(othersDisabled) << "every managed window is disabled while the dialog runs";
    EXPECT_TRUE(IsWindowEnabled(page->m_hWnd));
    Press(PSBTN_APPLYNOW);
    ASSERT_EQ(Database.m_Animes[1].m_Patterns.Count(), 1);

    // OK keeps a row that runs a command, shown with "実行 ".
    Strs shown;
    WhenOpen("アニメパターン", [&](HWND dlg) {
        Type(dlg, PatternFrameId, "7");
        Type(dlg, PatternTimeId, "3");
        ClickItem(dlg, PatternRunCommandId);
        shown = Rows(dlg, PatternListId);
        ClickItem(dlg, DbSubOkId);
    });
    Click(page, DbEditPatternId);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "実行 7-3");
    // The command loaded the player with the accepted row; the next one starts it again.
    ASSERT_EQ(AnimPlayer.PatternCount(), 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(AnimPlayer.Step(), 7);
    EXPECT_EQ(AnimPlayer.Counter(), 5);
    Type(page->m_hWnd, DbNameId, "walk");
    EXPECT_EQ(AnimPlayer.Counter(), 0);
    EXPECT_EQ(AnimPlayer.EntryIndex(), 0);
    Press(PSBTN_APPLYNOW);
    const cDbAnimePattern& row = Database.m_Animes[1].m_Patterns[0];
    EXPECT_EQ(row.m_Frame, 7);
    EXPECT_EQ(row.m_Time, 3);
    EXPECT_EQ(row.m_RunCommand, 1);
    Close();
    EXPECT_TRUE(Recorder().messages.empty());
}

// However the author leaves the pattern dialog, the focus is back on the
// button that opened it: a Space opens the dialog again, and the database
// (whose OK would take the Space otherwise) stays open.
TEST_F(DatabasePagesTest, AfterThePatternDialogCloseSpaceOpensItAgain)
{
    struct sWay {
        const char* name;
        void (*leave)(HWND dlg);
    } const ways[] = {
        {"ｷｬﾝｾﾙ", [](HWND dlg) { ClickItem(dlg, DbSubCancelId); }},
        {"OK", [](HWND dlg) { ClickItem(dlg, DbSubOkId); }},
        {"Escape", [](HWND dlg) { CloseWithKey(dlg, VK_ESCAPE); }},
        {"close box", [](HWND dlg) {
             QueueCaptionButton(dlg, HTCLOSE);
             ExpectClosedSoon(dlg);
         }},
    };
    Open();
    cDbPage* page = Tab(DbTabAnime);
    const HWND editButton = Item(page, DbEditPatternId);
    for (const sWay& way : ways) {
        SCOPED_TRACE(way.name);
        WhenOpen("アニメパターン", way.leave);
        Click(page, DbEditPatternId);
        ASSERT_TRUE(Window());
        EXPECT_EQ(GetActiveWindow(), Sheet());
        EXPECT_EQ(GetFocus(), editButton);

        int opened = 0;
        WhenOpen("アニメパターン", [&opened](HWND dlg) {
            ++opened;
            ClickItem(dlg, DbSubCancelId);
        });
        PressKey(VK_SPACE, kNoMods, Pump);
        EXPECT_EQ(opened, 1) << "Space on パターンの編集";
        DisarmModalActions();
        ASSERT_TRUE(Window()) << "the Space closed the database";
        ASSERT_TRUE(IsWindowVisible(Sheet()));
        EXPECT_EQ(GetFocus(), editButton);
    }
    Close();
}

TEST_F(DatabasePagesTest, AfterThePatternDialogClosesEnterPressesItsButtonAndInAFieldOk)
{
    Open();
    cDbPage* page = Tab(DbTabAnime);
    const HWND editButton = Item(page, DbEditPatternId);
    WhenOpen("アニメパターン", [](HWND dlg) { ClickItem(dlg, DbSubOkId); });
    Click(page, DbEditPatternId);
    ASSERT_EQ(GetFocus(), editButton);
    Recorder().replaced.clear();

    int opened = 0;
    WhenOpen("アニメパターン", [&opened](HWND dlg) {
        ++opened;
        ClickItem(dlg, DbSubCancelId);
    });
    PressKey(VK_RETURN, kNoMods, Pump);
    Settle();
    DisarmModalActions();
    ASSERT_TRUE(Window()) << "Enter pressed the database's OK";
    EXPECT_EQ(opened, 1) << "Enter on パターンの編集";
    EXPECT_TRUE(Recorder().replaced.empty());
    EXPECT_EQ(GetFocus(), editButton);

    // The next field: Enter is the database's OK again.
    PressKey(VK_TAB, kNoMods, Pump);
    ASSERT_NE(GetFocus(), editButton);
    ASSERT_TRUE(IsChild(page->m_hWnd, GetFocus()));
    PressKey(VK_RETURN, kNoMods, Pump);
    Settle();
    EXPECT_FALSE(Window()) << "Enter in a field did not press OK";
    EXPECT_FALSE(Recorder().replaced.empty());
}

TEST_F(DatabasePagesTest, EditingAFlyingAnimationOfASetCopiesTheSampleAndKeepsCommandsToFreeAnimations)
{
    Open();
    cDbPage* page = Tab(DbTabAnimeSet);
    HWND dlg0 = page->m_hWnd;
    ChooseCombo(dlg0, DbSampleKindId, 1);
    Type(dlg0, DbSampleNoId, "5");
    Type(dlg0, DbStartFrameId, "3");
    PickRow(dlg0, DbSetAnimesId, 3);
    bool runEnabled = true;
    WhenOpen("アニメパターン", [&](HWND dlg) {
        runEnabled = IsWindowEnabled(GetDlgItem(dlg, PatternRunCommandId)) != 0;
        ClickItem(dlg, PatternInsertId);
        ClickItem(dlg, DbSubOkId);
    });
    Click(page, DbSetEditId);
    EXPECT_FALSE(runEnabled) << "コマンドを実行する is disabled from the set page";
    EXPECT_EQ(Rows(dlg0, DbSetAnimesId)[3], "飛行移動 ×2");

    Press(PSBTN_APPLYNOW);
    const cDbAnime& flying = Database.m_AnimeSets[0].m_Animes[3];
    EXPECT_EQ(flying.m_Patterns.Count(), 2);
    EXPECT_EQ(flying.m_SampleKind, 1);
    EXPECT_EQ(flying.m_SampleNumber, 5);
    EXPECT_EQ(flying.m_SampleFirstFrame, 3);
    EXPECT_EQ(Database.m_AnimeSets[0].m_Animes[0].m_SampleNumber, 5);
    EXPECT_EQ(Database.m_AnimeSets[0].m_Animes[1].m_SampleNumber, 0) << "only the edited animation gets the copy";
    Close();
}

// The pattern dialog previews the character that the page beside it shows,
// at the start frame plus the row's frame (and the flying offset for the
// flying animations of a set). The sample's animations store number 0,
// which the pages show as キャラ 1.
TEST_F(DatabasePagesTest, ThePatternDialogPreviewsTheCharacterOfItsPage)
{
    // Character sheet 0: graphic 0 left empty, each frame of graphic 1 (the
    // row from y 32) in a colour of its own.
    const auto frameColour = [](int frame) { return RGB(40 + 10 * frame, 120, 200); };
    cSurface& sheet = TileSurfaces[CharaSheetRow(0)];
    ASSERT_TRUE(sheet.Create(FirstSheetFrames * 32, TileSheetRows * 32, 32, 0));
    for (int frame = 0; frame < FirstSheetFrames; ++frame) {
        HBRUSH brush = CreateSolidBrush(frameColour(frame));
        RECT cell = {frame * 32, 32, frame * 32 + 32, 64};
        FillRect(sheet.Dc(), &cell, brush);
        DeleteObject(brush);
    }
    ASSERT_EQ(Database.m_Animes[1].m_SampleNumber, 0);
    ASSERT_EQ(Database.m_AnimeSets[0].m_Animes[0].m_SampleNumber, 0);
    Open();
    const auto centre = [](cCtrlBitmap& preview) {
        return preview.Back().HasBitmap() ? GetPixel(preview.Back().Dc(), 16, 16) : CLR_INVALID;
    };
    const auto pagePreview = [&](cDbPage* page) -> COLORREF {
        for (int i = 0; i < page->CtrlCount(); ++i) {
            cCtrl* ctrl = page->CtrlAt(i);
            if (ctrl->m_Id == DbPreviewId && ctrl->m_Kind == KindBitmap)
                return centre(*static_cast<cCtrlBitmap*>(ctrl));
        }
        return CLR_INVALID;
    };
    // What the dialog's preview holds and what the screen shows of it.
    struct sShown {
        COLORREF drawn = CLR_INVALID, screen = CLR_INVALID;
    };
    const auto look = [&](cAnimePatternDlg* dlg, HWND window) {
        sShown shown;
        LetInputArrive();
        if (dlg)
            shown.drawn = centre(dlg->m_Preview[0].m_Ctrl);
        HWND picture = GetDlgItem(window, DbPreviewId);
        HDC dc = GetDC(picture);
        shown.screen = GetPixel(dc, 16, 16);
        ReleaseDC(picture, dc);
        return shown;
    };

    // The animation tab, frame 0 of the row, then 2 typed.
    auto* anime = static_cast<cDbPageAnime*>(Tab(DbTabAnime));
    Window()->Tick(1);
    EXPECT_EQ(pagePreview(anime), frameColour(0)) << "the page shows キャラ 1";
    sShown first, typed;
    WhenOpen("アニメパターン", [&](HWND dlg) {
        first = look(anime->m_lpPatternDlg, dlg);
        TypeOverAsAuthor(dlg, PatternFrameId, "2");
        typed = look(anime->m_lpPatternDlg, dlg);
        ClickItem(dlg, DbSubCancelId);
    });
    Click(anime, DbEditPatternId);
    EXPECT_EQ(first.drawn, frameColour(0));
    EXPECT_EQ(first.screen, frameColour(0));
    EXPECT_EQ(typed.drawn, frameColour(2));
    EXPECT_EQ(typed.screen, frameColour(2));

    // The set tab on 飛行 with a flying offset of 3.
    auto* set = static_cast<cDbPageAnimeSet*>(Tab(DbTabAnimeSet));
    TypeOverAsAuthor(set->m_hWnd, DbFlyShiftId, "3", [] { Pump(); });
    PickRow(set->m_hWnd, DbSetAnimesId, 2);
    Window()->Tick(1);
    EXPECT_EQ(pagePreview(set), frameColour(3));
    sShown flying;
    WhenOpen("アニメパターン", [&](HWND dlg) {
        flying = look(set->m_lpPatternDlg, dlg);
        ClickItem(dlg, DbSubCancelId);
    });
    Click(set, DbSetEditId);
    EXPECT_EQ(flying.drawn, frameColour(3));
    EXPECT_EQ(flying.screen, frameColour(3));
    Close();
}

TEST_F(DatabasePagesTest, TheSpecialBitmapKindLimitsTheSampleAndDisablesThePicker)
{
    Database.m_CharaExcs.Resize(3);
    Open();
    cDbPage* page = Tab(DbTabAnime);
    HWND dlg = page->m_hWnd;
    ChooseCombo(dlg, DbSampleKindId, 0);
    EXPECT_FALSE(IsWindowEnabled(Item(page, DbStartFrameId)));
    EXPECT_TRUE(IsWindowEnabled(Item(page, DbPickerId)));
    ChooseCombo(dlg, DbSampleKindId, 4);
    EXPECT_FALSE(IsWindowEnabled(Item(page, DbPickerId)));
    EXPECT_TRUE(IsWindowEnabled(Item(page, DbStartFrameId)));
    Type(dlg, DbSampleNoId, "9");
    EXPECT_EQ(Text(dlg, DbSampleNoId), "2");
    Type(dlg, DbStartFrameId, "300");
    EXPECT_EQ(Text(dlg, DbStartFrameId), "239");
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(Database.m_Animes[1].m_SampleKind, 4);
    EXPECT_EQ(Database.m_Animes[1].m_SampleNumber, 2);
    EXPECT_EQ(Database.m_Animes[1].m_SampleFirstFrame, 239);
    Close();
}

TEST_F(DatabasePagesTest, TheFocusedListOfTheSwordPageTakesTheKeys)
{
    Open();
    cDbPage* page = Tab(DbTabSwordType);
    HWND dlg = page->m_hWnd;
    Type(dlg, DbNameId, "blade");
    ASSERT_EQ(Rows(dlg, SwordPositionsId).size(), 2u);

    // Ctrl+I appends a sword type on the main list and inserts a position on 1215.
    ListKey(page, page->ListId(), 'I', kCtrl);
    EXPECT_EQ(Rows(dlg, page->ListId()).size(), 3u);
    SelectRow(dlg, page->ListId(), 0);
    ListKey(page, SwordPositionsId, 'I', kCtrl);
    EXPECT_EQ(Rows(dlg, SwordPositionsId).size(), 3u);
    EXPECT_EQ(Rows(dlg, page->ListId()).size(), 3u);

    // Delete deletes a position on 1215 and resets a sword type on the main list.
    ListKey(page, SwordPositionsId, VK_DELETE);
    EXPECT_EQ(Rows(dlg, SwordPositionsId).size(), 2u);
    ListKey(page, page->ListId(), VK_DELETE);
    EXPECT_EQ(Rows(dlg, page->ListId()).size(), 3u);
    EXPECT_EQ(Text(dlg, DbNameId), "");
    Close();
}

TEST_F(DatabasePagesTest, AStartFrameNarrowedByThePreviousEntryIsWrittenBackAtTheNextIdlePass)
{
    Database.m_CharaExcs.Resize(3);
    Database.m_Animes.Resize(3);
    Database.m_Animes[1].m_SampleKind = 1;
    Database.m_Animes[1].m_SampleFirstFrame = 15;
    Database.m_Animes[2].m_SampleKind = 4;
    Database.m_Animes[2].m_SampleNumber = 2;
    Database.m_Animes[2].m_SampleFirstFrame = 200;
    Open();
    cDbPage* page = Tab(DbTabAnime);
    HWND dlg = page->m_hWnd;
    EXPECT_EQ(Text(dlg, DbStartFrameId), "15");
    // Shown within the character range of the entry before, then widened.
    SelectRow(dlg, page->ListId(), 1);
    EXPECT_EQ(Text(dlg, DbStartFrameId), "19");
    ASSERT_TRUE(IdleTick());
    EXPECT_EQ(Text(dlg, DbStartFrameId), "200");
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(Database.m_Animes[2].m_SampleFirstFrame, 200);
    EXPECT_EQ(Database.m_Animes[1].m_SampleFirstFrame, 15);
    Close();
}

TEST_F(DatabasePagesTest, TheColourChangeSwatchIsPaintedInThePaletteColourOfParameterFour)
{
    // The program's palette, put back for the tests after this one.
    struct sPaletteScope {
        PaletteEntry saved[BmpPaletteSize];
        sPaletteScope() { std::copy(EditorPalette, EditorPalette + BmpPaletteSize, saved); }
        ~sPaletteScope() { std::copy(saved, saved + BmpPaletteSize, EditorPalette); }
    } palette;
    for (int i = 0; i < BmpPaletteSize; ++i)
        EditorPalette[i] = {static_cast<uint8_t>(i), 40, 80, 0};
    Database.m_CharaEffects[1].m_Kind = 13;   // 色変化
    Database.m_CharaEffects[1].m_Params[3] = 20;
    Open();
    cDbPage* page = Tab(DbTabCharaEffect);
    HWND swatch = Item(page, EffectSwatchId);
    ASSERT_TRUE(IsWindowVisible(swatch));
    auto colour = [&] {
        Window()->Tick(1);
        HDC dc = GetDC(swatch);
        const COLORREF c = GetPixel(dc, 8, 8);
        ReleaseDC(swatch, dc);
        return c;
    };
    EXPECT_EQ(colour(), RGB(80, 40, 20));
    TypeOverAsAuthor(page->m_hWnd, EffectParamIds[3], "100", [] { Pump(); });
    EXPECT_EQ(colour(), RGB(80, 40, 100));
    Close();
}

TEST_F(DatabasePagesTest, ASwordPositionIsInsertedOnlyWhenItsDialogIsAccepted)
{
    Open();
    cDbPage* page = Tab(DbTabSwordType);
    HWND dlg = page->m_hWnd;
    const Strs before = Rows(dlg, SwordPositionsId);
    WhenOpen("ソードの位置", [](HWND pos) {
        EXPECT_EQ(SendDlgItemMessageA(pos, SwordFlipXId, BM_GETCHECK, 0, 0), BST_CHECKED);
        ClickItem(pos, DbSubCancelId);
    });
    Click(page, SwordInsertId);
    EXPECT_EQ(Rows(dlg, SwordPositionsId), before);

    bool flipYShown = true;
    WhenOpen("ソードの位置", [&flipYShown](HWND pos) {
        ChooseRow(GetDlgItem(pos, SwordDirectionId), 2);
        flipYShown = SendDlgItemMessageA(pos, SwordFlipYId, BM_GETCHECK, 0, 0) == BST_CHECKED;
        ClickItem(pos, SwordFlipYId);
        Type(pos, SwordOffsetXId, "4");
        Type(pos, SwordOffsetYId, "-8");
        Type(pos, SwordWidthId, "32");
        Type(pos, SwordHeightId, "16");
        Type(pos, SwordTimeId, "3");
        ClickItem(pos, DbSubOkId);
    });
    Click(page, SwordInsertId);
    const Strs after = Rows(dlg, SwordPositionsId);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after[0], "上(4,-8) 横32 縦16 時間3");
    // Stored into the working entry at once: another entry and back shows it.
    Click(page, DbNewId);
    SelectRow(dlg, page->ListId(), 0);
    EXPECT_EQ(Rows(dlg, SwordPositionsId), after);
    Press(PSBTN_APPLYNOW);
    ASSERT_EQ(Database.m_SwordTypes[0].m_Frames.Count(), 2);
    EXPECT_EQ(Database.m_SwordTypes[0].m_Frames[0].m_OffsetY, -8);
    // The Y flip box ticked sets the Y flag; X keeps the tick a new position has.
    EXPECT_FALSE(flipYShown);
    EXPECT_EQ(Database.m_SwordTypes[0].m_Frames[0].m_InvertYRight, 1);
    EXPECT_EQ(Database.m_SwordTypes[0].m_Frames[0].m_InvertXRight, 1);
    EXPECT_EQ(Database.m_SwordTypes[0].m_Frames[1].m_Time, 1);
    EXPECT_EQ(Database.m_SwordTypes.Count(), 2);
    Close();
}

// A right click on a row of a page's inner list (an effect's frames, a sword
// type's positions) makes it current and opens that list's menu where the
// button came up; 削除 picked from it takes that row, not the one current
// before, and 適用 writes the entry to its file.
TEST_F(DatabasePagesTest, ARightClickedInnerListsMenuOpensAtTheReleaseAndItsDeleteTakesThatRow)
{
    // The first shown entry of each tab gets three rows timed 1, 2 and 3.
    const auto timed = [](auto& frames) {
        frames.Resize(3);
        for (int i = 0; i < 3; ++i)
            frames[i].m_Time = i + 1;
    };
    const auto times = [](const auto& frames) {
        std::vector<int> out;
        for (int i = 0; i < frames.Count(); ++i)
            out.push_back(frames[i].m_Time);
        return out;
    };
    const int effect = DbPageTable[DbTabEffect].list.firstIndex;
    const int sword = DbPageTable[DbTabSwordType].list.firstIndex;
    struct sCase {
        const char* name;
        int tab, list;
        std::function<std::vector<int>(const cDatabase&)> savedTimes;
    } const cases[] = {
        {"エフェクトのアニメ", DbTabEffect, EffectFramesId,
         [&](const cDatabase& d) { return times(d.m_Effects[effect].m_Frames); }},
        {"ソードの位置", DbTabSwordType, SwordPositionsId,
         [&](const cDatabase& d) { return times(d.m_SwordTypes[sword].m_Frames); }},
    };
    if (Database.m_Effects.Count() <= effect)
        Database.m_Effects.Resize(effect + 1);
    if (Database.m_SwordTypes.Count() <= sword)
        Database.m_SwordTypes.Resize(sword + 1);
    timed(Database.m_Effects[effect].m_Frames);
    timed(Database.m_SwordTypes[sword].m_Frames);
    Open();
    // The test moves the window to the screen's top left corner, so that its
    // lists are whole on the screen, where an author would drag it.
    SetWindowPos(Sheet(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cDbPage* page = Tab(c.tab);
        ASSERT_TRUE(page);
        DeleteRowThroughItsMenu(Item(page, c.list), 0, 1, Pump);
        EXPECT_EQ(Rows(page->m_hWnd, c.list).size(), 3u) << "two rows and the closing row";
        Press(PSBTN_APPLYNOW);
        cDatabase saved;
        ASSERT_EQ(saved.LoadAll(nullptr), 1);
        EXPECT_EQ(c.savedTimes(saved), (std::vector<int>{1, 3}));
    }
    Close();
}

TEST_F(DatabasePagesTest, ANewEffectIsSavedWithItsCellSizeAndNoFrames)
{
    Open();
    cDbPage* page = Tab(DbTabEffect);
    HWND dlg = page->m_hWnd;
    Click(page, DbNewId);
    EXPECT_EQ(Text(dlg, EffectWidthId), "32");
    EXPECT_EQ(Rows(dlg, EffectFramesId).size(), 1u) << "the closing row alone";
    Press(PSBTN_APPLYNOW);
    cDatabase saved;
    ASSERT_EQ(saved.LoadAll(nullptr), 1);
    ASSERT_EQ(saved.m_Effects.Count(), 3);
    EXPECT_EQ(saved.m_Effects[2].m_CellWidth, 32);
    EXPECT_EQ(saved.m_Effects[2].m_CellHeight, 32);
    EXPECT_EQ(saved.m_Effects[2].m_AllowEnlarge, 0);
    EXPECT_TRUE(saved.m_Effects[2].m_Frames.empty());

    // The first frame comes by 挿入; クリア then keeps it.
    WhenOpen("アニメ", [](HWND frame) {
        Type(frame, EffectFrameCellId, "12");
        Type(frame, EffectFrameTimeId, "3");
        ClickItem(frame, DbSubOkId);
    });
    Click(page, EffectInsertId);
    EXPECT_EQ(Rows(dlg, EffectFramesId), (Strs{"12-3", std::string(64, '-')}));
    Type(dlg, DbNameId, "fire");
    Click(page, DbClearId);
    EXPECT_EQ(Text(dlg, DbNameId), "");
    EXPECT_EQ(Rows(dlg, EffectFramesId).size(), 2u);
    Press(PSBTN_APPLYNOW);
    ASSERT_EQ(Database.m_Effects[2].m_Frames.Count(), 1);
    EXPECT_EQ(Database.m_Effects[2].m_Frames[0].m_Frame, 12);
    Close();
}

TEST_F(DatabasePagesTest, PickingAnotherEffectKindResetsTheParametersAndShowingAnEntryKeepsThem)
{
    Database.m_CharaEffects.Resize(3);
    Database.m_CharaEffects[2].m_Kind = 4;   // 波（横）
    // Within the ranges of 波（横）, but not of the 破裂 shown before it.
    const int32_t stored[5] = {9, 10, 11, 12, 3};
    for (int i = 0; i < 5; ++i)
        Database.m_CharaEffects[2].m_Params[i] = stored[i];
    Open();
    cDbPage* page = Tab(DbTabCharaEffect);
    HWND dlg = page->m_hWnd;
    auto values = [&] {
        Strs v;
        for (uint16_t id : EffectParamIds)
            v.push_back(Text(dlg, id));
        return v;
    };
    auto enabled = [&] {
        std::vector<bool> v;
        for (uint16_t id : EffectParamIds)
            v.push_back(IsWindowEnabled(GetDlgItem(dlg, id)) != 0);
        return v;
    };
    EXPECT_EQ(Text(dlg, EffectLabelIds[0]), "実行時間(1/10s)");
    ChooseCombo(dlg, EffectKindId, 3);
    EXPECT_EQ(values(), (Strs{"5", "0", "32", "2", "2"}));
    EXPECT_EQ(enabled(), std::vector<bool>(5, true));
    ChooseCombo(dlg, EffectKindId, 0);
    EXPECT_EQ(values(), (Strs{"5", "0", "32", "0", "0"}));
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, false, false}));

    // Another entry shows its stored values, also past its kind's ranges.
    SelectRow(dlg, page->ListId(), 1);
    EXPECT_EQ(values(), (Strs{"9", "10", "11", "12", "3"}));
    EXPECT_EQ(Text(dlg, EffectLabelIds[3]), "波の数");
    // The author opens the kind's list with F4 and closes it again unchanged.
    SetFocus(Item(page, EffectKindId));
    PressKey(VK_F4, kNoMods, Pump);
    PressKey(VK_F4, kNoMods, Pump);
    EXPECT_EQ(values(), (Strs{"9", "10", "11", "12", "3"}));
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(Database.m_CharaEffects[1].m_Params[2], 32);
    EXPECT_EQ(Database.m_CharaEffects[2].m_Params[3], 12);

    // 色変化 shows the swatch; the screen effects have none.
    ChooseCombo(dlg, EffectKindId, 12);
    EXPECT_TRUE(IsWindowVisible(Item(page, EffectSwatchId)));
    ChooseCombo(dlg, EffectKindId, 0);
    EXPECT_FALSE(IsWindowVisible(Item(page, EffectSwatchId)));
    cDbPage* screen = Tab(DbTabScrEffect);
    EXPECT_EQ(Item(screen, EffectSwatchId), nullptr);
    Close();
}

// The kinds whose choice rewrites other fields, by the author's keys and
// mouse: a kind the arrow keys pass on the way changes nothing, so a step
// away and back keeps the author's values, also through the list opened on
// the way; the kind the author settles on (Tab, Enter's OK, the open list's
// pick) narrows the sample number to the special bitmaps, or gives the
// effect's parameters the kind's defaults; キャンセル stores nothing.
TEST_F(DatabasePagesTest, OnlyTheSettledKindNarrowsTheSampleOrResetsTheParameters)
{
    const auto params = [](const int32_t* p) {
        std::string text;
        for (int i = 0; i < EffectParamCount; ++i)
            text += (i ? " " : "") + std::to_string(p[i]);
        return text;
    };
    const auto sample = [](const cDbAnime& a) {
        return std::to_string(a.m_SampleKind) + "/" + std::to_string(a.m_SampleNumber) + "/" +
               std::to_string(a.m_SampleFirstFrame);
    };
    const struct {
        const char* what;
        int tab;
        uint16_t list;
        int start, away;   // rows: the entry's own, one whose rule changes the fields
        std::function<void()> setUp;
        std::vector<uint16_t> fields;
        std::string kept, ruled;
        std::function<std::string()> stored;
        std::string keptStored, ruledStored;
        uint16_t follower;   // disabled at the row away, enabled at the entry's own
    } rules[] = {
        {"アニメ's サンプル", DbTabAnime, DbSampleKindId, 1, 4,
         [] {
             cDbAnime& a = Database.m_Animes[1];
             a.m_SampleKind = 1;   // キャラ
             a.m_SampleNumber = 16;
             a.m_SampleFirstFrame = 15;
         },
         {DbSampleNoId, DbStartFrameId}, "16 15", "2 15", [sample] { return sample(Database.m_Animes[1]); },
         "1/16/15", "4/2/15", DbPickerId},
        {"基本アニメセット's サンプル", DbTabAnimeSet, DbSampleKindId, 1, 4,
         [] {
             cDbAnime& a = Database.m_AnimeSets[0].m_Animes[0];
             a.m_SampleKind = 1;
             a.m_SampleNumber = 16;
             a.m_SampleFirstFrame = 15;
         },
         {DbSampleNoId, DbStartFrameId}, "16 15", "2 15",
         [sample] { return sample(Database.m_AnimeSets[0].m_Animes[0]); }, "1/16/15", "4/2/15", DbPickerId},
        // From 専用bmp up to ブロック, past キャラ, whose frames would cut 100.
        {"アニメ's サンプル past two rows", DbTabAnime, DbSampleKindId, 4, 0,
         [] {
             cDbAnime& a = Database.m_Animes[1];
             a.m_SampleKind = 4;   // 専用bmp
             a.m_SampleNumber = 2;
             a.m_SampleFirstFrame = 100;
         },
         {DbSampleNoId, DbStartFrameId}, "2 100", "2 100", [sample] { return sample(Database.m_Animes[1]); },
         "4/2/100", "0/2/100", DbStartFrameId},
        // 波（横） with values of its own; 破裂 gives its defaults.
        {"キャラエフェクト's 効果", DbTabCharaEffect, EffectKindId, 3, 0,
         [] {
             cDbCharaEffect& e = Database.m_CharaEffects[1];
             e.m_Kind = 4;
             const int32_t own[EffectParamCount] = {9, 10, 11, 12, 3};
             std::copy(own, own + EffectParamCount, e.m_Params);
         },
         {EffectParamIds, EffectParamIds + EffectParamCount}, "9 10 11 12 3", "5 0 32 0 0",
         [params] { return std::to_string(Database.m_CharaEffects[1].m_Kind) + ": " +
                           params(Database.m_CharaEffects[1].m_Params); },
         "4: 9 10 11 12 3", "1: 5 0 32 0 0", EffectParamIds[3]},
    };
    enum eEnd { EndTab, EndEnter, EndCancel, EndMouse, EndOpenedAndBack, EndTypedUnderTheWheel, EndWheelOverTheEntries };
    const struct {
        const char* what;
        bool back;   // the arrow keys step back to the entry's own row
        eEnd end;
        bool ruled;
    } moves[] = {
        {"a step away and back, Tab", true, EndTab, false},
        {"a step away, Tab", false, EndTab, true},
        {"a step away, the list opened, back and Enter", false, EndOpenedAndBack, false},
        {"a step away, Enter", false, EndEnter, true},
        {"a step away, キャンセル", false, EndCancel, false},
        {"the open list's pick", false, EndMouse, true},
        {"a step away, a wheel notch down and up over the unfocused entry list, back, Tab", true,
         EndWheelOverTheEntries, false},
        {"typing into 名称 while the wheel passes the row away over the unfocused kind list and back, OK", false,
         EndTypedUnderTheWheel, false},
    };
    Database.m_CharaExcs.Resize(3);
    if (Database.m_AnimeSets.empty())
        Database.m_AnimeSets.Resize(1);
    if (Database.m_CharaEffects.Count() < 2)
        Database.m_CharaEffects.Resize(2);
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const auto& r : rules) {
        for (const auto& m : moves) {
            SCOPED_TRACE(std::string(r.what) + ": " + m.what);
            r.setUp();
            Command(sDatabaseSheet::Command);
            Pump();
            ASSERT_TRUE(Window() && Window()->m_hSheet);
            BringToFront(Sheet());
            LetInputArrive(Pumper());
            const HWND page = Tab(r.tab)->m_hWnd;
            const auto shown = [&] {
                std::string text;
                for (uint16_t id : r.fields)
                    text += (text.empty() ? "" : " ") + Text(page, id);
                return text;
            };
            const HWND list = Item(page, r.list);
            const HWND entries = Item(page, Tab(r.tab)->ListId());
            ASSERT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), r.start);
            ASSERT_EQ(shown(), r.kept);

            const auto followsTheRowAway = [&] {
                EXPECT_FALSE(IsWindowEnabled(Item(page, r.follower))) << "at the passed row";
            };
            if (m.end == EndMouse) {
                ChooseRowAsAuthor(list, r.away, Pumper());
                EXPECT_EQ(shown(), r.ruled) << "at once";
            } else if (m.end == EndTypedUnderTheWheel) {
                // Down the list is a wheel turned towards the author.
                const int towardsAway = r.away > r.start ? -WHEEL_DELTA : WHEEL_DELTA;
                ::Click(Item(page, DbNameId), Pumper());
                QueueText("a");
                LetInputArrive(Pumper());
                for (int row = r.start; row != r.away; row += r.away > r.start ? 1 : -1)
                    TurnWheel(list, towardsAway, Pumper());
                ASSERT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), r.away) << "the wheel passed the row away";
                followsTheRowAway();
                QueueText("b");
                LetInputArrive(Pumper());
                EXPECT_EQ(shown(), r.kept) << "after typing";
                for (int row = r.away; row != r.start; row += r.start > r.away ? 1 : -1)
                    TurnWheel(list, -towardsAway, Pumper());
                ASSERT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), r.start);
                EXPECT_TRUE(IsWindowEnabled(Item(page, r.follower))) << "back at the entry's row";
            } else {
                StepToRow(list, r.away, Pumper());
                followsTheRowAway();
                if (m.end == EndWheelOverTheEntries) {
                    TurnWheel(entries, -WHEEL_DELTA, Pumper());
                    TurnWheel(entries, WHEEL_DELTA, Pumper());
                    EXPECT_EQ(shown(), r.kept) << "after the wheel over the entries";
                }
                if (m.back)
                    StepToRow(list, r.start, Pumper());
                EXPECT_EQ(shown(), r.kept) << "on the way";
            }
            if (m.end == EndOpenedAndBack) {
                PressKey(VK_F4, kNoMods, Pumper());
                EXPECT_EQ(shown(), r.kept) << "opened";
                for (int i = r.away; i != r.start; i += r.start > r.away ? 1 : -1)
                    PressKey(r.start > r.away ? VK_DOWN : VK_UP, kNoMods, Pumper());
                PressKey(VK_RETURN, kNoMods, Pumper());
                ASSERT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), r.start);
            }
            if (m.end == EndTab || m.end == EndOpenedAndBack || m.end == EndWheelOverTheEntries) {
                PressKey(VK_TAB, kNoMods, Pumper());
                EXPECT_EQ(shown(), m.ruled ? r.ruled : r.kept) << "settled";
            }
            if (m.end == EndEnter)
                PressKey(VK_RETURN, kNoMods, Pumper());
            else
                Press(m.end == EndCancel ? PSBTN_CANCEL : PSBTN_OK);
            Pump();
            ASSERT_FALSE(Window());
            EXPECT_EQ(r.stored(), m.ruled ? r.ruledStored : r.keptStored);
        }
    }
}

// A kind the wheel passed over its unfocused list, and the author types
// over a field the kind narrows or resets: the kind settles first, so the
// typed values stand under it, in its ranges (a number past the kind before
// it too), as after picking the kind with the mouse, in 適用's database and
// when the window opens again. Typing over the name while the wheel passes
// a kind there and back changes nothing else.
TEST_F(DatabasePagesTest, ValuesTypedUnderAKindTheWheelPassedStandUnderIt)
{
    const auto params = [](int kind, const int32_t* p) {
        std::string text = std::to_string(kind) + ":";
        for (int i = 0; i < EffectParamCount; ++i)
            text += " " + std::to_string(p[i]);
        return text;
    };
    const auto sample = [](const cDbAnime& a) {
        return std::to_string(a.m_SampleKind) + "/" + std::to_string(a.m_SampleNumber) + "/" +
               std::to_string(a.m_SampleFirstFrame);
    };
    const auto setSample = [](cDbAnime& a, uint8_t kind, int16_t number, int16_t frame) {
        a.m_SampleKind = kind;
        a.m_SampleNumber = number;
        a.m_SampleFirstFrame = frame;
    };
    struct sTyped {
        uint16_t id;
        const char* text;
    };
    const struct {
        const char* what;
        int tab;
        uint16_t list;
        int notch;   // the row the wheel passes: 1 the next one down, -1 up
        std::function<void()> setUp;
        uint16_t focus;   // where the focus rests as the wheel turns
        std::vector<sTyped> typed;
        std::function<std::string()> stored;
        std::string typedStored;
    } rows[] = {
        // 50 is past 専用bmp's numbers, within ショット's.
        {"アニメ's サンプル 専用bmp to ショット", DbTabAnime, DbSampleKindId, -1,
         [setSample] { setSample(Database.m_Animes[1], 4, 2, 15); }, DbSampleNoId, {{DbSampleNoId, "50"}},
         [sample] { return sample(Database.m_Animes[1]); }, "3/50/15"},
        // 200 is past キャラ's frames, within 専用bmp's.
        {"アニメ's サンプル ショット to 専用bmp", DbTabAnime, DbSampleKindId, 1,
         [setSample] { setSample(Database.m_Animes[1], 3, 16, 10); }, DbSampleNoId,
         {{DbStartFrameId, "200"}, {DbSampleNoId, "2"}},
         [sample] { return sample(Database.m_Animes[1]); }, "4/2/200"},
        {"基本アニメセット's サンプル 専用bmp to ショット", DbTabAnimeSet, DbSampleKindId, -1,
         [setSample] { setSample(Database.m_AnimeSets[0].m_Animes[0], 4, 2, 15); }, DbSampleNoId,
         {{DbSampleNoId, "50"}},
         [sample] { return sample(Database.m_AnimeSets[0].m_Animes[0]); }, "3/50/15"},
        // 300 is past 円's 開始半径, within 拡大's 開始幅.
        {"キャラエフェクト's 効果 円 to 拡大", DbTabCharaEffect, EffectKindId, 1,
         [] {
             cDbCharaEffect& e = Database.m_CharaEffects[1];
             e.m_Kind = 10;
             const int32_t own[EffectParamCount] = {5, 32, 0, 2, 0};
             std::copy(own, own + EffectParamCount, e.m_Params);
         },
         EffectParamIds[0], {{EffectParamIds[0], "20"}, {EffectParamIds[1], "300"}, {EffectParamIds[2], "250"}},
         [params] { return params(Database.m_CharaEffects[1].m_Kind, Database.m_CharaEffects[1].m_Params); },
         "11: 20 300 250 0 0"},
        {"画面エフェクト's 効果 移動 to 振動（横）", DbTabScrEffect, EffectKindId, 1,
         [] {
             cDbScrEffect& e = Database.m_ScrEffects[1];
             e.m_Kind = 1;
             const int32_t own[EffectParamCount] = {10, 0, 0, 640, 0};
             std::copy(own, own + EffectParamCount, e.m_Params);
         },
         EffectParamIds[0], {{EffectParamIds[0], "30"}, {EffectParamIds[1], "600"}, {EffectParamIds[2], "7"}},
         [params] { return params(Database.m_ScrEffects[1].m_Kind, Database.m_ScrEffects[1].m_Params); },
         "2: 30 600 7 0 0"},
    };
    Database.m_CharaExcs.Resize(3);
    if (Database.m_AnimeSets.empty())
        Database.m_AnimeSets.Resize(1);
    if (Database.m_CharaEffects.Count() < 2)
        Database.m_CharaEffects.Resize(2);
    if (Database.m_ScrEffects.Count() < 2)
        Database.m_ScrEffects.Resize(2);
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    const auto open = [](int tab) -> HWND {
        Command(sDatabaseSheet::Command);
        Pump();
        if (!Window() || !Window()->m_hSheet)
            return nullptr;
        BringToFront(Sheet());
        LetInputArrive(Pumper());
        return Tab(tab)->m_hWnd;
    };
    for (const auto& r : rows) {
        for (bool typedInto : {true, false}) {
            SCOPED_TRACE(std::string(r.what) + (typedInto ? ": typed into the fields the kind rules"
                                                          : ": 名称 typed over while the wheel goes there and back"));
            r.setUp();
            const std::string opened = r.stored();
            HWND page = open(r.tab);
            ASSERT_TRUE(page);
            const HWND list = Item(page, r.list);
            const int start = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
            // Down the list is a wheel turned towards the author.
            const int notch = -r.notch * WHEEL_DELTA;
            ::Click(Item(page, typedInto ? r.focus : DbNameId), Pumper());
            TurnWheel(list, notch, Pumper());
            ASSERT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), start + r.notch) << "the wheel shows the next row";
            if (!typedInto) {
                Type(page, DbNameId, Text(page, DbNameId).c_str());
                TurnWheel(list, -notch, Pumper());
                ASSERT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), start);
                Press(PSBTN_OK);
                Pump();
                ASSERT_FALSE(Window());
                EXPECT_EQ(r.stored(), opened);
                continue;
            }
            for (const sTyped& t : r.typed) {
                Type(page, t.id, t.text);
                EXPECT_EQ(Text(page, t.id), t.text) << t.id << " as typed";
            }
            Press(PSBTN_APPLYNOW);
            Pump();
            EXPECT_EQ(r.stored(), r.typedStored) << "applied";
            Press(PSBTN_OK);
            Pump();
            ASSERT_FALSE(Window());
            EXPECT_EQ(r.stored(), r.typedStored);

            page = open(r.tab);
            ASSERT_TRUE(page);
            EXPECT_EQ(SendMessageA(Item(page, r.list), CB_GETCURSEL, 0, 0), start + r.notch) << "opened again";
            for (const sTyped& t : r.typed)
                EXPECT_EQ(Text(page, t.id), t.text) << t.id << " opened again";
            Press(PSBTN_CANCEL);
            Pump();
            ASSERT_FALSE(Window());
        }
    }
}

TEST_F(DatabasePagesTest, DataCountFiveOnTheScreenEffectTabStoresSixEntries)
{
    Open();
    cDbPage* page = Tab(DbTabScrEffect);
    WhenOpen("データ数", [](HWND dlg) {
        TypeOverAsAuthor(dlg, InputEditId, "5");
        ClickItem(dlg, InputOkId);
    });
    Click(page, DbCountId);
    Press(PSBTN_APPLYNOW);
    cDatabase saved;
    ASSERT_EQ(saved.LoadAll(nullptr), 1);
    EXPECT_EQ(saved.m_ScrEffects.Count(), 6);
    EXPECT_EQ(saved.m_ScrEffects[5].m_Kind, 1);
    Close();
}

TEST_F(DatabasePagesTest, TheIdleLoopRunsContinuouslyOnlyOnTheAnimationTabs)
{
    Open();
    for (int tab = 0; tab < DbTabCount; ++tab) {
        Tab(tab);
        const bool continuous = IdleWaitFor(true, Window()->GetCurPage()) == eIdleWait::NextFrame;
        EXPECT_EQ(continuous, tab == DbTabAnimeSet || tab == DbTabAnime) << tab;
    }
    Close();
}

TEST_F(DatabasePagesTest, TheSwordPositionValuesKeepTheirRanges)
{
    const std::vector<sRange<cDbSwordFrame>> ranges = {
        {SwordOffsetXId, -320, 320, &cDbSwordFrame::m_OffsetX},
        {SwordOffsetYId, -240, 240, &cDbSwordFrame::m_OffsetY},
        {SwordWidthId, 0, 640, &cDbSwordFrame::m_Width},
        {SwordHeightId, 0, 480, &cDbSwordFrame::m_Height},
        {SwordSourceXId, 0, 639, &cDbSwordFrame::m_SourceX},
        {SwordSourceYId, 0, 479, &cDbSwordFrame::m_SourceY},
        {SwordTimeId, 0, 999, &cDbSwordFrame::m_Time},
    };
    Open();
    cDbPage* page = Tab(DbTabSwordType);
    // The first insert lands before the current row and the next before the
    // row after it: position 0 takes the highest values, 1 the lowest.
    for (bool above : {true, false}) {
        WhenOpen("ソードの位置", [&](HWND pos) {
            TypePastEnds(pos, ranges, above);
            ::Click(GetDlgItem(pos, DbSubOkId));
        });
        HandClick(page, SwordInsertId);
        DisarmModalActions();
    }
    Press(PSBTN_APPLYNOW);
    ASSERT_GE(Database.m_SwordTypes[0].m_Frames.Count(), 2);
    const cDbSwordFrame& highest = Database.m_SwordTypes[0].m_Frames[0];
    const cDbSwordFrame& lowest = Database.m_SwordTypes[0].m_Frames[1];
    for (const auto& r : ranges) {
        EXPECT_EQ(lowest.*r.field, r.low) << r.id;
        EXPECT_EQ(highest.*r.field, r.high) << r.id;
    }
    Close();
}

TEST_F(DatabasePagesTest, TheFrameOffsetsOfAnAnimationSetKeepTheirRanges)
{
    Open();
    cDbPage* page = Tab(DbTabAnimeSet);
    // 飛行時, 無敵時 and the block's offset.
    const std::vector<sRange<cDbAnimeSet>> ranges = {
        {DbFlyShiftId, 0, 999, &cDbAnimeSet::m_FlyShift},
        {DbInvincibleShiftId, 0, 999, &cDbAnimeSet::m_InvincibleShift},
        {DbBlockShiftId, 0, 999, &cDbAnimeSet::m_BlockShift},
    };
    for (bool above : {true, false}) {
        SCOPED_TRACE(above ? "above" : "below");
        TypePastEnds(page->m_hWnd, ranges, above);
        Press(PSBTN_APPLYNOW);
        for (const auto& r : ranges)
            EXPECT_EQ(Database.m_AnimeSets[0].*r.field, above ? r.high : r.low) << r.id;
    }
    Close();
}

TEST_F(DatabasePagesTest, TheEffectCellSizeAndFrameValuesKeepTheirRanges)
{
    const std::vector<sRange<cDbEffect>> cell = {
        {EffectWidthId, 1, 640, &cDbEffect::m_CellWidth},
        {EffectHeightId, 1, 480, &cDbEffect::m_CellHeight},
    };
    const std::vector<sRange<cDbEffectFrame>> frame = {
        {EffectFrameCellId, 0, 640, &cDbEffectFrame::m_Frame},
        {EffectFrameTimeId, 0, 999, &cDbEffectFrame::m_Time},
    };
    Open();
    cDbPage* page = Tab(DbTabEffect);
    HWND dlg = page->m_hWnd;
    for (bool above : {true, false}) {
        HandClick(page, DbNewId);
        TypePastEnds(dlg, cell, above);
        WhenOpen("アニメ", [&](HWND dialog) {
            TypePastEnds(dialog, frame, above);
            ::Click(GetDlgItem(dialog, DbSubOkId));
        });
        HandClick(page, EffectInsertId);
        DisarmModalActions();
    }
    Press(PSBTN_APPLYNOW);
    ASSERT_EQ(Database.m_Effects.Count(), 4);
    const cDbEffect& highest = Database.m_Effects[2];
    const cDbEffect& lowest = Database.m_Effects[3];
    for (const auto& r : cell) {
        EXPECT_EQ(highest.*r.field, r.high) << r.id;
        EXPECT_EQ(lowest.*r.field, r.low) << r.id;
    }
    ASSERT_EQ(highest.m_Frames.Count(), 1);
    ASSERT_EQ(lowest.m_Frames.Count(), 1);
    for (const auto& r : frame) {
        EXPECT_EQ(highest.m_Frames[0].*r.field, r.high) << r.id;
        EXPECT_EQ(lowest.m_Frames[0].*r.field, r.low) << r.id;
    }
    Close();
}

// Escape leaves each row dialog of the pages as its ｷｬﾝｾﾙ does: what was
// typed or inserted in it is dropped, also after 適用.
TEST_F(DatabasePagesTest, EscapeLeavesTheRowDialogsWithoutAChange)
{
    // The rows of every entry of a database list.
    const auto total = [](const auto& list, const auto rows) {
        int n = 0;
        for (const auto& entry : list)
            n += (entry.*rows).Count();
        return n;
    };
    struct sCase {
        const char* caption;
        int tab, button;
        std::function<void(HWND)> work;
        std::function<int()> rows;
    } const cases[] = {
        {"アニメパターン", DbTabAnime, DbEditPatternId,
         [](HWND dlg) {
             ClickItem(dlg, PatternInsertId);
             Type(dlg, PatternFrameId, "7");
         },
         [&] { return total(Database.m_Animes, &cDbAnime::m_Patterns); }},
        {"ソードの位置", DbTabSwordType, SwordInsertId, [](HWND dlg) { Type(dlg, SwordOffsetXId, "4"); },
         [&] { return total(Database.m_SwordTypes, &cDbSwordType::m_Frames); }},
        {"アニメ", DbTabEffect, EffectInsertId, [](HWND dlg) { Type(dlg, EffectFrameCellId, "12"); },
         [&] { return total(Database.m_Effects, &cDbEffect::m_Frames); }},
    };
    Open();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.caption);
        cDbPage* page = Tab(c.tab);
        const int before = c.rows();
        bool seen = false;
        WhenOpen(c.caption, [&](HWND dlg) {
            seen = true;
            c.work(dlg);
            CloseWithKey(dlg, VK_ESCAPE);
        });
        HandClick(page, c.button);
        DisarmModalActions();
        EXPECT_TRUE(seen);
        EXPECT_TRUE(IsWindowEnabled(page->m_hWnd));
        Press(PSBTN_APPLYNOW);
        EXPECT_EQ(c.rows(), before);
    }
    Close();
}
