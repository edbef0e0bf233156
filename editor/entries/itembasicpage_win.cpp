/*
 * Edits an item's basic fields through controls bound to the page's working copy, with a tick box
 * per field group that hands the group to a source entry. Bind stores the addresses of the copy's
 * fields, AttachAll passes them to live controls, and UpdateCtrls and ApplyCtrls move values out
 * and back. Enabling is settled in layers: values are shown first, box rules then enable or
 * disable whole rows, and the handlers last switch off what the chosen graphic kind or mark mode
 * does not use. OnCommand tries the condition list, then the boxes, then the handler table.
 */
#include "editor/entries/itembasicpage_win.h"

#include "app/appobjects_win.h"
#include "data/condnames.h"
#include "data/database.h"
#include "data/entrynames.h"
#include "editor/entries/itemdatawnd_win.h"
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

// The controls each inheritance box governs (0 ends a row). Box 1032 of
// the template is hidden and takes part in nothing.
const uint16_t BoxRows[8][6] = {
    {EntryNameId},
    {EntryCondListId, EntryCondInsertId, EntryCondEditId, EntryCondDeleteId, EntryCondJudgeId, EntryCondLatchId},
    {ItemOffsetXId},
    {ItemOffsetYId},
    {LookGraphicKindId, LookGraphicNoId, LookGraphicPickId, LookGraphicOffsetId},
    {LookZOrderId},
    {LookTransparentId},
    {LookMarkModeId, LookMarkNoId, LookMarkPickId},
};
// Row of the graphic controls in BoxRows and of their box in m_Boxes; both must keep the order of
// ItemInheritBoxIds.
constexpr int GraphicBox = 4;

// Positions in the control arrays. The button names must keep the order of the ID list in the
// constructor.
enum { ComboSrcKind, ComboJudge, ComboGraphic, ComboTransparent, ComboMark };
enum { ListSource };
enum { EditGraphicNo, EditFrame, EditMarkNo, EditOffsetX, EditOffsetY };
enum { ButtonInsert, ButtonEdit, ButtonDelete, ButtonGraphic, ButtonMark };

// Frames of a character sheet and of a special bitmap.
constexpr sLookFrameRanges FrameRanges = {0, 39, 0, 239};
constexpr int16_t WidestGraphicNo = 999;
constexpr int16_t WidestFrame = 999;
constexpr int16_t SheetCells = 119;
constexpr int16_t WidestOffset = 640;


}

cItemBasicPage::cItemBasicPage(cItemDataWnd* wnd, cWindow* owner, cWindowManager* manager)
    : cEntryPage<cEdItem>(ItemBasicPageId, wnd, 0, owner, manager)
{
    m_Handlers[0].Init(KindButton, EntryStepLeftId, &cItemBasicPage::OnPrev);
    m_Handlers[1].Init(KindButton, EntryStepRightId, &cItemBasicPage::OnNext);
    m_Handlers[2].Init(KindCombo, EntrySrcKindId, &cItemBasicPage::OnSourcePalette);
    m_Handlers[3].Init(KindCombo, EntrySrcIndexId, &cItemBasicPage::OnSourceEntry);
    m_Handlers[4].Init(KindCombo, LookGraphicKindId, &cItemBasicPage::OnGraphicKind);
    m_Handlers[5].Init(KindEditVal, LookGraphicNoId, &cItemBasicPage::DrawPreview);
    m_Handlers[6].Init(KindButton, LookGraphicPickId, &cItemBasicPage::OnGraphicList);
    m_Handlers[7].Init(KindEditVal, LookGraphicOffsetId, &cItemBasicPage::DrawPreview);
    m_Handlers[8].Init(KindCombo, LookMarkModeId, &cItemBasicPage::OnMarkKind);
    m_Handlers[9].Init(KindEditVal, LookMarkNoId, &cItemBasicPage::DrawPreview);
    m_Handlers[10].Init(KindButton, LookMarkPickId, &cItemBasicPage::OnMarkList);
    const uint16_t buttons[] = {EntryCondInsertId, EntryCondEditId, EntryCondDeleteId, LookGraphicPickId,
                                LookMarkPickId};
    for (int i = 0; i < 5; ++i)
        m_Buttons[i].m_Param.Set(buttons[i]);
    m_Previews[0].m_Param.Set(LookPreview2Id, 32, 32);
    m_Previews[1].m_Param.Set(EntryPreviewId, 32, 32);
    Bind();
}

cItemBasicPage::~cItemBasicPage()
{
    Destroy();
}

void cItemBasicPage::Bind()
{
    cEdItem& w = m_Work;
    // The boxes below keep addresses of elements of this vector, so it is sized before any address
    // is taken; a later resize could move the elements and calls for a new Bind.
    if (w.m_bbInherit.Count() < ItemInheritCount)
        w.m_bbInherit.Resize(ItemInheritCount);
    FillSourceNames();
    for (int i = 0; i < BoxCount; ++i)
        m_Boxes[i].m_Param.Set(ItemInheritBoxIds[i], &w.m_bbInherit[i]);
    m_Name[0].m_Param.Set(EntryNameId, &w.name, NameLength, 1);
    m_Combos[ComboSrcKind].m_Param.SetTable(EntrySrcKindId, &w.srcKind, Model().SourceChoices(), 0);
    m_Combos[ComboJudge].m_Param.SetTable(EntryCondJudgeId, &w.condJudge, CondJudgeNames, 0);
    m_Combos[ComboGraphic].m_Param.SetTable(LookGraphicKindId, &w.graphicSheet, GraphicSheetNames, 0);
    m_Combos[ComboTransparent].m_Param.SetTable(LookTransparentId, &w.transparent, OffOnNames, 0);
    m_Combos[ComboMark].m_Param.SetTable(LookMarkModeId, &w.markMode, MarkModeNames, 0);
    m_Lists[ListSource].m_Param.SetList(EntrySrcIndexId, &w.srcIndex, &m_SourceNames, 1);
    m_Edits16[EditGraphicNo].m_Param.Set(LookGraphicNoId, &w.graphicNo, 1, WidestGraphicNo, LookGraphicNoSpinId, 1);
    m_Edits16[EditFrame].m_Param.Set(LookGraphicOffsetId, &w.graphicFrame, 0, WidestFrame, LookGraphicOffsetSpinId,
                                     1);
    m_Edits16[EditMarkNo].m_Param.Set(LookMarkNoId, &w.markNo, 0, SheetCells, LookMarkNoSpinId, 1);
    m_Edits16[EditOffsetX].m_Param.Set(ItemOffsetXId, &w.offsetX, -WidestOffset, WidestOffset, ItemOffsetXSpinId, 1);
    m_Edits16[EditOffsetY].m_Param.Set(ItemOffsetYId, &w.offsetY, -WidestOffset, WidestOffset, ItemOffsetYSpinId, 1);
    m_Edits8[0].m_Param.Set(LookZOrderId, &w.zOrder, 0, 7, LookZOrderSpinId, 1);
    m_Checks[0].m_Param.Set(EntryCondLatchId, &w.condLatch);
    m_Conds.Bind(&w.conditions, &Context());
}

void cItemBasicPage::FillSourceNames()
{
    Model().SourceEntryNames(m_SourceNames, m_Work.srcKind);
}

void cItemBasicPage::AttachAll()
{
    AttachCtrlsCheck(this, m_Boxes);
    AttachCtrlsText(this, m_Name);
    AttachCtrlsCombo(this, m_Combos);
    AttachCtrlsCombo(this, m_Lists);
    AttachCtrlsEditVal(this, m_Edits16);
    AttachCtrlsEditVal(this, m_Edits8);
    AttachCtrlsCheck(this, m_Checks);
    m_Conds.Attach(this);
}

void cItemBasicPage::Rebind()
{
    Bind();
    if (m_hWnd && m_Initialised)
        AttachAll();
}

// For example, a special bitmap number 500 shown while the range is still a sheet's 1 to 119 would
// be cut.
void cItemBasicPage::WidenRanges()
{
    // The numbers are narrowed by their kind after they show; shown first in
    // a narrower range they would be cut.
    m_Edits16[EditGraphicNo].m_Ctrl.SetRange(1, WidestGraphicNo);
    m_Edits16[EditFrame].m_Ctrl.SetRange(0, WidestFrame);
}

void cItemBasicPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (HWND focus = GetDlgItem(m_hWnd, EntryFocusPictureId))
        ShowWindow(focus, SW_HIDE);
    RegisterCtrlsCheck(this, m_Boxes);
    RegisterCtrlsText(this, m_Name);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsCombo(this, m_Lists);
    RegisterCtrlsEditVal(this, m_Edits16);
    RegisterCtrlsEditVal(this, m_Edits8);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsButton(this, m_Buttons);
    RegisterCtrlsBitmap(this, m_Previews);
    m_Conds.Register(this);
    RegisterStepping();
    if (!Context().SourceCombosEnabled()) {
        m_Combos[ComboSrcKind].m_Ctrl.Enable(0);
        m_Lists[ListSource].m_Ctrl.Enable(0);
    }
    // The order matters: the box rules read the ticks from the controls, and the handlers test
    // whether the combos are enabled. With mark mode 0 and its box unticked, the rule enables
    // mode, number and picker, then OnMarkKind disables number and picker again.
    UpdateCtrls();
    ApplyBoxRules();
    RunHandlers(0);
    // Set last, so that commands raised while the controls are being filled go no further than the
    // base class, and OnPaint draws nothing until the values are complete.
    m_Initialised = 1;
}

int cItemBasicPage::OnPageMessage(HWND, UINT msg, WPARAM, LPARAM, int result)
{
    m_Conds.OnPageMessage(this, msg, Context().edit);
    return result;
}

void cItemBasicPage::OnShown()
{
    // Keeps OnCommand from treating the control changes below as the user's edits.
    m_Refreshing = true;
    // Another page may have replaced the copy, whose inherit flags the boxes hold by address.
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

void cItemBasicPage::OnCommand(WPARAM wParam, LPARAM lParam)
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
            if (id == ItemInheritBoxIds[i] && code == BN_CLICKED) {
                OnInheritBox(i);
                box = true;
                break;
            }
        }
        // The count is the number of entries the constructor sets, so a new handler has to raise
        // it too.
        if (!box)
            RunCtrlHandlers(*this, m_Handlers, 11, wParam);
    }
    m_Conds.AfterCommand(wParam);
    if (m_Conds.TakeEdited())
        MarkEdited();
    NotifyIfEdited(wParam);
}

void cItemBasicPage::OnIdle()
{
    if (!m_hWnd)
        return;
    TrackCursor(1, MouseAll);
    m_Conds.OfferPopup(this);
}

void cItemBasicPage::OnPaint()
{
    if (!m_Initialised || !m_hWnd || !IsWindowVisible(m_hWnd))
        return;
    // The values as shown, before they are collected.
    cEdItem shown = m_Work;
    // Only the five look fields come from the controls; the rest is the working copy, so a preview
    // can follow typing without collecting the page.
    shown.graphicSheet = m_Combos[ComboGraphic].m_Ctrl.GetData();
    shown.graphicNo = m_Edits16[EditGraphicNo].m_Ctrl.GetValue();
    shown.graphicFrame = m_Edits16[EditFrame].m_Ctrl.GetValue();
    shown.markMode = m_Combos[ComboMark].m_Ctrl.GetData();
    shown.markNo = m_Edits16[EditMarkNo].m_Ctrl.GetValue();
    for (auto& p : m_Previews) {
        if (!p.m_Ctrl.m_hWnd)
            continue;
        p.m_Ctrl.Back().Fill(RGB(0, 0, 0));
        DrawItemTile(p.m_Ctrl.Back(), 0, 0, shown, 0);
        p.m_Ctrl.Present();
    }
}

// ---- enabling ----

bool cItemBasicPage::BoxChecked(int box)
{
    return m_Boxes[box].m_Ctrl.GetCheck() == BST_CHECKED;
}

void cItemBasicPage::ApplyBoxRule(int box)
{
    // A ticked box means the source supplies the value, so its row is disabled. Six is the row
    // width of BoxRows, and shorter rows end at their 0.
    EnablePageItems(this, BoxRows[box], 6, BoxChecked(box) ? 0 : 1);
}

void cItemBasicPage::ApplyBoxRules()
{
    // Without a source no box can be ticked.
    const int boxes = m_Work.srcKind != PaletteNone ? 1 : 0;
    for (int i = 0; i < BoxCount; ++i) {
        m_Boxes[i].m_Ctrl.Enable(boxes);
        ApplyBoxRule(i);
    }
}

void cItemBasicPage::RunHandlers(uint16_t except)
{
    // Buttons are left out because their handlers step or open a picker. Passing 0 excludes none
    // of the others; a handler that calls this passes its own ID.
    for (auto& h : m_Handlers)
        if (h.m_Kind != KindButton && h.m_Id != except && h.m_Callback)
            (this->*h.m_Callback)();
}

void cItemBasicPage::Reinherit()
{
    // Shows the copy without collecting first: ApplyCtrls here would overwrite the inherited
    // values with the old ones on screen.
    UpdateCtrls();
    m_Conds.m_List.Refill();
    InvalidateRect(m_hWnd, nullptr, FALSE);
    OnPaint();
}

// ---- handlers ----

void cItemBasicPage::OnPrev()
{
    // StepEntry shows the new entry itself, so the ranges must be wide before it runs; AfterStep
    // then narrows them through OnGraphicKind unless the graphic is inherited.
    WidenRanges();
    if (StepEntry(-1))
        AfterStep();
}

void cItemBasicPage::OnNext()
{
    WidenRanges();
    if (StepEntry(+1))
        AfterStep();
}

void cItemBasicPage::AfterStep()
{
    m_Conds.m_List.Select(0, 1);
    ApplyBoxRules();
    RunHandlers(0);
}

void cItemBasicPage::OnSourcePalette()
{
    ApplyCtrls();
    if (m_Work.srcKind == PaletteNone) {
        for (auto& b : m_Boxes)
            b.m_Ctrl.SetCheck(0);
    }
    Model().SourceKindChosen(m_Work);
    // The names depend on the source kind, so they are rebuilt before the list refills from them.
    Model().SourceEntryNames(m_SourceNames, m_Work.srcKind);
    m_Lists[ListSource].m_Ctrl.Refill();
    const int entries = Context().SourceCombosEnabled() && m_Work.srcKind != PaletteNone ? 1 : 0;
    m_Lists[ListSource].m_Ctrl.Enable(entries);
    Reinherit();
    ApplyBoxRules();
    // The box rules enable rows whole, so the handlers run once more to switch off what the kind
    // and mode do not use. Excluding this handler's own ID keeps it from calling itself without
    // end.
    if (m_Work.srcKind == PaletteNone)
        RunHandlers(EntrySrcKindId);
}

void cItemBasicPage::OnSourceEntry()
{
    ApplyCtrls();
    Model().ApplyInherit(m_Work);
    Reinherit();
}

void cItemBasicPage::OnGraphicKind()
{
    // While the graphic is inherited its row is disabled; ApplyGraphicKind could enable the frame
    // and the picker again, so only the preview is drawn.
    if (!m_Combos[ComboGraphic].m_Ctrl.IsEnabled() || BoxChecked(GraphicBox)) {
        OnPaint();
        return;
    }
    ApplyGraphicKind(m_Combos[ComboGraphic].m_Ctrl.GetData(), FrameRanges, m_Edits16[EditGraphicNo].m_Ctrl,
                     m_Edits16[EditFrame].m_Ctrl, m_Buttons[ButtonGraphic].m_Ctrl);
    OnPaint();
}

void cItemBasicPage::OnGraphicList()
{
    if (PickGraphic(this, m_Combos[ComboGraphic].m_Ctrl.GetData(), m_Edits16[EditGraphicNo].m_Ctrl,
                    &m_Buttons[ButtonGraphic].m_Ctrl)) {
        MarkEdited();
        OnPaint();
    }
}

void cItemBasicPage::OnMarkKind()
{
    // The combo is disabled while the mark is inherited, and ApplyMarkMode could then enable the
    // number and picker against the box.
    if (!m_Combos[ComboMark].m_Ctrl.IsEnabled())
        return;
    ApplyMarkMode(m_Combos[ComboMark].m_Ctrl.GetData(), m_Edits16[EditMarkNo].m_Ctrl, m_Buttons[ButtonMark].m_Ctrl);
    OnPaint();
}

void cItemBasicPage::OnMarkList()
{
    if (PickMark(this, m_Edits16[EditMarkNo].m_Ctrl)) {
        MarkEdited();
        OnPaint();
    }
}

void cItemBasicPage::OnInheritBox(int box)
{
    // InheritBoxClicked works on the copy, so the tick and any typed values are collected before
    // it.
    ApplyCtrls();
    if (Model().InheritBoxClicked(m_Work, BoxChecked(box)))
        Reinherit();
    ApplyBoxRule(box);
    RunHandlers(0);
}

