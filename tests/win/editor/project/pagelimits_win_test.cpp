// The text limits and list sizes of the entry pages and the database pages,
// one row each, as the real controls enforce them on the author's hands:
// - a text takes its limit's worth of double-byte characters (of bytes for
//   a field counted in bytes) pasted whole, and one character more leaves
//   it at that much; the same with single-byte characters, its limit's worth
//   in either count;
// - a list one row short of its size takes one pasted row, and then no more.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/database.h"
#include "editor/entries/entryids.h"
#include "editor/project/databaseids.h"
#include "editor/project/databasewnd.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/entries/entrysheetfixture_win.h"
#include "tests/win/editor/project/sheetwindowfixture_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/sheettab_win.h"

#include <gtest/gtest.h>
#include <prsht.h>

#include <optional>
#include <string>
#include <vector>

namespace {

enum class eWindow { Block, Chara, Item, Database };
enum class eLimit {
    Chars,   // characters, a double-byte one counting as one
    Bytes,
    Rows,    // data rows of a list (its closing row not counted)
};

struct sLimitRow {
    const char* control;   // the control as the author knows it
    eWindow window;
    int page;              // the entry window's page, or the database tab
    uint16_t id;
    eLimit kind;
    int limit;
    // A list's data, given so many rows before its window opens.
    void (*fill)(int rows);
    // The list lies in the animation pattern dialog of its page.
    bool inPatternDialog;
};

// The entries the windows open on (entry 2 of each stage palette).
cEdBlock& BlockEntry()
{
    return Stage.m_StgBlockList[2];
}
cEdChara& CharaEntry()
{
    return Stage.m_StgCharaList[2];
}
cEdItem& ItemEntry()
{
    return Stage.m_StgItemList[2];
}
cEdFlow& FirstFlow()
{
    if (CharaEntry().flows.empty())
        CharaEntry().flows.push_back(cEdFlow());
    return CharaEntry().flows[0];
}

// A database list with so many shown entries after its hidden ones.
template <class T>
void GiveShown(cVector<T>& list, int tab, int rows)
{
    list.Resize(DbPageTable[tab].list.firstIndex + rows);
}

const sLimitRow Rows[] = {
    // The block window.
    {"ブロック名", eWindow::Block, 0, EntryNameId, eLimit::Chars, 20, nullptr, false},
    {"出現条件", eWindow::Block, 0, EntryCondListId, eLimit::Rows, 99,
     [](int n) { BlockEntry().conditions.assign(n, cEdCond()); }, false},
    // The character window: the first page and the flow page.
    {"キャラ名", eWindow::Chara, 0, EntryNameId, eLimit::Chars, 20, nullptr, false},
    {"出現条件", eWindow::Chara, 0, EntryCondListId, eLimit::Rows, 99,
     [](int n) {
         CharaEntry().control = 1;   // a computer character: the list is enabled
         CharaEntry().conditions.assign(n, cEdCond());
     },
     false},
    {"メモ", eWindow::Chara, 3, FlowMemoId, eLimit::Chars, 200, nullptr, false},
    {"フロー", eWindow::Chara, 3, FlowListId, eLimit::Rows, 999,
     [](int n) {
         FirstFlow();
         CharaEntry().flows.Resize(n);
     },
     false},
    {"基本条件", eWindow::Chara, 3, FlowCondListId, eLimit::Rows, 99,
     [](int n) { FirstFlow().conditions.assign(n, cEdCond()); }, false},
    {"キー条件", eWindow::Chara, 3, FlowKeyListId, eLimit::Rows, 99,
     [](int n) { FirstFlow().keyConditions.assign(n, cEdKeyCond()); }, false},
    {"コマンド", eWindow::Chara, 3, FlowCmdListId, eLimit::Rows, 999,
     [](int n) { FirstFlow().commands.assign(n, cEdCommand()); }, false},
    // The item window.
    {"アイテム名", eWindow::Item, 0, EntryNameId, eLimit::Chars, 20, nullptr, false},
    {"出現条件", eWindow::Item, 0, EntryCondListId, eLimit::Rows, 99,
     [](int n) { ItemEntry().conditions.assign(n, cEdCond()); }, false},
    {"コマンド", eWindow::Item, 1, FlowCmdListId, eLimit::Rows, 999,
     [](int n) { ItemEntry().commands.assign(n, cEdCommand()); }, false},
    // The database, tab by tab.
    {"基本アニメセット 名称", eWindow::Database, DbTabAnimeSet, DbNameId, eLimit::Chars, 12, nullptr, false},
    {"基本アニメセット", eWindow::Database, DbTabAnimeSet, DbPageTable[DbTabAnimeSet].list.listId, eLimit::Rows,
     999, [](int n) { GiveShown(Database.m_AnimeSets, DbTabAnimeSet, n); }, false},
    {"アニメ 名称", eWindow::Database, DbTabAnime, DbNameId, eLimit::Chars, 12, nullptr, false},
    {"アニメ", eWindow::Database, DbTabAnime, DbPageTable[DbTabAnime].list.listId, eLimit::Rows, 999,
     [](int n) { GiveShown(Database.m_Animes, DbTabAnime, n); }, false},
    {"アニメパターン", eWindow::Database, DbTabAnime, PatternListId, eLimit::Rows, 99,
     [](int n) { Database.m_Animes[DbPageTable[DbTabAnime].list.firstIndex].m_Patterns.Resize(n); }, true},
    {"キャラの専用bmp 名称", eWindow::Database, DbTabCharaExc, DbNameId, eLimit::Chars, 12, nullptr, false},
    {"キャラの専用bmp パス", eWindow::Database, DbTabCharaExc, DbPathId, eLimit::Bytes, 260, nullptr, false},
    {"キャラの専用bmp", eWindow::Database, DbTabCharaExc, DbPageTable[DbTabCharaExc].list.listId, eLimit::Rows,
     999, [](int n) { GiveShown(Database.m_CharaExcs, DbTabCharaExc, n); }, false},
    {"ソードタイプ 名称", eWindow::Database, DbTabSwordType, DbNameId, eLimit::Chars, 12, nullptr, false},
    {"ビットマップ（左向き用）", eWindow::Database, DbTabSwordType, SwordLeftId, eLimit::Bytes, 260, nullptr,
     false},
    {"ビットマップ（右向き用）", eWindow::Database, DbTabSwordType, SwordRightId, eLimit::Bytes, 260, nullptr,
     false},
    {"ソードタイプ", eWindow::Database, DbTabSwordType, DbPageTable[DbTabSwordType].list.listId, eLimit::Rows, 99,
     [](int n) { GiveShown(Database.m_SwordTypes, DbTabSwordType, n); }, false},
    {"ソードの位置", eWindow::Database, DbTabSwordType, SwordPositionsId, eLimit::Rows, 99,
     [](int n) { Database.m_SwordTypes[DbPageTable[DbTabSwordType].list.firstIndex].m_Frames.Resize(n); }, false},
    {"エフェクト 名称", eWindow::Database, DbTabEffect, DbNameId, eLimit::Chars, 12, nullptr, false},
    {"エフェクト パス", eWindow::Database, DbTabEffect, DbPathId, eLimit::Bytes, 260, nullptr, false},
    {"エフェクト", eWindow::Database, DbTabEffect, DbPageTable[DbTabEffect].list.listId, eLimit::Rows, 999,
     [](int n) { GiveShown(Database.m_Effects, DbTabEffect, n); }, false},
    {"エフェクトのアニメ", eWindow::Database, DbTabEffect, EffectFramesId, eLimit::Rows, 99,
     [](int n) { Database.m_Effects[DbPageTable[DbTabEffect].list.firstIndex].m_Frames.Resize(n); }, false},
    {"キャラエフェクト 名称", eWindow::Database, DbTabCharaEffect, DbNameId, eLimit::Chars, 12, nullptr, false},
    {"キャラエフェクト", eWindow::Database, DbTabCharaEffect, DbPageTable[DbTabCharaEffect].list.listId,
     eLimit::Rows, 999, [](int n) { GiveShown(Database.m_CharaEffects, DbTabCharaEffect, n); }, false},
    {"画面エフェクト 名称", eWindow::Database, DbTabScrEffect, DbNameId, eLimit::Chars, 12, nullptr, false},
    {"画面エフェクト", eWindow::Database, DbTabScrEffect, DbPageTable[DbTabScrEffect].list.listId, eLimit::Rows,
     999, [](int n) { GiveShown(Database.m_ScrEffects, DbTabScrEffect, n); }, false},
    {"ピクチャー 名称", eWindow::Database, DbTabPicture, DbNameId, eLimit::Chars, 12, nullptr, false},
    {"ピクチャー パス", eWindow::Database, DbTabPicture, DbPathId, eLimit::Bytes, 260, nullptr, false},
    {"ピクチャー", eWindow::Database, DbTabPicture, DbPageTable[DbTabPicture].list.listId, eLimit::Rows, 999,
     [](int n) { GiveShown(Database.m_Pictures, DbTabPicture, n); }, false},
    {"効果音 名称", eWindow::Database, DbTabSound, DbNameId, eLimit::Chars, 12, nullptr, false},
    {"効果音 パス", eWindow::Database, DbTabSound, DbPathId, eLimit::Bytes, 260, nullptr, false},
    {"効果音", eWindow::Database, DbTabSound, DbPageTable[DbTabSound].list.listId, eLimit::Rows, 999,
     [](int n) { GiveShown(Database.m_Sounds, DbTabSound, n); }, false},
    {"BGM 名称", eWindow::Database, DbTabBgm, DbNameId, eLimit::Chars, 12, nullptr, false},
    {"BGM パス", eWindow::Database, DbTabBgm, DbPathId, eLimit::Bytes, 260, nullptr, false},
    {"BGM", eWindow::Database, DbTabBgm, DbPageTable[DbTabBgm].list.listId, eLimit::Rows, 999,
     [](int n) { GiveShown(Database.m_Bgms, DbTabBgm, n); }, false},
};

std::string Repeat(const char* unit, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += unit;
    return text;
}

std::string EditText(HWND edit)
{
    std::vector<char> text(static_cast<size_t>(GetWindowTextLengthA(edit)) + 1);
    GetWindowTextA(edit, text.data(), static_cast<int>(text.size()));
    return text.data();
}

int ListRows(HWND list)
{
    return static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
}

class PageLimitsTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        m_Entries.emplace();
    }
    void TearDown() override
    {
        DatabaseFixture::TearDown();
        m_Entries.reset();
    }

    // The field takes the limit's worth of characters whole, and one more
    // leaves it holding that much: double-byte characters (for a field
    // counted in bytes, as many as make its bytes) and single-byte ones. A
    // field counted in the other unit, held in another number of bytes, or
    // to another limit, odd or even, fails one of the four.
    static void ProbeText(HWND dialog, const sLimitRow& row)
    {
        const struct {
            const char* character;
            int fit;
        } probes[] = {
            {"全", row.kind == eLimit::Chars ? row.limit : row.limit / 2},
            {"a", row.limit},
        };
        const HWND edit = GetDlgItem(dialog, row.id);
        for (const auto& probe : probes) {
            SCOPED_TRACE(probe.character);
            const std::string whole = Repeat(probe.character, probe.fit);
            PasteOverAsAuthor(dialog, row.id, whole, Pumper());
            EXPECT_EQ(EditText(edit), whole) << "the limit's worth is taken whole";
            PasteOverAsAuthor(dialog, row.id, whole + probe.character, Pumper());
            EXPECT_EQ(EditText(edit), whole) << "one character more is not taken";
        }
    }

    // The list holds one row less than its size: a row copied and pasted
    // is taken, a second paste is not.
    static void ProbeRows(HWND dialog, const sLimitRow& row, const std::function<void()>& pump)
    {
        const HWND list = GetDlgItem(dialog, row.id);
        ASSERT_EQ(ListRows(list), row.limit) << "the rows given and the closing row";
        ClickListRow(list, 0, pump);
        PressKey('C', kCtrl, pump);
        PressKey('V', kCtrl, pump);
        EXPECT_EQ(ListRows(list), row.limit + 1) << "one row short of the size, a paste is taken";
        PressKey('V', kCtrl, pump);
        EXPECT_EQ(ListRows(list), row.limit + 1) << "at the size, a paste is refused";
    }

    static void Probe(HWND dialog, const sLimitRow& row, const std::function<void()>& pump)
    {
        SCOPED_TRACE(row.control);
        if (row.kind == eLimit::Rows)
            ProbeRows(dialog, row, pump);
        else
            ProbeText(dialog, row);
    }

    void OpenDatabase()
    {
        Command(CmdDatabase);
        Pump();
        ASSERT_TRUE(Window() && Window()->m_hSheet);
        BringToFront(Sheet());
        LetInputArrive(Pumper());
    }

    std::optional<cNamedStageEntries> m_Entries;
};

}

TEST_F(PageLimitsTest, EveryTextAndListOfTheEntryAndDatabasePagesStopsAtItsLimit)
{
    for (const sLimitRow& row : Rows)
        if (row.fill)
            row.fill(row.limit - 1);
    ASSERT_NO_FATAL_FAILURE(OpenWindows());

    const eWindow entries[] = {eWindow::Block, eWindow::Chara, eWindow::Item};
    for (int layer = 0; layer < 3; ++layer) {
        const HWND sheet = cNamedStageEntries::Open(layer, Pumper());
        ASSERT_TRUE(sheet) << layer;
        // The test moves the window to the screen's top left corner, so that
        // its lists are whole on the screen, where an author would drag it.
        SetWindowPos(sheet, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Pump();
        for (const sLimitRow& row : Rows) {
            if (row.window != entries[layer])
                continue;
            if (SheetPage(sheet) != row.page)
                ClickSheetTab(sheet, row.page, Pumper());
            Probe(PropSheet_GetCurrentPageHwnd(sheet), row, Pumper());
        }
        PressSheetButton(sheet, PSBTN_CANCEL);
        Settle();
    }

    ASSERT_NO_FATAL_FAILURE(OpenDatabase());
    SetWindowPos(Sheet(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump();
    for (const sLimitRow& row : Rows) {
        if (row.window != eWindow::Database)
            continue;
        cDbPage* page = SheetPage(Sheet()) == row.page ? Window()->m_lpDbPages[row.page] : Tab(row.page);
        ASSERT_TRUE(page && page->m_hWnd) << row.control;
        if (!row.inPatternDialog) {
            Probe(page->m_hWnd, row, Pumper());
            continue;
        }
        bool opened = false;
        WhenOpen("アニメパターン", [&](HWND dlg) {
            opened = true;
            Probe(dlg, row, {});
            ClickItem(dlg, DbSubCancelId);
        });
        Click(page, DbEditPatternId);
        DisarmModalActions();
        EXPECT_TRUE(opened) << row.control;
    }
    PressSheetButton(Sheet(), PSBTN_CANCEL);
    Settle();
}
