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

#include <functional>
#include <optional>
#include <string>

// The stage palettes of four named entries each, with the data context
// pointing at them and every entry window to open on its first page; the
// context comes back when it goes.
class cNamedStageEntries {
public:
    cNamedStageEntries()
        : m_SavedContext(ProgramDataContext())
    {
        ProgramDataContext().commonPalette = &CommonPalette;
        ProgramDataContext().stagePalette = &Stage;
        ForgetPages();
        Name(Stage.m_StgBlockList, "b");
        Name(Stage.m_StgCharaList, "c");
        Name(Stage.m_StgItemList, "i");
    }
    ~cNamedStageEntries()
    {
        ProgramDataContext() = m_SavedContext;
        ForgetPages();
    }
    cNamedStageEntries(const cNamedStageEntries&) = delete;
    cNamedStageEntries& operator=(const cNamedStageEntries&) = delete;

    // Entry 2 of the stage palette of the layer (0 block, 1 character, 2
    // item), opened with the author's right click; the sheet, at the front,
    // or null.
    static HWND Open(int layer, const std::function<void()>& pump)
    {
        StageEdit.SetLayer(layer);
        cPaletteWnd* palettes[] = {MainWnd->m_lpStageBlock, MainWnd->m_lpStageChara, MainWnd->m_lpStageItem};
        cPaletteWnd* palette = palettes[layer];
        RightClickPaletteEntry(palette, 2, pump);
        cPropWnd* sheets[] = {palette->m_lpBlockDataWnd, palette->m_lpCharaDataWnd, palette->m_lpItemDataWnd};
        cPropWnd* sheet = sheets[layer];
        if (!sheet || !sheet->m_hSheet)
            return nullptr;
        BringToFront(sheet->m_hSheet);
        LetInputArrive(pump);
        return sheet->m_hSheet;
    }

private:
    template <class Entry>
    static void Name(cVector<Entry>& list, const char* prefix)
    {
        list.Reset(4);
        for (int i = 0; i < list.Count(); ++i) {
            list[i].name = prefix + std::to_string(i);
            list[i].graphicNo = 1;
        }
    }
    static void ForgetPages()
    {
        cBlockDataWnd::RememberedPage = 0;
        cCharaDataWnd::RememberedPage = 0;
        cItemDataWnd::RememberedPage = 0;
    }

    cDataContext m_SavedContext;
};

class EntrySheetFixture : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        m_Entries.emplace();
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
    }
    void TearDown() override
    {
        ProgramWinTest::TearDown();
        m_Entries.reset();
    }
    static void Pump() { PumpMessages(&WindowManager, 10); }
    static std::function<void()> Pumper()
    {
        return [] { Pump(); };
    }
    // Entry 2 of the stage palette of the layer (0 block, 1 character, 2
    // item); the sheet, at the front, or null.
    static HWND OpenEntry(int layer) { return cNamedStageEntries::Open(layer, Pumper()); }
    static HWND Page(HWND sheet) { return PropSheet_GetCurrentPageHwnd(sheet); }
    static HWND Item(HWND sheet, int id) { return GetDlgItem(Page(sheet), id); }

    std::optional<cNamedStageEntries> m_Entries;
};
