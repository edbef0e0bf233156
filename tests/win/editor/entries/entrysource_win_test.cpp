// The inheritance source of a new stage entry through the real windows: the
// entry made with the stage palette's 末尾へ新規作成 takes its own number
// as its source number, which lies past the end of a shorter common list.
// Choosing コモンパレット, with the keys or the mouse, sticks and offers the
// first entry to inherit from; a common list with nothing to inherit from
// says so and leaves the source as it was. Blocks, characters and items
// alike. The rule acts on the palette the author settles on: one the arrow
// keys only pass on a placed block's window neither says so nor moves the
// source number.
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
        ASSERT_NO_FATAL_FAILURE(LeaveTheToolbar(palette, entry));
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
        ASSERT_NO_FATAL_FAILURE(LeaveTheToolbar(palette, entry));
    }

    // The hand leaves a toolbar button it clicked for a point of the
    // entries. Rested on the button long enough (as a loaded machine may
    // keep it), it has brought up the button's tooltip, which lies over the
    // entries until the tooltip sees the hand gone.
    static void LeaveTheToolbar(cPaletteWnd* palette, POINT to)
    {
        QueueMouseMove(to);
        LetInputArrive(Pumper());
        const HWND tips = reinterpret_cast<HWND>(SendMessageA(palette->m_hToolbar, TB_GETTOOLTIPS, 0, 0));
        for (DWORD start = GetTickCount(); tips && IsWindowVisible(tips) && GetTickCount() - start < 10000;) {
            Pump();
            Sleep(10);
        }
        ASSERT_FALSE(tips && IsWindowVisible(tips)) << "the tooltip of the palette's toolbar stays";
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

    // The author picks a row of a combo: with the arrow keys and then Tab
    // to move on, or with the mouse alone, a click that opens its list and a
    // click on the row.
    static void Choose(HWND combo, int row, bool mouse)
    {
        if (!mouse) {
            StepToRow(combo, row, Pumper());
            PressKey(VK_TAB, kNoMods, Pumper());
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

    // The window of a block placed at a cell of the map, its source the
    // number given under 継承しない; the sheet, at the front, or null.
    static constexpr int CellX = 5, CellY = 4;
    static HWND OpenPlacedBlock(int srcIndex)
    {
        cEdBlock placed;
        placed.graphicNo = 1;
        placed.name = "placed";
        placed.srcKind = PaletteNone;
        placed.srcIndex = static_cast<int16_t>(srcIndex);
        Stage.m_BlockLayer.Set(Stage.CellIndex(CellX, CellY), placed);
        StageEdit.SetLayer(0);
        RightDoubleClickMapCell(CellX, CellY, Pumper());
        cBlockDataWnd* w = MainWnd->m_lpStageBlock->m_lpBlockDataWnd;
        if (!w || !w->m_hSheet)
            return nullptr;
        BringToFront(w->m_hSheet);
        LetInputArrive(Pumper());
        return w->m_hSheet;
    }
    static bool PlacedBlockWindowOpen()
    {
        const cBlockDataWnd* w = MainWnd->m_lpStageBlock->m_lpBlockDataWnd;
        return w && w->m_hSheet && IsWindowVisible(w->m_hSheet);
    }
    static const cEdBlock& PlacedBlock() { return Stage.m_BlockLayer[Stage.CellIndex(CellX, CellY)]; }

    cVector<cEdBlock> m_Blocks;
    cVector<cEdChara> m_Charas;
    cVector<cEdItem> m_Items;
};

const char* const EmptyCommonText = "エラー: コモンパレットには継承できるデータがありません！\n"
                                    "パレットにデータを作成してから選んでください。";
const char* const EmptyStageText = "エラー: ステージパレットには継承できるデータがありません！\n"
                                   "パレットにデータを作成してから選んでください。";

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

// A placed block offers 継承しない, コモンパレット and ステージパレット. The
// stage palette holds b0 to b3; the block's number is kept under 継承しない.
// The author steps down the closed list with the arrow keys and stops: what
// the keys passed says nothing and moves nothing; where the author stops
// takes the rule once the focus leaves the list (Tab, a click elsewhere) or
// the window writes back (Enter). A refused palette is put back and keeps
// the window open; キャンセル drops the step unseen.
TEST_F(EntrySourceTest, AnArrowKeyStepsThroughPalettesAndTheRuleActsWhereTheAuthorStops)
{
    enum eThen { Tab, Enter, ClickOk, ClickCancel, CancelDraggedOff };
    const struct {
        const char* what;
        int commonCount;   // 1: nothing to inherit from
        int srcIndex;
        int downs;         // arrow keys; negative: notches of the wheel
        eThen then;
        const char* shownWhileStepping;   // 継承データ before the author moves on
        const char* box;                  // as the author moves on; null for none
        const char* palette;              // shown after
        const char* entry;
        bool open;                        // the window after
        int storedKind;                   // after OK
        int storedIndex;
        int stageCount = 4;               // 1: nothing to inherit from
    } cases[] = {
        {"past an empty common palette, Tab", 1, 3, 2, Tab, "003 b3", nullptr, "ステージパレット", "003 b3", true,
         PaletteStage, 3},
        {"past a common palette without 3, Tab", 3, 3, 2, Tab, "003 b3", nullptr, "ステージパレット", "003 b3", true,
         PaletteStage, 3},
        {"past a common palette without 3, the wheel, Tab", 3, 3, -2, Tab, "003 b3", nullptr, "ステージパレット",
         "003 b3", true, PaletteStage, 3},
        {"past an empty common palette, the wheel, Enter", 1, 3, -2, Enter, "003 b3", nullptr, nullptr, nullptr, false,
         PaletteStage, 3},
        {"past a common palette without 3, Enter", 3, 3, 2, Enter, "003 b3", nullptr, nullptr, nullptr, false,
         PaletteStage, 3},
        {"to a stage palette without 7, Tab", 3, 7, 2, Tab, "", nullptr, "ステージパレット", "001 b1", true, PaletteStage,
         1},
        {"to an empty common palette, Tab", 1, 3, 1, Tab, "", EmptyCommonText, "継承しない", "", true, PaletteNone, 3},
        {"to an empty common palette, Enter", 1, 3, 1, Enter, "", EmptyCommonText, "継承しない", "", true, PaletteNone,
         3},
        {"to an empty common palette, a click on OK", 1, 3, 1, ClickOk, "", EmptyCommonText, "継承しない", "", true,
         PaletteNone, 3},
        {"to an empty common palette, a click on キャンセル", 1, 3, 1, ClickCancel, "", nullptr, nullptr, nullptr, false,
         PaletteNone, 3},
        // The press may yet close the window; dragged off, it did not.
        {"to an empty common palette, a press on キャンセル dragged off", 1, 3, 1, CancelDraggedOff, "",
         EmptyCommonText, "継承しない", "", true, PaletteNone, 3},
        // Put back to the palette the block had, not to the one passed.
        {"past a common palette to an empty stage palette, Tab", 3, 3, 2, Tab, "", EmptyStageText, "継承しない", "", true,
         PaletteNone, 3, 1},
    };
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Entries.emplace();
        NameCommon(c.commonCount);
        Stage.m_StgBlockList.Resize(c.stageCount);
        const HWND sheet = OpenPlacedBlock(c.srcIndex);
        ASSERT_TRUE(sheet);
        const HWND palette = Item(sheet, EntrySrcKindId);
        const HWND entry = Item(sheet, EntrySrcIndexId);
        ASSERT_EQ(SendMessageA(palette, CB_GETCOUNT, 0, 0), 3);
        ASSERT_EQ(SendMessageA(palette, CB_GETCURSEL, 0, 0), 0) << "継承しない";
        Recorder().messages.clear();

        if (c.downs > 0) {
            StepToRow(palette, c.downs, Pumper());
        } else {
            StepToRow(palette, 0, Pumper());   // the focus, no step
            for (int i = 0; i < -c.downs; ++i)
                TurnWheel(palette, -WHEEL_DELTA, Pumper());
        }
        EXPECT_EQ(ShownText(palette), c.downs == 1 ? "コモンパレット" : "ステージパレット");
        EXPECT_EQ(ShownText(entry), c.shownWhileStepping);
        // A palette stepped to offers its entries; an empty one offers none.
        const int stepped = c.downs < 0 ? -c.downs : c.downs;
        EXPECT_EQ(IsWindowEnabled(entry) != FALSE, (stepped == 1 ? c.commonCount : c.stageCount) > 1);
        EXPECT_TRUE(Recorder().messages.empty()) << "a box while stepping: " << Recorder().messages.front();

        switch (c.then) {
        case Tab:
            PressKey(VK_TAB, kNoMods, Pumper());
            break;
        case Enter:
            PressKey(VK_RETURN, kNoMods, Pumper());
            break;
        case ClickOk:
            PressSheetButton(sheet, PSBTN_OK);
            break;
        case ClickCancel:
            PressSheetButton(sheet, PSBTN_CANCEL);
            break;
        case CancelDraggedOff: {
            const HWND cancel = GetDlgItem(sheet, IDCANCEL);
            RECT r = {};
            GetClientRect(cancel, &r);
            // Pressed on the button, let go above it, over the sheet.
            const POINT stroke[] = {{r.right / 2, r.bottom / 2}, {r.right / 2, -20}};
            Drag(cancel, stroke, 2, false, Pumper());
            break;
        }
        }
        Settle();
        EXPECT_EQ(Recorder().messages, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        ASSERT_EQ(PlacedBlockWindowOpen(), c.open);
        if (c.open) {
            EXPECT_EQ(ShownText(palette), c.palette);
            EXPECT_EQ(ShownText(entry), c.entry);
            EXPECT_EQ(IsWindowEnabled(entry) != FALSE, std::string(c.palette) != "継承しない");
            PressSheetButton(sheet, PSBTN_OK);
            Settle();
            ASSERT_FALSE(PlacedBlockWindowOpen());
        }
        EXPECT_EQ(PlacedBlock().srcKind, c.storedKind);
        EXPECT_EQ(PlacedBlock().srcIndex, c.storedIndex);
        EXPECT_EQ(PlacedBlock().name, "placed");
    }
}

// The mouse settles at once: a click on a row of the open list applies the
// rule, a palette lacking the number gives its first entry, an empty one
// says so naming itself, and the choice goes back.
TEST_F(EntrySourceTest, AMouseChoiceOnAPlacedBlockTakesTheRuleAtOnce)
{
    const struct {
        const char* what;
        int commonCount;
        int stageCount;
        int row;
        const char* box;
        const char* palette;
        const char* entry;
        int storedKind;
        int storedIndex;
    } cases[] = {
        {"a stage palette without 7", 3, 4, 2, nullptr, "ステージパレット", "001 b1", PaletteStage, 1},
        {"an empty stage palette", 3, 1, 2, EmptyStageText, "継承しない", "", PaletteNone, 7},
        {"an empty common palette", 1, 4, 1, EmptyCommonText, "継承しない", "", PaletteNone, 7},
        {"a common palette without 7", 3, 4, 1, nullptr, "コモンパレット", "001 c1", PaletteCommon, 1},
    };
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Entries.emplace();
        NameCommon(c.commonCount);
        Stage.m_StgBlockList.Resize(c.stageCount);
        const HWND sheet = OpenPlacedBlock(7);
        ASSERT_TRUE(sheet);
        const HWND palette = Item(sheet, EntrySrcKindId);
        const HWND entry = Item(sheet, EntrySrcIndexId);
        Recorder().messages.clear();

        Choose(palette, c.row, true);
        EXPECT_EQ(Recorder().messages, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        EXPECT_EQ(ShownText(palette), c.palette);
        EXPECT_EQ(ShownText(entry), c.entry);
        PressSheetButton(sheet, PSBTN_OK);
        Settle();
        ASSERT_FALSE(PlacedBlockWindowOpen());
        EXPECT_EQ(PlacedBlock().srcKind, c.storedKind);
        EXPECT_EQ(PlacedBlock().srcIndex, c.storedIndex);
    }
}

// ←/→ leave the entry only once a refused palette is told: pressed with the
// focus still on the way from a palette with nothing to inherit from, the
// author reads why, the entry stays and the palette goes back; the next
// press steps.
TEST_F(EntrySourceTest, AStepToAnotherEntryWaitsUntilARefusedPaletteIsTold)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    NameCommon(1);
    StageEdit.SetLayer(0);
    const HWND sheet = OpenStageEntry(0, 2);
    ASSERT_TRUE(sheet);
    const HWND palette = Item(sheet, EntrySrcKindId);
    const HWND no = Item(sheet, EntryNoLabelId);
    const std::string shownNo = ShownText(no);
    Recorder().messages.clear();

    StepToRow(palette, 1, Pumper());
    EXPECT_TRUE(Recorder().messages.empty());
    ClickItemAsAuthor(Page(sheet), EntryStepRightId, Pumper());
    Settle();
    EXPECT_EQ(Recorder().messages, std::vector<std::string>{EmptyCommonText});
    EXPECT_EQ(ShownText(no), shownNo) << "the entry stepped past the refusal";
    EXPECT_EQ(ShownText(palette), "継承しない");

    Recorder().messages.clear();
    ClickItemAsAuthor(Page(sheet), EntryStepRightId, Pumper());
    Settle();
    EXPECT_TRUE(Recorder().messages.empty());
    EXPECT_NE(ShownText(no), shownNo);
    PressSheetButton(sheet, PSBTN_CANCEL);
    Settle();
    EXPECT_EQ(Stored(0, 2).srcKind, PaletteNone);
}
