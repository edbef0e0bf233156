// Rows, selection, edit buffer and the update protocol of a record list.
#include "tests/support/listtestrig.h"

#include "data/worldmapevent.h"

#include <gtest/gtest.h>

namespace {

using Strs = std::vector<std::string>;

sListShape SingleShape(bool allowNone)
{
    sListShape s;
    s.multi = false;
    s.minCount = 1;
    s.appendRow = false;
    s.allowNone = allowNone;
    return s;
}

} // namespace

TEST(CtrlListRows, DatabaseListHidesEntryZeroAndPadsNumbersToTheCount)
{
    cListRig rig(NumberedRecs("e", 11), DatabaseShape());
    ASSERT_EQ(rig.box.GetCount(), 11);
    EXPECT_EQ(rig.box.rows[0], "01 e1");
    EXPECT_EQ(rig.box.rows[8], "09 e9");
    EXPECT_EQ(rig.box.rows[9], "10 e10");
    EXPECT_EQ(rig.box.rows[10], std::string(64, '-'));

    // Selecting the dash row puts the blank record into the edit buffer.
    EXPECT_EQ(rig.edit.name, "e1");
    rig.box.Click(10);
    EXPECT_EQ(rig.list.ReadSelection(), 0);
    EXPECT_EQ(rig.edit.name, "");
    EXPECT_EQ(rig.edit.value, 7);
    EXPECT_EQ(rig.list.GetCurData(), -1);

    cListRig small(MakeRecs({"zero", "a", "b"}), DatabaseShape());
    EXPECT_EQ(small.box.rows, (Strs{"1 a", "2 b", std::string(64, '-')}));
}

TEST(CtrlListRows, EmptyListShowsOnlyTheAppendRow)
{
    cListRig rig({});
    EXPECT_EQ(rig.box.rows, Strs{std::string(64, '-')});
    rig.edit.name = "stale";
    rig.box.Click(0);
    EXPECT_EQ(rig.list.ReadSelection(), 0);
    EXPECT_EQ(rig.edit.name, "");
}

TEST(CtrlListRows, EventTemplatesAreNumberedToTwoDigits)
{
    cVector<cWorldMapEvent> events(12);
    for (int i = 0; i < 12; ++i)
        events[i].m_sName = "ev" + std::to_string(i);
    cFakeListBox box(true);
    cCtrlListCore<cWorldMapEvent> list;
    CtrlListParam<cWorldMapEvent> p;
    p.Set(1241, nullptr, &events, nullptr, 1,
          [](std::string& out, unsigned, const cWorldMapEvent* e) { out = e->m_sName; }, 1, 1, 99, 0, 1, 0);
    list.Bind(&box, p);
    EXPECT_EQ(box.rows.front(), "01 ev0");
    EXPECT_EQ(box.rows[11], "12 ev11");
    // Clearing an event gives it its default page again.
    events[0].m_Pages.clear();
    list.Select(0, 0);
    EXPECT_EQ(list.Clear(), 1);
    EXPECT_EQ(events[0].m_Pages.Count(), 1);
    EXPECT_EQ(events[0].m_sName, "");
}

TEST(CtrlListRows, RowsWrittenWithAContextReadTheContextTheListWasGiven)
{
    cVector<cWorldMapEvent> events(2);
    events[0].m_sName = "a";
    events[1].m_sName = "b";
    cFakeListBox box(true);
    cCtrlListCore<cWorldMapEvent> list;
    CtrlListParam<cWorldMapEvent> p;
    p.Set(1241, nullptr, &events, nullptr, 1, nullptr, 0, 0, 99, 0, 0, 0);
    const std::string prefix = "ctx:";
    p.SetRowText([](std::string& out, unsigned row, const cWorldMapEvent* e, const void* context) {
        out = *static_cast<const std::string*>(context) + e->m_sName + std::to_string(row);
    }, &prefix);
    list.Bind(&box, p);
    EXPECT_EQ(box.rows, (Strs{"ctx:a0", "ctx:b1"}));
}

TEST(CtrlListSelection, SetCurSelOutsideTheRows)
{
    struct sCase {
        bool allowNone;
        int row;
        int expect;
    };
    // Single-select: -1 means row 0 unless the list may stand unselected;
    // a row past the data is no row.
    const sCase cases[] = {{false, -1, 0}, {true, -1, -1}, {false, 7, -1}, {false, 2, 2}};
    for (const sCase& c : cases) {
        cListRig rig(MakeRecs({"a", "b", "c"}), SingleShape(c.allowNone));
        rig.list.SetCurSel(c.row, 1);
        EXPECT_EQ(rig.list.CurRow(), c.expect) << c.row;
        EXPECT_EQ(rig.box.GetCurSel(), c.expect) << c.row;
    }

    // Multi-select: a row past the append row falls back to the row of the last flag.
    cListRig rig(MakeRecs({"a", "b", "c"}));
    rig.list.Select(1, 1);
    rig.list.SetCurSel(9, 1);
    EXPECT_EQ(rig.list.CurRow(), 3);
    EXPECT_TRUE(rig.list.IsAppendRow(3));
}

TEST(CtrlListSelection, CopiedRecordAlwaysMatchesTheCurrentRow)
{
    cListRig rig(MakeRecs({"a", "b"}));
    rig.ShiftClick(1);
    // Rows added by Append have no flags yet; selecting one still selects it.
    rig.list.Append();
    rig.list.Append();
    rig.list.SetCurSel(3, 1);
    EXPECT_EQ(rig.list.CurRow(), 3);
    EXPECT_EQ(rig.list.GetCurSel(), 3);
    EXPECT_TRUE(rig.box.sel[3]);
    EXPECT_EQ(rig.edit.name, "");

    rig.work[3].name = "d";
    rig.list.Select(3, 1);
    EXPECT_EQ(rig.edit.name, "d");
}

TEST(CtrlListSelection, MinimumZeroWithoutAppendRowMayStandUnselected)
{
    sListShape s;
    s.minCount = 0;
    s.appendRow = false;
    s.allowNone = false;
    cListRig rig(MakeRecs({"a"}), s);
    EXPECT_TRUE(rig.list.AllowsNone());
    s.minCount = 1;
    cListRig other(MakeRecs({"a"}), s);
    EXPECT_FALSE(other.list.AllowsNone());
}

TEST(CtrlListSelection, ReadSelectionFollowsTheFirstFlaggedRow)
{
    cListRig rig(MakeRecs({"a", "b", "c", "d"}));
    rig.box.Click(1);
    rig.box.ShiftClick(2);
    rig.box.CtrlClick(2);   // caret on row 2, which is no longer selected
    EXPECT_EQ(rig.list.ReadSelection(), 1);
    EXPECT_EQ(rig.list.CurRow(), 1);
    EXPECT_EQ(rig.edit.name, "b");
    EXPECT_EQ(rig.box.caret, 1);
}

TEST(CtrlListSelection, SingleSelectReadSelection)
{
    cListRig rig(MakeRecs({"a", "b", "c"}), SingleShape(false));
    rig.box.SetCurSel(2);
    EXPECT_EQ(rig.list.ReadSelection(), 1);
    EXPECT_EQ(rig.edit.name, "c");
    EXPECT_EQ(rig.list.GetCurData(), 2);
}

TEST(CtrlListSelection, RightClickHitsRowsAndMissesBelowThem)
{
    cListRig rig(MakeRecs({"a", "b", "c"}));   // rows a b c and the append row
    rig.box.height = 200;
    EXPECT_EQ(rig.list.OnClick(5, 2), 1);
    EXPECT_EQ(rig.list.CurRow(), 0);
    EXPECT_EQ(rig.list.OnClick(5, 14), 1);
    EXPECT_EQ(rig.list.CurRow(), 1);
    EXPECT_EQ(rig.edit.name, "b");

    // Below the last row, and outside the box: nothing changes.
    EXPECT_EQ(rig.list.OnClick(5, 13 * 4 + 1), 0);
    EXPECT_EQ(rig.list.OnClick(-3, 5), 0);
    EXPECT_EQ(rig.list.CurRow(), 1);
    EXPECT_EQ(rig.list.SelFlags(), (cVector<int>{0, 1, 0, 0}));
}

// A right click takes the focus while the row before is still current, as a
// left click's press does: the field the focus leaves is stored into the row
// it showed, and the clicked row comes into the edit buffer after.
TEST(CtrlListSelection, ARightClickTakesTheFocusBeforeItsRowBecomesCurrent)
{
    cListRig rig(MakeRecs({"a", "b", "c"}));
    rig.Click(0);
    rig.box.focus = false;
    rig.box.onFocusTaken = [&rig] {
        rig.edit.name = "a2";
        rig.list.StoreEdit();
    };
    EXPECT_EQ(rig.list.OnClick(5, 13 * 2 + 4), 1);
    EXPECT_EQ(Names(rig.work), (std::vector<std::string>{"a2", "b", "c"}));
    EXPECT_EQ(rig.list.CurRow(), 2);
    EXPECT_EQ(rig.edit.name, "c");
}

TEST(CtrlListSelection, RightClickInsideAMultiSelectionKeepsIt)
{
    cListRig rig(MakeRecs({"a", "b", "c", "d"}));
    rig.Click(1);
    rig.ShiftClick(3);
    rig.box.focus = false;
    EXPECT_EQ(rig.list.OnClick(0, 13 * 2 + 4), 1);
    EXPECT_EQ(rig.list.SelFlags(), (cVector<int>{0, 1, 1, 1, 0}));
    EXPECT_EQ(rig.list.CurRow(), 2);
    EXPECT_TRUE(rig.box.focus);
    // Outside the selection it starts a new one.
    EXPECT_EQ(rig.list.OnClick(0, 1), 1);
    EXPECT_EQ(rig.list.SelFlags(), (cVector<int>{1, 0, 0, 0, 0}));
}

TEST(CtrlListSelection, ShiftClickAfterARightClickExtendsFromTheRightClickedRow)
{
    cListRig rig(MakeRecs({"a", "b", "c", "d", "e"}));
    rig.Click(0);
    EXPECT_EQ(rig.list.OnClick(0, 13 * 2 + 4), 1);
    EXPECT_EQ(rig.list.AnchorRow(), 2);
    // A popup command, then the page thaws its lists: the refill must put
    // back the anchor of the right click, not the one before it.
    rig.list.CopySel();
    rig.list.EndUpdate();
    EXPECT_EQ(rig.box.anchor, 2);
    rig.ShiftClick(4);
    EXPECT_EQ(rig.box.Selected(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(rig.list.SelFlags(), (cVector<int>{0, 0, 1, 1, 1, 0}));
}

TEST(CtrlListUpdate, DataToCtrlAfterTheBoundVectorShrank)
{
    cListRig rig(MakeRecs({"a", "b", "c", "d"}));
    rig.Click(3);
    rig.bound.resize(2);
    rig.list.DataToCtrl();
    EXPECT_EQ(rig.list.CurRow(), 1);
    EXPECT_EQ(rig.edit.name, "b");
    EXPECT_EQ(rig.box.Selected(), (std::vector<int>{1}));

    // With the append row current the last record becomes current.
    rig.Click(2);
    EXPECT_EQ(rig.edit.name, "");
    rig.list.DataToCtrl();
    EXPECT_EQ(rig.list.CurRow(), 1);
    EXPECT_EQ(rig.edit.name, "b");
}

TEST(CtrlListUpdate, OnlyApplyWritesTheBoundVector)
{
    cListRig rig(MakeRecs({"a", "b"}));
    rig.list.Append();
    EXPECT_EQ(rig.bound.Count(), 2);
    rig.list.CtrlToData();
    EXPECT_EQ(rig.bound.Count(), 3);
}

TEST(CtrlListUpdate, ScrolledTopRowSurvivesRefills)
{
    cListRig rig(NumberedRecs("r", 30));
    rig.box.top = 12;
    rig.list.OnScrolled();
    rig.list.Refill();
    EXPECT_EQ(rig.box.top, 12);
    rig.list.EndUpdate();
    EXPECT_EQ(rig.box.top, 12);
}

TEST(CtrlListUpdate, EndUpdateRestoresASelection)
{
    cListRig rig(MakeRecs({"a", "b", "c"}));
    rig.Click(2);
    rig.list.EndUpdate();
    // The author deselects every row: the last saved selection comes back.
    rig.box.CtrlClick(2);
    rig.list.ReadSelection();
    rig.box.redraw = false;
    rig.list.EndUpdate();
    EXPECT_EQ(rig.list.SelFlags(), (cVector<int>{0, 0, 1, 0}));
    EXPECT_EQ(rig.list.CurRow(), 2);
    EXPECT_TRUE(rig.box.redraw);

    // Single-select: no row becomes the saved row, a row past the end row 0.
    cListRig single(MakeRecs({"a", "b", "c"}), SingleShape(false));
    single.list.SetCurSel(1, 1);
    single.list.EndUpdate();
    single.list.SetCurSel(-5, 0);
    single.list.EndUpdate();
    EXPECT_EQ(single.list.CurRow(), 1);
}

TEST(CtrlListUpdate, StoreEditWritesTheCurrentRecordOnly)
{
    cListRig rig(MakeRecs({"a", "b"}));
    rig.Click(1);
    rig.edit.name = "B!";
    EXPECT_EQ(rig.list.StoreEdit(), 1);
    EXPECT_EQ(Names(rig.work), (Strs{"a", "B!"}));
    EXPECT_EQ(rig.box.rows[1], "B!");

    rig.Click(2);   // append row
    rig.edit.name = "x";
    EXPECT_EQ(rig.list.StoreEdit(), 0);
    EXPECT_EQ(rig.work.Count(), 2);
}

TEST(CtrlListFiles, AddFilesAppendsOnlyPathsNotHeldYet)
{
    cVector<std::string> files;
    cFakeListBox box(false);
    cCtrlListCore<std::string> list;
    CtrlListParam<std::string> p;
    p.Set(1328, nullptr, &files, nullptr, 0, [](std::string& out, unsigned, const std::string* s) { out = *s; }, 0,
          0, 1000, 0, 1, 0);
    list.Bind(&box, p);
    EXPECT_EQ(box.rows, Strs{ std::string(64, '-') });

    // Equal means byte for byte: another case is another path.
    EXPECT_EQ(list.AddFiles({ "bmp\\a.bmp", "bmp\\b.bmp", "bmp\\a.bmp", "bmp\\A.bmp" }), 3);
    EXPECT_EQ(list.AddFiles({ "bmp\\b.bmp", "bmp\\c.bmp" }), 1);
    EXPECT_EQ(list.AddFiles({}), 0);
    const Strs want = { "bmp\\a.bmp", "bmp\\b.bmp", "bmp\\A.bmp", "bmp\\c.bmp" };
    EXPECT_EQ(Strs(files.begin(), files.end()), want);
    Strs rows = want;
    rows.push_back(std::string(64, '-'));
    EXPECT_EQ(box.rows, rows);
    EXPECT_TRUE(box.redraw);
    EXPECT_EQ(box.GetCurSel(), 0);
}
