#pragma once
// The three entry windows over stage palettes of a few named entries, opened
// from the stage palette windows and brought to the front as the author's
// click on them would.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/datacontext.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/stage/openentry_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <prsht.h>

#include <string>

class EntrySheetFixture : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        m_SavedContext = ProgramDataContext();
        ProgramDataContext().commonPalette = &CommonPalette;
        ProgramDataContext().stagePalette = &Stage;
        cBlockDataWnd::RememberedPage = 0;
        cCharaDataWnd::RememberedPage = 0;
        cItemDataWnd::RememberedPage = 0;
        Name(Stage.m_StgBlockList, "b");
        Name(Stage.m_StgCharaList, "c");
        Name(Stage.m_StgItemList, "i");
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
    }
    void TearDown() override
    {
        ProgramWinTest::TearDown();
        ProgramDataContext() = m_SavedContext;
        cBlockDataWnd::RememberedPage = 0;
        cCharaDataWnd::RememberedPage = 0;
        cItemDataWnd::RememberedPage = 0;
    }
    template <class Entry>
    static void Name(cVector<Entry>& list, const char* prefix)
    {
        list.Reset(4);
        for (int i = 0; i < list.Count(); ++i) {
            list[i].name = prefix + std::to_string(i);
            list[i].graphicNo = 1;
        }
    }
    static void Pump() { PumpMessages(&WindowManager, 10); }
    static std::function<void()> Pumper()
    {
        return [] { Pump(); };
    }
    // Entry 2 of the stage palette of the layer (0 block, 1 character, 2
    // item); the sheet, at the front, or null.
    static HWND OpenEntry(int layer)
    {
        StageEdit.SetLayer(layer);
        cPaletteWnd* palettes[] = {MainWnd->m_lpStageBlock, MainWnd->m_lpStageChara, MainWnd->m_lpStageItem};
        cPaletteWnd* palette = palettes[layer];
        RightClickPaletteEntry(palette, 2, Pumper());
        cPropWnd* sheets[] = {palette->m_lpBlockDataWnd, palette->m_lpCharaDataWnd, palette->m_lpItemDataWnd};
        cPropWnd* sheet = sheets[layer];
        if (!sheet || !sheet->m_hSheet)
            return nullptr;
        BringToFront(sheet->m_hSheet);
        LetInputArrive(Pumper());
        return sheet->m_hSheet;
    }
    static HWND Page(HWND sheet) { return PropSheet_GetCurrentPageHwnd(sheet); }
    static HWND Item(HWND sheet, int id) { return GetDlgItem(Page(sheet), id); }

    cDataContext m_SavedContext;
};
