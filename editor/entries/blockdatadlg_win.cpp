#include "editor/entries/blockdatadlg_win.h"

#include "app/appobjects_win.h"
#include "data/condnames.h"
#include "data/database.h"
#include "data/entrynames.h"
#include "data/palette.h"
#include "data/stage.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charapagerows_win.h"
#include "editor/entries/condline.h"
#include "editor/entries/entryids.h"
#include "editor/entries/entrylookctrls_win.h"
#include "editor/shared/drawtile_win.h"
#include "editor/shared/graphicpickerdlg_win.h"

#include <algorithm>
#include <new>

namespace {

constexpr int NameLength = 20;   // characters; a double-byte one counts as one

// The controls each inheritance box governs (0 ends a row).
const uint16_t BoxRows[11][6] = {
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

enum { ComboSrcKind, ComboJudge, ComboGraphic, ComboTransparent, ComboMark, ComboType, ComboFaction, ComboAction,
       ComboItemKind };
enum { ListSource, ListItem };
enum { EditGraphicNo, EditFrame, EditMarkNo };
enum { ButtonInsert, ButtonEdit, ButtonDelete, ButtonGraphic, ButtonMark };

// Frames of a character sheet and of a special bitmap.
constexpr sLookFrameRanges FrameRanges = {0, 39, 0, 239};
constexpr int16_t WidestGraphicNo = 999;
constexpr int16_t WidestFrame = 999;
constexpr int16_t SheetCells = 119;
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

}

cBlockDataDlg::cBlockDataDlg(cBlockDataWnd* wnd, cWindow* owner, cWindowManager* manager)
    : cEntryPage<cEdBlock>(BlockDataPageId, wnd, 0, owner, manager)
{
    m_Handlers[0].Init(KindButton, EntryStepLeftId, &cBlockDataDlg::OnPrev);
    m_Handlers[1].Init(KindButton, EntryStepRightId, &cBlockDataDlg::OnNext);
    m_Handlers[2].Init(KindCombo, EntrySrcKindId, &cBlockDataDlg::OnSourcePalette);
    m_Handlers[3].Init(KindCombo, EntrySrcIndexId, &cBlockDataDlg::OnSourceEntry);
    m_Handlers[4].Init(KindCombo, LookGraphicKindId, &cBlockDataDlg::OnGraphicKind);
    m_Handlers[5].Init(KindEditVal, LookGraphicNoId, &cBlockDataDlg::DrawPreview);
    m_Handlers[6].Init(KindButton, LookGraphicPickId, &cBlockDataDlg::OnGraphicList);
    m_Handlers[7].Init(KindEditVal, LookGraphicOffsetId, &cBlockDataDlg::DrawPreview);
    m_Handlers[8].Init(KindCombo, LookMarkModeId, &cBlockDataDlg::OnMarkKind);
    m_Handlers[9].Init(KindEditVal, LookMarkNoId, &cBlockDataDlg::DrawPreview);
    m_Handlers[10].Init(KindButton, LookMarkPickId, &cBlockDataDlg::OnMarkList);
    m_Handlers[11].Init(KindCombo, BlockActionId, &cBlockDataDlg::OnAction);
    m_Handlers[12].Init(KindCombo, BlockItemKindId, &cBlockDataDlg::OnItemPalette);
    m_Handlers[13].Init(KindCombo, BlockItemIndexId, &cBlockDataDlg::Nothing);
    const uint16_t buttons[] = {EntryCondInsertId, EntryCondEditId, EntryCondDeleteId, LookGraphicPickId,
                                LookMarkPickId};
    for (int i = 0; i < 5; ++i)
        m_Buttons[i].m_Param.Set(buttons[i]);
    m_Previews[0].m_Param.Set(LookPreview2Id, 32, 32);
    m_Previews[1].m_Param.Set(EntryPreviewId, 32, 32);
    Bind();
}

cBlockDataDlg::~cBlockDataDlg()
{
    Destroy();
}

void cBlockDataDlg::Bind()
{
    cEdBlock& w = m_Work;
    if (w.m_bbInherit.Count() < BlockInheritCount)
        w.m_bbInherit.Resize(BlockInheritCount);
    FillEntryNames();
    for (int i = 0; i < BoxCount; ++i)
        m_Boxes[i].m_Param.Set(BlockInheritBoxIds[i], &w.m_bbInherit[i]);
    m_Name[0].m_Param.Set(EntryNameId, &w.name, NameLength, 1);
    // A common or default entry cannot name an item of one stage's palette.
    const bool stageItems = Context().IsMapCell() || Context().source == EntrySourceStagePalette;
    const char* const* itemKinds = stageItems ? ItemPalNamesAll : ItemPalNamesCommon;
    m_Combos[ComboSrcKind].m_Param.SetTable(EntrySrcKindId, &w.srcKind, Model().SourceChoices(), 0);
    m_Combos[ComboJudge].m_Param.SetTable(EntryCondJudgeId, &w.condJudge, CondJudgeNames, 0);
    m_Combos[ComboGraphic].m_Param.SetTable(LookGraphicKindId, &w.graphicSheet, GraphicSheetNames, 0);
    m_Combos[ComboTransparent].m_Param.SetTable(BlockTransparentId, &w.transparent, OffOnNames, 0);
    m_Combos[ComboMark].m_Param.SetTable(LookMarkModeId, &w.markMode, MarkModeNames, 0);
    m_Combos[ComboType].m_Param.SetTable(BlockTypeId, &w.blockType, BlockTypeNames, 0);
    m_Combos[ComboFaction].m_Param.SetTable(BlockFactionId, &w.noEffectFaction, FactionNames, -1);
    m_Combos[ComboAction].m_Param.SetTable(BlockActionId, &w.action, BlockActionNames, 0);
    m_Combos[ComboItemKind].m_Param.SetTable(BlockItemKindId, &w.itemKind, itemKinds, 0);
    m_Lists[ListSource].m_Param.SetList(EntrySrcIndexId, &w.srcIndex, &m_SourceNames, 1);
    m_Lists[ListItem].m_Param.SetList(BlockItemIndexId, &w.itemIndex, &m_ItemNames, 1);
    m_Edits16[EditGraphicNo].m_Param.Set(LookGraphicNoId, &w.graphicNo, 1, WidestGraphicNo, LookGraphicNoSpinId, 1);
    m_Edits16[EditFrame].m_Param.Set(LookGraphicOffsetId, &w.graphicFrame, 0, WidestFrame, LookGraphicOffsetSpinId,
                                     1);
    m_Edits16[EditMarkNo].m_Param.Set(LookMarkNoId, &w.markNo, 0, SheetCells, LookMarkNoSpinId, 1);
    m_ActionX[0].m_Param.Set(BlockActionXId, &w.actionValue, -WidestActionX, WidestActionX, BlockActionXSpinId, 1);
    m_Checks[0].m_Param.Set(EntryCondLatchId, &w.condLatch);
    m_Checks[1].m_Param.Set(BlockInFrontId, &w.inFront);
    m_Checks[2].m_Param.Set(BlockSummonLockId, &w.summonLock);
    m_Conds.Bind(&w.conditions, &Context());
}

void cBlockDataDlg::FillEntryNames()
{
    Model().SourceEntryNames(m_SourceNames, m_Work.srcKind);
    const cEntryEditContext& c = Context();
    if (m_Work.itemKind == PaletteCommon && c.common)
        ItemEntryNames(m_ItemNames, c.common->items);
    else if (m_Work.itemKind == PaletteStage && c.stage)
        ItemEntryNames(m_ItemNames, c.stage->m_StgItemList);
}

void cBlockDataDlg::AttachAll()
{
    AttachCtrlsCheck(this, m_Boxes);
    AttachCtrlsText(this, m_Name);
    AttachCtrlsCombo(this, m_Combos);
    AttachCtrlsCombo(this, m_Lists);
    AttachCtrlsEditVal(this, m_Edits16);
    AttachCtrlsEditVal(this, m_ActionX);
    AttachCtrlsCheck(this, m_Checks);
    m_Conds.Attach(this);
}

void cBlockDataDlg::Rebind()
{
    Bind();
    if (m_hWnd && m_Initialised)
        AttachAll();
}

void cBlockDataDlg::WidenRanges()
{
    // The numbers are narrowed by their kind after they show; shown first in
    // a narrower range they would be cut.
    m_Edits16[EditGraphicNo].m_Ctrl.SetRange(1, WidestGraphicNo);
    m_Edits16[EditFrame].m_Ctrl.SetRange(0, WidestFrame);
    m_ActionX[0].m_Ctrl.SetRange(-WidestActionX, WidestActionX);
}

void cBlockDataDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (HWND focus = GetDlgItem(m_hWnd, EntryFocusPictureId))
        ShowWindow(focus, SW_HIDE);
    RegisterCtrlsCheck(this, m_Boxes);
    RegisterCtrlsText(this, m_Name);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsCombo(this, m_Lists);
    RegisterCtrlsEditVal(this, m_Edits16);
    RegisterCtrlsEditVal(this, m_ActionX);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsButton(this, m_Buttons);
    RegisterCtrlsBitmap(this, m_Previews);
    m_Conds.Register(this);
    RegisterStepping();
    if (!Context().SourceCombosEnabled()) {
        m_Combos[ComboSrcKind].m_Ctrl.Enable(0);
        m_Lists[ListSource].m_Ctrl.Enable(0);
    }
    UpdateCtrls();
    ApplyBoxRules();
    RunHandlers(0);
    m_Initialised = 1;
}

int cBlockDataDlg::OnPageMessage(HWND, UINT msg, WPARAM, LPARAM, int result)
{
    m_Conds.OnPageMessage(this, msg, Context().edit);
    if (m_Initialised && msg != WM_DESTROY && msg != WM_PAINT)
        OnPaint();
    return result;
}

void cBlockDataDlg::OnShown()
{
    m_Refreshing = true;
    m_Action.Forget();
    Rebind();
    WidenRanges();
    UpdateCtrls();
    m_Conds.m_List.Refill();
    m_Conds.m_List.EndUpdate();
    ApplyBoxRules();
    RunHandlers(0);
    ShowEntryNo();
    m_Refreshing = false;
}

void cBlockDataDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    if (!m_Initialised || m_Refreshing)
        return;
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    if (m_Conds.RefusesPaste(wParam))
        return;
    if (!m_Conds.OnCommand(this, wParam, lParam)) {
        bool box = false;
        for (int i = 0; i < BoxCount; ++i) {
            if (id == BlockInheritBoxIds[i] && code == BN_CLICKED) {
                OnInheritBox(i);
                box = true;
                break;
            }
        }
        if (!box)
            RunCtrlHandlers(*this, m_Handlers, 14, wParam);
    }
    m_Conds.AfterCommand(wParam);
    if (m_Conds.TakeEdited())
        MarkEdited();
    NotifyIfEdited(wParam);
}

void cBlockDataDlg::OnIdle()
{
    if (!m_hWnd)
        return;
    TrackCursor(1, MouseAll);
    m_Conds.OfferPopup(this);
}

void cBlockDataDlg::OnPaint()
{
    if (!m_Initialised || !m_hWnd || !IsWindowVisible(m_hWnd))
        return;
    // The values as shown, before they are collected.
    cEdBlock shown = m_Work;
    shown.graphicSheet = m_Combos[ComboGraphic].m_Ctrl.GetData();
    shown.graphicNo = m_Edits16[EditGraphicNo].m_Ctrl.GetValue();
    shown.graphicFrame = m_Edits16[EditFrame].m_Ctrl.GetValue();
    shown.markMode = m_Combos[ComboMark].m_Ctrl.GetData();
    shown.markNo = m_Edits16[EditMarkNo].m_Ctrl.GetValue();
    for (auto& p : m_Previews) {
        if (!p.m_Ctrl.m_hWnd)
            continue;
        p.m_Ctrl.Back().Fill(RGB(0, 0, 0));
        DrawBlockTile(p.m_Ctrl.Back(), 0, 0, shown, 0);
        p.m_Ctrl.Present();
    }
}

// ---- enabling ----

bool cBlockDataDlg::BoxChecked(int box)
{
    return m_Boxes[box].m_Ctrl.GetCheck() == BST_CHECKED;
}

void cBlockDataDlg::ApplyBoxRule(int box)
{
    EnablePageItems(this, BoxRows[box], 6, BoxChecked(box) ? 0 : 1);
}

void cBlockDataDlg::ApplyBoxRules()
{
    // Without a source no box can be ticked.
    const int boxes = m_Work.srcKind != PaletteNone ? 1 : 0;
    for (int i = 0; i < BoxCount; ++i) {
        m_Boxes[i].m_Ctrl.Enable(boxes);
        ApplyBoxRule(i);
    }
}

void cBlockDataDlg::RunHandlers(uint16_t except)
{
    for (auto& h : m_Handlers)
        if (h.m_Kind != KindButton && h.m_Id != except && h.m_Callback)
            (this->*h.m_Callback)();
}

void cBlockDataDlg::Reinherit()
{
    UpdateCtrls();
    m_Conds.m_List.Refill();
    InvalidateRect(m_hWnd, nullptr, FALSE);
    OnPaint();
}

// ---- handlers ----

void cBlockDataDlg::OnPrev()
{
    WidenRanges();
    if (StepEntry(-1))
        AfterStep();
}

void cBlockDataDlg::OnNext()
{
    WidenRanges();
    if (StepEntry(+1))
        AfterStep();
}

void cBlockDataDlg::AfterStep()
{
    m_Action.Forget();
    m_Conds.m_List.Select(0, 1);
    ApplyBoxRules();
    RunHandlers(0);
}

void cBlockDataDlg::OnSourcePalette()
{
    ApplyCtrls();
    if (m_Work.srcKind == PaletteNone) {
        for (auto& b : m_Boxes)
            b.m_Ctrl.SetCheck(0);
    }
    Model().SourceKindChosen(m_Work);
    Model().SourceEntryNames(m_SourceNames, m_Work.srcKind);
    m_Lists[ListSource].m_Ctrl.Refill();
    const int entries = Context().SourceCombosEnabled() && m_Work.srcKind != PaletteNone ? 1 : 0;
    m_Lists[ListSource].m_Ctrl.Enable(entries);
    Reinherit();
    ApplyBoxRules();
    if (m_Work.srcKind == PaletteNone)
        RunHandlers(EntrySrcKindId);
}

void cBlockDataDlg::OnSourceEntry()
{
    ApplyCtrls();
    Model().ApplyInherit(m_Work);
    Reinherit();
}

void cBlockDataDlg::OnGraphicKind()
{
    if (!m_Combos[ComboGraphic].m_Ctrl.IsEnabled())
        return;
    ApplyGraphicKind(m_Combos[ComboGraphic].m_Ctrl.GetData(), FrameRanges, m_Edits16[EditGraphicNo].m_Ctrl,
                     m_Edits16[EditFrame].m_Ctrl, m_Buttons[ButtonGraphic].m_Ctrl);
    OnPaint();
}

void cBlockDataDlg::OnGraphicList()
{
    if (PickGraphic(this, m_Combos[ComboGraphic].m_Ctrl.GetData(), m_Edits16[EditGraphicNo].m_Ctrl,
                    &m_Buttons[ButtonGraphic].m_Ctrl)) {
        MarkEdited();
        OnPaint();
    }
}

void cBlockDataDlg::OnMarkKind()
{
    if (!m_Combos[ComboMark].m_Ctrl.IsEnabled())
        return;
    ApplyMarkMode(m_Combos[ComboMark].m_Ctrl.GetData(), m_Edits16[EditMarkNo].m_Ctrl, m_Buttons[ButtonMark].m_Ctrl);
    OnPaint();
}

void cBlockDataDlg::OnMarkList()
{
    if (PickMark(this, m_Edits16[EditMarkNo].m_Ctrl)) {
        MarkEdited();
        OnPaint();
    }
}

void cBlockDataDlg::OnAction()
{
    if (!m_Combos[ComboAction].m_Ctrl.IsEnabled())
        return;
    const sBlockActionPick pick = m_Action.Pick(m_Combos[ComboAction].m_Ctrl.GetCurSel());
    if (!pick.known)
        return;
    cCtrlEditVal<int32_t>& x = m_ActionX[0].m_Ctrl;
    x.Enable(pick.enableX ? 1 : 0);
    x.SetRange(pick.low, pick.high);
    if (pick.setDefault)
        x.SetValue(pick.value);
    else
        x.ShowValue(x.GetValue(), 1);
}

void cBlockDataDlg::OnItemPalette()
{
    if (!m_Combos[ComboItemKind].m_Ctrl.IsEnabled())
        return;
    const int kind = m_Combos[ComboItemKind].m_Ctrl.GetData();
    cCtrlCombo<int16_t>& entries = m_Lists[ListItem].m_Ctrl;
    const cEntryEditContext& c = Context();
    const cVector<cEdItem>* items = nullptr;
    if (kind == PaletteCommon && c.common)
        items = &c.common->items;
    else if (kind == PaletteStage && c.stage)
        items = &c.stage->m_StgItemList;
    if (items) {
        ItemEntryNames(m_ItemNames, *items);
        entries.SetStrings(&m_ItemNames);
        entries.Enable(1);
    } else {
        entries.Enable(0);
    }
}

void cBlockDataDlg::OnInheritBox(int box)
{
    ApplyCtrls();
    if (Model().InheritBoxClicked(m_Work, BoxChecked(box)))
        Reinherit();
    ApplyBoxRule(box);
    RunHandlers(0);
}

