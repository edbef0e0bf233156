// Editing commands, clipboard, keys, menus and row editors of a record list.
#include "tests/support/listtestrig.h"

#include "resources/listctrlres.h"

#include <gtest/gtest.h>

namespace {

using Strs = std::vector<std::string>;

// A single-select list without the append row has no row at all when it is empty, so its current
// row can become -1. The caller picks the minimum: 0 lets Delete empty the list, 1 keeps the last
// record.
sListShape SingleShape(int minCount)
{
    sListShape s;
    s.multi = false;
    s.minCount = minCount;
    s.appendRow = false;
    return s;
}

} // namespace

// Three places hold data here: the bound vector, the working copy the commands change, and the
// edit buffer for the current row. Cut and Paste touch the last two, and the bound records stay as
// they were until CtrlToData copies the working records back.
TEST(CtrlListEdit, CutAndPasteMovesRowsOnlyInTheWorkingCopy)
{
    cListRig rig(MakeRecs({"r0", "r1", "r2", "r3", "r4"}));
    rig.Click(1);
    rig.ShiftClick(2);
    rig.list.SetAccelIds(ID_LIST1_CUT, ID_LIST1_COPY, ID_LIST1_PASTE, 0, ID_LIST1_INSERT, 0, ID_LIST1_DELETE);

    EXPECT_EQ(rig.Key('X', true), 1);
    EXPECT_EQ(Names(rig.work), (Strs{"r0", "r3", "r4"}));
    EXPECT_EQ(Names(rig.list.Clipboard()), (Strs{"r1", "r2"}));
    // Three records are left but there are four flags, because the append row has one too. Row 1,
    // where the cut began, now holds r3 and is the current row.
    EXPECT_EQ(rig.list.SelFlags(), (cVector<int>{0, 1, 0, 0}));

    // Paste inserts before the current row, so with row 0 current the two records land ahead of
    // r0. The edit buffer then follows to r1, the first pasted record.
    rig.Click(0);
    EXPECT_EQ(rig.Key('V', true), 1);
    EXPECT_EQ(Names(rig.work), (Strs{"r1", "r2", "r0", "r3", "r4"}));
    EXPECT_EQ(rig.edit.name, "r1");
    // Redraw has to be on again once the rows are rebuilt, or the box would go on showing the old
    // ones.
    EXPECT_TRUE(rig.box.redraw);

    EXPECT_EQ(Names(rig.bound), (Strs{"r0", "r1", "r2", "r3", "r4"}));
    rig.list.CtrlToData();
    EXPECT_EQ(Names(rig.bound), (Strs{"r1", "r2", "r0", "r3", "r4"}));
}

// Entry 0 is not shown, so row n stands for record n + 1: a click on row 4 selects record 5. A
// fixed list keeps its numbering, which is why the Delete key blanks a record in place instead of
// moving the later ones up.
TEST(CtrlListEdit, FullFixedListRefusesAppendAndClearsOnDelete)
{
    cVector<sTestRec> recs = NumberedRecs("e", 1000);   // entry 0 and 999 shown entries
    cListRig rig(recs, DatabaseShape());
    // This has to come before the keys are pressed. It makes 'I' send the append command and
    // Delete send the clear command, where the default ids would insert and delete.
    ASSERT_EQ(rig.list.StoreAccelGroup(ListSetFixed, 1), 1);
    rig.Click(4);

    EXPECT_EQ(rig.Key('I', true), 0);
    EXPECT_EQ(rig.box.commands, (std::vector<uint16_t>{ID_LIST1_APPEND}));
    EXPECT_EQ(rig.box.beeps, 1);
    EXPECT_EQ(rig.work.Count(), 1000);

    // A new record carries the value 7, so 42 shows whether Clear resets the whole record or just
    // blanks its name.
    rig.work[5].value = 42;
    EXPECT_EQ(rig.Key(ListKeyDelete, false), 1);
    // The append command from the earlier key is gone from this vector, so the rig holds the
    // commands of the latest key alone.
    EXPECT_EQ(rig.box.commands, (std::vector<uint16_t>{ID_LIST1_CLEAR}));
    EXPECT_EQ(rig.work.Count(), 1000);
    EXPECT_EQ(rig.work[5].name, "");
    EXPECT_EQ(rig.work[5].value, 7);
    EXPECT_EQ(rig.work[4].name, "e4");
    EXPECT_EQ(rig.edit.name, "");
    // The row keeps its number and the space after it even though the name is empty. Row 4 shows
    // 005 because of the hidden entry 0.
    EXPECT_EQ(rig.box.rows[4], "005 ");
}

// With no call to SetAccelIds or StoreAccelGroup, 'I' inserts and Delete deletes. One recorded
// command and one changed row per key show that a key press is not carried out twice.
TEST(CtrlListEdit, ConstructorIdsChangeTheListOncePerKey)
{
    cListRig rig(MakeRecs({"a", "b", "c"}));
    rig.Click(1);
    EXPECT_EQ(rig.Key('I', true), 1);
    EXPECT_EQ(rig.box.commands, (std::vector<uint16_t>{ID_LIST1_INSERT}));
    EXPECT_EQ(Names(rig.work), (Strs{"a", "", "b", "c"}));

    // The blank record pushed "b" from row 1 to row 2, so this click selects "b".
    rig.Click(2);
    EXPECT_EQ(rig.Key(ListKeyDelete, false), 1);
    EXPECT_EQ(rig.box.commands, (std::vector<uint16_t>{ID_LIST1_DELETE}));
    EXPECT_EQ(Names(rig.work), (Strs{"a", "", "c"}));
}

// A key press goes through two stages: it is turned into a command, and the command is then
// carried out if the list has the focus. Without the focus the first stage still happens, but the
// records stay untouched and the answer is 0.
TEST(CtrlListEdit, CommandsNeedTheFocusAndANonZeroId)
{
    cListRig rig(MakeRecs({"a", "b"}));
    rig.Click(0);
    rig.box.focus = false;
    EXPECT_EQ(rig.Key('I', true), 0);
    EXPECT_EQ(rig.box.commands.size(), 1u);   // the key still became a command
    EXPECT_EQ(rig.work.Count(), 2);

    rig.box.focus = true;
    // SetAccelIds may be given 0 for some of its ids, as the first test does, so a command of 0
    // must not match one of those.
    EXPECT_EQ(rig.list.OnCommand(0), 0);
    EXPECT_EQ(rig.list.OnMenuCommand(ID_POPUP1_DELETE), 1);
    EXPECT_EQ(Names(rig.work), (Strs{"b"}));
    // The high word (the notification) does not matter.
    EXPECT_EQ(rig.list.OnCommand((1u << 16) | ID_LIST1_COPY), 1);
    EXPECT_EQ(Names(rig.list.Clipboard()), (Strs{"b"}));
    // Menu ids and key ids are separate sets. OnMenuCommand acted on the popup's delete id above
    // but answers 0 to the id that OnCommand has just accepted for copying.
    EXPECT_EQ(rig.list.OnMenuCommand(ID_LIST1_COPY), 0);
}

// Rows 1 to 3 go and "e" moves up to row 1, which becomes current. If the old flags of rows 1 to 3
// survived, the next command would act on rows nobody selected.
TEST(CtrlListEdit, CutOfThreeRowsLeavesOnlyTheCurrentRowFlagged)
{
    cListRig rig(MakeRecs({"a", "b", "c", "d", "e"}));
    rig.Click(1);
    rig.ShiftClick(3);
    EXPECT_EQ(rig.list.Cut(), 1);
    EXPECT_EQ(Names(rig.list.Clipboard()), (Strs{"b", "c", "d"}));
    EXPECT_EQ(Names(rig.work), (Strs{"a", "e"}));
    EXPECT_EQ(rig.list.SelFlags(), (cVector<int>{0, 1, 0}));
    EXPECT_EQ(rig.edit.name, "e");
}

TEST(CtrlListEdit, DeleteStopsAtTheMinimum)
{
    sListShape s;
    s.minCount = 1;
    cListRig rig(MakeRecs({"a", "b", "c"}), s);
    rig.Click(0);
    rig.ShiftClick(2);
    // Flagged rows are removed from the top until the minimum is reached. With three flagged and a
    // minimum of 1, "a" and "b" go and "c" stays, and the answer is still 1 because something was
    // removed. The next call can remove nothing, so it beeps and answers 0.
    EXPECT_EQ(rig.list.Delete(-1, 0), 1);
    EXPECT_EQ(Names(rig.work), (Strs{"c"}));
    EXPECT_EQ(rig.list.Delete(-1, 0), 0);
    EXPECT_EQ(rig.box.beeps, 1);

    // Cut at the minimum copies but removes nothing.
    rig.Click(0);
    EXPECT_EQ(rig.list.Cut(), 0);
    EXPECT_EQ(Names(rig.list.Clipboard()), (Strs{"c"}));
    EXPECT_EQ(rig.work.Count(), 1);
}

// The append row can be flagged like other rows but holds no record. A selection of that row alone
// therefore gives Delete nothing to work on, and it refuses.
TEST(CtrlListEdit, DeleteWithNothingFlaggedBeeps)
{
    cListRig rig(MakeRecs({"a", "b"}));
    rig.Click(2);   // only the append row
    EXPECT_EQ(rig.list.Delete(-1, 0), 0);
    EXPECT_EQ(rig.box.beeps, 1);
    EXPECT_EQ(rig.work.Count(), 2);
}

TEST(CtrlListEdit, DeletingTheLastRowsLeavesAValidCurrentRow)
{
    // Multi-select without an append row: the last data row takes over.
    sListShape s;
    s.appendRow = false;
    cListRig rig(MakeRecs({"a", "b", "c"}), s);
    rig.Click(1);
    rig.ShiftClick(2);
    // The shift click left the caret on row 2. Moving it to row 1 and reading the selection makes
    // row 1 current, a row that is gone after the delete, so the current row has to drop back to
    // 0.
    rig.box.caret = 1;
    rig.list.ReadSelection();
    EXPECT_EQ(rig.list.Delete(-1, 0), 1);
    EXPECT_EQ(Names(rig.work), (Strs{"a"}));
    EXPECT_EQ(rig.list.CurRow(), 0);
    EXPECT_EQ(rig.edit.name, "a");

    // Single-select: the row above becomes current; the last row empties the buffer.
    cListRig single(MakeRecs({"a", "b"}), SingleShape(0));
    single.list.SetCurSel(1, 1);
    EXPECT_EQ(single.list.Delete(-1, 0), 1);
    EXPECT_EQ(single.list.CurRow(), 0);
    EXPECT_EQ(single.edit.name, "a");
    EXPECT_EQ(single.list.Delete(-1, 0), 1);
    EXPECT_EQ(single.work.Count(), 0);
    EXPECT_EQ(single.list.CurRow(), -1);
    EXPECT_EQ(single.edit.name, "");
    // No row: nothing to delete, but no refusal either.
    EXPECT_EQ(single.list.Delete(-1, 0), 1);
    EXPECT_EQ(single.box.beeps, 0);
}

// Paste inserts before the current row. The append row stands behind the last record, so at row 3
// of three records the copies go in at index 3, the end.
TEST(CtrlListEdit, PasteOnTheAppendRowAppends)
{
    cListRig rig(MakeRecs({"a", "b", "c"}));
    rig.Click(0);
    rig.ShiftClick(1);
    rig.list.CopySel();
    rig.Click(3);
    EXPECT_EQ(rig.list.Paste(), 1);
    EXPECT_EQ(Names(rig.work), (Strs{"a", "b", "c", "a", "b"}));
}

// In a multi-select list an empty copy counts as success: the clipboard is left empty, and pasting
// it also answers 1 and changes nothing. A single-select list has no such case and beeps when
// there is no current record.
TEST(CtrlListEdit, CopyOfTheAppendRowCopiesNothing)
{
    cListRig rig(MakeRecs({"a", "b"}));
    rig.Click(2);
    EXPECT_EQ(rig.list.CopySel(), 1);
    EXPECT_TRUE(rig.list.Clipboard().empty());
    EXPECT_EQ(rig.list.Paste(), 1);
    EXPECT_EQ(rig.work.Count(), 2);

    // Single-select: no current data row is a refusal.
    cListRig single(MakeRecs({}), SingleShape(0));
    EXPECT_EQ(single.list.CopySel(), 0);
    EXPECT_EQ(single.box.beeps, 1);
}

// A record put into the clipboard from outside replaces whatever the list
// had copied, and pastes like a copied row.
TEST(CtrlListEdit, SetClipboardHoldsExactlyTheOneRecord)
{
    cListRig rig(MakeRecs({"a", "b", "c"}));
    rig.Click(0);
    rig.ShiftClick(1);
    rig.list.CopySel();
    rig.list.SetClipboard(sTestRec{"x", 3});
    EXPECT_EQ(Names(rig.list.Clipboard()), (Strs{"x"}));
    rig.Click(2);
    EXPECT_EQ(rig.list.Paste(), 1);
    EXPECT_EQ(Names(rig.work), (Strs{"a", "b", "x", "c"}));
    // A fresh record would have the value 7, so the 3 shows that the whole record was pasted and
    // not just its name.
    EXPECT_EQ(rig.work[2].value, 3);
}

// Paste takes the whole clipboard or none of it. Four records plus two would make 6, over the
// maximum of 5, so not even the one record that would still fit goes in.
TEST(CtrlListEdit, PasteRefusesToPassTheMaximum)
{
    sListShape s;
    s.maxCount = 5;
    cListRig rig(MakeRecs({"a", "b", "c"}), s);
    rig.Click(0);
    rig.ShiftClick(1);
    rig.list.CopySel();
    EXPECT_EQ(rig.list.Paste(), 1);   // 3 + 2 = 5: fits exactly
    EXPECT_EQ(rig.work.Count(), 5);
    rig.Click(0);
    EXPECT_EQ(rig.list.Paste(), 0);
    EXPECT_EQ(rig.work.Count(), 5);

    cListRig four(MakeRecs({"a", "b", "c", "d"}), s);
    four.Click(0);
    four.ShiftClick(1);
    four.list.CopySel();
    EXPECT_EQ(four.list.Paste(), 0);   // 4 + 2 would pass 5
    EXPECT_EQ(four.box.beeps, 1);
    EXPECT_EQ(four.work.Count(), 4);
}

TEST(CtrlListEdit, PasteWithoutACurrentRowBeeps)
{
    cListRig rig(MakeRecs({"a"}));
    rig.Click(0);
    rig.list.CopySel();
    // The control click takes back the selection of row 0 but leaves the caret there. After
    // ReadSelection the list has no current row, so Paste has no place to insert although the
    // clipboard holds a record.
    rig.box.CtrlClick(0);   // caret on an unselected row
    rig.list.ReadSelection();
    EXPECT_EQ(rig.list.Paste(), 0);
    EXPECT_EQ(rig.box.beeps, 1);
}

TEST(CtrlListEdit, SetCount)
{
    sListShape s;
    s.minCount = 1;
    cListRig rig(NumberedRecs("r", 8), s);
    // 0 lies under the minimum of 1, and 100 is more than this list may hold. Both calls beep and
    // leave the eight records alone.
    EXPECT_EQ(rig.list.SetCount(0), 0);
    EXPECT_EQ(rig.list.SetCount(100), 0);
    EXPECT_EQ(rig.box.beeps, 2);

    rig.Click(7);
    // Row 7 disappears when the list shrinks to five, so row 0 takes over. The current row, the
    // edit buffer and the box's selection have to move together, or the author would be editing a
    // different record from the one highlighted.
    EXPECT_EQ(rig.list.SetCount(5), 1);
    EXPECT_EQ(rig.work.Count(), 5);
    EXPECT_EQ(rig.list.CurRow(), 0);
    EXPECT_EQ(rig.edit.name, "r0");
    EXPECT_EQ(rig.list.GetCurSel(), 0);
    EXPECT_EQ(rig.box.Selected(), (std::vector<int>{0}));

    rig.Click(2);
    // Growing the list leaves the current row where it was and fills the new places with default
    // records, whose value is 7.
    EXPECT_EQ(rig.list.SetCount(9), 1);
    EXPECT_EQ(rig.work.Count(), 9);
    EXPECT_EQ(rig.work[8].value, 7);
    EXPECT_EQ(rig.list.CurRow(), 2);
    EXPECT_EQ(rig.edit.name, "r2");

    // Hidden records stay when the shown count changes.
    cListRig db(NumberedRecs("e", 4), DatabaseShape());
    // The count is that of the shown rows: 1 shown row plus the hidden entry 0 leaves two records.
    EXPECT_EQ(db.list.SetCount(1), 1);
    EXPECT_EQ(Names(db.work), (Strs{"e0", "e1"}));
}

// Append adds at the end whatever row is current, while InsertNew adds at the current row. Both
// make the new record current. Clear resets the flagged records without changing their number.
TEST(CtrlListEdit, AppendInsertAndClear)
{
    cListRig rig(MakeRecs({"a", "b"}));
    rig.Click(1);
    EXPECT_EQ(rig.list.Append(), 1);
    EXPECT_EQ(Names(rig.work), (Strs{"a", "b", ""}));
    EXPECT_EQ(rig.list.CurRow(), 2);

    rig.Click(3);   // append row: insert adds at the end
    EXPECT_EQ(rig.list.InsertNew(), 1);
    EXPECT_EQ(rig.work.Count(), 4);
    EXPECT_EQ(rig.list.CurRow(), 3);

    // Moving the values off the default of 7 lets the check on record 0 tell a real reset from a
    // record that was left alone.
    rig.work[0].value = 3;
    rig.work[1].value = 3;
    rig.Click(0);
    rig.ShiftClick(1);
    EXPECT_EQ(rig.list.Clear(), 1);
    EXPECT_EQ(Names(rig.work), (Strs{"", "", "", ""}));
    EXPECT_EQ(rig.work[0].value, 7);

    sListShape s;
    s.maxCount = 4;
    cListRig full(NumberedRecs("f", 4), s);
    EXPECT_EQ(full.list.Append(), 0);
    EXPECT_EQ(full.list.InsertNew(), 0);
    EXPECT_EQ(full.box.beeps, 2);
}

// Append has to drop the flag of row 0 when it selects the new row. Clear works on the flagged
// rows, so a flag left behind would blank "a" as well.
TEST(CtrlListEdit, AnAppendedRowIsTheOnlySelectedRowSoClearResetsItAlone)
{
    cListRig rig(MakeRecs({"a", "b"}));
    rig.Click(0);
    EXPECT_EQ(rig.list.Append(), 1);
    EXPECT_EQ(rig.list.GetCurData(), 2);
    rig.work[2].name = "c";
    EXPECT_EQ(rig.list.Clear(), 1);
    EXPECT_EQ(Names(rig.work), (Strs{"a", "b", ""}));
}

// Clear resets the current record in the working copy and loads the buffer again. A buffer still
// holding "b" would no longer match its record.
TEST(CtrlListEdit, SingleSelectClearResetsTheCurrentRecord)
{
    cListRig rig(MakeRecs({"a", "b"}), SingleShape(1));
    rig.list.SetCurSel(1, 1);
    EXPECT_EQ(rig.list.Clear(), 1);
    EXPECT_EQ(Names(rig.work), (Strs{"a", ""}));
    EXPECT_EQ(rig.edit.name, "");
}

// The inserted row is current while the callback runs, so GetCurData leads to the new record. Once
// the callback accepts, the starting row is current again, one place further down. "b" moves from
// row 1 to 2, 3 and 4, and each new record lands right before it, which keeps x, y, z in order.
TEST(CtrlListRowEditor, InsertedRowsKeepTheirOrderBeforeTheStartRow)
{
    cListRig rig(MakeRecs({"a", "b"}));
    rig.Click(1);
    int n = 0;
    for (const char* name : {"x", "y", "z"}) {
        EXPECT_EQ(rig.list.InsertRowEditor([&] {
            rig.work[rig.list.GetCurData()].name = name;
            ++n;
            return 1;
        }),
                  1);
    }
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Names(rig.work), (Strs{"a", "x", "y", "z", "b"}));
    EXPECT_EQ(rig.list.CurRow(), 4);
    EXPECT_EQ(rig.edit.name, "b");
    EXPECT_EQ(rig.box.rows[3], "z");
    // The box highlights the current row alone, not the inserted one as well.
    EXPECT_EQ(rig.box.Selected(), std::vector<int>{4});
}

TEST(CtrlListRowEditor, CancelledInsertLeavesTheRecordsAsTheyWere)
{
    cListRig rig(MakeRecs({"a", "b", "c", "d"}));
    rig.Click(1);
    rig.ShiftClick(2);
    // Turning redraw off first makes the check at the end mean something: the cancelled insert has
    // to switch it on itself.
    rig.box.redraw = false;
    // An answer of 0 from the callback takes the inserted record out again.
    EXPECT_EQ(rig.list.InsertRowEditor([] { return 0; }), 0);
    EXPECT_EQ(Names(rig.work), (Strs{"a", "b", "c", "d"}));
    // The row that was current (the caret row) is current again, and alone selected.
    EXPECT_EQ(rig.list.SelFlags(), (cVector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(rig.edit.name, "c");
    EXPECT_TRUE(rig.box.redraw);
}

// The maximum is checked before the callback runs, so the author is not shown an editor for a
// record that cannot be kept.
TEST(CtrlListRowEditor, RefusedInsertOpensNothingAndAnswersZero)
{
    sListShape s;
    s.maxCount = 2;
    cListRig rig(MakeRecs({"a", "b"}), s);
    bool opened = false;
    EXPECT_EQ(rig.list.InsertRowEditor([&] {
        opened = true;
        return 1;
    }),
              0);
    EXPECT_FALSE(opened);
    EXPECT_EQ(rig.box.beeps, 1);
}

// Row 1 is the append row, which has no record to hand to an editor, so the callback is not
// called.
TEST(CtrlListRowEditor, NoDataRowOpensNothing)
{
    cListRig rig(MakeRecs({"a"}));
    rig.Click(1);
    bool opened = false;
    EXPECT_EQ(rig.list.OpenRowEditor([&] {
        opened = true;
        return 1;
    }),
              0);
    EXPECT_FALSE(opened);
}

// The callback changes the working record directly. The box keeps its own copy of the text, so the
// list has to write the row again after an accepted edit.
TEST(CtrlListRowEditor, AcceptedEditShowsTheNewText)
{
    cListRig rig(MakeRecs({"a", "b"}));
    rig.Click(1);
    EXPECT_EQ(rig.list.OpenRowEditor([&] {
        rig.work[1].name = "B";
        return 1;
    }),
              1);
    EXPECT_EQ(rig.box.rows[1], "B");
}

// The step starts from the caret row, row 1, and not from the first flagged row. The flags of rows
// 0 and 1 must go, or a later Delete would take them along with row 2.
TEST(CtrlListRowEditor, SelectNextLeavesTheNextRowTheOnlyHighlightedRow)
{
    cListRig rig(MakeRecs({"a", "b", "c", "d"}));
    rig.Click(0);
    rig.ShiftClick(1);
    rig.list.SelectNext(1);
    EXPECT_EQ(rig.list.CurRow(), 2);
    EXPECT_EQ(rig.list.SelFlags(), (cVector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(rig.box.Selected(), std::vector<int>{2});
    EXPECT_EQ(rig.edit.name, "c");
}

TEST(CtrlListRowEditor, SelectNextFromTheLastDataRowReachesTheAppendRow)
{
    cListRig rig(MakeRecs({"a", "b"}));
    rig.Click(1);
    rig.list.SelectNext(1);
    EXPECT_EQ(rig.list.CurRow(), 2);
    EXPECT_TRUE(rig.list.IsAppendRow(rig.list.CurRow()));
    EXPECT_EQ(rig.list.SelFlags(), (cVector<int>{0, 0, 1}));
    // From the append row it stays there.
    rig.list.SelectNext(1);
    EXPECT_EQ(rig.list.CurRow(), 2);
}
