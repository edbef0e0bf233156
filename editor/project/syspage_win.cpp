/*
 * Turns a page's row table into working controls and keeps them consistent while the page is open.
 * BuildRows, called from a derived constructor, only fills in parameters; the controls are
 * registered in OnInitDialog, once the window exists. After that, OnCommand reacts to the user's
 * changes and OnNotify to the sheet. m_Initialised holds commands and painting back until setup is
 * done, and m_Showing marks the times when the page itself writes to its controls.
 */
#include "editor/project/syspage_win.h"

#include "app/appobjects_win.h"
#include "editor/shared/editorhost.h"
#include "editor/project/sysrules.h"
#include "editor/project/systemids.h"
#include "editor/project/systemwnd_win.h"

#include <prsht.h>

cSysPage::cSysPage(int tab, cWindow* owner, cWindowManager* manager)
    : cDialog(SysPageDlgIds[tab], owner, WindowKindPage, manager), m_Tab(tab)
{
}

cSysPage::~cSysPage()
{
    // The window goes here, while the control arrays are still alive: members are destroyed only
    // after this body. The derived part is already gone, so virtual calls made now end in this
    // class.
    Destroy();
}

// Each field function runs once, here, and the controls keep working on the address it returned,
// so a list inside SystemData must not be resized while the page lives.
void cSysPage::BuildRows(const sSysPageRows& rows, const cVector<std::string>* lines)
{
    cSystemData& data = SystemData;
    m_Edits.Reset(static_cast<int>(rows.edits.size()));
    for (int i = 0; i < m_Edits.Count(); ++i) {
        const auto& r = rows.edits[i];
        m_Edits[i].m_Param.Set(r.id, r.field(data, r.index), r.minimum, r.maximum, r.spin, 1);
    }
    m_ByteEdits.Reset(static_cast<int>(rows.byteEdits.size()));
    for (int i = 0; i < m_ByteEdits.Count(); ++i) {
        const auto& r = rows.byteEdits[i];
        m_ByteEdits[i].m_Param.Set(r.id, r.field(data, r.index), r.minimum, r.maximum, r.spin, 1);
    }
    m_Checks.Reset(static_cast<int>(rows.checks.size()));
    for (int i = 0; i < m_Checks.Count(); ++i) {
        const auto& r = rows.checks[i];
        m_Checks[i].m_Param.Set(r.id, r.field(data, r.index));
    }
    m_ByteChecks.Reset(static_cast<int>(rows.byteChecks.size()));
    for (int i = 0; i < m_ByteChecks.Count(); ++i) {
        const auto& r = rows.byteChecks[i];
        m_ByteChecks[i].m_Param.Set(r.id, r.field(data, r.index));
    }
    m_Combos.Reset(static_cast<int>(rows.combos.size()));
    for (int i = 0; i < m_Combos.Count(); ++i) {
        const auto& r = rows.combos[i];
        if (r.names)
            m_Combos[i].m_Param.SetTable(r.id, r.field(data, r.index), r.names, 0);
        else
            m_Combos[i].m_Param.SetList(r.id, r.field(data, r.index), lines, 0);
    }
    m_Texts.Reset(static_cast<int>(rows.texts.size()));
    for (int i = 0; i < m_Texts.Count(); ++i) {
        const auto& r = rows.texts[i];
        m_Texts[i].m_Param.Set(r.id, r.field(data, r.index), r.limit, r.dbcs);
    }
}

void cSysPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    // Filling an edit can send EN_CHANGE back to the page; OnCommand drops commands while this
    // count is above 0.
    ++m_Showing;
    CtrlIdParam id;
    id.Set(SysFocusPictureId);
    m_FocusPicture.Attach(this, id);
    m_FocusPicture.Show(0);
    RegisterCtrlsEditVal(this, m_Edits);
    RegisterCtrlsEditVal(this, m_ByteEdits);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsCheck(this, m_ByteChecks);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsText(this, m_Texts);
    RegisterPageCtrls();
    m_RefreshPending = 0;
    UpdateCtrls();
    // The rules must follow UpdateCtrls, because IsOn reads the ticks and selections on screen,
    // not the stored fields.
    ApplyRules();
    m_Initialised = 1;
    --m_Showing;
}

int cSysPage::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NOTIFY: {
        const int handled = OnNotify(reinterpret_cast<const NMHDR*>(lParam));
        if (m_Initialised)
            OnPaint();
        return handled ? TRUE : result;
    }
    // The button press is posted, not sent, so this handler returns before the sheet starts to
    // cancel.
    case WM_CLOSE:
        // A page goes only with its sheet.
        if (m_hSheet)
            PostMessageA(m_hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        return TRUE;
    case WM_DESTROY:
        // Each of the two pages does this for its own window, so it runs twice when both were
        // created.
        if (m_Tab == SysTabGeneral || m_Tab == SysTabMode) {
            BgmManager.Stop();
            if (iEditorHost* host = EditorHost())
                host->RefreshAfterSettings();
        }
        return TRUE;
    default:
        break;
    }
    // Messages not answered above end here, so an OnPaint override has to be cheap when nothing
    // has changed.
    if (m_Initialised && m_hWnd)
        OnPaint();
    return result;
}

int cSysPage::OnNotify(const NMHDR* header)
{
    if (!header)
        return 0;
    switch (header->code) {
    case PSN_SETACTIVE:
        if (!m_Initialised)
            return 0;
        ++m_Showing;
        if (m_RefreshPending) {
            m_RefreshPending = 0;
            UpdateCtrlsLocked(0);
        }
        ApplyRules();
        --m_Showing;
        return 0;
    case PSN_APPLY: {
        // Tab 1 is always created first and applies the whole window once.
        if (m_Tab != SysTabGeneral || !m_lpSystemWnd)
            return 0;
        return AnswerApply(m_lpSystemWnd->ApplyAll());
    }
    default:
        return 0;
    }
}

void cSysPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (!m_Initialised || m_Showing)
        return;
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    OnPageCommand(id, code);
    if (FindChangedCtrl(wParam))
        ApplyRules();
    NotifySheetChanged();
}

cCtrl* cSysPage::Bound(uint16_t id) const
{
    for (cCtrl* c : m_Ctrls)
        if (c->m_Id == id)
            return c;
    return nullptr;
}

// An unknown id, a control without a window and any other kind of control count as off. For a
// combo, position 0 is off and so is CB_ERR (-1, no selection): the bitmap format counts as on at
// position 1, not at 0.
bool cSysPage::IsOn(uint16_t id) const
{
    const cCtrl* c = Bound(id);
    if (!c || !c->m_hWnd)
        return false;
    if (c->m_Kind == KindCheck)
        return SendMessageA(c->m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (c->m_Kind == KindCombo)
        return SendMessageA(c->m_hWnd, CB_GETCURSEL, 0, 0) > 0;
    return false;
}

// Reads the live controls in table order, so a box unticked by one rule is already off for the
// rules after it. BM_SETCHECK sends no BN_CLICKED, so unticking does not lead back into OnCommand.
void cSysPage::ApplyRules()
{
    const auto isOn = [this](uint16_t id) { return IsOn(id); };
    for (const sSysRule& rule : SysPageRules(m_Tab)) {
        cCtrl* target = Bound(rule.target);
        if (!target)
            continue;
        const bool enabled = SysRuleEnabled(rule, isOn);
        target->Enable(enabled ? 1 : 0);
        // The field follows at the next store.
        if (!enabled && rule.untick && target->m_hWnd)
            SendMessageA(target->m_hWnd, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}
