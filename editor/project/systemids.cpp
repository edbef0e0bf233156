/*
 * Holds the term rows of tab 5 and builds, per page, the table of dialog items the page expects in
 * its template. The first call of SysPageItems fills six lists and makes a table over each; later
 * calls just look one up. A list takes the focus picture, then the page's bound controls from
 * SysPageRows, then the buttons and other controls AddPageOwn names.
 */
#include "editor/project/systemids.h"

#include "editor/project/syspagerows.h"

#include <vector>

const sTermRow TermRows[TermRowCount] = {
    {1375, 8},  {1376, 8},  {1377, 8},  {1378, 8},  {1379, 8},  {1380, 8},  {1381, 8},
    {1382, 8},  {1383, 8},  {1384, 8},  {1385, 12}, {1386, 12}, {1387, 12}, {1388, 12},
    {1389, 12}, {1390, 12}, {1391, 24}, {1392, 12}, {1393, 12}, {1394, 12}, {1395, 12},
    {1396, 12}, {1397, 12}, {1398, 12}, {1399, 16}, {1400, 16}, {1401, 16}, {1402, 16},
};

namespace {

const char* const PageClassNames[SysTabCount] = {
    "cSysPageGeneral", "cSysPageMode", "cSysPageStockSound", "cSysPageMenu", "cSysPageTerms", "cSysPageIni",
};

class cItemList {
public:
    cItemList& Add(uint16_t id, eItemClass itemClass)
    {
        m_Items.push_back({id, itemClass});
        return *this;
    }
    // A spin id of 0 means no up-down control: row 8 of tab 6 adds its default edit 1442 and
    // nothing more.
    cItemList& AddEdit(uint16_t id, uint16_t spin)
    {
        Add(id, ItemEdit);
        return spin ? Add(spin, ItemUpDown) : *this;
    }
    cItemList& AddRows(const sSysPageRows& rows)
    {
        for (const auto& r : rows.edits)
            AddEdit(r.id, r.spin);
        for (const auto& r : rows.byteEdits)
            AddEdit(r.id, r.spin);
        for (const auto& r : rows.checks)
            Add(r.id, ItemCheckBox);
        for (const auto& r : rows.byteChecks)
            Add(r.id, ItemCheckBox);
        for (const auto& r : rows.combos)
            Add(r.id, ItemComboBox);
        for (const auto& r : rows.texts)
            Add(r.id, ItemEdit);
        return *this;
    }
    // The table points into m_Items rather than copying it, so nothing may be added afterwards and
    // the list must outlive the table.
    sDlgItemTable Table(int tab) const
    {
        return {SysPageDlgIds[tab], PageClassNames[tab], m_Items.data(), static_cast<int>(m_Items.size())};
    }

private:
    std::vector<sDlgItem> m_Items;
};

void AddPageOwn(cItemList& list, int tab)
{
    switch (tab) {
    case SysTabGeneral:
        list.Add(GenSampleId, ItemStatic);
        break;
    case SysTabStockSound:
        for (int i = 0; i < SoundRowCount; ++i)
            list.Add(SoundBrowseIds[i], ItemButton).Add(SoundPlayIds[i], ItemButton);
        for (uint16_t id : MusicPlayIds)
            list.Add(id, ItemButton);
        break;
    case SysTabIni:
        // Every row's controls, whatever kind its record has now.
        for (int i = 0; i < IniRowCount; ++i)
            list.Add(IniKeyIds[i], ItemEdit).AddEdit(IniDefaultIds[i], IniSpinIds[i]);
        break;
    default:
        break;
    }
}

}

const sDlgItemTable& SysPageItems(int tab)
{
    // Static because the tables keep pointers into these lists.
    static cItemList lists[SysTabCount];
    static const std::vector<sDlgItemTable> tables = [] {
        std::vector<sDlgItemTable> t;
        for (int i = 0; i < SysTabCount; ++i) {
            lists[i].Add(SysFocusPictureId, ItemStatic).AddRows(SysPageRows(i));
            AddPageOwn(lists[i], i);
            t.push_back(lists[i].Table(i));
        }
        return t;
    }();
    // A tab out of range gets the first page's table: -1 and 6 both give index 0.
    return tables[tab >= 0 && tab < SysTabCount ? tab : 0];
}
