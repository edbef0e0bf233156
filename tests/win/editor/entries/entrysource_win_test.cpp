// The inheritance source of a new stage entry through the real windows: the
// entry made with the stage palette's 末尾へ新規作成 takes its own number
// as its source number, which lies past the end of a shorter common list.
// Choosing コモンパレット, with the keys or the mouse, sticks and offers the
// first entry to inherit from; a common list with nothing to inherit from
// says so and leaves the source as it was. Blocks, characters and items
// alike.
#include "editor/entries/entryids.h"
#include "editor/stage/palettecommands.h"
#include "editor/stage/palettegeometry.h"
#include "editor/stage/paletteids.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/editor/entries/entrysheetfixture_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The keys that pick an item of a popup menu, typed from inside its loop
// once it shows.
std::vector<UINT> g_MenuKeys;
bool g_MenuShown = false;

void CALLBACK AnswerMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (!ShownPopupMenu())
        return;
    KillTimer(nullptr, timer);
    g_MenuShown = true;
    for (UINT vk : g_MenuKeys)
        QueueKey(vk);
}

class EntrySourceTest : public EntrySheetFixture {
protected:
    void SetUp() override
    {
        EntrySheetFixture::SetUp();
        m_Blocks = CommonPalette.blocks;
        m_Charas = CommonPalette.charas;
        m_Items = CommonPalette.items;
    }
    void TearDown() override
    {
        EntrySheetFixture::TearDown();
        CommonPalette.blocks = m_Blocks;
        CommonPalette.charas = m_Charas;
        CommonPalette.items = m_Items;
    }

    // The common lists of every kind: count entries named "c0", "c1", ...
    static void NameCommon(int count)
    {
        Name(CommonPalette.blocks, count);
        Name(CommonPalette.charas, count);
        Name(CommonPalette.items, count);
    }
    template <class Entry>
    static void Name(cVector<Entry>& list, int count)
    {
        list.Reset(count);
        for (int i = 0; i < count; ++i) {
            list[i].name = "c" + std::to_string(i);
            list[i].graphicNo = 1;
        }
    }

    static cPaletteWnd* StagePalette(int layer)
    {
        cPaletteWnd* palettes[] = {MainWnd->m_lpStageBlock, MainWnd->m_lpStageChara, MainWnd->m_lpStageItem};
        return palettes[layer];
    }
    static HWND SheetOf(cPaletteWnd* palette, int layer)
    {
        cPropWnd* sheets[] = {palette->m_lpBlockDataWnd, palette->m_lpCharaDataWnd, palette->m_lpItemDataWnd};
        return sheets[layer] ? sheets[layer]->m_hSheet : nullptr;
    }

    // 末尾へ新規作成 from the right-click menu of entry 1 of the layer's
    // stage palette, as the author gives it: the toolbar's 右クリックでメニュー,
    // the right click, the last item of the menu; then back to
    // 右クリックでパレットデータの編集.
    static void AppendNewEntry(int layer)
    {
        cPaletteWnd* palette = StagePalette(layer);
        BringToFront(palette->m_hWnd);
        GiveCommand(palette->m_hWnd, PltCmdRightMenu, palette->m_hToolbar, nullptr, Pumper());
        ASSERT_EQ(StageEdit.m_RightClickMode, 1);
        RECT canvas = {};
        GetWindowRect(GetDlgItem(palette->m_hWnd, PaletteWndCanvas), &canvas);
        const sPaletteCell cell = PaletteCellOf(1, palette->m_TopRow);
        const POINT entry = {canvas.left + cell.x + PaletteCellPixels / 2, canvas.top + cell.y + PaletteCellPixels / 2};
        ASSERT_EQ(GetAncestor(WindowFromPoint(entry), GA_ROOT), palette->m_hWnd) << "entry 1 is covered";
        // Up from no item chosen goes to the last one.
        g_MenuKeys = {VK_UP, VK_RETURN};
        g_MenuShown = false;
        const UINT_PTR timer = SetTimer(nullptr, 0, 10, AnswerMenu);
        QueueMouseMove(entry);
        QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
        QueueMouseButton(MOUSEEVENTF_RIGHTUP);
        LetInputArrive(Pumper());
        if (!g_MenuShown)
            KillTimer(nullptr, timer);
        ASSERT_TRUE(g_MenuShown) << "no menu on entry 1";
        GiveCommand(palette->m_hWnd, PltCmdRightEdit, palette->m_hToolbar, nullptr, Pumper());
        ASSERT_EQ(StageEdit.m_RightClickMode, 0);
    }

    // The entry window of entry index of the layer's stage palette, opened
    // with the author's right click and at the front; null when none opened.
    static HWND OpenStageEntry(int layer, int index)
    {
        cPaletteWnd* palette = StagePalette(layer);
        RightClickPaletteEntry(palette, index, Pumper());
        const HWND sheet = SheetOf(palette, layer);
        if (sheet) {
            BringToFront(sheet);
            LetInputArrive(Pumper());
        }
        return sheet;
    }

    // The author picks a row of a combo: with the arrow keys, or with the
    // mouse alone, a click that opens its list and a click on the row.
    static void Choose(HWND combo, int row, bool mouse)
    {
        if (!mouse) {
            ChooseRow(combo, row, Pumper());
            return;
        }
        if (!DropListAsAuthor(combo, Pumper()))
            return;
        COMBOBOXINFO info = {};
        info.cbSize = sizeof info;
        RECT rect = {};
        ASSERT_TRUE(GetComboBoxInfo(combo, &info) && info.hwndList);
        ASSERT_NE(SendMessageA(info.hwndList, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect)), LB_ERR);
        if (QueueClickAt(info.hwndList, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}))
            LetInputArrive(Pumper());
        EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)) << "the list stays open";
    }
    static std::string ShownText(HWND combo)
    {
        char text[128] = {};
        GetWindowTextA(combo, text, sizeof text);
        return text;
    }

    // The stored source and name of the entry of the layer's stage palette.
    struct sStored {
        int srcKind = -1;
        int srcIndex = -1;
        std::string name;
        int count = 0;
    };
    static sStored Stored(int layer, int index)
    {
        sStored s;
        auto take = [&](const auto& list) {
            s.count = list.Count();
            if (!list.IsIndex(index))
                return;
            s.srcKind = list[index].srcKind;
            s.srcIndex = list[index].srcIndex;
            s.name = list[index].name;
        };
        if (layer == 0)
            take(Stage.m_StgBlockList);
        else if (layer == 1)
            take(Stage.m_StgCharaList);
        else
            take(Stage.m_StgItemList);
        return s;
    }

    cVector<cEdBlock> m_Blocks;
    cVector<cEdChara> m_Charas;
    cVector<cEdItem> m_Items;
};

const char* const LayerNames[] = {"block", "character", "item"};

}

// The stage palettes hold entries 0 to 3 and the common lists 0 to 2: the new
// entry 4 is past the common list's end. Chosen, コモンパレット stays, 継承データ
// offers 001 first, the name box brings its name, and OK stores the source.
TEST_F(EntrySourceTest, ANewStageEntryPastTheCommonListsEndInheritsFromTheCommonPalette)
{
    // The toolbar's buttons.
    WriteStrips();
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (int layer = 0; layer < 3; ++layer) {
        for (bool mouse : {false, true}) {
            SCOPED_TRACE(std::string(LayerNames[layer]) + (mouse ? ", mouse" : ", keys"));
            m_Entries.emplace();
            NameCommon(3);
            StageEdit.SetLayer(layer);
            ASSERT_NO_FATAL_FAILURE(AppendNewEntry(layer));
            const sStored made = Stored(layer, 4);
            ASSERT_EQ(made.count, 5) << "末尾へ新規作成";
            ASSERT_EQ(made.srcIndex, 4) << "the new entry's own number";

            const HWND sheet = OpenStageEntry(layer, 4);
            ASSERT_TRUE(sheet);
            const HWND palette = Item(sheet, EntrySrcKindId);
            const HWND entry = Item(sheet, EntrySrcIndexId);
            ASSERT_EQ(SendMessageA(palette, CB_GETCURSEL, 0, 0), 0) << "継承しない";
            EXPECT_FALSE(IsWindowEnabled(entry));
            Recorder().messages.clear();

            Choose(palette, 1, mouse);
            EXPECT_EQ(ShownText(palette), "コモンパレット");
            EXPECT_TRUE(IsWindowEnabled(entry));
            EXPECT_EQ(SendMessageA(entry, CB_GETCOUNT, 0, 0), 2);
            EXPECT_EQ(ShownText(entry), "001 c1");
            EXPECT_TRUE(IsWindowEnabled(Item(sheet, 1024))) << "the name box";
            EXPECT_TRUE(Recorder().messages.empty());

            // The author picks the entry next, and the name follows it.
            Choose(entry, 1, mouse);
            EXPECT_EQ(ShownText(entry), "002 c2");
            ClickItemAsAuthor(Page(sheet), 1024, Pumper());
            char name[64] = {};
            GetDlgItemTextA(Page(sheet), EntryNameId, name, sizeof name);
            EXPECT_STREQ(name, "c2");

            PressSheetButton(sheet, PSBTN_OK);
            Settle();
            const sStored saved = Stored(layer, 4);
            EXPECT_EQ(saved.srcKind, PaletteCommon);
            EXPECT_EQ(saved.srcIndex, 2);
            EXPECT_EQ(saved.name, "c2");
        }
    }
}

// A common list of nothing but its empty entry 0: choosing コモンパレット
// tells the author, the choice goes back to 継承しない, and nothing of the
// entry changes.
TEST_F(EntrySourceTest, AChosenPaletteWithNothingToInheritFromSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    NameCommon(1);
    for (int layer = 0; layer < 3; ++layer) {
        for (bool mouse : {false, true}) {
            SCOPED_TRACE(std::string(LayerNames[layer]) + (mouse ? ", mouse" : ", keys"));
            m_Entries.emplace();
            StageEdit.SetLayer(layer);
            const HWND sheet = OpenStageEntry(layer, 2);
            ASSERT_TRUE(sheet);
            const HWND palette = Item(sheet, EntrySrcKindId);
            Recorder().messages.clear();

            Choose(palette, 1, mouse);
            EXPECT_EQ(Recorder().messages,
                      (std::vector<std::string>{"エラー: コモンパレットには継承できるデータがありません！\n"
                                                "パレットにデータを作成してから選んでください。"}));
            EXPECT_EQ(ShownText(palette), "継承しない");
            EXPECT_FALSE(IsWindowEnabled(Item(sheet, EntrySrcIndexId)));
            EXPECT_FALSE(IsWindowEnabled(Item(sheet, 1024))) << "the name box";

            PressSheetButton(sheet, PSBTN_OK);
            Settle();
            const sStored saved = Stored(layer, 2);
            EXPECT_EQ(saved.srcKind, PaletteNone);
            EXPECT_EQ(saved.name, std::string(1, "bci"[layer]) + "2");
        }
    }
}

// Only the author's choice moves a source number: an entry whose source lies
// past its list's end shows it dropped, as a load would, whether the window
// opens on it or steps to it with →.
TEST_F(EntrySourceTest, AnEntryOpenedOrSteppedToWithASourcePastTheListsEndShowsItDropped)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    NameCommon(3);
    cEdChara& stored = Stage.m_StgCharaList[2];
    stored.srcKind = PaletteCommon;
    stored.srcIndex = 7;
    StageEdit.SetLayer(1);
    for (int opened : {2, 1}) {
        SCOPED_TRACE(opened == 2 ? "opened" : "stepped to");
        const HWND sheet = OpenStageEntry(1, opened);
        ASSERT_TRUE(sheet);
        if (opened == 1)
            ClickItemAsAuthor(Page(sheet), EntryStepRightId, Pumper());
        char label[16] = {};
        GetDlgItemTextA(Page(sheet), EntryNoLabelId, label, sizeof label);
        EXPECT_STREQ(label, "No.2");
        EXPECT_EQ(ShownText(Item(sheet, EntrySrcKindId)), "継承しない");
        EXPECT_FALSE(IsWindowEnabled(Item(sheet, EntrySrcIndexId)));
        PressSheetButton(sheet, PSBTN_CANCEL);
        Settle();
    }
}
