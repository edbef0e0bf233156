/*
 * Binds the controls of the item's second page to the working entry m_Work and edits the entry's
 * command list in place. Bind writes the addresses into the control parameters, OnInitDialog
 * registers the controls with them, and OnShown binds and refills once more when the page comes
 * up. OnCommand sends a notification to a list action, an inheritance box or the handler table,
 * then reports the sheet changed. m_Initialised and m_Refreshing keep notifications raised while
 * the controls are being filled from passing as edits.
 */
#include "editor/entries/itemflowpage_win.h"

#include "app/appobjects_win.h"
#include "data/database.h"
#include "data/entrynames.h"
#include "editor/entries/charapagerows_win.h"
#include "editor/entries/entryids.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/flows/cmdpicker_win.h"
#include "editor/flows/programcmdline_win.h"
#include "editor/shared/playcombosound_win.h"
#include "editor/shared/drawtile_win.h"

namespace {

constexpr int MaxCommands = 999;
// The five boxes use inheritance flags 8 to 12: box 3, which governs the sound, is
// m_bbInherit[11].
constexpr int FirstBoxFlag = 8;

// The controls each box governs (0 ends a row).
const uint16_t BoxRows[5][4] = {
    {ItemGiantId},
    {ItemTakeTypeId},
    {ItemOverHeadId},
    {ItemSoundId},
    {FlowCmdInsertId, FlowCmdEditId, FlowCmdDeleteId, FlowCmdListId},
};

// Both paste ids are also given to the list in OnInitDialog; OnCommand compares against them to
// know that a paste took place.
constexpr uint16_t PasteAccelCmd = 40007;
constexpr uint16_t PastePopupCmd = 40040;

// Sets the context's picker flag for as long as the picker runs: the
// condition and command dialogs read it to know they serve an item.
class cItemPickerFlag {
public:
    explicit cItemPickerFlag(cEntryEditContext& context) : m_Context(context) { m_Context.itemPickerOpen = true; }
    // Clears the flag instead of restoring its former value, so two of these must not overlap on
    // one context.
    ~cItemPickerFlag() { m_Context.itemPickerOpen = false; }
    cItemPickerFlag(const cItemPickerFlag&) = delete;
    cItemPickerFlag& operator=(const cItemPickerFlag&) = delete;

private:
    cEntryEditContext& m_Context;
};

}

cItemFlowPage::cItemFlowPage(cItemDataWnd* wnd, cWindow* owner, cWindowManager* manager)
    : cEntryPage<cEdItem>(ItemFlowPageId, wnd, 1, owner, manager)
{
    m_Handlers[0].Init(KindButton, EntryStepLeftId, &cItemFlowPage::OnPrev);
    m_Handlers[1].Init(KindButton, EntryStepRightId, &cItemFlowPage::OnNext);
    m_Handlers[2].Init(KindCombo, ItemSoundId, &cItemFlowPage::Nothing);
    const uint16_t buttons[] = {FlowCmdInsertId, FlowCmdEditId, FlowCmdDeleteId};
    for (int i = 0; i < 3; ++i)
        m_Buttons[i].m_Param.Set(buttons[i]);
    m_Preview[0].m_Param.Set(EntryPreviewId, 32, 32);
    FillSoundNames();
    Bind();
}

cItemFlowPage::~cItemFlowPage()
{
    // Destroyed while this class is still whole: from a base destructor, WM_DESTROY would no
    // longer reach this OnPageMessage and the command clipboard would not be saved.
    Destroy();
}

void cItemFlowPage::FillSoundNames()
{
    BuildDbRows(m_SoundNames, Database.m_Sounds, 1, 0, 2, true);
}

void cItemFlowPage::Bind()
{
    cEdItem& w = m_Work;
    // A short flag vector is lengthened before the addresses are taken below; resizing afterwards
    // could move the storage and leave the boxes with dangling pointers.
    if (w.m_bbInherit.Count() < ItemInheritCount)
        w.m_bbInherit.Resize(ItemInheritCount);
    for (int i = 0; i < BoxCount; ++i)
        m_Boxes[i].m_Param.Set(ItemFlowBoxIds[i], &w.m_bbInherit[FirstBoxFlag + i]);
    m_Combos[0].m_Param.SetTable(ItemGiantId, &w.giant, GiantNames, 1);
    m_Combos[1].m_Param.SetTable(ItemTakeTypeId, &w.takeType, TakeTypeNames, 0);
    m_Sound[0].m_Param.SetList(ItemSoundId, &w.sound, &m_SoundNames, 0);
    m_Checks[0].m_Param.Set(ItemOverHeadId, &w.showOverHead);
    m_CmdParam.Set(FlowCmdListId, nullptr, &w.commands, nullptr, 1, ItemCmdRowText, 0, 0, MaxCommands, 0, 1, 0);
}

void cItemFlowPage::AttachAll()
{
    AttachCtrlsCheck(this, m_Boxes);
    AttachCtrlsCombo(this, m_Combos);
    AttachCtrlsCombo(this, m_Sound);
    AttachCtrlsCheck(this, m_Checks);
    m_CmdList.Attach(this, m_CmdParam);
}

void cItemFlowPage::Rebind()
{
    Bind();
    // Before initialisation the new parameters are enough, as OnInitDialog registers the controls
    // with them.
    if (m_hWnd && m_Initialised)
        AttachAll();
}

void cItemFlowPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (HWND focus = GetDlgItem(m_hWnd, EntryFocusPictureId))
        ShowWindow(focus, SW_HIDE);
    RegisterCtrlsCheck(this, m_Boxes);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsCombo(this, m_Sound);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsButton(this, m_Buttons);
    RegisterCtrlsBitmap(this, m_Preview);
    ::AddCtrl(this, m_CmdList, m_CmdParam);
    RegisterStepping();
    m_CmdList.SetAccel(CondListAccelId, 40009, 40001, PasteAccelCmd, 0, 0, 0, 40032);
    m_CmdList.SetPopupMenu(CondListMenuId, 40038, 40039, PastePopupCmd, 0, 0, 0, 40043);
    UpdateCtrls();
    m_CmdList.SetCurSel(0, 1);
    // Comes after UpdateCtrls because the rules read the ticks from the controls, not from m_Work.
    ApplyBoxRules();
    UpdateBoxes();
    // Set last, so that OnCommand ignores what the filling above sends.
    m_Initialised = 1;
}

int cItemFlowPage::OnPageMessage(HWND, UINT msg, WPARAM, LPARAM, int result)
{
    cStageEdit* edit = Context().edit;
    switch (msg) {
    // The clipboard outlives the page: it is loaded from the stage edit here and stored back on
    // WM_DESTROY, so commands copied in one item window can be pasted in a later one on the same
    // edit.
    case WM_INITDIALOG:
        if (edit)
            m_CmdList.Clipboard() = edit->m_ItemCommandClipboard;
        break;
    case WM_DESTROY:
        if (edit)
            edit->m_ItemCommandClipboard = m_CmdList.Clipboard();
        break;
    default:
        m_CmdList.OfferPopup(*this);
        break;
    }
    // Redraws the preview after the message has been handled; OnPaint itself returns early while
    // the page is hidden.
    if (m_Initialised && msg != WM_DESTROY && msg != WM_PAINT)
        OnPaint();
    return result;
}

void cItemFlowPage::OnShown()
{
    // Stays set through the whole refill, so a return added in between would leave OnCommand
    // ignoring the author's input.
    m_Refreshing = true;
    Rebind();
    UpdateCtrls();
    m_CmdList.Refill();
    m_CmdList.EndUpdate();
    ApplyBoxRules();
    UpdateBoxes();
    ShowEntryNo();
    m_Refreshing = false;
}

void cItemFlowPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    if (!m_Initialised || m_Refreshing)
        return;
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    const bool click = code == BN_CLICKED;
    if (id == FlowCmdListId && code == LBN_SELCHANGE) {
        m_CmdList.ReadSelection();
    } else if ((id == FlowCmdEditId && click) || (id == FlowCmdListId && code == LBN_DBLCLK)) {
        EditCommand();
    } else if ((id == FlowCmdInsertId && click) || (id == CondListInsertCmd && lParam == 0)) {
        // The menu or accelerator id counts only with lParam 0; a control's notification carries
        // its window handle there.
        InsertCommand();
    } else if (id == FlowCmdDeleteId && click) {
        // A row that stands for no command gives no valid index and is not deleted.
        const int data = m_CmdList.GetCurData();
        if (data >= 0 && m_Work.commands.IsIndex(data))
            m_CmdList.Delete(-1, 0);
    } else if (id == ItemSoundId && code == CBN_SELCHANGE) {
        PlayComboSound(m_hWnd, m_Sound, ItemSoundId);
    } else {
        bool box = false;
        for (int i = 0; i < BoxCount; ++i) {
            if (id == ItemFlowBoxIds[i] && click) {
                OnInheritBox(i);
                box = true;
                break;
            }
        }
        // The table is the last resort and serves the two step buttons; a newly chosen sound has
        // been played above and does not get here.
        if (!box)
            RunCtrlHandlers(*this, m_Handlers, 3, wParam);
    }
    if (m_CmdList.OnCommand(wParam) || m_CmdList.OnMenuCommand(wParam)) {
        if (id == PasteAccelCmd || id == PastePopupCmd) {
            // Every pasted command may name entries this palette lacks.
            const cDataContext refs = Context().DataContext();
            // The paste is already done, and its commands are taken to start at the current row:
            // with row 4 current and three on the clipboard, indices 4, 5 and 6 are checked.
            // IsIndex covers a paste that put in fewer than the clipboard holds.
            const int first = m_CmdList.CurRow();
            const int pasted = m_CmdList.Clipboard().Count();
            for (int i = 0; i < pasted; ++i)
                if (m_Work.commands.IsIndex(first + i))
                    m_Work.commands[first + i].CheckRefs(refs);
        }
        m_CmdList.Refill();
    }
    NotifySheetChanged();
}

void cItemFlowPage::OnPaint()
{
    if (!m_Initialised || !m_hWnd || !IsWindowVisible(m_hWnd) || !m_Preview[0].m_Ctrl.m_hWnd)
        return;
    cCtrlBitmap& picture = m_Preview[0].m_Ctrl;
    picture.Back().Fill(RGB(0, 0, 0));
    DrawItemTile(picture.Back(), 0, 0, m_Work, 0);
    picture.Present();
}

// ---- enabling ----

bool cItemFlowPage::BoxChecked(int box)
{
    return m_Boxes[box].m_Ctrl.GetCheck() == BST_CHECKED;
}

// A ticked box means the value is inherited, so its controls are disabled: ticking box 4 disables
// the command list and its three buttons. That row fills all four places without a closing 0, so
// the count passed is what ends it.
void cItemFlowPage::ApplyBoxRule(int box)
{
    EnablePageItems(this, BoxRows[box], 4, BoxChecked(box) ? 0 : 1);
}

void cItemFlowPage::ApplyBoxRules()
{
    for (int i = 0; i < BoxCount; ++i)
        ApplyBoxRule(i);
}

void cItemFlowPage::UpdateBoxes()
{
    // The source is chosen on page 1; without one no box can be ticked.
    const int boxes = m_Work.srcKind != PaletteNone ? 1 : 0;
    for (auto& b : m_Boxes)
        b.m_Ctrl.Enable(boxes);
    // Button handlers are skipped because running them would step to another entry.
    for (auto& h : m_Handlers)
        if (h.m_Kind != KindButton && h.m_Callback)
            (this->*h.m_Callback)();
}

// ---- handlers ----

void cItemFlowPage::OnPrev()
{
    Step(-1);
}

void cItemFlowPage::OnNext()
{
    Step(+1);
}

void cItemFlowPage::Step(int delta)
{
    if (!StepEntry(delta))
        return;
    // The rows still show the entry just left, so they are refilled before the first one is
    // selected.
    m_CmdList.Refill();
    m_CmdList.Select(0, 1);
    ApplyBoxRules();
    UpdateBoxes();
}

void cItemFlowPage::OnInheritBox(int box)
{
    // Stores the controls in m_Work first; otherwise the UpdateCtrls below would overwrite edits
    // not yet collected.
    ApplyCtrls();
    if (Model().InheritBoxClicked(m_Work, BoxChecked(box))) {
        UpdateCtrls();
        m_CmdList.Refill();
    }
    ApplyBoxRule(box);
    UpdateBoxes();
}

// ---- commands ----

int cItemFlowPage::RunPicker(cEdCommand& command, int isNew)
{
    cItemPickerFlag flag(Context());
    return RunCmdPicker(CmdPickerItem, this, m_lpWndMgr, &m_CmdList, command, isNew, &Context());
}

void cItemFlowPage::EditCommand()
{
    const int data = m_CmdList.GetCurData();
    if (data < 0 || !m_Work.commands.IsIndex(data))
        return;
    if (RunPicker(m_Work.commands[data], 0))
        m_CmdList.Refill();
}

void cItemFlowPage::InsertCommand()
{
    // A command goes before a row: the list must have one current.
    if (m_CmdList.GetCurSel() == -1 || !m_CmdList.InsertNew())
        return;
    const int data = m_CmdList.GetCurData();
    if (data < 0 || !m_Work.commands.IsIndex(data))
        return;
    // The new command is already in the list, so the picker fills it in place and a cancel has to
    // delete it again. After OK the selection moves on, which keeps repeated inserts in order: A
    // goes in at row 2, the selection moves to row 3, and B goes in there, after A.
    if (RunPicker(m_Work.commands[data], 1)) {
        m_CmdList.Refill();
        m_CmdList.SelectNext(1);
    } else {
        m_CmdList.Delete(m_CmdList.CurRow(), 1);
    }
}
