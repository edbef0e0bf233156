/*
 * Builds one table of rows for each settings page, pairing dialog item ids with functions that
 * find the field in a cSystemData. The accessors at the top take an index, so one function serves
 * a whole list of similar controls. One builder per page fills the rows by kind of control, and
 * SysPageRows builds all the tables once and hands them out by tab. The rows hold no field
 * addresses themselves; the caller supplies the settings object.
 */
#include "editor/project/syspagerows.h"

#include "editor/project/sysfontnames.h"
#include "editor/project/systemids.h"

#include <iterator>

// The position in each list is the value stored in the field, so reordering the names changes what
// saved settings mean.
const char* const BmpFormatNames[] = {"256色(8bit) カラーパレットあり", "1677万色(24bit) カラーパレットなし", ""};
const char* const BarUnitNames[] = {"  ", "％", ""};
const char* const D3DDepthNames[] = {"32bit(1677万色)", "16bit(32768色)", ""};
const char* const DDDepthNames[] = {"32bit(1677万色)", "16bit(32768色)", "8bit(256色)", ""};

namespace {

// A plain field of the settings.
#define SYS_FIELD(member) [](cSystemData& d, int) { return &d.member; }

// These accessors do not check the index. The loops in the builders below set it, and their bounds
// must stay within the lists of cSystemData.
int32_t* InitialLives(cSystemData& d, int i) { return &d.m_InitialLives[i]; }
int32_t* InfiniteLives(cSystemData& d, int i) { return &d.m_InfiniteLives[i]; }
int32_t* RankingOn(cSystemData& d, int i) { return &d.m_Rankings[i].m_nOn; }
// i = 5 x slot + criterion.
uint8_t* Criterion(cSystemData& d, int i) { return &d.m_Rankings[i / 5].m_Switches[i % 5]; }
uint8_t* StockTarget(cSystemData& d, int i) { return &d.m_StockTargets[i]; }
uint8_t* StockReset(cSystemData& d, int i) { return &d.m_StockReset[i]; }
uint8_t* MusicLoop(cSystemData& d, int i) { return &d.m_MenuMusicLoop[i]; }
int32_t* MenuMusic(cSystemData& d, int i) { return &d.m_MenuMusic[i]; }
std::string* SoundPath(cSystemData& d, int i) { return &d.m_SoundEffects[i]; }
// The three colour parts are separate members, so a small array of their addresses turns index 0,
// 1 or 2 into red, green or blue. Any other index would read past that array.
uint8_t* Transparent(cSystemData& d, int i)
{
    uint8_t* const rgb[3] = {&d.m_TransparentR, &d.m_TransparentG, &d.m_TransparentB};
    return rgb[i];
}
// The status accessors all take the same item number, so rows built with one i describe the same
// m_StatusItems entry.
int32_t* StatusShown(cSystemData& d, int i) { return &d.m_StatusItems[i].m_nShown; }
int32_t* StatusSymbol(cSystemData& d, int i) { return &d.m_StatusItems[i].m_nSymbol; }
int32_t* StatusShowNumber(cSystemData& d, int i) { return &d.m_StatusItems[i].m_nShowNumber; }
int32_t* StatusDigits(cSystemData& d, int i) { return &d.m_StatusItems[i].m_nMaxDigits; }
int32_t* StatusThreshold(cSystemData& d, int i) { return &d.m_StatusItems[i].m_nBarThreshold; }
int32_t* StatusUnit(cSystemData& d, int i) { return &d.m_StatusItems[i].m_nThresholdUnit; }
std::string* StatusText(cSystemData& d, int i) { return &d.m_StatusItems[i].m_sLabel; }
int32_t* TitleMenuOn(cSystemData& d, int i) { return &d.m_TitleMenu[i].m_nEnabled; }
int32_t* WorldMenuOn(cSystemData& d, int i) { return &d.m_WorldMenu[i].m_nEnabled; }
int32_t* OptionMenuOn(cSystemData& d, int i) { return &d.m_OptionMenu[i].m_nEnabled; }
std::string* TitleMenuText(cSystemData& d, int i) { return &d.m_TitleMenu[i].m_sText; }
std::string* WorldMenuText(cSystemData& d, int i) { return &d.m_WorldMenu[i].m_sText; }
std::string* OptionMenuText(cSystemData& d, int i) { return &d.m_OptionMenu[i].m_sText; }
std::string* RankingKind(cSystemData& d, int i) { return &d.m_RankingKinds[i]; }
std::string* Term(cSystemData& d, int i) { return &d.m_Terms[i]; }

// The score and speed edits here are enabled by the GenClear1UpId and GenInvincibleId boxes,
// through the rules in sysrules.cpp.
sSysPageRows GeneralRows()
{
    sSysPageRows r;
    r.edits = {
        {GenScoreId, GenScoreSpinId, 1, 999999, SYS_FIELD(m_n1UpScore), 0},
        {GenSpeedId, GenSpeedSpinId, 1, 32, SYS_FIELD(m_nInvincibleEffectSpeed), 0},
    };
    r.checks = {
        {1318, SYS_FIELD(m_nHideOnPause), 0},
        {1319, SYS_FIELD(m_nSymbolImages), 0},
        {1349, SYS_FIELD(m_nEvenSpacing), 0},
        {1360, SYS_FIELD(m_nDeathEffectByCommand), 0},
        {GenClear1UpId, SYS_FIELD(m_nClear1Up), 0},
        {1344, SYS_FIELD(m_nTestFlowsAlways), 0},
        {1356, SYS_FIELD(m_nReplaySaving), 0},
        {GenInvincibleId, SYS_FIELD(m_nInvincibleEffect), 0},
        {1362, SYS_FIELD(m_nColourAnimation), 0},
        // The compatibility switches.
        {1358, SYS_FIELD(m_nCompat212), 0},
        {1359, SYS_FIELD(m_nCompat260), 0},
        {1364, SYS_FIELD(m_nCompat523), 0},
        {1365, SYS_FIELD(m_nCompat554), 0},
        {1366, SYS_FIELD(m_nCompat616), 0},
        {1367, SYS_FIELD(m_nCompat668), 0},
        {1368, SYS_FIELD(m_nCompat676), 0},
    };
    r.combos = {{GenFontId, SysFontNames, SYS_FIELD(m_nFont), 0}};
    // The 1 makes the limit count characters, so a title of 30 double-byte characters takes up to
    // 60 bytes.
    r.texts = {{GenTitleId, GameTitleChars, 1, SYS_FIELD(m_sGameTitle), 0}};
    return r;
}

sSysPageRows ModeRows()
{
    sSysPageRows r;
    // Slot 3 of the lives and ranking lists belongs to test play and has no control.
    for (int slot = 0; slot < 3; ++slot) {
        // The slot picks the dialog items and the list element alike, so the id arrays must keep
        // the order of the lives and ranking lists.
        r.edits.push_back({ModeLivesIds[slot], ModeLivesSpinIds[slot], 1, 99, InitialLives, slot});
        r.checks.push_back({ModeInfiniteIds[slot], InfiniteLives, slot});
        r.checks.push_back({ModeRankingOnIds[slot], RankingOn, slot});
        // The index packs two numbers that Criterion takes apart again: slot 2, criterion 3 gives
        // 13, and 13 / 5 = 2, 13 % 5 = 3.
        for (int c = 0; c < 5; ++c)
            r.byteChecks.push_back({ModeCriterionIds[slot][c], Criterion, slot * 5 + c});
    }
    r.edits.push_back({ModeWorldsId, ModeWorldsSpinId, 1, 99, SYS_FIELD(m_nChallengeWorlds), 0});
    // Item ids are unique only within one dialog: 1349, 1359, 1360 and 1362 also occur in
    // GeneralRows, bound to other fields.
    const sSysCheckRow<int32_t> checks[] = {
        {ModeShareLivesId, SYS_FIELD(m_nShareStoryLives), 0},
        {ModeMapAfterDeathId, SYS_FIELD(m_nMapAfterDeath), 0},
        {ModeLivesOnMapId, SYS_FIELD(m_nLivesOnMap), 0},
        {1345, SYS_FIELD(m_nStoryHighScore), 0},
        {1346, SYS_FIELD(m_nStoryTotalScore), 0},
        {1349, SYS_FIELD(m_nStoryVarReset), 0},
        {1361, SYS_FIELD(m_nStoryRetry), 0},
        {1329, SYS_FIELD(m_nAllWorldsOpen), 0},
        {1347, SYS_FIELD(m_nChallengeHighScore), 0},
        {1348, SYS_FIELD(m_nChallengeTotalScore), 0},
        {1357, SYS_FIELD(m_nChallengeVarReset), 0},
        {1362, SYS_FIELD(m_nChallengeRetry), 0},
        {1359, SYS_FIELD(m_nFreeVarReset), 0},
        {1360, SYS_FIELD(m_nTestVarReset), 0},
    };
    // The loop has already added six check rows, two for each of three slots. Assigning the list,
    // as GeneralRows does, would lose them, so these 14 are appended.
    r.checks.insert(r.checks.end(), std::begin(checks), std::end(checks));
    return r;
}

sSysPageRows StockSoundRows()
{
    sSysPageRows r;
    for (int i = 0; i < StockCount; ++i) {
        r.byteChecks.push_back({StockIds[i], StockTarget, i});
        r.byteChecks.push_back({StockResetIds[i], StockReset, i});
    }
    // The 0 makes this limit count bytes, matching the path buffer that the page's file dialog
    // fills.
    for (int i = 0; i < SoundRowCount; ++i)
        r.texts.push_back({SoundPathIds[i], SoundPathBytes, 0, SoundPath, i});
    // Null names make BuildRows use its lines argument, so a page built from this table has to
    // pass a list.
    for (int i = 0; i < MusicRowCount; ++i) {
        r.combos.push_back({MusicComboIds[i], nullptr, MenuMusic, i});
        r.byteChecks.push_back({MusicLoopIds[i], MusicLoop, i});
    }
    // Position 1, the 24-bit format, is what enables the three colour edits below; see the rules
    // for this tab.
    r.combos.push_back({BmpFormatId, BmpFormatNames, SYS_FIELD(m_nBmpFormat), 0});
    for (int i = 0; i < 3; ++i)
        r.byteEdits.push_back({BmpColourIds[i], BmpColourSpinIds[i], 0, 255, Transparent, i});
    return r;
}

sSysPageRows MenuRows()
{
    sSysPageRows r;
    for (int i = 0; i < StatusRowCount; ++i) {
        r.checks.push_back({StatusShownIds[i], StatusShown, i});
        r.checks.push_back({StatusSymbolIds[i], StatusSymbol, i});
        r.texts.push_back({StatusTextIds[i], StatusTextChars, 1, StatusText, i});
        // A nonzero spin id marks an item whose fourth control is a digits edit; the others have a
        // box for showing the number. Item 4 takes 1 to 2 digits, the other edits 1 to 9.
        if (StatusDigitsSpinIds[i])
            r.edits.push_back({StatusFourthIds[i], StatusDigitsSpinIds[i], 1, i == 4 ? 2 : 9, StatusDigits, i});
        else
            r.checks.push_back({StatusFourthIds[i], StatusShowNumber, i});
    }
    // HP and SP are status items 2 and 3.
    for (int i = 0; i < 2; ++i) {
        // With i = 1 both rows use item 3, while the control ids come from position 1 of their own
        // two-entry lists.
        r.edits.push_back({BarThresholdIds[i], BarThresholdSpinIds[i], 0, 999999, StatusThreshold, 2 + i});
        r.combos.push_back({BarUnitIds[i], BarUnitNames, StatusUnit, 2 + i});
    }
    // The box and the text with the same i belong to one menu entry, and the rules pair them by
    // the same position. The world-map and option menus below work the same way.
    for (int i = 0; i < TitleMenuRows; ++i) {
        r.checks.push_back({TitleMenuCheckIds[i], TitleMenuOn, i});
        r.texts.push_back({TitleMenuEditIds[i], MenuTextChars, 1, TitleMenuText, i});
    }
    for (int i = 0; i < WorldMenuRows; ++i) {
        r.checks.push_back({WorldMenuCheckIds[i], WorldMenuOn, i});
        r.texts.push_back({WorldMenuEditIds[i], MenuTextChars, 1, WorldMenuText, i});
    }
    for (int i = 0; i < OptionMenuRows; ++i) {
        r.checks.push_back({OptionMenuCheckIds[i], OptionMenuOn, i});
        r.texts.push_back({OptionMenuEditIds[i], MenuTextChars, 1, OptionMenuText, i});
    }
    r.checks.push_back({TitleImageId, SYS_FIELD(m_nTitleImage), 0});
    for (int i = 0; i < RankingKindRows; ++i)
        r.texts.push_back({RankingKindIds[i], RankingKindChars, 1, RankingKind, i});
    return r;
}

// The position in TermRows is also the index into m_Terms, so moving a row there binds its edit to
// a different term. Each row brings its own length limit.
sSysPageRows TermsRows()
{
    sSysPageRows r;
    for (int i = 0; i < TermRowCount; ++i)
        r.texts.push_back({TermRows[i].id, TermRows[i].limit, 1, Term, i});
    return r;
}

// The fixed part of tab 6: the two depth combos. Keys and defaults follow the
// records (sysiniplan.h).
sSysPageRows IniRows()
{
    sSysPageRows r;
    r.combos = {
        {IniD3DDepthId, D3DDepthNames, SYS_FIELD(m_nD3DDepthAtBpp0), 0},
        {IniDDDepthId, DDDepthNames, SYS_FIELD(m_nDDDepthAtBpp0), 0},
    };
    return r;
}

#undef SYS_FIELD

}

const sSysPageRows& SysPageRows(int tab)
{
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid. The order of the builders must match the tab numbers, as the tab is the array index.
    static const sSysPageRows rows[SysTabCount] = {GeneralRows(), ModeRows(),  StockSoundRows(),
                                                   MenuRows(),    TermsRows(), IniRows()};
    // A tab outside the range, such as -1, gets the rows of the first page instead of reading
    // outside the array.
    return rows[tab >= 0 && tab < SysTabCount ? tab : 0];
}
