#include "editor/entries/blockdatadlg_win.h"

#include "data/entrynames.h"
#include "data/palette.h"
#include "data/stage.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/entryids.h"
#include "editor/shared/drawtile_win.h"

namespace {

// The controls each inheritance box governs (0 ends a row).
const FirstPageBoxRow BoxRows[BlockInheritCount] = {
    {EntryNameId},
    {EntryCondListId, EntryCondInsertId, EntryCondEditId, EntryCondDeleteId, EntryCondJudgeId, EntryCondLatchId},
    {LookGraphicKindId, LookGraphicNoId, LookGraphicPickId, LookGraphicOffsetId},
    {BlockInFrontId},
    {BlockTransparentId},
    {LookMarkModeId, LookMarkNoId, LookMarkPickId},
    {BlockTypeId},
    {BlockFactionId},
    {BlockActionId, BlockActionXId},
    {BlockItemKindId, BlockItemIndexId},
    {BlockSummonLockId},
};
constexpr int GraphicBox = 2;
constexpr sFirstPageShape Shape = {BlockInheritBoxIds, BoxRows, BlockInheritCount, BlockInheritCount, true};

enum { ComboTransparent, ComboType, ComboFaction, ComboAction, ComboItemKind };

constexpr int32_t WidestActionX = 999;

// "001 name" for items 1 to the last of a palette's item list.
void ItemEntryNames(cVector<std::string>& out, const cVector<cEdItem>& items)
{
    out.clear();
    for (int i = 1; i < items.Count(); ++i) {
        char number[16];
        snprintf(number, sizeof number, "%03d", i);
        out.push_back(std::string(number) + " " + items[i].name);
    }
}

// The item list of a palette kind the context holds, or none.
const cVector<cEdItem>* ItemsOf(int kind, const cEntryEditContext& c)
{
    if (kind == PaletteCommon && c.common)
        return &c.common->items;
    if (kind == PaletteStage && c.stage)
        return &c.stage->m_StgItemList;
    return nullptr;
}

}

cBlockDataDlg::cBlockDataDlg(cBlockDataWnd* wnd, cWindow* owner, cWindowManager* manager)
    : cLookFirstPage(BlockDataPageId, wnd, Shape, GraphicBox, DrawBlockTile, owner, manager)
{
    AddHandler(KindCombo, BlockActionId, &cBlockDataDlg::OnAction);
    AddHandler(KindCombo, BlockItemKindId, &cBlockDataDlg::OnItemPalette);
    AddHandler(KindCombo, BlockItemIndexId, &cBlockDataDlg::Nothing);
    // The author's action goes through the settling; the handler above runs
    // from the page's own showing.
    sChoiceRule action;
    action.show = [this](bool) { ShowActionPick(m_Action.Show(m_Combos[ComboAction].m_Ctrl.GetCurSel()), false); };
    action.settle = [this] {
        cCtrlCombo<int8_t>& list = m_Combos[ComboAction].m_Ctrl;
        list.CtrlToData();
        ShowActionPick(m_Action.Pick(list.GetCurSel()), true);
        return true;
    };
    action.touches = {BlockActionXId};
    SettleChoice(BlockActionId, std::move(action));
    // The item palette refills the item list, which keeps the author's item
    // only where the palette has it: only the palette the author settles on.
    SettleChoice(BlockItemKindId, {BlockItemIndexId});
    Bind();
}

cBlockDataDlg::~cBlockDataDlg()
{
    Destroy();
}

void cBlockDataDlg::BindPage()
{
    cEdBlock& w = m_Work;
    FillItemNames();
    BindLook();
    // A common or default entry cannot name an item of one stage's palette.
    const bool stageItems = Context().IsMapCell() || Context().source == EntrySourceStagePalette;
    const char* const* itemKinds = stageItems ? ItemPalNamesAll : ItemPalNamesCommon;
    m_Combos[ComboTransparent].m_Param.SetTable(BlockTransparentId, &w.transparent, OffOnNames, 0);
    m_Combos[ComboType].m_Param.SetTable(BlockTypeId, &w.blockType, BlockTypeNames, 0);
    m_Combos[ComboFaction].m_Param.SetTable(BlockFactionId, &w.noEffectFaction, FactionNames, -1);
    m_Combos[ComboAction].m_Param.SetTable(BlockActionId, &w.action, BlockActionNames, 0);
    m_Combos[ComboItemKind].m_Param.SetTable(BlockItemKindId, &w.itemKind, itemKinds, 0);
    m_ItemEntry[0].m_Param.SetList(BlockItemIndexId, &w.itemIndex, &m_ItemNames, 1);
    m_ActionX[0].m_Param.Set(BlockActionXId, &w.actionValue, -WidestActionX, WidestActionX, BlockActionXSpinId, 1);
    m_Checks[0].m_Param.Set(BlockInFrontId, &w.inFront);
    m_Checks[1].m_Param.Set(BlockSummonLockId, &w.summonLock);
}

void cBlockDataDlg::FillItemNames()
{
    if (const cVector<cEdItem>* items = ItemsOf(m_Work.itemKind, Context()))
        ItemEntryNames(m_ItemNames, *items);
}

void cBlockDataDlg::RegisterPage()
{
    RegisterLook();
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsCombo(this, m_ItemEntry);
    RegisterCtrlsEditVal(this, m_ActionX);
    RegisterCtrlsCheck(this, m_Checks);
}

void cBlockDataDlg::AttachPage()
{
    AttachLook();
    AttachCtrlsCombo(this, m_Combos);
    AttachCtrlsCombo(this, m_ItemEntry);
    AttachCtrlsEditVal(this, m_ActionX);
    AttachCtrlsCheck(this, m_Checks);
}

void cBlockDataDlg::WidenRanges()
{
    cLookFirstPage::WidenRanges();
    m_ActionX[0].m_Ctrl.SetRange(-WidestActionX, WidestActionX);
}

int cBlockDataDlg::OnPageMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, int result)
{
    result = cLookFirstPage::OnPageMessage(hWnd, msg, wParam, lParam, result);
    if (m_Initialised && msg != WM_DESTROY && msg != WM_PAINT)
        OnPaint();
    return result;
}

// ---- handlers ----

// The page shows its copy (opening, stepping, a copy from the source, a box
// ticked or unticked): X stands as the copy has it.
void cBlockDataDlg::OnAction()
{
    if (!m_Combos[ComboAction].m_Ctrl.IsEnabled())
        return;
    ShowActionPick(m_Action.Shown(m_Combos[ComboAction].m_Ctrl.SettledSel()), true);
}

void cBlockDataDlg::ShowActionPick(const sBlockActionPick& pick, bool settled)
{
    if (!pick.known)
        return;
    cCtrlEditVal<int32_t>& x = m_ActionX[0].m_Ctrl;
    x.Enable(pick.enableX ? 1 : 0);
    if (pick.setDefault) {
        x.SetRange(pick.low, pick.high);
        x.SetValue(pick.value);
    } else if (settled) {
        x.ChangeRange(pick.low, pick.high);
    } else {
        // Only passing: the range would cut the author's X to fit it.
        x.SetRange(pick.low, pick.high);
    }
}

void cBlockDataDlg::OnItemPalette()
{
    cCtrlCombo<int8_t>& palette = m_Combos[ComboItemKind].m_Ctrl;
    if (!palette.IsEnabled())
        return;
    // The refill moves the author's item: only for the palette settled on.
    if (const cVector<cEdItem>* items = ItemsOf(palette.SettledData(), Context())) {
        ItemEntryNames(m_ItemNames, *items);
        m_ItemEntry[0].m_Ctrl.SetStrings(&m_ItemNames);
    }
    ShowItemPalette();
}

void cBlockDataDlg::ShowItemPalette()
{
    cCtrlCombo<int8_t>& palette = m_Combos[ComboItemKind].m_Ctrl;
    m_ItemEntry[0].m_Ctrl.Enable(ItemsOf(palette.GetData(), Context()) ? 1 : 0);
}

void cBlockDataDlg::ShowPassedChoice(uint16_t id)
{
    if (m_Initialised && id == BlockItemKindId && m_Combos[ComboItemKind].m_Ctrl.IsEnabled())
        ShowItemPalette();
    else
        cLookFirstPage::ShowPassedChoice(id);
}
