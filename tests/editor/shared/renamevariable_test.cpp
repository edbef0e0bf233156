// The "_" button's decision and the rows of a variable combo.
#include "data/varname.h"
#include "editor/shared/renamevariable.h"
#include "editor/entries/varnamelist.h"

#include <gtest/gtest.h>

// The number is checked before the scope and has to lie from 1 to count - 1: with 10 names, 9 asks
// and 10 beeps. Just scopes 0 and 1 lead to a question.
TEST(RenameVariable, NoVariableBeepsOtherScopesDoNothing)
{
    struct Case {
        int scope, number, count;
        eRenameStep step;
    } const cases[] = {
        {0, 0, 10, RenameBeep},      // the combo shows no variable
        {5, 0, 10, RenameBeep},      // the beep comes before the scope
        {2, 3, 10, RenameNothing},
        {-1, 3, 10, RenameNothing},
        {0, 3, 10, RenameAsk},
        {1, 9, 10, RenameAsk},
        {1, 10, 10, RenameBeep},     // outside the names
        {0, -1, 10, RenameBeep},
        {0, 1, 0, RenameBeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scope << "/" << c.number << "/" << c.count);
        EXPECT_EQ(RenameVariableStep(c.scope, c.number, c.count), c.step);
    }
}

TEST(RenameVariable, RowsNumberVariablesFromOneInThreeDigits)
{
    // Entry 0 gets no row, so three names make two rows and row r shows variable r + 1. An empty
    // name still keeps its row.
    cVector<cVarName> names;
    names.push_back(cVarName("none"));
    names.push_back(cVarName("鍵"));
    names.push_back(cVarName(""));
    cVector<std::string> rows;
    MakeVarNameList(rows, &names);
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows[0], "001 鍵");
    EXPECT_EQ(rows[1], "002 ");
    // The rows of the call before must go when there are no names.
    MakeVarNameList(rows, nullptr);
    EXPECT_EQ(rows.Count(), 0);
}
