/*
 * Edits a character's flows, either as a page of the character window or as a modal dialog of its
 * own. The flow chosen in the list is held in m_Edit, to which the combos, checks and three
 * sub-lists are bound, and StoreFlow puts it back into its row. The bindings must be built before
 * OnInitDialog registers the controls with them. m_Initialised and m_Refreshing keep OnCommand
 * from taking the page's own filling of controls for input. The modal run works on a copy of the
 * flows and writes it back only on OK.
 */
#include "editor/entries/charaflowpage_win.h"

#include "data/cmdnames.h"
#include "data/condnames.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/charapagerows_win.h"
#include "editor/entries/condchooserdlg_win.h"
#include "editor/entries/condeditparam.h"
#include "editor/entries/condline.h"
#include "editor/shared/entryeditcontext.h"
#include "editor/entries/entryids.h"
#include "editor/entries/flowline.h"
#include "editor/entries/keyconddlg_win.h"
#include "editor/entries/keycondline.h"
#include "editor/flows/cmdpicker_win.h"
#include "editor/flows/programcmdline_win.h"
#include "editor/shared/drawtile_win.h"
#include "editor/shared/stageedit.h"

namespace {

constexpr int FlowInheritFlag = 36;
constexpr int MaxFlows = 999;
constexpr int MaxConds = 99;
constexpr int MaxCommands = 999;
constexpr int MemoLength = 200;

// What box 1024 governs: everything of the flows.
const uint16_t Governed[] = {
    FlowInsertId,     FlowDeleteId,    FlowListId,       FlowMemoId,      FlowTimingId,    FlowGroupId,
    FlowIdComboId,    FlowTestOnlyId,  FlowCondInsertId, FlowCondEditId,  FlowCondDeleteId, FlowCondListId,
    FlowCondJudgeId,  FlowCondLatchId, FlowKeyInsertId,  FlowKeyEditId,   FlowKeyDeleteId, FlowKeyListId,
    FlowEaseId,       FlowHoldRepeatId, FlowCmdInsertId, FlowCmdEditId,   FlowCmdDeleteId, FlowCmdListId,
};

// Indexes into m_Combos, which the class creates with exactly four elements.
enum { ComboId, ComboTiming, ComboGroup, ComboJudge };

constexpr int TimingAlways = 0;
constexpr int TimingDeath = 3;
constexpr int TimingBeforeStage = 18;

// Timings without a restriction get a blank, so that ShowTiming overwrites the note left by the
// timing shown before.
const char* TimingNote(int timing)
{
    if (timing == TimingDeath)
        return "※実行時間0の並列実行コマンド（P-0）のみ実行可";
    if (timing == TimingBeforeStage)
        return "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
    return " ";
}

// The rows a paste put in, from the current row on.
template <class T>
void CheckPasted(cCtrlList<T>& list, cVector<T>& rows, int pasted, const cDataContext& context)
{
    // Relies on the current row being the first pasted one. The index test covers a paste that did
    // not fit whole: with 999 rows, five pasted from row 997 leave rows 997 and 998 to check, and
    // the other three indexes are skipped.
    const int first = list.CurRow();
    for (int i = 0; i < pasted; ++i)
        if (rows.IsIndex(first + i))
            rows[first + i].CheckRefs(context);
}

}

// The work character starts blank and receives only the flows, since nothing else of a character
// exists in this mode. The page keeps a pointer to nested and writes through it on OK, so the
// caller's struct must outlive the page.
cCharaFlowPage::cCharaFlowPage(cEntryWndOf<cEdChara>* host, cWindow* owner, cWindowManager* manager,
                               sNestedFlowEdit& nested)
    : cEntryPage<cEdChara>(CharaFlowPageId, host, 3, owner, manager, WindowKindDialog), m_lpNested(&nested)
{
    m_Work = cEdChara();
    if (nested.flows)
        m_Work.flows = *nested.flows;
    Init();
}

cCharaFlowPage::cCharaFlowPage(cEntryWndOf<cEdChara>* wnd, cWindow* owner, cWindowManager* manager)
    : cEntryPage<cEdChara>(CharaFlowPageId, wnd, 3, owner, manager)
{
    Init();
}

void cCharaFlowPage::Init()
{
    const uint16_t buttons[] = {FlowInsertId,     FlowDeleteId,    FlowCondInsertId, FlowCondEditId,
                                FlowCondDeleteId, FlowKeyInsertId, FlowKeyEditId,    FlowKeyDeleteId,
                                FlowCmdInsertId,  FlowCmdEditId,   FlowCmdDeleteId};
    // The 11 must match both the table above and the size given to m_Buttons in the class.
    for (int i = 0; i < 11; ++i)
        m_Buttons[i].m_Param.Set(buttons[i]);
    m_Note[0].m_Param.Set(FlowNoteId);
    m_Preview[0].m_Param.Set(EntryPreviewId, 32, 32);
    // A character without flows gets one default flow, so that there is a first row to select and
    // show.
    if (m_Work.flows.empty())
        m_Work.flows.push_back(cEdFlow());
    BuildBindings();
    // A timing other than 常時 clears the group: only the timing the author
    // settles on, not one the arrow keys pass on the way.
    SettleChoice(FlowTimingId, {FlowGroupId});
    NameCancelButton(FlowCancelId);
}

cCharaFlowPage::~cCharaFlowPage()
{
    Destroy();
}

// Points each control's parameters at the data it edits. The flow list gets the character's flows,
// the working rows m_Flows and the buffer m_Edit; the three sub-lists have no source of their own
// and work directly on the vectors inside m_Edit. That is why a change in a sub-list reaches the
// flow's row only through StoreFlow.
void cCharaFlowPage::BuildBindings()
{
    cEdChara& w = m_Work;
    // The box is bound to the address of one element, index 36, so the storage must be large
    // enough before that address is taken. A later resize or replacement of it can leave the
    // address stale, which is why Rebind builds the bindings again.
    if (w.m_bbInherit.Count() < CharaInheritCount)
        w.m_bbInherit.Resize(CharaInheritCount);
    m_Box[0].m_Param.Set(FlowBoxId, &w.m_bbInherit[FlowInheritFlag]);
    m_FlowParam.Set(FlowListId, &w.flows, &m_Flows, &m_Edit, 1, FlowRowText, 1, 1, MaxFlows, 0, 1, 0);
    m_CondParam.Set(FlowCondListId, nullptr, &m_Edit.conditions, nullptr, 1, nullptr, 0, 0, MaxConds, 0, 1, 0);
    m_CondParam.SetRowText(FormatCondLine, &Context());
    m_KeyParam.Set(FlowKeyListId, nullptr, &m_Edit.keyConditions, nullptr, 1, KeyCondRowText, 0, 0, MaxConds, 0, 1,
                   0);
    m_CmdParam.Set(FlowCmdListId, nullptr, &m_Edit.commands, nullptr, 1, CharaCmdRowText, 0, 0, MaxCommands, 0, 1,
                   0);
    m_Combos[ComboId].m_Param.SetTable(FlowIdComboId, &m_Edit.flowId, FlowIdNames, 0);
    m_Combos[ComboTiming].m_Param.SetTable(FlowTimingId, &m_Edit.timing, FlowTimingNames, 0);
    m_Combos[ComboGroup].m_Param.SetTable(FlowGroupId, &m_Edit.group, FlowGroupNames, 0);
    m_Combos[ComboJudge].m_Param.SetTable(FlowCondJudgeId, &m_Edit.condJudge, CondJudgeNames, 0);
    m_Memo[0].m_Param.Set(FlowMemoId, &m_Edit.memo, MemoLength, 1);
    m_Checks[0].m_Param.Set(FlowTestOnlyId, &m_Edit.testPlayOnly);
    m_Checks[1].m_Param.Set(FlowCondLatchId, &m_Edit.condLatch);
    m_Checks[2].m_Param.Set(FlowHoldRepeatId, &m_Edit.keyRepeat);
    m_Ease[0].m_Param.Set(FlowEaseId, &m_Edit.keyTolerance, 0, 15, FlowEaseSpinId, 1);
}

// Hands rebuilt parameters to controls that are already registered. Buttons, the note and the
// preview are left out because their parameters hold no pointer to edited data.
void cCharaFlowPage::AttachAll()
{
    AttachCtrlsCheck(this, m_Box);
    m_FlowList.Attach(this, m_FlowParam);
    m_CondList.Attach(this, m_CondParam);
    m_KeyList.Attach(this, m_KeyParam);
    m_CmdList.Attach(this, m_CmdParam);
    AttachCtrlsCombo(this, m_Combos);
    AttachCtrlsText(this, m_Memo);
    AttachCtrlsCheck(this, m_Checks);
    AttachCtrlsEditVal(this, m_Ease);
}

// Before the dialog is initialised only the parameters are renewed; OnInitDialog passes them on
// when it registers the controls. Afterwards the live controls have to be attached to them again.
void cCharaFlowPage::Rebind()
{
    if (m_Work.flows.empty())
        m_Work.flows.push_back(cEdFlow());
    BuildBindings();
    if (m_hWnd && m_Initialised)
        AttachAll();
}

void cCharaFlowPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (HWND focus = GetDlgItem(m_hWnd, EntryFocusPictureId))
        ShowWindow(focus, SW_HIDE);
    // The same template serves both modes: the modal run turns it into a dialog, while the page in
    // its sheet keeps OK and キャンセル out of sight.
    if (m_lpNested)
        BecomeDialog();
    else
        for (uint16_t id : {FlowOkId, FlowCancelId})
            if (HWND item = GetDlgItem(m_hWnd, id))
                ShowWindow(item, SW_HIDE);
    RegisterCtrlsCheck(this, m_Box);
    ::AddCtrl(this, m_FlowList, m_FlowParam);
    ::AddCtrl(this, m_CondList, m_CondParam);
    ::AddCtrl(this, m_KeyList, m_KeyParam);
    ::AddCtrl(this, m_CmdList, m_CmdParam);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsText(this, m_Memo);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsEditVal(this, m_Ease);
    RegisterCtrlsButton(this, m_Buttons);
    RegisterCtrlsPlain(this, m_Note);
    RegisterCtrlsBitmap(this, m_Preview);
    // Stepping to a neighbouring entry makes sense only in a character window; the modal run has
    // just the one set of flows.
    if (!m_lpNested)
        RegisterStepping();
    // The command numbers are tested again in RunListCommands: 40007 and 40040 as a paste of
    // flows, 40096 and 40117 as a paste of commands. Change them in both places together.
    m_FlowList.SetAccel(108, 40009, 40001, 40007, 0, 40033, 0, 40032);
    m_FlowList.SetPopupMenu(115, 40038, 40039, 40040, 0, 40042, 0, 40043);
    m_CondList.SetAccel(110, 40019, 40012, 40017, 0, 0, 0, 40035);
    m_CondList.SetPopupMenu(116, 40103, 40104, 40105, 0, 0, 0, 40107);
    m_KeyList.SetAccel(109, 40029, 40022, 40027, 0, 0, 0, 40037);
    m_KeyList.SetPopupMenu(117, 40108, 40109, 40110, 0, 0, 0, 40112);
    m_CmdList.SetAccel(112, 40098, 40091, 40096, 0, 0, 0, 40102);
    m_CmdList.SetPopupMenu(177, 40115, 40116, 40117, 0, 0, 0, 40120);
    // Selecting and filling controls can send notifications back to OnCommand, which ignores them
    // while this is set. ApplyBoxRule must come after UpdateCtrls, since it reads the state of the
    // box on the screen.
    m_Refreshing = true;
    SelectFirstRows();
    UpdateCtrls();
    ShowFlow();
    ApplyBoxRule();
    if (m_lpNested && m_lpNested->operation == 1) {
        // "変更" replaces the flows of one ID: that ID is fixed.
        m_Combos[ComboId].m_Ctrl.SetCurData(static_cast<int8_t>(m_lpNested->flowId));
        // The user can no longer pick an ID, so it is stored here: CtrlToData takes it into m_Edit
        // and StoreFlow into the first row, which SelectFirstRows made current.
        m_Combos[ComboId].m_Ctrl.Enable(0);
        m_Combos[ComboId].m_Ctrl.CtrlToData();
        StoreFlow();
    }
    m_Initialised = 1;
    ApplySourceKindRule();
    m_Refreshing = false;
}

// Carries the four list clipboards from page to page through the stage edit: taken over when the
// dialog starts, handed back when it is destroyed. Something copied here can thus be pasted in a
// page opened later, and of two open pages the last one destroyed decides what is kept. Without a
// stage edit the clipboards stay with this page. The result passed in is returned unchanged.
int cCharaFlowPage::OnPageMessage(HWND, UINT msg, WPARAM, LPARAM, int result)
{
    cStageEdit* edit = Context().edit;
    switch (msg) {
    case WM_INITDIALOG:
        if (edit) {
            m_FlowList.Clipboard() = edit->m_FlowClipboard;
            m_CondList.Clipboard() = edit->m_FlowCondClipboard;
            m_KeyList.Clipboard() = edit->m_KeyCondClipboard;
            m_CmdList.Clipboard() = edit->m_CommandClipboard;
        }
        break;
    case WM_DESTROY:
        if (edit) {
            edit->m_FlowClipboard = m_FlowList.Clipboard();
            edit->m_FlowCondClipboard = m_CondList.Clipboard();
            edit->m_KeyCondClipboard = m_KeyList.Clipboard();
            edit->m_CommandClipboard = m_CmdList.Clipboard();
        }
        break;
    default:
        OfferPopup();
        break;
    }
    return result;
}

void cCharaFlowPage::OnShown()
{
    // The bindings are renewed before the controls are filled from them, and the enabling rules
    // come last because they read what the controls show.
    m_Refreshing = true;
    Rebind();
    UpdateCtrls();
    ShowFlow();
    ApplyBoxRule();
    ApplySourceKindRule();
    ShowEntryNo();
    m_Refreshing = false;
}

void cCharaFlowPage::SelectFirstRows()
{
    m_FlowList.Select(0, 1);
    m_CondList.Select(0, 1);
    m_KeyList.Select(0, 1);
    m_CmdList.Select(0, 1);
}

// The page's template is a child page; run on its own it becomes a
// captioned dialog with OK and キャンセル and without the character's parts.
void cCharaFlowPage::BecomeDialog()
{
    LONG_PTR style = GetWindowLongPtrA(m_hWnd, GWL_STYLE);
    // A child window cannot have a caption bar of its own as a top-level dialog does, so the child
    // style gives way to the popup style; WS_DISABLED goes too, or the dialog would take no input.
    style &= ~static_cast<LONG_PTR>(WS_CHILD | WS_DISABLED);
    style |= WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    SetWindowLongPtrA(m_hWnd, GWL_STYLE, style);
    SetParent(m_hWnd, nullptr);
    // For a top-level window this value is the owner, not the parent: the dialog stays above
    // m_hParent without being clipped to it.
    SetWindowLongPtrA(m_hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(m_hParent));
    SetWindowTextA(m_hWnd, "フローデータ");
    for (uint16_t id : {EntryStepLeftId, EntryStepRightId, EntryNoLabelId, EntryPreviewId, FlowBoxId})
        if (HWND item = GetDlgItem(m_hWnd, id))
            ShowWindow(item, SW_HIDE);
    // The template keeps them hidden for the page in its sheet.
    for (uint16_t id : {FlowOkId, FlowCancelId})
        if (HWND item = GetDlgItem(m_hWnd, id))
            ShowWindow(item, SW_SHOW);
    RECT frame = {0, 0, 0, 0};
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    // Keeps the client area at the template's size and adds the new caption and borders around it.
    // With a client 400 wide and borders of 3, the frame runs from -3 to 403 and the window
    // becomes 406 wide. SWP_FRAMECHANGED makes Windows apply the changed style to the frame.
    frame = client;
    AdjustWindowRectEx(&frame, static_cast<DWORD>(style), FALSE, static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)));
    SetWindowPos(m_hWnd, HWND_TOP, 40, 40, frame.right - frame.left, frame.bottom - frame.top, SWP_FRAMECHANGED);
}

int cCharaFlowPage::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // In its sheet the page leaves everything to the base class. The modal run goes round it: it
    // answers WM_CLOSE itself as a cancel, and passes other messages to DefProc first and then to
    // OnPageMessage.
    if (!m_lpNested)
        return cEntryPage<cEdChara>::ClassProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    const int result = DefProc(hWnd, msg, wParam, lParam);
    return OnPageMessage(hWnd, msg, wParam, lParam, result);
}

// ---- the flow and its edit buffer ----

void cCharaFlowPage::ShowFlow()
{
    // The flow list is left out because it is the source of what is shown here. The sub-lists need
    // a refill as the vectors they are bound to now hold another flow's rows. OnTimingChanged
    // comes last, since it reads the timing combo just updated.
    UpdateCtrlsExcept(0, &m_FlowList);
    m_CondList.Refill();
    m_CondList.EndUpdate();
    m_KeyList.Refill();
    m_KeyList.EndUpdate();
    m_CmdList.Refill();
    m_CmdList.EndUpdate();
    OnTimingChanged();
}

void cCharaFlowPage::StoreFlow()
{
    m_FlowList.StoreEdit();
}

// Two stages in fixed order: the controls are read into m_Edit, then m_Edit goes into the row. The
// sub-lists need no reading, because they change m_Edit directly.
void cCharaFlowPage::StoreFlowCtrls()
{
    for (auto& c : m_Combos)
        c.m_Ctrl.CtrlToData();
    m_Memo[0].m_Ctrl.CtrlToData();
    for (auto& c : m_Checks)
        c.m_Ctrl.CtrlToData();
    m_Ease[0].m_Ctrl.CtrlToData();
    StoreFlow();
}

// ---- enabling ----

bool cCharaFlowPage::BoxChecked()
{
    return m_Box[0].m_Ctrl.GetCheck() == BST_CHECKED;
}

// A checked box means the flows are inherited, so everything governed is disabled. When the box is
// clear this enables the group combo whatever the timing is; call ApplySourceKindRule afterwards,
// as the callers here do, so that ShowTiming disables the group again for a timing other than 0.
void cCharaFlowPage::ApplyBoxRule()
{
    const int on = BoxChecked() ? 0 : 1;
    for (uint16_t id : Governed)
        EnablePageItem(this, id, on);
}

// Only characters of the common or the stage palette can switch inheritance; for other sources the
// box is disabled but keeps its state.
void cCharaFlowPage::ApplySourceKindRule()
{
    m_Box[0].m_Ctrl.Enable(m_Work.srcKind == PaletteCommon || m_Work.srcKind == PaletteStage ? 1 : 0);
    OnTimingChanged();
}

void cCharaFlowPage::OnTimingChanged()
{
    ShowTiming();
    // Inherited flows are shown but not altered, so the group is left as it is.
    if (BoxChecked())
        return;
    // Only a flow run at all times belongs to a group: the timing the author
    // settled on, never one passed on the way.
    cCtrlCombo<int8_t>& group = m_Combos[ComboGroup].m_Ctrl;
    // SettledData and GetData differ while the arrow keys move through the combo. Passing from
    // timing 0 over 1 disables the group through ShowTiming, yet a group of 5 survives until
    // timing 1 is settled on.
    if (m_Combos[ComboTiming].m_Ctrl.SettledData() != TimingAlways && group.GetData() != 0) {
        group.SetCurData(0);
        group.CtrlToData();
        StoreFlow();
    }
}

void cCharaFlowPage::ShowTiming()
{
    const int timing = m_Combos[ComboTiming].m_Ctrl.GetData();
    m_Note[0].m_Ctrl.SetText(TimingNote(timing));
    if (!BoxChecked())
        m_Combos[ComboGroup].m_Ctrl.Enable(timing == TimingAlways ? 1 : 0);
}

// Changes no data: it updates the note and the enabling, and leaves the clearing of the group to
// OnTimingChanged.
void cCharaFlowPage::ShowPassedChoice(uint16_t id)
{
    if (m_Initialised && id == FlowTimingId)
        ShowTiming();
}

// ---- commands ----

void cCharaFlowPage::Step(int delta)
{
    // Pending input has to be applied before the step, while the page still stands on the entry it
    // belongs to. If StepEntry reports no move, the controls are left as they are.
    ApplyCtrls();
    if (!StepEntry(delta))
        return;
    m_Refreshing = true;
    SelectFirstRows();
    UpdateCtrls();
    ShowFlow();
    ApplyBoxRule();
    ApplySourceKindRule();
    m_Refreshing = false;
}

// Handles the page's own controls first, then offers what is left to the lists and finally to the
// bound controls. Nothing runs before initialisation or during a refresh, apart from PreCommand
// and the base handler.
void cCharaFlowPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    if (!m_Initialised || m_Refreshing)
        return;
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    const bool click = code == BN_CLICKED;
    bool handled = true;
    if (id == FlowListId && code == LBN_SELCHANGE) {
        m_FlowList.ReadSelection();
        ShowFlow();
        ApplySourceKindRule();
    } else if (id == FlowInsertId && click) {
        m_FlowList.InsertNew();
        ShowFlow();
    } else if (id == FlowDeleteId && click) {
        m_FlowList.Delete(-1, 0);
        ShowFlow();
    } else if (id == FlowCondListId && code == LBN_SELCHANGE) {
        m_CondList.ReadSelection();
    } else if ((id == FlowCondInsertId && click) || (id == FlowCondPopupInsert && lParam == 0)) {
        // A control sends its window handle in lParam, a menu or an accelerator sends 0; the
        // lParam test lets the popup's insert command through without mistaking a control's
        // notification for it.
        InsertCondition();
    } else if ((id == FlowCondEditId && click) || (id == FlowCondListId && code == LBN_DBLCLK)) {
        EditCondition();
    } else if (id == FlowCondDeleteId && click) {
        m_CondList.Delete(-1, 0);
        StoreFlow();
    } else if (id == FlowKeyListId && code == LBN_SELCHANGE) {
        m_KeyList.ReadSelection();
    } else if ((id == FlowKeyInsertId && click) || (id == FlowKeyPopupInsert && lParam == 0)) {
        InsertKeyCond();
    } else if ((id == FlowKeyEditId && click) || (id == FlowKeyListId && code == LBN_DBLCLK)) {
        EditKeyCond();
    } else if (id == FlowKeyDeleteId && click) {
        m_KeyList.Delete(-1, 0);
        StoreFlow();
    } else if (id == FlowCmdListId && code == LBN_SELCHANGE) {
        m_CmdList.ReadSelection();
    } else if ((id == FlowCmdInsertId && click) || (id == FlowCmdPopupInsert && lParam == 0)) {
        InsertCommand();
    } else if ((id == FlowCmdEditId && click) || (id == FlowCmdListId && code == LBN_DBLCLK)) {
        EditCommand();
    } else if (id == FlowCmdDeleteId && click) {
        if (m_CmdList.GetCurSel() != -1) {
            m_CmdList.Delete(-1, 0);
            StoreFlow();
        }
    } else if (m_lpNested && id == FlowOkId && click) {
        // The flows are copied out only after ApplyCtrls has brought m_Work up to date. The return
        // skips the steps below, which are meant for a page that stays open.
        ApplyCtrls();
        if (m_lpNested->flows)
            *m_lpNested->flows = m_Work.flows;
        Close(IDOK);
        return;
    } else if (m_lpNested && ((id == FlowCancelId && click) || id == IDCANCEL)) {   // IDCANCEL: Escape
        // The caller's flows have not been touched up to here, so dropping m_Work is all that a
        // cancel needs.
        Close(0);
        return;
    } else if (id == FlowBoxId && click) {
        // The model gets m_Work with the latest input in it. When it returns true, the bindings
        // and controls are taken anew from m_Work; the enabling rules run in either case, because
        // the box itself has changed.
        ApplyCtrls();
        if (Model().InheritBoxClicked(m_Work, BoxChecked())) {
            Rebind();
            UpdateCtrls();
            m_FlowList.Select(0, 1);
            ShowFlow();
        }
        ApplyBoxRule();
        ApplySourceKindRule();
    } else if (id == EntryStepLeftId && click) {
        Step(-1);
    } else if (id == EntryStepRightId && click) {
        Step(+1);
    } else if (id == FlowTimingId && code == CBN_SELCHANGE) {
        OnTimingChanged();
        // Left unhandled on purpose: OnTimingChanged stores at most the cleared group, while the
        // new timing reaches m_Edit and the row through StoreFlowCtrls below.
        handled = false;
    } else {
        handled = false;
    }
    if (!handled && !RunListCommands(wParam) && FindChangedCtrl(wParam)) {
        // A changed ID, group or memo shows in the flow's row at once.
        StoreFlowCtrls();
    }
    NotifySheetChanged();
}

// Cut, copy, paste, insert and delete keys and popups of the four lists;
// the first list that takes the command acts.
bool cCharaFlowPage::RunListCommands(WPARAM wParam)
{
    const cDataContext refs = Context().DataContext();
    const uint16_t id = LOWORD(wParam);
    if (m_FlowList.OnCommand(wParam) || m_FlowList.OnMenuCommand(wParam)) {
        // Pasted flows may name entries this palette does not have.
        if (id == 40007 || id == 40040) {
            // The rows and the edit buffer are separate copies, so both are checked. With the rows
            // alone, the next StoreFlow could write the buffer's unchecked references back over a
            // checked row.
            CheckPasted(m_FlowList, m_Flows, m_FlowList.Clipboard().Count(), refs);
            m_Edit.CheckRefs(refs);
            m_FlowList.Refill();
        }
        ShowFlow();
        return true;
    }
    if (m_CondList.OnCommand(wParam) || m_CondList.OnMenuCommand(wParam)) {
        // The sub-list has changed only m_Edit; StoreFlow brings the flow's row into line.
        m_CondList.Refill();
        StoreFlow();
        return true;
    }
    if (m_KeyList.OnCommand(wParam) || m_KeyList.OnMenuCommand(wParam)) {
        m_KeyList.Refill();
        StoreFlow();
        return true;
    }
    if (m_CmdList.OnCommand(wParam) || m_CmdList.OnMenuCommand(wParam)) {
        if (id == 40096 || id == 40117) {
            // Only the commands in the edit buffer need the check here, because the StoreFlow
            // below copies them into the row.
            CheckPasted(m_CmdList, m_Edit.commands, m_CmdList.Clipboard().Count(), refs);
            m_CmdList.Refill();
        }
        m_CmdList.Refill();
        StoreFlow();
        return true;
    }
    return false;
}

// The new row goes in first and the dialog edits it in place; if the dialog is not confirmed the
// row is taken out again. StoreFlow runs in both cases, so the flow's row matches the list either
// way. InsertNew can refuse, and then nothing is opened.
void cCharaFlowPage::InsertCondition()
{
    if (!m_CondList.InsertNew())
        return;
    const int data = m_CondList.GetCurData();
    if (data < 0 || !m_Edit.conditions.IsIndex(data))
        return;
    CondEditParam param;
    // Points into the vector, so it is taken after InsertNew, which may move the elements, and
    // holds only while no row is added or removed.
    param.target = &m_Edit.conditions[data];
    param.isNew = 1;
    param.distanceAllowed = 1;
    param.context = &Context();
    if (m_CondList.OpenRowDialog(m_lpChooser, CondChooserDlgId, m_lpWndMgr, DialogKeepOthers, 1, nullptr, param))
        m_CondList.SelectNext(1);
    else
        m_CondList.Delete(m_CondList.CurRow(), 1);
    StoreFlow();
}

// Unlike an insert, an unconfirmed dialog leaves the list alone and stores nothing.
void cCharaFlowPage::EditCondition()
{
    const int data = m_CondList.GetCurData();
    if (data < 0 || !m_Edit.conditions.IsIndex(data))
        return;
    CondEditParam param;
    param.target = &m_Edit.conditions[data];
    param.distanceAllowed = 1;
    param.context = &Context();
    if (m_CondList.OpenRowDialog(m_lpChooser, CondChooserDlgId, m_lpWndMgr, DialogKeepOthers, 1, nullptr, param))
        StoreFlow();
}

// Follows the same insert, edit and roll back steps as InsertCondition, but hands the dialog the
// key condition itself instead of a parameter block.
void cCharaFlowPage::InsertKeyCond()
{
    if (!m_KeyList.InsertNew())
        return;
    const int data = m_KeyList.GetCurData();
    if (data < 0 || !m_Edit.keyConditions.IsIndex(data))
        return;
    cEdKeyCond* target = &m_Edit.keyConditions[data];
    if (m_KeyList.OpenRowDialog(m_lpKeyDlg, KeyCondDlgId, m_lpWndMgr, DialogKeepOthers, 1, nullptr, target))
        m_KeyList.SelectNext(1);
    else
        m_KeyList.Delete(m_KeyList.CurRow(), 1);
    StoreFlow();
}

void cCharaFlowPage::EditKeyCond()
{
    const int data = m_KeyList.GetCurData();
    if (data < 0 || !m_Edit.keyConditions.IsIndex(data))
        return;
    cEdKeyCond* target = &m_Edit.keyConditions[data];
    if (m_KeyList.OpenRowDialog(m_lpKeyDlg, KeyCondDlgId, m_lpWndMgr, DialogKeepOthers, 1, nullptr, target))
        StoreFlow();
}

void cCharaFlowPage::InsertCommand()
{
    // A command goes before a row: the list must have one current.
    if (m_CmdList.GetCurSel() == -1 || !m_CmdList.InsertNew())
        return;
    const int data = m_CmdList.GetCurData();
    if (data < 0 || !m_Edit.commands.IsIndex(data))
        return;
    // The picker works on the row just inserted; the 1 tells it so, where EditCommand passes 0.
    // The refill shows the chosen command before the selection moves on, so that a further insert
    // lands behind it.
    if (RunCmdPicker(CmdPickerChara, this, m_lpWndMgr, &m_CmdList, m_Edit.commands[data], 1, &Context())) {
        m_CmdList.Refill();
        m_CmdList.SelectNext(1);
    } else {
        m_CmdList.Delete(m_CmdList.CurRow(), 1);
    }
    StoreFlow();
}

void cCharaFlowPage::EditCommand()
{
    const int data = m_CmdList.GetCurData();
    if (data < 0 || !m_Edit.commands.IsIndex(data))
        return;
    if (RunCmdPicker(CmdPickerChara, this, m_lpWndMgr, &m_CmdList, m_Edit.commands[data], 0, &Context())) {
        m_CmdList.Refill();
        StoreFlow();
    }
}

// ---- popups and the preview ----

void cCharaFlowPage::OfferPopup()
{
    // Each list asks for a click on itself; the first that had one answers.
    m_FlowList.OfferPopup(*this) || m_CondList.OfferPopup(*this) || m_KeyList.OfferPopup(*this) ||
        m_CmdList.OfferPopup(*this);
}

// Composes the picture in the back buffer, black first and the character's tile over it, and shows
// it in one step. Nothing is drawn until the controls exist.
void cCharaFlowPage::OnPaint()
{
    if (!m_Initialised || !m_Preview[0].m_Ctrl.m_hWnd)
        return;
    cCtrlBitmap& picture = m_Preview[0].m_Ctrl;
    picture.Back().Fill(RGB(0, 0, 0));
    DrawCharaTile(picture.Back(), 0, 0, m_Work, 0);
    picture.Present();
}

// ---- the nested run ----

namespace {

// Holds the edit model the page works with; it is never shown. It is listed
// like every sheet, so that it leaves the window manager quietly; no member
// holds it, as the run's own frame does.
class cNestedFlowHost : public cEntryWndOf<cEdChara> {
public:
    cNestedFlowHost(const cEntryEditContext& context, cWindow* owner, cWindowManager* manager)
        : cEntryWndOf<cEdChara>(context, owner, manager, "フローデータ", nullptr, nullptr)
    {
        Register(this, static_cast<cNestedFlowHost**>(nullptr));
    }

protected:
    // Reports success without making a page: the only page is created by RunNestedFlowPage, which
    // also owns it.
    int MakePages() override { return 1; }
};

}

int RunNestedFlowPage(cWindow* parent, cWindowManager* manager, const cEntryEditContext& context)
{
    // Works on a copy so that setting detached does not change the caller's context. The flows
    // pointer in it still leads to the caller's flows, and that is how OK delivers its result.
    cEntryEditContext own = context;
    if (!own.nested.flows)
        return 0;
    sNestedFlowEdit nested = own.nested;
    // The host's model must not reach into a palette or the map: the
    // item's source would name an item there, not a character.
    own.detached = true;
    cNestedFlowHost host(own, parent, manager);
    // Declared after the host it points to, so it is destroyed first.
    cCharaFlowPage page(&host, parent, manager, nested);
    // Any outcome other than OK, a failed dialog included, is reported as 0.
    return page.DoModal(0) == IDOK ? IDOK : 0;
}
