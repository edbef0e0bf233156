#pragma once
// The enabling rules of the system settings pages as tables: an item is
// enabled while one box is ticked and/or another is not. "Ticked" is what
// the control shows now, not the stored field; for a combo it means a
// selection other than the first. Rules only enable and disable, except
// where a rule unticks the boxes it disables.
#include <cstdint>
#include <span>

struct sSysRule {
    uint16_t target;
    uint16_t whileOn;    // 0: no condition
    uint16_t whileOff;   // 0: no condition
    bool untick;         // a disabled target box loses its tick
};

// The rules of a page (eSysTab); tabs 5 and 6 have none.
std::span<const sSysRule> SysPageRules(int tab);

template <class IsOn>
bool SysRuleEnabled(const sSysRule& rule, IsOn isOn)
{
    return (!rule.whileOn || isOn(rule.whileOn)) && (!rule.whileOff || !isOn(rule.whileOff));
}
