/*
 * Checks the tables that tie dialog items to fields of the stage settings. Each row names an item
 * and a function that, given a settings object and the row's index, returns the address of the
 * field, so the tests compare addresses instead of values. Row positions, item numbers and label
 * order are fixed here and must change together with the tables.
 */
#include "editor/stage/stagesettingsfields.h"

#include "data/stageoptionnames.h"
#include "editor/stage/stagesettingsids.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Two rows bound to one field would store one control over the other.
template <class Rows>
void CollectFields(cStageSettings& s, const Rows& rows, std::set<const void*>& seen, const char* page)
{
    for (const auto& r : rows) {
        const int32_t* field = r.field(s, r.index);
        // The second part of the result is false when the address was in the set before. The
        // caller passes one set for all pages, so a clash between two pages shows up too.
        EXPECT_TRUE(seen.insert(field).second) << page << ": item " << r.id << " binds a field bound already";
    }
}

}

TEST(StageSettingsFields, EachPageBindsEveryFieldOnceAndEachItemOnce)
{
    cStageSettings s;
    std::set<const void*> fields;
    for (const sStagePageRows* rows : {&BasicPageRows(), &AdvancedPageRows(), &Advanced2PageRows()}) {
        CollectFields(s, rows->edits, fields, "edit");
        CollectFields(s, rows->checks, fields, "check");
        CollectFields(s, rows->combos, fields, "combo");
    }
    // 12 + 20 + 2 on the basic page, 21 + 22 + 2 and 32 + 16 on the advanced pages.
    EXPECT_EQ(fields.size(), 34u + 45u + 48u);

    for (const sDlgItemTable* each :
         {&StageBasicPageItems(), &StageAdvancedPageItems(), &StageAdvanced2PageItems(), &BackgroundDlgItems}) {
        const sDlgItemTable& table = *each;
        // A new set for each table: an item number must be unique within its dialog page but may
        // occur in another.
        std::set<uint16_t> ids;
        for (int i = 0; i < table.count; ++i)
            EXPECT_TRUE(ids.insert(table.items[i].id).second) << table.name << ": item " << table.items[i].id;
    }
}

TEST(StageSettingsFields, VanishRowsFollowTheRecordsInSideOrder)
{
    cStageSettings s;
    const sStagePageRows& rows = AdvancedPageRows();
    // The enemy shots' left margin: record 4, side 0, the 17th row after the frame rate.
    const sStageEditRow& margin = rows.edits[1 + 4 * SideCount + SideLeft];
    // With four sides to a record the index is 1 + 4 * 4 + 0 = 17, the first row being the frame
    // rate.
    EXPECT_EQ(margin.id, 11239);
    EXPECT_EQ(margin.spin, 11184);
    EXPECT_EQ(margin.field(s, margin.index), &s.m_Vanish[VanishEnemyShot].m_Distance[SideLeft]);
    // Two other checks stand before the vanish records here, against one row among the edits.
    const sStageCheckRow& bottom = rows.checks[2 + 2 * SideCount + SideBottom];
    EXPECT_EQ(bottom.id, 1445);
    EXPECT_EQ(bottom.field(s, bottom.index), &s.m_Vanish[VanishItem].m_On[SideBottom]);
}

TEST(StageSettingsFields, HitLevelIsStoredAsPositionPlusOne)
{
    const sStagePageRows& rows = AdvancedPageRows();
    const sStageComboRow* level = nullptr;
    for (const sStageComboRow& r : rows.combos)
        if (r.id == 1271)
            level = &r;
    // Stops the test before the pointer is used if no combo row has that number.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->offset, 1);
    // With the offset of 1, position 9 is stored as 10, the level its text names.
    EXPECT_STREQ(level->names[9], "レベル10 (速度制限=600)");
    EXPECT_STREQ(level->names[10], "レベル1 (速度制限=600)");
    EXPECT_STREQ(level->names[19], "");
}

TEST(StageSettingsFields, RangeLabelsGetTheResetDefaults)
{
    struct sCase {
        uint16_t label;
        const char* suffix;
    };
    const sCase cases[] = {
        {12862, " (16,24,下)"}, {12863, " (16,16,中)"}, {12860, " (16,24,下)"}, {12861, " (16,16,中)"},
        {1287, " (16,16)"},     {1290, " (12,8)"},      {1326, " (16,24,下)"},  {1327, " (16,16,中)"},
        {1291, " (12,24,下)"},  {1308, " (12,16,中)"},  {1292, " (30,30)"},     {1293, " (28,28)"},
        {1300, " (16,16)"},     {1301, " (16,16)"},     {1302, " (16,16)"},     {1303, " (16,16)"},
    };
    // The loop below indexes cases by the table's row count, so a difference in length must stop
    // the test before it reads past the end.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(HitRangeRowCount));
    for (int i = 0; i < HitRangeRowCount; ++i) {
        EXPECT_EQ(HitRangeRows[i].label, cases[i].label);
        EXPECT_EQ(HitRangeDefaultSuffix(HitRangeRows[i]), cases[i].suffix) << cases[i].label;
    }
}
