/*
 * Builds the tables of dialog items, each an id with its control class, for the three stage
 * settings pages and the background layer dialog. A page's table is made on the first call: the
 * items of its field rows come first, then those the rows do not cover. The table only points into
 * the list that was filled, so both live as function statics. The background dialog needs no
 * building and uses a constant array.
 */
#include "editor/stage/stagesettingsids.h"

#include "editor/stage/stagesettingsfields.h"

#include <iterator>
#include <vector>

namespace {

// Gathers items through chained calls; the Add methods return the list itself, so one statement
// can fill a page.
class cItemList {
public:
    cItemList& Add(uint16_t id, eItemClass itemClass)
    {
        m_Items.push_back({id, itemClass});
        return *this;
    }
    cItemList& AddEdit(uint16_t id, uint16_t spin) { return Add(id, ItemEdit).Add(spin, ItemUpDown); }
    // An edit row gives two items, the edit and its up-down control: 3 edits, 2 checks and 1 combo
    // add 3 x 2 + 2 + 1 = 9 items.
    cItemList& AddRows(const sStagePageRows& rows)
    {
        for (const sStageEditRow& r : rows.edits)
            AddEdit(r.id, r.spin);
        for (const sStageCheckRow& r : rows.checks)
            Add(r.id, ItemCheckBox);
        for (const sStageComboRow& r : rows.combos)
            Add(r.id, ItemComboBox);
        return *this;
    }
    // The table borrows the vector's storage. Adding an item later may move that storage and leave
    // the table with a dangling pointer, so this comes last, and the list must live as long as the
    // table.
    sDlgItemTable Table(uint16_t dialog, const char* name) const
    {
        return {dialog, name, m_Items.data(), static_cast<int>(m_Items.size())};
    }

private:
    std::vector<sDlgItem> m_Items;
};

}

const sDlgItemTable& StageBasicPageItems()
{
    // Static because the table points into it, and declared first so that it exists when the
    // initialiser below fills it. That initialiser runs once, so later calls add nothing twice.
    static cItemList list;
    static const sDlgItemTable table = [] {
        list.AddRows(BasicPageRows())
            .Add(BasicNameId, ItemEdit)
            .AddEdit(BasicWidthId, BasicWidthSpinId)
            .AddEdit(BasicHeightId, BasicHeightSpinId)
            .Add(BasicExpandXId, ItemComboBox)
            .Add(BasicExpandYId, ItemComboBox)
            .AddEdit(BasicGravityId, BasicGravitySpinId)
            .Add(BasicBgmId, ItemComboBox)
            .Add(BasicPlayId, ItemButton)
            .Add(BasicBgListId, ItemListBox)
            .Add(BasicBgInsertId, ItemButton)
            .Add(BasicBgEditId, ItemButton)
            .Add(BasicBgDeleteId, ItemButton)
            .Add(BasicMemoryTextId, ItemStatic)
            .Add(BasicUndoTextId, ItemStatic);
        for (uint16_t id : BasicHiddenTextIds)
            list.Add(id, ItemStatic);
        return list.Table(StageBasicPageDlgId, "cStageBasicPage");
    }();
    return table;
}

const sDlgItemTable& StageAdvancedPageItems()
{
    static cItemList list;
    static const sDlgItemTable table = [] {
        list.AddRows(AdvancedPageRows());
        return list.Table(StageAdvancedPageDlgId, "cStageAdvancedPage");
    }();
    return table;
}

const sDlgItemTable& StageAdvanced2PageItems()
{
    static cItemList list;
    static const sDlgItemTable table = [] {
        list.AddRows(Advanced2PageRows());
        // Adds the labels alone: they are static texts, and the field rows hold only edits, checks
        // and combos.
        for (const sHitRangeRow& r : HitRangeRows)
            list.Add(r.label, ItemStatic);
        return list.Table(StageAdvanced2PageDlgId, "cStageAdvanced2Page");
    }();
    return table;
}

namespace {

const sDlgItem BackgroundRows[] = {
    {BgShownId, ItemCheckBox},     {BgBitmapId, ItemEdit},        {BgBrowseId, ItemButton},
    {BgColourOnId, ItemCheckBox},  {BgColourNoId, ItemEdit},      {BgColourNoSpinId, ItemUpDown},
    {BgPreviewId, ItemStatic},     {BgInFrontId, ItemCheckBox},   {BgSpeedXId, ItemEdit},
    {BgSpeedXSpinId, ItemUpDown},  {BgAutoScrollXId, ItemCheckBox}, {BgSpeedYId, ItemEdit},
    {BgSpeedYSpinId, ItemUpDown},  {BgAutoScrollYId, ItemCheckBox}, {BgOkId, ItemButton},
    {BgCancelId, ItemButton},
};

}

// The count comes from the array, so a row added above is included without a second change.
const sDlgItemTable BackgroundDlgItems = {BackgroundDlgId, "cBackgroundDlg", BackgroundRows,
                                          static_cast<int>(std::size(BackgroundRows))};
