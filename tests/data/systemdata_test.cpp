/*
 * Checks how cSystemData loads and saves System.dat across file versions, by setting it against a
 * separate encoder kept in the tests. A test fills a cSysFixture, EncodeSystem turns it into the
 * bytes of a chosen version, and LoadAt passes them to Load; members are then checked directly or
 * through the bytes that SaveBody returns. Many cases run on both sides of a version gate, so that
 * a value read from the file can be told from one filled in on upgrade. Two pieces of state
 * outlive an object: the global LoadDataVersion, which LoadAt sets and puts back, and the static
 * music count source, which MusicSourceGuard clears.
 */
#include "data/systemdata.h"

#include "tests/support/fieldtable.h"
#include "tests/support/recordencoder.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// ---- Test-only encoder of System.dat; its field lists are kept by hand,
// apart from the registration code.

struct cNumField {
    const char* name;
    uint32_t from;  // present when v >= from
    uint32_t until; // and v < until
    // Width in bytes: 1 is written with U8, any other value with I32.
    int size;
};
// The range test is v >= from && v < until, so 0 as the start admits every version, and the
// largest uint32 as the end leaves a field with no last version.
const uint32_t Always = 0, Never = 0xffffffffu;
// The order of the rows is the order in the file, and EncodeSystem walks them as they stand. A row
// moved or inserted here shifts the numbers after it, so new fields go where Load expects them.
const cNumField SysNums[] = {
    {"clear1Up", 185, Never, 4}, {"oneUpScore", Always, Never, 4}, {"hideOnPause", Always, Never, 4},
    {"symbolImages", Always, Never, 4}, {"font", 205, Never, 4}, {"evenSpacing", 170, Never, 4},
    {"testFlowsAlways", 113, Never, 4}, {"replaySaving", 184, Never, 4}, {"titleImage", 157, Never, 4},
    {"shareStoryLives", Always, Never, 4}, {"mapAfterDeath", 191, Never, 4}, {"livesOnMap", 191, Never, 4},
    {"challengeWorlds", Always, Never, 4}, {"allWorldsOpen", Always, Never, 4},
    {"storyHighScore", 167, Never, 4}, {"storyTotalScore", 167, Never, 4}, {"storyVarReset", 188, Never, 4},
    {"storyRetry", 224, Never, 4}, {"challengeHighScore", 167, Never, 4}, {"challengeTotalScore", 167, Never, 4},
    {"challengeVarReset", 188, Never, 4}, {"challengeRetry", 224, Never, 4}, {"freeVarReset", 188, Never, 4},
    {"testVarReset", 192, Never, 4}, {"bmpFormat", 187, Never, 4}, {"transR", 187, Never, 1},
    {"transG", 187, Never, 1}, {"transB", 187, Never, 1}, {"compat212", 214, Never, 4},
    {"dropped", 221, 260, 4}, {"compat260", 261, Never, 4}, {"deathEffect", 272, Never, 4},
    {"invincibleEffect", 287, Never, 4}, {"invincibleSpeed", 515, Never, 4}, {"colourAnimation", 289, Never, 4},
    {"compat523", 525, Never, 4}, {"compat554", 555, Never, 4}, {"compat616", 637, Never, 4},
    {"compat668", 669, Never, 4}, {"compat676", 677, Never, 4}, {"d3dDepth", 670, Never, 4},
    {"ddDepth", 670, Never, 4},
};

// The last three numbers reach the file only from version 204 (showNumber) and 587 (threshold and
// unit); in older encodings their values here are ignored.
struct cStatusFx {
    int32_t shown, symbol, digits, showNumber, threshold, unit;
    std::string label;
};
struct cRankingFx {
    int32_t on;
    std::vector<uint8_t> switches;
};
struct cMenuFx {
    int32_t enabled;
    std::string text;
};
// In these fixtures the rows of kind 0 carry their value in number, while the FreeStage row, kind
// 1, carries it in text.
struct cIniFx {
    int32_t kind;
    std::string key;
    int32_t number;
    std::string text;
};

// The lists have no fixed length here. EncodeSystem writes as many items as it finds, which lets
// tests produce the shorter lists of old versions or lists of a wrong length.
struct cSysFixture {
    // Keyed by the names in SysNums. A name left out is written as 0, and a misspelt one is
    // silently ignored by the encoder.
    std::map<std::string, int32_t> nums;
    std::string title;
    std::vector<uint8_t> stockTargets, stockReset;
    std::vector<cStatusFx> status;
    std::vector<int32_t> initialLives, infiniteLives;
    std::vector<cRankingFx> rankings;
    std::vector<std::string> terms, sounds;
    std::vector<int32_t> music;
    std::vector<uint8_t> musicLoop;
    std::vector<cMenuFx> titleMenu, worldMenu, optionMenu;
    std::vector<std::string> rankingKinds;
    std::vector<cIniFx> ini;
};

// Builds the file body for version v, without a version number in it; the reader has to be told v
// separately, which LoadAt does. Parts newer than v are left out entirely, not written as zeros.
std::vector<uint8_t> EncodeSystem(uint32_t v, const cSysFixture& f)
{
    cRecordEncoder e;
    // The number block starts with its own count, so the table is walked twice with the same
    // condition. At version 160 eight rows qualify; at the current version 41 of the 42 do, since
    // "dropped" ended before 260.
    int32_t count = 0;
    for (const auto& n : SysNums)
        if (v >= n.from && v < n.until)
            ++count;
    e.I32(count);
    for (const auto& n : SysNums) {
        if (!(v >= n.from && v < n.until))
            continue;
        auto it = f.nums.find(n.name);
        const int32_t value = it == f.nums.end() ? 0 : it->second;
        if (n.size == 1)
            e.U8(static_cast<uint8_t>(value));
        else
            e.I32(value);
    }
    e.I32(1).Str(f.title);
    e.Bytes(f.stockTargets);
    if (v >= 501)
        e.Bytes(f.stockReset);
    e.I32(static_cast<int32_t>(f.status.size()));
    for (const auto& s : f.status) {
        // The record grows with the version: three numbers before 204, four from 204 and six from
        // 587.
        std::vector<int32_t> nums = {s.shown, s.symbol, s.digits};
        if (v >= 204)
            nums.push_back(s.showNumber);
        if (v >= 587) {
            nums.push_back(s.threshold);
            nums.push_back(s.unit);
        }
        e.Record(nums, {s.label});
    }
    e.Ints(f.initialLives);
    if (v >= 191)
        e.Ints(f.infiniteLives);
    if (v >= 186) {
        e.I32(static_cast<int32_t>(f.rankings.size()));
        // The switches follow the record as a byte list of their own, so a ranking can be encoded
        // with a switch count other than five.
        for (const auto& r : f.rankings)
            e.Record({r.on}, {}).Bytes(r.switches);
    }
    e.Strs(f.terms).Strs(f.sounds).Ints(f.music);
    if (v >= 202)
        e.Bytes(f.musicLoop);
    for (const auto* menu : {&f.titleMenu, &f.worldMenu, &f.optionMenu}) {
        e.I32(static_cast<int32_t>(menu->size()));
        for (const auto& m : *menu)
            e.Record({m.enabled}, {m.text});
    }
    if (v >= 674)
        e.Strs(f.rankingKinds);
    e.I32(static_cast<int32_t>(f.ini.size()));
    // The record takes its numbers first and its texts after them, so the file order is kind,
    // number, key, text and differs from the member order of cIniFx.
    for (const auto& i : f.ini)
        e.Record({i.kind, i.number}, {i.key, i.text});
    return e.bytes;
}

// A term is identified by its index, not its text: several texts occur more than once, such as
// those at 21 and 22. The upgrade tests pick entries and insert positions by these indexes.
const std::vector<std::string> DefaultTermTexts = {
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間", "クリア時間",
    "残りHP", "残りSP", "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる",
    "オートセーブＯＮ", "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！", "タイトルへ戻る",
    "やっぱりやめる", "しゅうりょう", "つづける", "リトライ", "リトライ", "マップへ戻る",
    "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了", "F3キーでランキングへ登録",
};

// The settings of a new project, as the defaults table lists them.
cSysFixture TableDefaults()
{
    cSysFixture f;
    // Names missing from this list, such as clear1Up or the compat switches, are encoded as 0. The
    // comparison with a new object's bytes therefore also checks that those members start at 0.
    f.nums = {{"oneUpScore", 100}, {"hideOnPause", 1}, {"font", 60}, {"replaySaving", 1}, {"titleImage", 1},
              {"storyVarReset", 1}, {"challengeVarReset", 1}, {"freeVarReset", 1}, {"storyRetry", 1},
              {"challengeRetry", 1}, {"invincibleSpeed", 16}, {"shareStoryLives", 1}, {"mapAfterDeath", 1},
              {"livesOnMap", 1}, {"challengeWorlds", 40}, {"allWorldsOpen", 1}, {"storyHighScore", 1},
              {"storyTotalScore", 1}, {"challengeHighScore", 1}, {"challengeTotalScore", 1}, {"d3dDepth", 0},
              {"ddDepth", 2}};
    f.stockTargets = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0};
    f.stockReset.assign(25, 0);
    f.stockReset[11] = f.stockReset[12] = 1;
    f.status = {{1, 1, 4, 0, 0, 0, "スコア"}, {1, 1, 3, 0, 0, 0, "スコア"}, {1, 1, 0, 0, 0, 0, "HP"},
                {1, 1, 0, 0, 0, 0, "SP"}, {1, 1, 2, 0, 0, 0, "人"}};
    f.initialLives = {5, 5, 5, 99};
    f.infiniteLives = {1, 1, 1, 1};
    f.rankings = {{1, {1, 1, 1, 1, 1}}, {1, {1, 1, 1, 1, 1}}, {1, {1, 1, 1, 1, 1}}, {0, {0, 0, 0, 0, 0}}};
    f.terms = DefaultTermTexts;
    f.sounds.assign(17, "");
    f.music = {0, 0, 0, 0};
    f.musicLoop = {1, 1, 1, 1};
    for (const char* t : {"はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう"})
        f.titleMenu.push_back({1, t});
    for (const char* t : {"セーブ", "オートセーブ", "もどる", "タイトルへ"})
        f.worldMenu.push_back({1, t});
    for (const char* t : {"カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる"})
        f.optionMenu.push_back({1, t});
    f.rankingKinds = {"手動登録（登録名入力）", "手動登録（登録名固定）", "自動登録（登録名入力）", "自動登録（登録名固定）"};
    f.ini = {{0, "Direct3D", 2, ""}, {0, "WindowMode", 0, ""}, {0, "Bpp", 0, ""}, {0, "VSync", 2, ""},
             {0, "D3D_FontCache", 0, ""}, {0, "DD_FontCache", 1, ""}, {0, "DD_VideoStretch", 0, ""},
             {0, "ShowFps", 1, ""}, {1, "FreeStage", 0, ""}, {0, "English", 0, ""}};
    return f;
}

// The fields of a status item, each with a value of its own within its
// range, in file order.
const cFieldTable<cSysStatusItem>& StatusTable()
{
    using S = cSysStatusItem;
    static const cFieldTable<S> t = {
        FIELD_SWITCH_AS(S, "shown", m_nShown, 1), FIELD_SWITCH_AS(S, "symbol", m_nSymbol, 0),
        FIELD_ROW_AS(S, "digits", m_nMaxDigits, 6), FIELD_SWITCH_AS(S, "showNumber", m_nShowNumber, 1),
        FIELD_ROW_AS(S, "threshold", m_nBarThreshold, 40), FIELD_ROW_IN_AS(S, "unit", m_nThresholdUnit, 0, 0, 1),
    };
    return t;
}

// Carries the table's values into the encoder's form, so one table feeds both the bytes written
// and the HoldsTable check after loading. The label is no number and is passed in. A key missing
// from the table makes at() throw instead of yielding a silent 0.
cStatusFx StatusFromTable(const std::string& label)
{
    std::map<std::string, double> v = TableValues(StatusTable());
    auto n = [&](const char* key) { return static_cast<int32_t>(v.at(key)); };
    return {n("shown"), n("symbol"), n("digits"), n("showNumber"), n("threshold"), n("unit"), label};
}

// A full current file whose every number is distinct, so that a field read
// into the wrong member shows.
cSysFixture Distinct()
{
    cSysFixture f = TableDefaults();
    int i = 0;
    // The index i advances for both widths, so no value repeats. One-byte fields start from 200 to
    // fit a uint8_t: transR is row 25 and gets 225, while font, row 4, gets 1004.
    for (const auto& n : SysNums)
        f.nums[n.name] = n.size == 1 ? 200 + i++ : 1000 + i++;
    f.title = "ゲーム";
    for (size_t k = 0; k < f.stockTargets.size(); ++k) {
        f.stockTargets[k] = static_cast<uint8_t>(k + 1);
        f.stockReset[k] = static_cast<uint8_t>(k + 50);
    }
    // Row 1 takes its fields from the status table; rows 2 to 4 each change one field that is 0 in
    // the defaults, so a mix-up between rows or between fields shows.
    f.status[1] = StatusFromTable("スコア");
    f.status[2].threshold = 25;
    f.status[3].unit = 1;
    f.status[4].showNumber = 1;
    f.initialLives = {1, 2, 3, 4};
    f.infiniteLives = {0, 1, 0, 1};
    f.rankings[1].switches = {0, 1, 0, 1, 0};
    f.terms[5] = "点";
    f.sounds[3] = "se\\err.wav";
    f.music = {0, 1, 2, 3};
    f.musicLoop = {0, 1, 0, 1};
    f.worldMenu[2].enabled = 0;
    f.rankingKinds[0] = "手動";
    f.ini[8].text = "data\\stg4\\a.stg4_693";
    return f;
}

// Loads a body as if it came from a file of version v. Load learns the version from the global
// LoadDataVersion, so it must be set before the call.
bool LoadAt(cSystemData& sys, uint32_t v, const std::vector<uint8_t>& body)
{
    LoadDataVersion = static_cast<int32_t>(v);
    cInStream in(body);
    const bool ok = sys.Load(in);
    // Put back on a failed load too, because the global is shared with the tests that follow.
    LoadDataVersion = DataVersion;
    return ok;
}

// Takes a non-const reference because Save may correct the object: menu music beyond the music
// count is set to 0 in the member itself, not just in the bytes.
std::vector<uint8_t> SaveBody(cSystemData& sys)
{
    cOutStream out;
    sys.Save(out);
    return out.Bytes();
}

// The int32 members, by the encoder's names.
const std::pair<const char*, int32_t cSystemData::*> IntMembers[] = {
    {"clear1Up", &cSystemData::m_nClear1Up}, {"oneUpScore", &cSystemData::m_n1UpScore},
    {"hideOnPause", &cSystemData::m_nHideOnPause}, {"symbolImages", &cSystemData::m_nSymbolImages},
    {"font", &cSystemData::m_nFont}, {"evenSpacing", &cSystemData::m_nEvenSpacing},
    {"testFlowsAlways", &cSystemData::m_nTestFlowsAlways}, {"replaySaving", &cSystemData::m_nReplaySaving},
    {"titleImage", &cSystemData::m_nTitleImage}, {"shareStoryLives", &cSystemData::m_nShareStoryLives},
    {"mapAfterDeath", &cSystemData::m_nMapAfterDeath}, {"livesOnMap", &cSystemData::m_nLivesOnMap},
    {"challengeWorlds", &cSystemData::m_nChallengeWorlds}, {"allWorldsOpen", &cSystemData::m_nAllWorldsOpen},
    {"storyHighScore", &cSystemData::m_nStoryHighScore}, {"storyTotalScore", &cSystemData::m_nStoryTotalScore},
    {"storyVarReset", &cSystemData::m_nStoryVarReset}, {"storyRetry", &cSystemData::m_nStoryRetry},
    {"challengeHighScore", &cSystemData::m_nChallengeHighScore},
    {"challengeTotalScore", &cSystemData::m_nChallengeTotalScore},
    {"challengeVarReset", &cSystemData::m_nChallengeVarReset}, {"challengeRetry", &cSystemData::m_nChallengeRetry},
    {"freeVarReset", &cSystemData::m_nFreeVarReset}, {"testVarReset", &cSystemData::m_nTestVarReset},
    {"bmpFormat", &cSystemData::m_nBmpFormat}, {"compat212", &cSystemData::m_nCompat212},
    {"compat260", &cSystemData::m_nCompat260}, {"deathEffect", &cSystemData::m_nDeathEffectByCommand},
    {"invincibleEffect", &cSystemData::m_nInvincibleEffect},
    {"invincibleSpeed", &cSystemData::m_nInvincibleEffectSpeed},
    {"colourAnimation", &cSystemData::m_nColourAnimation}, {"compat523", &cSystemData::m_nCompat523},
    {"compat554", &cSystemData::m_nCompat554}, {"compat616", &cSystemData::m_nCompat616},
    {"compat668", &cSystemData::m_nCompat668}, {"compat676", &cSystemData::m_nCompat676},
    {"d3dDepth", &cSystemData::m_nD3DDepthAtBpp0}, {"ddDepth", &cSystemData::m_nDDDepthAtBpp0},
};

// Compares by content, since name is a std::string. An unknown name marks the test as failed and
// returns 0, but the test goes on.
int32_t Member(const cSystemData& sys, const std::string& name)
{
    for (const auto& [n, member] : IntMembers)
        if (name == n)
            return sys.*member;
    ADD_FAILURE() << "no member " << name;
    return 0;
}

// Leaves out the enabled flags, so an upgraded menu can match a new project's texts even when the
// user had switched an item off.
std::vector<std::string> Texts(const cVector<cSysMenuItem>& menu)
{
    std::vector<std::string> texts;
    for (const auto& m : menu)
        texts.push_back(m.m_sText);
    return texts;
}

// Compares the order and presence of the keys alone, as the numbers and texts of an upgraded file
// may rightly differ from the defaults.
std::vector<std::string> Keys(const cVector<cSysTextPair>& ini)
{
    std::vector<std::string> keys;
    for (const auto& p : ini)
        keys.push_back(p.m_sKey);
    return keys;
}

std::vector<uint8_t> Bytes(const cVector<uint8_t>& v)
{
    return std::vector<uint8_t>(v.begin(), v.end());
}

// The count source is static and so shared by all cSystemData objects. Clearing it in the
// destructor also covers the early return of a failed ASSERT; otherwise later tests would have
// their menu music checked against this count.
struct MusicSourceGuard {
    explicit MusicSourceGuard(cSystemData::MusicCountFn fn) { cSystemData::SetMusicCountSource(fn); }
    ~MusicSourceGuard() { cSystemData::SetMusicCountSource(nullptr); }
};

}

TEST(SystemData, NewSettingsSaveAsTheDefaultsTableLists)
{
    cSystemData sys;
    const auto saved = SaveBody(sys);
    EXPECT_EQ(saved, EncodeSystem(DataVersion, TableDefaults()));
    // 41 numbers: 38 int32 and 3 bytes.
    int32_t numbers;
    // The body opens with the count of numbers, which is copied out with memcpy because the byte
    // buffer gives no promise of int32_t alignment.
    memcpy(&numbers, saved.data(), 4);
    EXPECT_EQ(numbers, 41);
}

TEST(SystemData, DefaultsSavedAndLoadedAreByteIdentical)
{
    cSystemData sys;
    const auto saved = SaveBody(sys);
    cSystemData loaded;
    // A new object already holds 60, so without this other value the check below would pass even
    // if Load changed nothing.
    loaded.m_nFont = 3;
    ASSERT_TRUE(LoadAt(loaded, DataVersion, saved));
    EXPECT_EQ(loaded.m_nFont, 60);
    EXPECT_EQ(SaveBody(loaded), saved);
}

TEST(SystemData, CurrentFileFillsEveryMemberAndSavesBackUnchanged)
{
    const cSysFixture f = Distinct();
    const auto body = EncodeSystem(DataVersion, f);
    cSystemData sys;
    ASSERT_TRUE(LoadAt(sys, DataVersion, body));
    for (const auto& [name, member] : IntMembers)
        EXPECT_EQ(sys.*member, f.nums.at(name)) << name;
    EXPECT_EQ(sys.m_TransparentR, f.nums.at("transR"));
    EXPECT_EQ(sys.m_TransparentG, f.nums.at("transG"));
    EXPECT_EQ(sys.m_TransparentB, f.nums.at("transB"));
    EXPECT_EQ(sys.m_sGameTitle, "ゲーム");
    EXPECT_EQ(Bytes(sys.m_StockTargets), f.stockTargets);
    EXPECT_EQ(Bytes(sys.m_StockReset), f.stockReset);
    EXPECT_TRUE(TableCovers(StatusTable(), {"shown", "symbol", "digits", "showNumber", "threshold", "unit"}));
    EXPECT_TRUE(HoldsTable(sys.m_StatusItems[1], StatusTable()));
    EXPECT_EQ(sys.m_StatusItems[2].m_nBarThreshold, 25);
    EXPECT_EQ(sys.m_StatusItems[3].m_nThresholdUnit, 1);
    EXPECT_EQ(sys.m_StatusItems[4].m_nShowNumber, 1);
    EXPECT_EQ(sys.m_StatusItems[4].m_sLabel, "人");
    EXPECT_EQ(sys.m_InfiniteLives[3], 1);
    EXPECT_EQ(Bytes(sys.m_Rankings[1].m_Switches), f.rankings[1].switches);
    EXPECT_EQ(sys.m_Terms[5], "点");
    EXPECT_EQ(sys.m_SoundEffects[3], "se\\err.wav");
    EXPECT_EQ(Bytes(sys.m_MenuMusicLoop), f.musicLoop);
    EXPECT_EQ(sys.m_WorldMenu[2].m_nEnabled, 0);
    EXPECT_EQ(sys.m_RankingKinds[0], "手動");
    // Row 0 has a nonzero number, and row 8 a nonzero kind and a text, so between them the fields
    // of a pair are seen with a value other than 0 or empty.
    for (size_t i : {0u, 8u}) {
        EXPECT_EQ(sys.m_IniDefaults[i].m_nKind, f.ini[i].kind) << i;
        EXPECT_EQ(sys.m_IniDefaults[i].m_nNumber, f.ini[i].number) << i;
        EXPECT_EQ(sys.m_IniDefaults[i].m_sKey, f.ini[i].key) << i;
        EXPECT_EQ(sys.m_IniDefaults[i].m_sText, f.ini[i].text) << i;
    }
    // The byte comparison also covers what has no check of its own above, such as the initial
    // lives and the title menu.
    EXPECT_EQ(SaveBody(sys), body);
}

// Each gated number: read from a file of its first version, upgraded in the
// version before.
TEST(SystemData, NumberGatesOnBothSides)
{
    struct Case {
        const char* name;
        uint32_t from;
        // What Load fills in when the file is one version too old. It is often not the value of a
        // new project: mapAfterDeath becomes 0 on upgrade but starts at 1, and testVarReset
        // becomes 1 but starts at 0.
        int32_t upgraded;
    };
    const Case cases[] = {
        {"testFlowsAlways", 113, 0}, {"titleImage", 157, 0}, {"storyHighScore", 167, 1},
        {"challengeTotalScore", 167, 1}, {"evenSpacing", 170, 0}, {"replaySaving", 184, 1},
        {"clear1Up", 185, 1}, {"bmpFormat", 187, 0}, {"storyVarReset", 188, 1}, {"freeVarReset", 188, 1},
        {"mapAfterDeath", 191, 0}, {"livesOnMap", 191, 0}, {"testVarReset", 192, 1}, {"font", 205, 60},
        {"compat212", 214, 1}, {"storyRetry", 224, 0}, {"challengeRetry", 224, 0}, {"compat260", 261, 1},
        {"deathEffect", 272, 0}, {"invincibleEffect", 287, 0}, {"invincibleSpeed", 515, 16},
        {"compat523", 525, 1}, {"compat554", 555, 1}, {"compat616", 637, 0}, {"compat668", 669, 1},
        {"d3dDepth", 670, 0}, {"ddDepth", 670, 2}, {"compat676", 677, 1},
    };
    const cSysFixture f = Distinct();
    for (const auto& c : cases) {
        // One version below the gate the encoder leaves the number out, so the upgrade value must
        // appear; at the gate the fixture's value must. Font gives 60 at version 204 and 1004 at
        // 205. The lists keep their current lengths in these files, so nothing about them is
        // checked here.
        for (uint32_t v : {c.from - 1, c.from}) {
            cSystemData sys;
            ASSERT_TRUE(LoadAt(sys, v, EncodeSystem(v, f))) << c.name << " v" << v;
            EXPECT_EQ(Member(sys, c.name), v >= c.from ? f.nums.at(c.name) : c.upgraded) << c.name << " v" << v;
        }
    }
}

TEST(SystemData, ColourAnimationOfOldFilesFollowsTheBitmapFormat)
{
    cSysFixture f = Distinct();
    // Version 288 stores the bitmap format (from 187) but not yet the colour animation (from 289),
    // so Load has to derive it: format 0 gives 1 and format 1 gives 0.
    for (int32_t format : {0, 1}) {
        f.nums["bmpFormat"] = format;
        cSystemData sys;
        ASSERT_TRUE(LoadAt(sys, 288, EncodeSystem(288, f)));
        EXPECT_EQ(sys.m_nColourAnimation, format == 0 ? 1 : 0);
    }
    // The fixture still holds format 1 from the loop, but version 186 is too old to store it. Load
    // must first settle on format 0 and then derive the animation from that; the transparent
    // colour becomes 0, 177, 0.
    cSystemData sys;
    ASSERT_TRUE(LoadAt(sys, 186, EncodeSystem(186, f)));
    EXPECT_EQ(sys.m_nBmpFormat, 0);
    EXPECT_EQ(sys.m_nColourAnimation, 1);
    EXPECT_EQ(sys.m_TransparentR, 0);
    EXPECT_EQ(sys.m_TransparentG, 177);
    EXPECT_EQ(sys.m_TransparentB, 0);
}

// An int32 that versions 221 to 259 stored is read and dropped.
TEST(SystemData, DroppedSwitchOfVersions221To259)
{
    cSysFixture f = Distinct();
    f.nums["dropped"] = 0x5a5a5a5a;
    // Versions 220 and 260 store neither the dropped number nor compat260; 221 to 259 store the
    // first and 261 the second.
    for (uint32_t v : {220u, 221u, 250u, 259u, 260u, 261u}) {
        cSystemData sys;
        ASSERT_TRUE(LoadAt(sys, v, EncodeSystem(v, f))) << v;
        EXPECT_EQ(sys.m_nCompat212, f.nums.at("compat212")) << v;
        EXPECT_EQ(sys.m_nCompat260, v >= 261 ? f.nums.at("compat260") : 1) << v;
        // In versions 221 to 259 the dropped value is the last of the number block. Were its four
        // bytes left unread, the title and the terms behind it would be read from the wrong place.
        EXPECT_EQ(sys.m_sGameTitle, "ゲーム") << v;
        EXPECT_EQ(sys.m_Terms[5], "点") << v;
    }
}

TEST(SystemData, ListGatesOnBothSides)
{
    const cSysFixture f = Distinct();
    const cSystemData fresh;
    // Uses EXPECT_TRUE because gtest's ASSERT macros return without a value, which a lambda
    // returning an object cannot do.
    auto load = [&](uint32_t v) {
        cSystemData sys;
        EXPECT_TRUE(LoadAt(sys, v, EncodeSystem(v, f))) << v;
        return sys;
    };
    EXPECT_EQ(Bytes(load(501).m_StockReset), f.stockReset);
    // An old file gets 25 zeros, unlike a new project, whose entries 11 and 12 are 1.
    EXPECT_EQ(Bytes(load(500).m_StockReset), std::vector<uint8_t>(25, 0));
    EXPECT_EQ(load(191).m_InfiniteLives, cVector<int32_t>(f.infiniteLives));
    EXPECT_EQ(load(190).m_InfiniteLives, cVector<int32_t>({0, 0, 0, 1}));
    EXPECT_EQ(Bytes(load(186).m_Rankings[1].m_Switches), f.rankings[1].switches);
    EXPECT_EQ(Bytes(load(185).m_Rankings[1].m_Switches), std::vector<uint8_t>({1, 1, 1, 1, 1}));
    // Before 181 the rankings had no HP and SP columns.
    EXPECT_EQ(Bytes(load(181).m_Rankings[0].m_Switches), std::vector<uint8_t>({1, 1, 1, 1, 1}));
    EXPECT_EQ(Bytes(load(180).m_Rankings[0].m_Switches), std::vector<uint8_t>({1, 1, 1, 0, 0}));
    EXPECT_EQ(Bytes(load(202).m_MenuMusicLoop), f.musicLoop);
    EXPECT_EQ(Bytes(load(201).m_MenuMusicLoop), std::vector<uint8_t>({1, 1, 1, 1}));
    EXPECT_EQ(load(674).m_RankingKinds[0], "手動");
    EXPECT_EQ(load(673).m_RankingKinds, fresh.m_RankingKinds);
}

// A version-160 file replays every insert: the world-map menu and the terms
// end as a new project has them, the stock targets as the history put them.
TEST(SystemData, Version160FileReplaysTheListHistory)
{
    cSysFixture f;
    f.nums = {{"oneUpScore", 300}, {"testFlowsAlways", 1}, {"titleImage", 1}, {"challengeWorlds", 12}};
    for (int i = 0; i < 22; ++i)
        f.stockTargets.push_back(static_cast<uint8_t>(100 + i));
    for (int i = 0; i < 5; ++i)
        f.status.push_back({1, 0, 3, 0, 0, 0, "S"});
    f.initialLives = {3, 3, 3, 9};
    // Leaves out 8, 9, 14 to 16, 22 and 23. The 21 terms written plus those seven inserts give the
    // 28 of today, and every insert has to land at its own index for the whole list to match.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 17, 18, 19, 20, 21, 24, 25, 26, 27})
        f.terms.push_back(DefaultTermTexts[i]);
    f.sounds.assign(17, "");
    f.music = {0, 0, 0, 0};
    f.titleMenu.assign(7, {1, "T"});
    // The second item is switched off so that its flag can be followed: the autosave item is
    // inserted before it, switched on, and the disabled one moves from 1 to 2.
    f.worldMenu = {{1, "セーブ"}, {0, "もどる"}, {1, "タイトルへ"}};
    f.optionMenu.assign(6, {1, "O"});
    f.ini = {{0, "WindowMode", 1, ""}, {0, "Bpp", 0, ""}, {0, "VSync", 4, ""}, {0, "ShowFps", 0, ""},
             {1, "FreeStage", 0, "x.stg4"}};

    cSystemData sys;
    ASSERT_TRUE(LoadAt(sys, 160, EncodeSystem(160, f)));
    const cSystemData fresh;

    EXPECT_EQ(sys.m_Terms, fresh.m_Terms);
    EXPECT_EQ(sys.m_Terms[8], "残りHP");
    EXPECT_EQ(sys.m_Terms[14], "オートセーブＯＮ");
    EXPECT_EQ(sys.m_Terms[16], "保存先が不明です！一度は「セーブ」して下さい！");
    EXPECT_EQ(Texts(sys.m_WorldMenu), Texts(fresh.m_WorldMenu));
    EXPECT_EQ(sys.m_WorldMenu[1].m_nEnabled, 1);
    EXPECT_EQ(sys.m_WorldMenu[2].m_nEnabled, 0);

    // 168's target (stored as 1) at 18, 201's at 15, 210's at 9.
    std::vector<uint8_t> stock;
    for (int i = 0; i <= 8; ++i)
        stock.push_back(static_cast<uint8_t>(100 + i));
    stock.push_back(0);
    for (int i = 9; i <= 13; ++i)
        stock.push_back(static_cast<uint8_t>(100 + i));
    stock.push_back(0);
    stock.push_back(114);
    stock.push_back(115);
    stock.push_back(1);
    for (int i = 16; i <= 21; ++i)
        stock.push_back(static_cast<uint8_t>(100 + i));
    EXPECT_EQ(Bytes(sys.m_StockTargets), stock);
    // A new project has 0 at this place where the upgraded file has 1, so the insert cannot simply
    // copy the default list.
    EXPECT_EQ(fresh.m_StockTargets[18], 0);

    EXPECT_EQ(Keys(sys.m_IniDefaults), Keys(fresh.m_IniDefaults));
    // Index 0 is Direct3D, which this file lacks; the upgrade gives it 1, whereas a new project
    // has 2. Index 1 is WindowMode, moved up from 0 with its stored 1.
    EXPECT_EQ(sys.m_IniDefaults[0].m_nNumber, 1);
    EXPECT_EQ(sys.m_IniDefaults[1].m_nNumber, 1);
    EXPECT_EQ(sys.m_IniDefaults[3].m_nNumber, 2); // VSync 4 lost its meaning
    EXPECT_EQ(sys.m_IniDefaults[5].m_nNumber, 1);
    EXPECT_EQ(sys.m_IniDefaults[8].m_sText, "x.stg4");

    // Version 160 stores just three numbers for a status item. The missing ones are filled in by
    // position: items 2 and 3 (HP and SP) get threshold 33 and unit 1, the others 0 and 0.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sys.m_StatusItems[i].m_nShowNumber, 1);
        EXPECT_EQ(sys.m_StatusItems[i].m_nBarThreshold, i == 2 || i == 3 ? 33 : 0);
        EXPECT_EQ(sys.m_StatusItems[i].m_nThresholdUnit, i == 2 || i == 3 ? 1 : 0);
    }
    EXPECT_EQ(sys.m_n1UpScore, 300);
    EXPECT_EQ(sys.m_nTestFlowsAlways, 1);
    EXPECT_EQ(sys.m_nChallengeWorlds, 12);
    EXPECT_EQ(sys.m_InfiniteLives, cVector<int32_t>({0, 0, 0, 1}));
    EXPECT_EQ(sys.m_nCompat616, 1);

    // Saved as a current file, it reads back unchanged.
    const auto saved = SaveBody(sys);
    cSystemData again;
    ASSERT_TRUE(LoadAt(again, DataVersion, saved));
    EXPECT_EQ(SaveBody(again), saved);
}

TEST(SystemData, Version300FileGetsTheLaterDefaults)
{
    cSysFixture f = Distinct();
    f.ini = {{0, "Direct3D", 0, ""}, {0, "WindowMode", 1, ""}, {0, "Bpp", 1, ""},
             {0, "VSync", 3, ""}, {0, "ShowFps", 0, ""}, {1, "FreeStage", 0, ""}};
    cSystemData sys;
    // Files before 674 have no ranking kinds, and Load then leaves the list the object already
    // holds. A text that differs from the default tells this apart from a reset.
    sys.m_RankingKinds[2] = "既存";
    ASSERT_TRUE(LoadAt(sys, 300, EncodeSystem(300, f)));
    EXPECT_EQ(Bytes(sys.m_StockReset), std::vector<uint8_t>(25, 0));
    EXPECT_EQ(sys.m_nInvincibleEffectSpeed, 16);
    for (int32_t compat : {sys.m_nCompat523, sys.m_nCompat554, sys.m_nCompat616, sys.m_nCompat668, sys.m_nCompat676})
        EXPECT_EQ(compat, 1);
    EXPECT_EQ(sys.m_nD3DDepthAtBpp0, 0);
    EXPECT_EQ(sys.m_nDDDepthAtBpp0, 2);
    EXPECT_EQ(sys.m_RankingKinds[2], "既存");
    EXPECT_EQ(sys.m_nInvincibleEffect, f.nums.at("invincibleEffect"));
    // VSync is only capped for files before 286.
    EXPECT_EQ(sys.m_IniDefaults[3].m_nNumber, 3);
    const cSystemData fresh;
    EXPECT_EQ(Keys(sys.m_IniDefaults), Keys(fresh.m_IniDefaults));
    EXPECT_EQ(sys.m_IniDefaults[2].m_nNumber, 1);
}

TEST(SystemData, ListInsertsOnBothSidesOfTheirVersions)
{
    cSysFixture f = Distinct();
    // 210 added the stock target at 9.
    f.stockTargets.pop_back();
    {
        cSystemData sys;
        ASSERT_TRUE(LoadAt(sys, 209, EncodeSystem(209, f)));
        EXPECT_EQ(sys.m_StockTargets[8], 9);
        EXPECT_EQ(sys.m_StockTargets[9], 0);
        EXPECT_EQ(sys.m_StockTargets[10], 10);
        EXPECT_EQ(sys.m_StockTargets[24], 24);
    }
    // Back to 25 entries, as a file of version 210 has them; now nothing may be inserted.
    f.stockTargets.push_back(99);
    {
        cSystemData sys;
        ASSERT_TRUE(LoadAt(sys, 210, EncodeSystem(210, f)));
        EXPECT_EQ(Bytes(sys.m_StockTargets), f.stockTargets);
    }
    // 193 added the two terms after death.
    cSysFixture g = Distinct();
    g.terms.erase(g.terms.begin() + 22, g.terms.begin() + 24);
    {
        cSystemData sys;
        ASSERT_TRUE(LoadAt(sys, 192, EncodeSystem(192, g)));
        EXPECT_EQ(sys.m_Terms[22], "リトライ");
        EXPECT_EQ(sys.m_Terms[23], "マップへ戻る");
        EXPECT_EQ(sys.m_Terms[27], DefaultTermTexts[27]);
    }
    // Version 193 stores both terms itself. Texts that match no default show that they come from
    // the file and are not added a second time.
    g.terms.insert(g.terms.begin() + 22, {"A", "B"});
    {
        cSystemData sys;
        ASSERT_TRUE(LoadAt(sys, 193, EncodeSystem(193, g)));
        EXPECT_EQ(sys.m_Terms[22], "A");
        EXPECT_EQ(sys.m_Terms[23], "B");
    }
    // 568 added the two font caches at 4 and 5.
    cSysFixture h = Distinct();
    h.ini.erase(h.ini.begin() + 4, h.ini.begin() + 6);
    // Takes off English as well, which neither version 567 nor 568 stores in this fixture; Load
    // has to supply it at index 9 in both cases.
    h.ini.pop_back();
    for (uint32_t v : {567u, 568u}) {
        cSysFixture k = h;
        // The numbers 7 and 8 differ from the defaults, so index 5 reads 8 when it came from the
        // file and 1 when Load inserted it.
        if (v == 568)
            k.ini.insert(k.ini.begin() + 4, {{0, "D3D_FontCache", 7, ""}, {0, "DD_FontCache", 8, ""}});
        cSystemData sys;
        ASSERT_TRUE(LoadAt(sys, v, EncodeSystem(v, k)));
        EXPECT_EQ(sys.m_IniDefaults[4].m_sKey, "D3D_FontCache");
        EXPECT_EQ(sys.m_IniDefaults[5].m_nNumber, v == 568 ? 8 : 1);
        EXPECT_EQ(sys.m_IniDefaults[6].m_sKey, "DD_VideoStretch");
        EXPECT_EQ(sys.m_IniDefaults[9].m_sKey, "English");
    }
}

TEST(SystemData, StatusItemFieldsOnBothSidesOfTheirVersions)
{
    cSysFixture f = Distinct();
    // The stored values are the opposite of what the upgrade fills in, 0 against 1 and 7 against
    // 33 or 0, so the two sources cannot be confused.
    for (auto& s : f.status) {
        s.showNumber = 0;
        s.threshold = 7;
        s.unit = 0;
    }
    for (uint32_t v : {203u, 204u, 586u, 587u}) {
        cSystemData sys;
        ASSERT_TRUE(LoadAt(sys, v, EncodeSystem(v, f))) << v;
        EXPECT_EQ(sys.m_StatusItems[0].m_nShowNumber, v < 204 ? 1 : 0) << v;
        EXPECT_EQ(sys.m_StatusItems[2].m_nBarThreshold, v < 587 ? 33 : 7) << v;
        EXPECT_EQ(sys.m_StatusItems[3].m_nThresholdUnit, v < 587 ? 1 : 0) << v;
        EXPECT_EQ(sys.m_StatusItems[1].m_nBarThreshold, v < 587 ? 0 : 7) << v;
    }
}

TEST(SystemData, Compat616DependsOnTheOldVersion)
{
    const cSysFixture f = Distinct();
    // The number itself is stored from 637. Before that the result depends on the version alone:
    // up to 616 it is 1, and from 617 to 636 it is 0.
    for (auto [v, expected] : {std::pair{616u, 1}, std::pair{617u, 0}, std::pair{620u, 0}, std::pair{636u, 0}}) {
        cSystemData sys;
        ASSERT_TRUE(LoadAt(sys, v, EncodeSystem(v, f)));
        EXPECT_EQ(sys.m_nCompat616, expected) << v;
    }
}

TEST(SystemData, MenuMusicBeyondTheMusicListBecomesZero)
{
    cSystemData sys;
    // With a count of 5 the valid indexes are 0 to 4: 4 stays, while 7, the count itself and -1
    // become 0.
    sys.m_MenuMusic.assign({7, 4, 5, -1});
    sys.CheckMusic(5);
    EXPECT_EQ(sys.m_MenuMusic, cVector<int32_t>({0, 4, 0, 0}));

    MusicSourceGuard guard([]() -> int32_t { return 5; });
    cSysFixture f = Distinct();
    f.music = {7, 4, 5, 1};
    cSystemData loaded;
    ASSERT_TRUE(LoadAt(loaded, DataVersion, EncodeSystem(DataVersion, f)));
    EXPECT_EQ(loaded.m_MenuMusic, cVector<int32_t>({0, 4, 0, 1}));
    // Save applies the same check as Load, and it changes the member as well as the bytes written.
    loaded.m_MenuMusic[3] = 9;
    SaveBody(loaded);
    EXPECT_EQ(loaded.m_MenuMusic[3], 0);
}

// The game reads the fixed lists at their lengths: a file with short or long
// lists is brought to them.
TEST(SystemData, FixedListsArePaddedOrCutAfterALoad)
{
    cSysFixture f = Distinct();
    // Terms, rankings, world menu and music are made too short, the sounds, stock targets and ini
    // list too long. Entries that were in the file are kept, and missing items come from the
    // defaults, as with term 3.
    f.terms.resize(3);
    f.sounds.resize(20, "extra");
    f.rankings.resize(2);
    f.rankings[0].switches = {1, 0};
    f.stockTargets.resize(30, 9);
    f.worldMenu.resize(1);
    f.ini.resize(12, {0, "Extra", 1, ""});
    f.music.resize(2);
    cSystemData sys;
    ASSERT_TRUE(LoadAt(sys, DataVersion, EncodeSystem(DataVersion, f)));
    const cSystemData fresh;
    ASSERT_EQ(sys.m_Terms.Count(), 28);
    EXPECT_EQ(sys.m_Terms[2], f.terms[2]);
    EXPECT_EQ(sys.m_Terms[3], fresh.m_Terms[3]);
    EXPECT_EQ(sys.m_SoundEffects.Count(), 17);
    ASSERT_EQ(sys.m_Rankings.Count(), 4);
    // A short switch list is filled up with 0, not with the default 1s of this ranking.
    EXPECT_EQ(Bytes(sys.m_Rankings[0].m_Switches), std::vector<uint8_t>({1, 0, 0, 0, 0}));
    EXPECT_EQ(sys.m_Rankings[3].m_nOn, 0);
    EXPECT_EQ(sys.m_StockTargets.Count(), 25);
    ASSERT_EQ(sys.m_WorldMenu.Count(), 4);
    EXPECT_EQ(sys.m_WorldMenu[3].m_sText, "タイトルへ");
    EXPECT_EQ(sys.m_IniDefaults.Count(), 10);
    EXPECT_EQ(sys.m_MenuMusic.Count(), 4);
}

TEST(SystemData, DamagedFileFailsAndLeavesTheSettingsAsTheyWere)
{
    const auto body = EncodeSystem(DataVersion, Distinct());
    cSystemData sys;
    sys.m_sGameTitle = "before";
    const auto before = SaveBody(sys);
    // Tries every cut from the empty file to one lacking its last byte. The same object takes all
    // the loads, so a member changed by one failed load would still show in the comparison after
    // the loop.
    for (size_t n = 0; n < body.size(); ++n) {
        std::vector<uint8_t> cut(body.begin(), body.begin() + static_cast<ptrdiff_t>(n));
        ASSERT_FALSE(LoadAt(sys, DataVersion, cut)) << n;
    }
    EXPECT_EQ(SaveBody(sys), before);

    // A term count far beyond the bytes that follow.
    cSysFixture f = Distinct();
    f.terms.clear();
    auto hostile = EncodeSystem(DataVersion, f);
    const auto empty = EncodeSystem(DataVersion, f);
    // The empty term list is the first zero count after the rankings; find it
    // by encoding the same fixture with one term and comparing.
    f.terms = {"x"};
    const auto one = EncodeSystem(DataVersion, f);
    size_t at = 0;
    // Integers are stored low byte first, so counts of 0 and 1 differ in their first byte, and the
    // loop stops exactly where the term count begins. The bytes before it are equal, which makes
    // the offset valid in the body without terms too.
    while (at < empty.size() && empty[at] == one[at])
        ++at;
    ASSERT_LT(at, empty.size());
    // The largest int32_t passes a check for negative counts, so Load has to hold the count
    // against the bytes that remain.
    const int32_t huge = 0x7fffffff;
    memcpy(hostile.data() + at, &huge, 4);
    EXPECT_FALSE(LoadAt(sys, DataVersion, hostile));
    EXPECT_EQ(SaveBody(sys), before);
}

TEST(SystemData, FileRoundTrip)
{
    const std::string path = TestDir() + "System.dat";
    cSystemData sys;
    sys.m_sGameTitle = "題名";
    // An empty term is a valid value and must come back empty; the default text is for entries
    // missing from the list, not for blank ones.
    sys.m_Terms[27] = "";
    ASSERT_EQ(sys.SaveFile(path.c_str()), 1);
    cSystemData loaded;
    ASSERT_EQ(loaded.LoadFile(path.c_str()), 1);
    EXPECT_EQ(LoadDataVersion, DataVersion);
    EXPECT_EQ(loaded.m_sGameTitle, "題名");
    EXPECT_EQ(loaded.m_Terms[27], "");
    EXPECT_EQ(SaveBody(loaded), SaveBody(sys));
    // A missing file is reported by the return value 0, where success gives 1.
    EXPECT_EQ(loaded.LoadFile((TestDir() + "missing.dat").c_str()), 0);
}
