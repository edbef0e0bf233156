// The portable half of the system settings window: the font table, the
// bindings of the pages' rows, the enabling rules, tab 6's plan, the music
// rows and what "再生" may play, and apply.
#include "editor/project/sysfontnames.h"
#include "editor/project/sysiniplan.h"
#include "editor/project/syspagerows.h"
#include "editor/project/sysrules.h"
#include "editor/project/syssound.h"
#include "editor/project/systemids.h"
#include "editor/project/systemwnd.h"
#include "editor/shared/savefailure.h"

#include "tests/support/recorder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

using Strs = std::vector<std::string>;

// Whether each rule target of a page is enabled with the given boxes ticked,
// and which boxes a rule unticks.
struct sRuleResult {
    // Only ids that some rule targets get an entry. Reading another id with [] inserts false, so a
    // test that asks whether a rule exists has to use count instead.
    std::map<uint16_t, bool> enabled;
    std::set<uint16_t> unticked;
};

// Each rule is judged against the same set of ticked boxes. A box that one rule unticks still
// counts as ticked for the rules after it, and if two rules shared a target, the later result
// would stay.
sRuleResult RunRules(int tab, const std::set<uint16_t>& ticked)
{
    sRuleResult r;
    const auto isOn = [&](uint16_t id) { return ticked.count(id) != 0; };
    for (const sSysRule& rule : SysPageRules(tab)) {
        const bool on = SysRuleEnabled(rule, isOn);
        r.enabled[rule.target] = on;
        if (!on && rule.untick)
            r.unticked.insert(rule.target);
    }
    return r;
}

std::set<uint16_t> ItemsOf(int tab)
{
    std::set<uint16_t> ids;
    const sDlgItemTable& t = SysPageItems(tab);
    for (int i = 0; i < t.count; ++i)
        ids.insert(t.items[i].id);
    return ids;
}

}

TEST(SysFontNames, TheTableEndsAfterSydnieAndTheDefaultIsMsPGothic)
{
    // The settings store the font as a position in this table, so moving an entry would change the
    // font of saved settings. The empty string at 122 ends the list, which leaves 0 to 121 as
    // usable positions.
    EXPECT_STREQ(SysFontNames[0], "System");
    EXPECT_STREQ(SysFontNames[SysDefaultFont], "ＭＳ Ｐゴシック");
    EXPECT_STREQ(SysFontNames[38], "Wingdings");
    EXPECT_STREQ(SysFontNames[121], "Sydnie");
    EXPECT_STREQ(SysFontNames[122], "");
    EXPECT_EQ(cSystemData().m_nFont, SysDefaultFont);
    // These are one below the range, the end mark itself, and a number far past the table. All
    // give null rather than an empty name.
    for (int position : {-1, 122, 1000})
        EXPECT_EQ(SysFontName(position), nullptr) << position;
    EXPECT_STREQ(SysFontName(121), "Sydnie");
}

TEST(SysPageItems, EachPageNamesAnItemOnceAndItsRulesOnlyItsOwnItems)
{
    for (int tab = 0; tab < SysTabCount; ++tab) {
        SCOPED_TRACE(tab);
        const sDlgItemTable& t = SysPageItems(tab);
        EXPECT_EQ(t.dialog, SysPageDlgIds[tab]);
        const std::set<uint16_t> ids = ItemsOf(tab);
        EXPECT_EQ(static_cast<int>(ids.size()), t.count) << "an item bound twice";
        EXPECT_TRUE(ids.count(SysFocusPictureId));
        for (const sSysRule& rule : SysPageRules(tab)) {
            EXPECT_TRUE(ids.count(rule.target)) << rule.target;
            // A source of 0 means that the rule does not have that condition, so there is no item
            // to look for.
            for (uint16_t source : {rule.whileOn, rule.whileOff})
                EXPECT_TRUE(!source || ids.count(source)) << source;
        }
    }
    // Tab 4 keeps 1006 as the text of the remaining lives.
    EXPECT_TRUE(ItemsOf(SysTabMenu).count(1006));
    // The sum is 121. A control added to or taken from this page changes the item count, and this
    // expression has to change with it.
    EXPECT_EQ(SysPageItems(SysTabStockSound).count, 1 + 25 * 2 + 17 * 3 + 4 * 3 + 1 + 3 * 2);
}

TEST(SysPageRows, RowsBindTheFieldsOfTheirItems)
{
    cSystemData d;
    // The lookup returns the address of the field inside d, not its value. Comparing addresses
    // tells apart two fields that happen to hold the same number. An id without an int row on the
    // page gives null, which fails the comparison.
    const auto intField = [&](int tab, uint16_t id) -> int32_t* {
        const sSysPageRows& rows = SysPageRows(tab);
        for (const auto& r : rows.checks)
            if (r.id == id)
                return r.field(d, r.index);
        for (const auto& r : rows.edits)
            if (r.id == id)
                return r.field(d, r.index);
        for (const auto& r : rows.combos)
            if (r.id == id)
                return r.field(d, r.index);
        return nullptr;
    };
    const auto byteField = [&](int tab, uint16_t id) -> uint8_t* {
        const sSysPageRows& rows = SysPageRows(tab);
        for (const auto& r : rows.byteChecks)
            if (r.id == id)
                return r.field(d, r.index);
        for (const auto& r : rows.byteEdits)
            if (r.id == id)
                return r.field(d, r.index);
        return nullptr;
    };
    const auto textRow = [&](int tab, uint16_t id) -> const sSysTextRow* {
        for (const auto& r : SysPageRows(tab).texts)
            if (r.id == id)
                return &r;
        return nullptr;
    };
    // The same number binds other fields on other pages.
    EXPECT_EQ(intField(SysTabGeneral, 1327), &d.m_n1UpScore);
    EXPECT_EQ(intField(SysTabMode, 1327), &d.m_InfiniteLives[0]);
    EXPECT_EQ(byteField(SysTabStockSound, 1327), &d.m_StockTargets[0]);
    EXPECT_EQ(intField(SysTabGeneral, 1454), &d.m_nFont);
    EXPECT_EQ(byteField(SysTabStockSound, 1454), &d.m_MenuMusicLoop[1]);

    EXPECT_EQ(intField(SysTabMode, ModeMapAfterDeathId), &d.m_nMapAfterDeath);
    EXPECT_EQ(intField(SysTabMode, ModeLivesOnMapId), &d.m_nLivesOnMap);
    EXPECT_EQ(intField(SysTabMode, 1330), &d.m_InitialLives[1]);
    EXPECT_EQ(intField(SysTabMode, 1342), &d.m_Rankings[2].m_nOn);
    EXPECT_EQ(byteField(SysTabMode, 1323), &d.m_Rankings[0].m_Switches[1]);
    EXPECT_EQ(byteField(SysTabMode, 1355), &d.m_Rankings[2].m_Switches[4]);
    EXPECT_EQ(byteField(SysTabStockSound, 1408), &d.m_StockTargets[22]);
    EXPECT_EQ(byteField(SysTabStockSound, 1481), &d.m_StockReset[24]);
    EXPECT_EQ(byteField(SysTabStockSound, 1414), &d.m_TransparentB);
    EXPECT_EQ(intField(SysTabStockSound, 1404), &d.m_MenuMusic[3]);
    EXPECT_EQ(intField(SysTabMenu, 1463), &d.m_StatusItems[2].m_nThresholdUnit);
    EXPECT_EQ(intField(SysTabMenu, 1391), &d.m_StatusItems[3].m_nShowNumber);
    EXPECT_EQ(intField(SysTabMenu, 1372), &d.m_StatusItems[4].m_nMaxDigits);
    EXPECT_EQ(intField(SysTabMenu, 1390), &d.m_WorldMenu[3].m_nEnabled);
    EXPECT_EQ(intField(SysTabIni, IniDDDepthId), &d.m_nDDDepthAtBpp0);

    // The limit and the dbcs setting belong to the row, not to the page: term 16 takes 24 and term
    // 27 only 16, and the sound path is the one sample here with dbcs 0.
    struct sText {
        int tab;
        uint16_t id;
        std::string* field;
        int limit;
        int dbcs;
    } texts[] = {
        {SysTabGeneral, GenTitleId, &d.m_sGameTitle, 30, 1},
        {SysTabStockSound, 1405, &d.m_SoundEffects[16], 260, 0},
        {SysTabMenu, 1006, &d.m_StatusItems[4].m_sLabel, 5, 1},
        {SysTabMenu, 1023, &d.m_WorldMenu[3].m_sText, 8, 1},
        {SysTabMenu, 1016, &d.m_TitleMenu[6].m_sText, 8, 1},
        {SysTabMenu, 1027, &d.m_RankingKinds[3], 16, 1},
        {SysTabTerms, 1391, &d.m_Terms[16], 24, 1},
        {SysTabTerms, 1402, &d.m_Terms[27], 16, 1},
    };
    for (const sText& t : texts) {
        SCOPED_TRACE(t.id);
        const sSysTextRow* row = textRow(t.tab, t.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->field(d, row->index), t.field);
        EXPECT_EQ(row->limit, t.limit);
        EXPECT_EQ(row->dbcs, t.dbcs);
    }
    EXPECT_EQ(d.m_Terms[27], "F3キーでランキングへ登録");
}

TEST(SysPageRules, GeneralAndModeRules)
{
    sRuleResult r = RunRules(SysTabGeneral, {});
    EXPECT_FALSE(r.enabled[GenScoreId]);
    EXPECT_FALSE(r.enabled[GenSpeedId]);
    EXPECT_TRUE(r.unticked.empty()) << "tab 1 changes no value";
    r = RunRules(SysTabGeneral, {GenClear1UpId, GenInvincibleId});
    EXPECT_TRUE(r.enabled[GenScoreId]);
    EXPECT_TRUE(r.enabled[GenSpeedId]);

    // Lives edits while their ∞ box is not ticked; criteria follow ランキングON.
    r = RunRules(SysTabMode, {1327, 1344, ModeShareLivesId, 1335});
    // 1327 and 1344 are ticked ∞ boxes, so the lives edits 1321 and 1337 go off, while 1330 stays
    // on because its own box is not in the set. 1335 switches on the criteria of slot 1 alone.
    EXPECT_FALSE(r.enabled[1321]);
    EXPECT_TRUE(r.enabled[1330]);
    EXPECT_FALSE(r.enabled[1337]);
    EXPECT_TRUE(r.enabled[ModeMapAfterDeathId]);
    EXPECT_TRUE(r.enabled[ModeLivesOnMapId]);
    EXPECT_TRUE(r.unticked.empty());
    for (int slot = 0; slot < 3; ++slot)
        for (uint16_t id : ModeCriterionIds[slot])
            EXPECT_EQ(r.enabled[id], slot == 1) << id;

    // Without shared lives the two dependent boxes are disabled and unticked.
    r = RunRules(SysTabMode, {ModeMapAfterDeathId, ModeLivesOnMapId});
    EXPECT_FALSE(r.enabled[ModeMapAfterDeathId]);
    EXPECT_FALSE(r.enabled[ModeLivesOnMapId]);
    // Both boxes were passed in as ticked, which does not help them: the rule looks at the shared
    // lives box, and its untick setting clears the dependent ones.
    EXPECT_EQ(r.unticked, (std::set<uint16_t>{ModeMapAfterDeathId, ModeLivesOnMapId}));
}

TEST(SysPageRules, StockSoundAndMenuRules)
{
    // The colour edits follow the colour count; a reset box its stock box.
    sRuleResult r = RunRules(SysTabStockSound, {StockIds[0], StockResetIds[11]});
    for (uint16_t id : BmpColourIds)
        EXPECT_FALSE(r.enabled[id]);
    // Stock box 0 is ticked, so its reset box is live. Reset box 11 is ticked itself, but its
    // stock box is not, and only the stock box counts.
    EXPECT_TRUE(r.enabled[StockResetIds[0]]);
    EXPECT_FALSE(r.enabled[StockResetIds[11]]) << "残りHP unticked";
    // Unlike the shared lives rules, these rules do not untick, so a reset choice survives while
    // its stock box is off.
    EXPECT_TRUE(r.unticked.empty()) << "the reset box keeps its tick";
    r = RunRules(SysTabStockSound, {BmpFormatId});
    for (uint16_t id : BmpColourIds)
        EXPECT_TRUE(r.enabled[id]);

    // Status rows: shown and symbol ticked, the text gives way to the symbol.
    r = RunRules(SysTabMenu, {1361, 1362, 1364, RankingEntryMenuId, 1374});
    EXPECT_TRUE(r.enabled[1362]);
    // The text edit needs both conditions of a rule: its row shown and its symbol off. Here 1362
    // is ticked, so 1003 goes off; HP has only 1364 ticked, so 1004 stays on. The digits edit
    // depends on the row being shown and ignores the symbol.
    EXPECT_FALSE(r.enabled[1003]);
    EXPECT_TRUE(r.enabled[1363]) << "最大桁数 stays enabled";
    EXPECT_TRUE(r.enabled[1004]) << "HP shown without its symbol";
    // count is used because an item without a rule has no entry, and [] would report it as
    // disabled.
    EXPECT_FALSE(r.enabled.count(1369)) << "数値を表示 is always enabled";
    EXPECT_FALSE(r.enabled.count(BarThresholdIds[0]));
    // Lives not shown: symbol, text and digits disabled.
    EXPECT_FALSE(r.enabled[1371]);
    EXPECT_FALSE(r.enabled[1006]);
    EXPECT_FALSE(r.enabled[1372]);
    EXPECT_TRUE(r.enabled[1007]);
    EXPECT_FALSE(r.enabled[1008]);
    EXPECT_TRUE(r.enabled[1020]);
    for (uint16_t id : RankingKindIds)
        EXPECT_TRUE(r.enabled[id]);
    // With nothing ticked the same targets go off, which shows that they follow a box ticked above
    // and are not simply enabled throughout.
    r = RunRules(SysTabMenu, {});
    EXPECT_FALSE(r.enabled[1020]);
    for (uint16_t id : RankingKindIds)
        EXPECT_FALSE(r.enabled[id]);
    EXPECT_TRUE(r.unticked.empty());
    // These two pages have no enabling rules. What the controls of the ini page do is settled by
    // PlanIniBindings, from the kind of each record.
    EXPECT_TRUE(SysPageRules(SysTabTerms).empty());
    EXPECT_TRUE(SysPageRules(SysTabIni).empty());
}

TEST(SysIniPlan, DefaultEditsFollowTheKindOfEachRecord)
{
    cSystemData d;
    std::vector<sIniBinding> plan = PlanIniBindings(d.m_IniDefaults);
    ASSERT_EQ(plan.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan[i].keyId, IniKeyIds[i]);
        EXPECT_EQ(plan[i].defaultId, IniDefaultIds[i]);
        // Record 8 is the only text among the default records. It gets no up-down control, which
        // the plan expresses as spinId 0.
        EXPECT_EQ(plan[i].kind, i == 8 ? IniDefaultText : IniDefaultNumber);
        EXPECT_EQ(plan[i].spinId, i == 8 ? 0 : IniSpinIds[i]);
    }
    EXPECT_EQ(d.m_IniDefaults[8].m_sKey, "FreeStage");

    // An unknown kind gets no default control; a text on a row with an
    // up-down control does without it.
    d.m_IniDefaults[3].m_nKind = 2;
    // SetText turns record 0 into a text record. The plan is computed from the records as they
    // were at the call, so it has to be made again before the change shows.
    d.m_IniDefaults[0].SetText("Direct3D", "yes");
    plan = PlanIniBindings(d.m_IniDefaults);
    EXPECT_EQ(plan[3].kind, IniDefaultNone);
    EXPECT_EQ(plan[3].keyId, IniKeyIds[3]) << "its key is still edited";
    EXPECT_EQ(plan[0].kind, IniDefaultText);
    EXPECT_EQ(plan[0].spinId, 0);

    // A short list binds only the rows it has.
    d.m_IniDefaults.Resize(4);
    EXPECT_EQ(PlanIniBindings(d.m_IniDefaults).size(), 4u);
}

TEST(SysSound, MusicRowsNumberTheEntriesAndOnlyEntriesPlay)
{
    // Entry 0 is not a piece of music: its row reads なし. Row positions therefore equal entry
    // numbers, and three entries give three rows, two of them playable.
    cVector<cDbBgm> music(3);
    music[1].m_Name = "Field";
    music[2].m_Name = "Boss";
    cVector<std::string> rows;
    MakeDbNameList(rows, music);
    EXPECT_EQ(Strs(rows.begin(), rows.end()), (Strs{"なし", "001 Field", "002 Boss"}));
    MakeDbNameList(rows, cVector<cDbBgm>());
    EXPECT_EQ(Strs(rows.begin(), rows.end()), Strs{"なし"});

    // With a count of 3 the playable rows are 1 and 2. Row 0 is なし, 3 is one past the end, and -1
    // is no row.
    EXPECT_FALSE(MusicRowPlays(0, 3)) << "なし";
    EXPECT_TRUE(MusicRowPlays(1, 3));
    EXPECT_TRUE(MusicRowPlays(2, 3));
    EXPECT_FALSE(MusicRowPlays(3, 3));
    EXPECT_FALSE(MusicRowPlays(-1, 3));
    EXPECT_FALSE(SoundPathPlays(""));
    EXPECT_TRUE(SoundPathPlays("wave\\a.wav"));
}

namespace {

// Stands in for a settings page. StorePage first logs the page's name and then runs the callback,
// so a test sees both the order of the calls and their effect on the data. The log is held by
// reference and must outlive the page.
class cFakeSysPage : public iSysPageStore {
public:
    cFakeSysPage(Strs& log, std::string name, std::function<void()> store)
        : m_Log(log), m_Name(std::move(name)), m_Store(std::move(store))
    {
    }
    void StorePage() override
    {
        m_Log.push_back(m_Name);
        m_Store();
    }

private:
    Strs& m_Log;
    std::string m_Name;
    std::function<void()> m_Store;
};

class SystemApply : public testing::Test {
protected:
    void SetUp() override
    {
        // The directory to return to is noted first, and the folders are made before they are
        // entered, because the relative data\System.dat is resolved against the current directory.
        m_Saved = std::filesystem::current_path();
        std::filesystem::create_directories(TestDir() + "data");
        std::filesystem::current_path(TestDir());
    }
    void TearDown() override { std::filesystem::current_path(m_Saved); }

    std::filesystem::path m_Saved;
};

}

TEST_F(SystemApply, PagesStoreInTabOrderBeforeTheFileIsWritten)
{
    cSystemData d;
    Strs log;
    // The callbacks write straight into the d that is saved afterwards. If the file were written
    // before the pages stored, the values read back below would be the old ones.
    cFakeSysPage first(log, "1", [&] { d.m_sGameTitle = "Quest"; });
    cFakeSysPage sixth(log, "6", [&] { d.m_nDDDepthAtBpp0 = 1; });
    // A null entry is a tab without a page object. It is skipped but still counts towards the
    // length of 3 passed to ApplySystemPages.
    iSysPageStore* pages[] = {&first, nullptr, &sixth};
    EXPECT_TRUE(ApplySystemPages(pages, 3, d, "data\\System.dat", ReportSaveFailure));
    EXPECT_EQ(log, (Strs{"1", "6"}));
    cSystemData read;
    ASSERT_EQ(read.LoadFile("data\\System.dat"), 1);
    EXPECT_EQ(read.m_sGameTitle, "Quest");
    EXPECT_EQ(read.m_nDDDepthAtBpp0, 1);
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(SystemApply, AFileThatCannotBeWrittenIsReportedOnceAndKeptInMemory)
{
    // The folder takes the file's name, so the write has to fail whatever the data holds.
    std::filesystem::create_directories(TestDir() + "data/System.dat");
    cSystemData d;
    Strs log;
    cFakeSysPage first(log, "1", [&] { d.m_sGameTitle = "Quest"; });
    iSysPageStore* pages[] = {&first};
    EXPECT_FALSE(ApplySystemPages(pages, 1, d, "data\\System.dat", ReportSaveFailure));
    EXPECT_EQ(Recorder().messages, Strs{"エラー: data\\System.dat の保存に失敗しました！"});
    // The page stored before the write was tried, and the failure does not roll that back, so the
    // edit is still there for another attempt.
    EXPECT_EQ(d.m_sGameTitle, "Quest");
}
