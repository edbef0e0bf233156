/*
 * Edits a character's inheritance source, name, control type, appearance conditions, clones and
 * start offsets on the working copy m_Work, with a live preview. Controls are bound to its fields
 * in BuildBindings, registered once in OnInitDialog and attached again by Rebind. A command goes
 * to the condition list first, then to the inheritance boxes, then to the handler table. Handlers
 * that change data store the controls with ApplyCtrls, let the model work on m_Work and show the
 * result with ShowDataAgain. The enabling rules follow, box rows before the control type, because
 * the latter locks again what a clear box unlocks.
 */
#include "editor/entries/charabasicpage_win.h"

#include "data/condnames.h"
#include "data/entrynames.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/condline.h"
#include "editor/entries/entryids.h"
#include "editor/shared/drawtile_win.h"

#include <new>

namespace {

constexpr int NameLength = 20;   // characters; a double-byte one counts as one

// The controls each inheritance box governs, by box.
struct sBoxRow {
    // Only the first count ids are used; the rest of the array is zero.
    uint16_t ids[6];
    int count;
};
// The row number is also the index into CharaInheritBoxIds, m_Boxes and the inherit flags, so all
// four must keep the same order. Box 7, for example, locks the X offset, the X step per clone and
// the X mirror together.
const sBoxRow BoxRows[9] = {
    {{EntryNameId}, 1},
    {{CharaControlId}, 1},
    {{CharaFactionId}, 1},
    {{CharaIdId}, 1},
    {{EntryCondListId, EntryCondInsertId, EntryCondEditId, EntryCondDeleteId, EntryCondJudgeId, EntryCondLatchId}, 6},
    {{CharaFacingId}, 1},
    {{CharaCloneCountId}, 1},
    {{CharaOffsetXId, CharaCloneStepXId, CharaMirrorXId}, 3},
    {{CharaOffsetYId, CharaCloneStepYId, CharaMirrorYId}, 3},
};
constexpr int ControlBox = 1;
constexpr int ConditionBox = 4;
constexpr int CloneBox = 6;

// Places in m_Combos, used both for binding and for reading a choice back.
constexpr int ComboSrcKind = 0;
constexpr int ComboControl = 1;
constexpr int ComboPlayerNo = 2;
constexpr int ComboJudge = 3;

}

cCharaBasicPage::cCharaBasicPage(cCharaDataWnd* wnd, cWindow* owner, cWindowManager* manager)
    : cEntryPage<cEdChara>(CharaBasicPageId, wnd, 0, owner, manager)
{
    m_Handlers[0].Init(KindButton, EntryStepLeftId, &cCharaBasicPage::OnStepLeft);
    m_Handlers[1].Init(KindButton, EntryStepRightId, &cCharaBasicPage::OnStepRight);
    m_Handlers[2].Init(KindCombo, EntrySrcKindId, &cCharaBasicPage::OnSourceKind);
    m_Handlers[3].Init(KindCombo, EntrySrcIndexId, &cCharaBasicPage::OnSourceEntry);
    m_Handlers[4].Init(KindCombo, CharaControlId, &cCharaBasicPage::OnControlType);
    m_Handlers[5].Init(KindCheck, CharaFacingId, &cCharaBasicPage::OnFacing);
    m_Handlers[6].Init(KindEditVal, CharaCloneCountId, &cCharaBasicPage::OnCloneCount);
    const uint16_t buttons[] = {EntryCondInsertId, EntryCondEditId, EntryCondDeleteId};
    for (int i = 0; i < 3; ++i)
        m_CondButtons[i].m_Param.Set(buttons[i]);
    m_Preview[0].m_Param.Set(EntryPreviewId, 32, 32);
    BuildBindings();
}

cCharaBasicPage::~cCharaBasicPage()
{
    Destroy();
}

void cCharaBasicPage::BuildBindings()
{
    cEdChara& w = m_Work;
    // Grown before the loop below takes the addresses of the flags, as growing later could move
    // them.
    if (w.m_bbInherit.Count() < CharaInheritCount)
        w.m_bbInherit.Resize(CharaInheritCount);
    // The names depend on the source kind, so they are rebuilt for the present one before the
    // source entry combo is bound to the list.
    Model().SourceEntryNames(m_SourceNames, w.srcKind);
    for (int i = 0; i < BoxCount; ++i)
        m_Boxes[i].m_Param.Set(CharaInheritBoxIds[i], &w.m_bbInherit[i]);
    m_Name[0].m_Param.Set(EntryNameId, &w.name, NameLength, 1);
    m_Combos[ComboSrcKind].m_Param.SetTable(EntrySrcKindId, &w.srcKind, Model().SourceChoices(), 0);
    m_Combos[ComboControl].m_Param.SetTable(CharaControlId, &w.control, ControlNames, 0);
    m_Combos[ComboPlayerNo].m_Param.SetTable(CharaPlayerNoId, &w.playerNo, PlayerNoNames, 0);
    m_Combos[ComboJudge].m_Param.SetTable(EntryCondJudgeId, &w.condJudge, CondJudgeNames, 0);
    m_SrcIndex[0].m_Param.SetList(EntrySrcIndexId, &w.srcIndex, &m_SourceNames, 1);
    m_Edits8[0].m_Param.Set(CharaFactionId, &w.faction, 0, 7, CharaFactionSpinId, 1);
    m_Edits8[1].m_Param.Set(CharaIdId, &w.charaId, 0, 99, CharaIdSpinId, 1);
    m_Edits8[2].m_Param.Set(CharaCloneCountId, &w.cloneCount, 0, 32, CharaCloneCountSpinId, 1);
    m_Edits16[0].m_Param.Set(CharaOffsetXId, &w.offsetX, -640, 640, CharaOffsetXSpinId, 1);
    m_Edits16[1].m_Param.Set(CharaCloneStepXId, &w.cloneStepX, -640, 640, CharaCloneStepXSpinId, 1);
    m_Edits16[2].m_Param.Set(CharaOffsetYId, &w.offsetY, -640, 640, CharaOffsetYSpinId, 1);
    m_Edits16[3].m_Param.Set(CharaCloneStepYId, &w.cloneStepY, -640, 640, CharaCloneStepYSpinId, 1);
    m_Checks[0].m_Param.Set(EntryCondLatchId, &w.condLatch);
    m_Checks[1].m_Param.Set(CharaFacingId, &w.facingRight);
    m_Checks[2].m_Param.Set(CharaMirrorXId, &w.mirrorX);
    m_Checks[3].m_Param.Set(CharaMirrorYId, &w.mirrorY);
    m_Conds.Bind(&w.conditions, &Context());
}

void cCharaBasicPage::AttachAll()
{
    AttachCtrlsCheck(this, m_Boxes);
    AttachCtrlsText(this, m_Name);
    AttachCtrlsCombo(this, m_Combos);
    AttachCtrlsCombo(this, m_SrcIndex);
    AttachCtrlsEditVal(this, m_Edits8);
    AttachCtrlsEditVal(this, m_Edits16);
    AttachCtrlsCheck(this, m_Checks);
    m_Conds.Attach(this);
}

void cCharaBasicPage::Rebind()
{
    BuildBindings();
    // During construction there is no window yet, so only the bindings are made; OnInitDialog
    // registers the controls with them.
    if (m_hWnd && m_Initialised)
        AttachAll();
}

void cCharaBasicPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (HWND focus = GetDlgItem(m_hWnd, EntryFocusPictureId))
        ShowWindow(focus, SW_HIDE);
    RegisterCtrlsCheck(this, m_Boxes);
    RegisterCtrlsText(this, m_Name);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsCombo(this, m_SrcIndex);
    RegisterCtrlsEditVal(this, m_Edits8);
    RegisterCtrlsEditVal(this, m_Edits16);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsButton(this, m_CondButtons);
    RegisterCtrlsBitmap(this, m_Preview);
    m_Conds.Register(this);
    RegisterStepping();
    // Where the context fixes the source, both combos are locked. OnSourceKind asks the context
    // again before it enables the entry combo, so the lock holds after the handlers run.
    if (!Context().SourceCombosEnabled()) {
        m_Combos[ComboSrcKind].m_Ctrl.Enable(0);
        m_SrcIndex[0].m_Ctrl.Enable(0);
    }
    // Must come before the handlers: OnSourceKind and OnSourceEntry start with ApplyCtrls, which
    // would otherwise store the contents of unfilled controls in m_Work.
    UpdateCtrls();
    ApplyBoxRules();
    RunNonButtonHandlers(0);
    // Set last, so that commands and the repaints asked for by the handlers above are ignored
    // until the page is complete.
    m_Initialised = 1;
}

int cCharaBasicPage::OnPageMessage(HWND, UINT msg, WPARAM, LPARAM, int result)
{
    m_Conds.OnPageMessage(this, msg, Context().edit);
    return result;
}

void cCharaBasicPage::OnShown()
{
    m_Refreshing = true;
    Rebind();
    UpdateCtrls();
    // The condition list is refilled separately from the bound controls, once Rebind has pointed
    // it at the conditions of the entry now shown.
    m_Conds.m_List.Refill();
    m_Conds.m_List.EndUpdate();
    ApplyBoxRules();
    RunNonButtonHandlers(0);
    ShowEntryNo();
    m_Refreshing = false;
}

void cCharaBasicPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    // The controls report their values while the page initialises or is
    // shown again; that is no change of the author's.
    if (!m_Initialised || m_Refreshing)
        return;
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    // A command the condition list takes as its own reaches neither the boxes nor the handlers,
    // but the steps after this block still run for it.
    if (!m_Conds.OnCommand(this, wParam, lParam)) {
        bool box = false;
        for (int i = 0; i < BoxCount; ++i) {
            if (id == CharaInheritBoxIds[i] && code == BN_CLICKED) {
                OnInheritBox(i);
                box = true;
                break;
            }
        }
        if (!box)
            RunCtrlHandlers(*this, m_Handlers, 7, wParam);
    }
    m_Conds.AfterCommand(wParam);
    // Changes to the conditions are reported by the list itself, and asking for them here marks
    // the entry as edited.
    if (m_Conds.TakeEdited())
        MarkEdited();
    NotifyIfEdited(wParam);
}

void cCharaBasicPage::OnIdle()
{
    if (!m_hWnd)
        return;
    TrackCursor(1, MouseAll);
    m_Conds.OfferPopup(this);
}

void cCharaBasicPage::OnPaint()
{
    if (!m_Initialised || !m_Preview[0].m_Ctrl.m_hWnd)
        return;
    cCtrlBitmap& picture = m_Preview[0].m_Ctrl;
    picture.Back().Fill(RGB(0, 0, 0));
    // The facing as ticked now, before it is applied.
    cEdChara shown = m_Work;
    // Changed on a copy, so that painting leaves the entry being edited as it is.
    shown.facingRight = static_cast<int8_t>(m_Checks[1].m_Ctrl.GetCheck() == BST_CHECKED ? 1 : 0);
    DrawCharaTile(picture.Back(), 0, 0, shown, 0);
    picture.Present();
}

// ---- enabling ----

bool cCharaBasicPage::BoxChecked(int box)
{
    return m_Boxes[box].m_Ctrl.GetCheck() == BST_CHECKED;
}

// Works from the tick alone, so a clear box unlocks its row even for a player character; callers
// run ApplyControlTypeRule afterwards. The control type stays locked where the context does not
// let it be edited, whether its box is ticked or not.
void cCharaBasicPage::ApplyBoxRule(int box)
{
    const int on = BoxChecked(box) ? 0 : 1;
    const sBoxRow& row = BoxRows[box];
    for (int i = 0; i < row.count; ++i) {
        const uint16_t id = row.ids[i];
        int enable = on;
        if (box == ControlBox && !Context().ControlTypeEditable())
            enable = 0;
        if (HWND item = GetDlgItem(m_hWnd, id))
            EnableWindow(item, enable ? TRUE : FALSE);
        // An edit's spin follows its edit.
        for (auto& e : m_Edits8)
            if (e.m_Param.id == id)
                e.m_Ctrl.Enable(enable);
        for (auto& e : m_Edits16)
            if (e.m_Param.id == id)
                e.m_Ctrl.Enable(enable);
    }
}

void cCharaBasicPage::ApplyBoxRules()
{
    // Without a source no box can be ticked.
    const int boxes = m_Work.srcKind != PaletteNone ? 1 : 0;
    // Each box is enabled or disabled together with its row, but the row follows the tick and not
    // whether the box can be clicked.
    for (int i = 0; i < BoxCount; ++i) {
        int enable = boxes;
        if (i == ControlBox && !Context().ControlTypeEditable())
            enable = 0;
        m_Boxes[i].m_Ctrl.Enable(enable);
        ApplyBoxRule(i);
    }
}

// Reads the combo rather than m_Work, so a new choice takes effect before ApplyCtrls stores it.
// Any data other than 1 locks the six condition controls and the clone count, unless their box is
// ticked.
void cCharaBasicPage::ApplyControlTypeRule()
{
    // A player character has no appearance conditions and no clones.
    const int computer = m_Combos[ComboControl].m_Ctrl.GetData() == 1 ? 1 : 0;
    for (int box : {ConditionBox, CloneBox}) {
        // A ticked box has already locked its row, and enabling it here for a computer character
        // would undo that.
        if (BoxChecked(box))
            continue;
        const sBoxRow& row = BoxRows[box];
        for (int i = 0; i < row.count; ++i) {
            if (HWND item = GetDlgItem(m_hWnd, row.ids[i]))
                EnableWindow(item, computer ? TRUE : FALSE);
            // The clone count is the only edit in these two rows, so the 16-bit edits need no
            // pass.
            for (auto& e : m_Edits8)
                if (e.m_Param.id == row.ids[i])
                    e.m_Ctrl.Enable(computer);
        }
    }
}

// Brings the page in line with its present values as if they had just been chosen. The handler
// whose id is given is left out, and 0 leaves out none; checks are skipped, as the facing handler
// only repaints.
void cCharaBasicPage::RunNonButtonHandlers(uint16_t except)
{
    for (auto& h : m_Handlers)
        if (h.m_Kind != KindButton && h.m_Kind != KindCheck && h.m_Id != except && h.m_Callback)
            (this->*h.m_Callback)();
}

// Draws the preview at once as well as invalidating the window, so the picture does not wait for
// the next paint message.
void cCharaBasicPage::ShowDataAgain()
{
    UpdateCtrls();
    InvalidateRect(m_hWnd, nullptr, FALSE);
    OnPaint();
}

// ---- handlers ----

void cCharaBasicPage::OnStepLeft()
{
    if (StepEntry(-1))
        AfterStep();
}

void cCharaBasicPage::OnStepRight()
{
    if (StepEntry(+1))
        AfterStep();
}

// The control type rule comes last because ApplyBoxRules unlocks the conditions and the clone
// count wherever their boxes are clear.
void cCharaBasicPage::AfterStep()
{
    m_Conds.m_List.Select(0, 1);
    ApplyBoxRules();
    RunNonButtonHandlers(0);
    ApplyControlTypeRule();
}

void cCharaBasicPage::OnSourceKind()
{
    // Stores the new kind in m_Work, from which all the steps below read it.
    ApplyCtrls();
    if (m_Work.srcKind == PaletteNone) {
        for (auto& b : m_Boxes)
            b.m_Ctrl.SetCheck(0);
    }
    Model().SourceKindChosen(m_Work);
    Model().SourceEntryNames(m_SourceNames, m_Work.srcKind);
    // The combo shows m_SourceNames, so it is refilled after the names are rebuilt and before
    // ShowDataAgain sets the chosen entry in it.
    m_SrcIndex[0].m_Ctrl.Refill();
    const int entries = Context().SourceCombosEnabled() && m_Work.srcKind != PaletteNone ? 1 : 0;
    m_SrcIndex[0].m_Ctrl.Enable(entries);
    ShowDataAgain();
    ApplyBoxRules();
    // Without a source the other handlers run too. This one is left out by its id, because it
    // would otherwise call itself without end.
    if (m_Work.srcKind == PaletteNone)
        RunNonButtonHandlers(EntrySrcKindId);
    ApplyControlTypeRule();
}

void cCharaBasicPage::OnSourceEntry()
{
    // The chosen index has to be in m_Work before ApplyInherit, which would otherwise work from
    // the previous source entry.
    ApplyCtrls();
    Model().ApplyInherit(m_Work);
    ShowDataAgain();
    ApplyControlTypeRule();
}

void cCharaBasicPage::OnControlType()
{
    if (m_Combos[ComboControl].m_Ctrl.IsEnabled())
        ApplyControlTypeRule();
}

void cCharaBasicPage::OnFacing()
{
    // OnPaint reads the tick from the control, so the preview turns without the value being stored
    // first.
    OnPaint();
}

void cCharaBasicPage::OnInheritBox(int box)
{
    // Saves what was typed before the model may replace a group of values and ShowDataAgain writes
    // m_Work back to the controls.
    ApplyCtrls();
    if (Model().InheritBoxClicked(m_Work, BoxChecked(box))) {
        ShowDataAgain();
        // UpdateCtrls alone does not refill the condition list, whose contents the model may just
        // have replaced.
        m_Conds.m_List.Refill();
    }
    ApplyBoxRule(box);
    RunNonButtonHandlers(0);
    // Unticking box 4 on a player character, for example, makes ApplyBoxRule enable the six
    // condition controls, and this rule disables them again.
    ApplyControlTypeRule();
}

