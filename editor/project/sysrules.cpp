/*
 * Holds the tables that say which control is enabled by which other one. The tables for the mode,
 * stock and menu pages are computed at compile time from the item id arrays, so they follow those
 * arrays. SysPageRules hands out the table for a tab, and cSysPage::ApplyRules evaluates it
 * against the live controls.
 */
#include "editor/project/sysrules.h"

#include "editor/project/systemids.h"

#include <array>

namespace {

// The values are the target, the item that must be on, the item that must be off (0 for none), and
// whether disabling also unticks.
constexpr sSysRule GeneralRules[] = {
    {GenScoreId, GenClear1UpId, 0, false},
    {GenSpeedId, GenInvincibleId, 0, false},
};

constexpr auto MakeModeRules()
{
    // Three lives edits, two map boxes and 3 x 5 criteria. Writing more rules than this fails to
    // compile, but writing fewer leaves blank entries with target 0.
    std::array<sSysRule, 3 + 2 + 15> rules{};
    int n = 0;
    for (int slot = 0; slot < 3; ++slot)
        rules[n++] = {ModeLivesIds[slot], 0, ModeInfiniteIds[slot], false};
    // Without shared lives there is nothing to return with or to show.
    rules[n++] = {ModeMapAfterDeathId, ModeShareLivesId, 0, true};
    rules[n++] = {ModeLivesOnMapId, ModeShareLivesId, 0, true};
    for (int slot = 0; slot < 3; ++slot)
        for (uint16_t id : ModeCriterionIds[slot])
            rules[n++] = {id, ModeRankingOnIds[slot], 0, false};
    return rules;
}
constexpr auto ModeRules = MakeModeRules();

constexpr auto MakeStockSoundRules()
{
    std::array<sSysRule, 3 + StockCount> rules{};
    int n = 0;
    for (uint16_t id : BmpColourIds)
        rules[n++] = {id, BmpFormatId, 0, false};
    for (int i = 0; i < StockCount; ++i)
        rules[n++] = {StockResetIds[i], StockIds[i], 0, false};
    return rules;
}
constexpr auto StockSoundRules = MakeStockSoundRules();

constexpr auto MakeMenuRules()
{
    // Three status items with a digits edit get three rules each, and the two without get two
    // each: 13 before the menu and ranking rows.
    std::array<sSysRule, 3 * 3 + 2 * 2 + TitleMenuRows + WorldMenuRows + OptionMenuRows + RankingKindRows> rules{};
    int n = 0;
    for (int i = 0; i < StatusRowCount; ++i) {
        rules[n++] = {StatusSymbolIds[i], StatusShownIds[i], 0, false};
        // A symbol takes the place of the text.
        rules[n++] = {StatusTextIds[i], StatusShownIds[i], StatusSymbolIds[i], false};
        // HP's and SP's "数値を表示" are always enabled.
        if (StatusDigitsSpinIds[i])
            rules[n++] = {StatusFourthIds[i], StatusShownIds[i], 0, false};
    }
    for (int i = 0; i < TitleMenuRows; ++i)
        rules[n++] = {TitleMenuEditIds[i], TitleMenuCheckIds[i], 0, false};
    for (int i = 0; i < WorldMenuRows; ++i)
        rules[n++] = {WorldMenuEditIds[i], WorldMenuCheckIds[i], 0, false};
    for (int i = 0; i < OptionMenuRows; ++i)
        rules[n++] = {OptionMenuEditIds[i], OptionMenuCheckIds[i], 0, false};
    // All ranking names depend on one item, unlike the menu texts above, which each have their own
    // box.
    for (uint16_t id : RankingKindIds)
        rules[n++] = {id, RankingEntryMenuId, 0, false};
    return rules;
}
constexpr auto MenuRules = MakeMenuRules();

}

// The spans point to constants that last as long as the program. Tabs without a table get an empty
// span, so ApplyRules changes nothing there.
std::span<const sSysRule> SysPageRules(int tab)
{
    switch (tab) {
    case SysTabGeneral:
        return GeneralRules;
    case SysTabMode:
        return ModeRules;
    case SysTabStockSound:
        return StockSoundRules;
    case SysTabMenu:
        return MenuRules;
    default:
        return {};
    }
}
