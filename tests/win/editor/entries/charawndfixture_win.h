#pragma once
// The character data window over a stage and common palette of named
// characters, opened from the palette windows or a placed character.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/datacontext.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/stage/openentry_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"

#include <commctrl.h>
#include <prsht.h>

#include <string>

class CharaWndFixture : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        m_Common = CommonPalette.charas;
        m_SavedContext = ProgramDataContext();
        ProgramDataContext().commonPalette = &CommonPalette;
        ProgramDataContext().stagePalette = &Stage;
        StageEdit.m_CondClipboard.clear();
        cCharaDataWnd::RememberedPage = 0;
        Fill(CommonPalette.charas, "c", 5);
        Fill(Stage.m_StgCharaList, "s", 6);
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
        Stage.m_UndoCount = 3;
        StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);
        StageEdit.SetLayer(1);
    }
    void TearDown() override
    {
        ProgramWinTest::TearDown();
        CommonPalette.charas = m_Common;
        ProgramDataContext() = m_SavedContext;
        cCharaDataWnd::RememberedPage = 0;
    }

    static void Fill(cVector<cEdChara>& list, const char* prefix, int count)
    {
        list.Reset(count);
        for (int i = 0; i < count; ++i) {
            list[i].name = prefix + std::to_string(i);
            list[i].graphicNo = 1;
        }
    }
    // A character whose name follows an entry of a palette.
    static cEdChara Inheriting(int kind, int index)
    {
        cEdChara c;
        c.graphicNo = 1;
        c.srcKind = static_cast<int8_t>(kind);
        c.srcIndex = static_cast<int16_t>(index);
        c.m_bbInherit[0] = 1;
        return c;
    }
    void OpenWindows()
    {
        ProgramWinTest::OpenWindows();
        ASSERT_TRUE(MainWnd->m_lpStageChara && MainWnd->m_lpCommonChara);
    }
    static void Pump() { PumpMessages(&WindowManager, 10); }

    // The window of an entry of the stage (stagePalette 1) or common palette.
    static cCharaDataWnd* OpenEntry(int stagePalette, int index)
    {
        cPaletteWnd* palette = stagePalette ? MainWnd->m_lpStageChara : MainWnd->m_lpCommonChara;
        RightClickPaletteEntry(palette, index, [] { Pump(); });
        return palette->m_lpCharaDataWnd;
    }
    // The window of a placed character, opened from its cell of the map.
    static cCharaDataWnd* OpenCell(int x, int y)
    {
        RightDoubleClickMapCell(x, y, [] { Pump(); });
        return MainWnd->m_lpStageChara->m_lpCharaDataWnd;
    }
    static HWND Page(cCharaDataWnd* w) { return PropSheet_GetCurrentPageHwnd(w->m_hSheet); }
    static HWND Item(cCharaDataWnd* w, int id) { return GetDlgItem(Page(w), id); }
    static void Click(cCharaDataWnd* w, int id)
    {
        ::Click(Item(w, id));
        Pump();
    }
    static void Type(cCharaDataWnd* w, int id, const char* text)
    {
        TypeOverAsAuthor(Page(w), id, text, [] { Pump(); });
    }
    static void Choose(cCharaDataWnd* w, int id, int position)
    {
        ChooseRow(Item(w, id), position, Pump);
    }
    static void Press(cCharaDataWnd* w, int button)
    {
        ClickSheetButton(w->m_hSheet, button);
        // The window manager releases a closed sheet when the next message
        // passes through.
        Settle();
    }
    static cCharaBasicPage* Basic(cCharaDataWnd* w) { return static_cast<cCharaBasicPage*>(w->Page(0)); }
    // A list command's key (Ctrl and the letter), with the list holding the focus.
    static void ListCommand(cCharaDataWnd* w, UINT key)
    {
        BringToFront(w->m_hSheet);
        SetFocus(Item(w, EntryCondListId));
        PressKey(key, kCtrl, Pump);
    }

    cVector<cEdChara> m_Common;
    cDataContext m_SavedContext;
};
