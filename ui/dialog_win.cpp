#include "ui/dialog_win.h"

#include "base/log.h"
#include "base/platform.h"
#include "ui/messagebox.h"
#include "ui/propwnd_win.h"
#include "ui/autoscroll.h"
#include "ui/scrollmath.h"
#include "ui/dialogfocus_win.h"
#include "ui/windowmanager_win.h"

#include <prsht.h>

#include <algorithm>

const char* const DialogClassProperty = "DLG_CLASS";

namespace {

// OK and ｷｬﾝｾﾙ end a modeless sheet without a message of their own after the
// click: the loop would find the closed sheet (and take it off the screen)
// only with the author's next key. A message posted to the sheet makes it
// look at once.
void WakeAfterSheetEnd(const cDialog& page, const NMHDR* notice)
{
    if (page.m_Kind != WindowKindPage || !page.m_hSheet || !notice)
        return;
    if (notice->code == static_cast<UINT>(PSN_RESET) || notice->code == static_cast<UINT>(PSN_APPLY))
        PostMessageA(page.m_hSheet, WM_NULL, 0, 0);
}

uint16_t g_HBarId = 1008;
uint16_t g_VBarId = 1009;

static_assert(NotifyEnUpdate == EN_UPDATE && NotifyEnKillFocus == EN_KILLFOCUS && NotifyBnClicked == BN_CLICKED);
static_assert(NotifyCbnSelChange == CBN_SELCHANGE && NotifyLbnSelChange == LBN_SELCHANGE);
static_assert(NotifyLbnKillFocus == LBN_KILLFOCUS);
static_assert(ScrollLineUp == SB_LINEUP && ScrollPageDown == SB_PAGEDOWN && ScrollThumbTrack == SB_THUMBTRACK);
static_assert(ScrollTop == SB_TOP && ScrollBottom == SB_BOTTOM && ScrollEnd == SB_ENDSCROLL);

// The keys a dialog turns into requests to its own scroll bars.
struct sScrollKey {
    UINT vk;
    bool vertical;
    int request;
};

const sScrollKey ScrollKeys[] = {
    { VK_PRIOR, true, SB_PAGEUP },     { VK_NEXT, true, SB_PAGEDOWN },  { VK_HOME, false, SB_PAGELEFT },
    { VK_END, false, SB_PAGERIGHT },   { VK_LEFT, false, SB_LINELEFT }, { VK_RIGHT, false, SB_LINERIGHT },
    { VK_UP, true, SB_LINEUP },        { VK_DOWN, true, SB_LINEDOWN },
};

}

// Whatever a page's command handler does, returning early included, the
// lists the base froze for the command draw again when its handling ends.
class cFrozenListsThaw {
public:
    explicit cFrozenListsThaw(cDialog* dialog) : m_Dialog(dialog) {}
    ~cFrozenListsThaw()
    {
        if (m_Dialog)
            m_Dialog->ThawFrozenLists();
    }
    cFrozenListsThaw(const cFrozenListsThaw&) = delete;
    cFrozenListsThaw& operator=(const cFrozenListsThaw&) = delete;

private:
    cDialog* m_Dialog;
};

void SetDialogScrollBarIds(uint16_t horizontal, uint16_t vertical)
{
    g_HBarId = horizontal;
    g_VBarId = vertical;
}

void cDialog::Setup(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager)
{
    m_Kind = kind;
    m_Initialised = 0;
    m_Modeless = 0;
    m_Flags = 0;
    m_hParent = parent ? parent->m_hWnd : nullptr;
    m_lpParentWnd = parent;
    m_ResId = resId;
    m_lpWndMgr = manager;
    m_hInst = FrameworkInstance();
    m_lpProc = kind == WindowKindPage ? PageProc : DialogProc;
}

cDialog::cDialog(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager)
{
    Setup(resId, parent, kind, manager);
}

cDialog::cDialog(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, int savedX, int savedY)
    : cWindow(savedX, savedY)
{
    Setup(resId, parent, kind, manager);
}

cDialog::cDialog(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn, int centre)
    : cWindow(centreOn, centre)
{
    Setup(resId, parent, kind, manager);
}

cDialog::cDialog(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cWindow* centreOn, int centre)
    : cWindow(centreOn, centre)
{
    Setup(resId, parent, kind, manager);
}

cDialog::~cDialog()
{
    // A dialog class that did not run Destroy first still must not leave its
    // object listed or reachable from a live window.
    if (m_lpWndMgr)
        m_lpWndMgr->RemoveAllOf(this);
    if (m_hWnd && IsWindow(m_hWnd) && FromWindow(m_hWnd) == this) {
        RemovePropA(m_hWnd, DialogClassProperty);
        if (m_Modeless)
            DestroyWindow(m_hWnd);
    }
    m_Ctrls.clear();
}

cDialog* cDialog::FromWindow(HWND hWnd)
{
    return hWnd ? static_cast<cDialog*>(GetPropA(hWnd, DialogClassProperty)) : nullptr;
}

INT_PTR cDialog::Dispatch(cDialog* self, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!self)
        return FALSE;
    INT_PTR answer = FALSE;
    if (self->m_Choices.Intercept(*self, hWnd, msg, wParam, lParam, &answer))
        return answer;
    INT_PTR result = self->ClassProc(hWnd, msg, wParam, lParam);
    // Nothing reaches the object after its window is gone (a later message
    // would store the dead handle again).
    if (msg == WM_DESTROY) {
        RemovePropA(hWnd, DialogClassProperty);
        return result;
    }
    // Whatever the message set a listed list to, with no choice on the way,
    // is the choice the author starts from.
    if (FromWindow(hWnd) == self)
        self->m_Choices.Restart(hWnd);
    return result;
}

INT_PTR CALLBACK cDialog::DialogProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    cDialog* self = FromWindow(hWnd);
    if (!self && msg == WM_INITDIALOG) {
        self = reinterpret_cast<cDialog*>(lParam);
        if (self)
            SetPropA(hWnd, DialogClassProperty, self);
    }
    return Dispatch(self, hWnd, msg, wParam, lParam);
}

INT_PTR CALLBACK cDialog::PageProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    cDialog* self = FromWindow(hWnd);
    if (!self && msg == WM_INITDIALOG && lParam) {
        self = reinterpret_cast<cDialog*>(reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam);
        if (self)
            SetPropA(hWnd, DialogClassProperty, self);
    }
    return Dispatch(self, hWnd, msg, wParam, lParam);
}

int cDialog::DoModal(int flags)
{
    if (m_hWnd)
        return 0;
    Close(0);
    m_Modeless = 0;
    m_Flags = flags;
    m_Others.Take(m_lpWndMgr, flags);
    INT_PTR result = DialogBoxParamA(m_hInst, MAKEINTRESOURCEA(m_ResId), m_hParent, m_lpProc,
                                     reinterpret_cast<LPARAM>(this));
    m_hWnd = nullptr;
    OnDestroy();
    m_Others.ReturnActivation();
    if (result == -1) {
        // Never read as a confirmation by the caller.
        WriteReport("DialogBoxParam failed (dialog %u)", static_cast<unsigned>(m_ResId));
        DebugMessage("システムリソース不足です！");
        MessageBeep(MB_OK);
        return 0;
    }
    return static_cast<int>(result);
}

void cDialog::Create(int flags, int show)
{
    Close(0);
    if (m_hWnd)
        return;
    m_Modeless = 1;
    m_Flags = flags;
    m_Others.Take(m_lpWndMgr, flags);
    m_hWnd = CreateDialogParamA(m_hInst, MAKEINTRESOURCEA(m_ResId), m_hParent, m_lpProc,
                                reinterpret_cast<LPARAM>(this));
    if (!m_hWnd) {
        m_Others.Abandon();
        DebugMessage("システムリソース不足です！");
        MessageBeep(MB_OK);
        Platform().RequestClose();
    }
    Show(show);
}

void cDialog::Close(int result)
{
    m_Result = result;
    m_Ctrls.clear();
    if (!m_hWnd)
        return;
    // Windows hands the activation of a window that goes to another only
    // when that one is shown and enabled by then; otherwise to none, or to
    // any it finds, and the author's keys go nowhere. So what the run took
    // comes back before its window is destroyed.
    m_Others.GiveBack();
    if (m_Modeless) {
        DestroyWindow(m_hWnd);
        m_hWnd = nullptr;
        m_Others.ReturnActivation();
    } else {
        EndDialog(m_hWnd, result);
    }
}

void cDialog::OnDestroy()
{
    // A window destroyed without Close (its owner went first).
    m_Others.GiveBack();
}

void cDialog::Destroy()
{
    if (!m_lpWndMgr)
        return;
    cWindow* key = m_lpRegKey ? m_lpRegKey : this;
    if (m_Modeless && m_hWnd) {
        Close(0);
        if (!m_lpWndMgr->RemoveWindow(key))
            ErrorMessage("ウインドウの破棄に失敗！");
    }
    // A window closed by the user (or a page whose sheet went) leaves its
    // entry behind: a deleted object is never left listed.
    m_lpWndMgr->RemoveAllOf(key);
    if (key != this)
        m_lpWndMgr->RemoveAllOf(this);
}

void cDialog::OnInitDialog(WPARAM, LPARAM)
{
    m_Ctrls.clear();
    if (m_Modeless && m_lpWndMgr) {
        m_lpRegKey = this;
        // A re-created window keeps its one entry.
        if (!m_lpWndMgr->HoldsWindow(this))
            m_lpWndMgr->AddWindow(this);
    }
    SetPropA(m_hWnd, DialogClassProperty, this);
    RefreshFrame();
    if (m_Layout.m_WantW)
        SetClientSize(m_Layout.m_InitClient.SpanX(), m_Layout.m_InitClient.SpanY());

    if (m_Layout.HasHorzBar()) {
        m_HScrollParam = CtrlScrollParam();
        m_HScrollParam.id = g_HBarId;
        m_HScroll.Attach(this, m_HScrollParam);
        AddCtrl(&m_HScroll);
    }
    if (m_Layout.HasVertBar()) {
        m_VScrollParam = CtrlScrollParam();
        m_VScrollParam.id = g_VBarId;
        m_VScroll.Attach(this, m_VScrollParam);
        AddCtrl(&m_VScroll);
    }
    PlaceBars();
    if (m_Layout.HasHorzBar())
        m_HScroll.SetPos(0);
    if (m_Layout.HasVertBar())
        m_VScroll.SetPos(0);

    Place();
    if (!m_Hook.Attach(m_hWnd, m_Modeless))
        ErrorMessage("KeyboardHookに失敗!");
    TrackCursor(1, MouseAll);
    m_PrevMouse = m_Mouse;
}

void cDialog::PlaceBars()
{
    const sFrameMetrics metrics = SystemFrameMetrics();
    if (m_Layout.HasHorzBar() && m_HScroll.m_hWnd) {
        sCanvas r = m_Layout.HorzBarPlace(metrics);
        SetWindowPos(m_HScroll.m_hWnd, nullptr, r.x, r.y, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
        m_HScroll.RefreshPos();
    }
    if (m_Layout.HasVertBar() && m_VScroll.m_hWnd) {
        sCanvas r = m_Layout.VertBarPlace(metrics);
        SetWindowPos(m_VScroll.m_hWnd, nullptr, r.x, r.y, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
        m_VScroll.RefreshPos();
    }
}

void cDialog::ScrollOwnBar(cCtrlScroll& bar, WPARAM wParam)
{
    SCROLLINFO si = { sizeof si, SIF_ALL, 0, 0, 0, 0, 0 };
    if (!GetScrollInfo(bar.m_hWnd, SB_CTL, &si))
        return;
    const int before = si.nPos;
    const int want = ScrollRequestPos(LOWORD(wParam), si.nPos, static_cast<int>(si.nPage), si.nMin, si.nMax,
                                      si.nTrackPos);
    SCROLLINFO set = { sizeof set, SIF_POS, 0, 0, 0, want, 0 };
    SetScrollInfo(bar.m_hWnd, SB_CTL, &set, TRUE);
    if (bar.GetPos() != before)
        OnPaint();
}

int cDialog::DefProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A command that arrives while another is handled is dropped: it froze
    // nothing and must not thaw what the running one froze.
    cFrozenListsThaw thaw(msg == WM_COMMAND && !m_InCommand ? this : nullptr);
    int result = cWindow::DefProc(hWnd, msg, wParam, lParam);

    if (m_Initialised && m_Canvas.m_hWnd) {
        HWND focus = GetFocus();
        if (focus && (focus == m_VScroll.m_hWnd || focus == m_HScroll.m_hWnd))
            SetFocus(m_Canvas.m_hWnd);
    }

    switch (msg) {
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_SIZE:
        PlaceBars();
        break;
    case WM_NOTIFY:
        WakeAfterSheetEnd(*this, reinterpret_cast<const NMHDR*>(lParam));
        for (int i = 0; i < m_Ctrls.Count(); ++i) {
            if (!m_Ctrls[i]->OnNotify(wParam, reinterpret_cast<NMHDR*>(lParam)))
                continue;
            // The control that took the notice answers it: a spin's step
            // written by its edit is not to be made again by the up-down
            // control itself.
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, 1);
            result = TRUE;
            break;
        }
        break;
    case WM_KEYDOWN:
        for (const sScrollKey& k : ScrollKeys) {
            if (k.vk != wParam)
                continue;
            cCtrlScroll& bar = k.vertical ? m_VScroll : m_HScroll;
            PostMessageA(hWnd, k.vertical ? WM_VSCROLL : WM_HSCROLL, k.request,
                         reinterpret_cast<LPARAM>(bar.m_hWnd));
        }
        if (!m_Modeless) {
            for (int i = 0; i < m_Ctrls.Count(); ++i)
                m_Ctrls[i]->OnKey(static_cast<UINT>(wParam), lParam, HookCtrlState());
        }
        break;
    case WM_INITDIALOG:
        OnInitDialog(wParam, lParam);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        cCtrlScroll& bar = msg == WM_HSCROLL ? m_HScroll : m_VScroll;
        const bool has = msg == WM_HSCROLL ? m_Layout.HasHorzBar() : m_Layout.HasVertBar();
        if (has && bar.m_hWnd && reinterpret_cast<HWND>(lParam) == bar.m_hWnd)
            ScrollOwnBar(bar, wParam);
        for (int i = 0; i < m_Ctrls.Count(); ++i)
            if (m_Ctrls[i]->OnScroll(wParam, lParam))
                break;
        break;
    }
    default:
        if (msg == KeyForward)
            SendMessageA(hWnd, WM_KEYDOWN, wParam, lParam);
        break;
    }
    return result;
}

void cDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    for (int i = 0; i < m_Ctrls.Count(); ++i) {
        cCtrl* c = m_Ctrls[i];
        if (c->m_Id != id)
            continue;
        eCtrlCall call = CtrlCallFor(c->m_Kind, code);
        if (call == eCtrlCall::None)
            continue;
        if (call == eCtrlCall::Change)
            c->OnChange();
        else
            c->OnKillFocus();
        break;
    }
    // Lists stop redrawing while the command changes them; they draw again
    // at the handler's RedrawList or, at the latest, when the command ends.
    for (int i = 0; i < m_Ctrls.Count(); ++i) {
        cCtrl* c = m_Ctrls[i];
        if (c->m_Kind != KindList)
            continue;
        if (c->m_hWnd)
            SendMessageA(c->m_hWnd, WM_SETREDRAW, 0, 0);
        c->BeginUpdate();
        if (std::find(m_FrozenLists.begin(), m_FrozenLists.end(), c) == m_FrozenLists.end())
            m_FrozenLists.push_back(c);
    }
}

void cDialog::RedrawList()
{
    for (int i = 0; i < m_Ctrls.Count(); ++i)
        if (m_Ctrls[i]->m_Kind == KindList)
            m_Ctrls[i]->EndUpdate();
    m_FrozenLists.clear();
}

void cDialog::ThawFrozenLists()
{
    if (m_FrozenLists.empty())
        return;
    // Only lists still registered with a live item: the handler may have
    // closed the dialog or attached its controls again.
    cVector<cCtrl*> frozen;
    frozen.swap(m_FrozenLists);
    for (int i = 0; i < m_Ctrls.Count(); ++i) {
        cCtrl* c = m_Ctrls[i];
        if (std::find(frozen.begin(), frozen.end(), c) != frozen.end() && c->m_hWnd && IsWindow(c->m_hWnd))
            c->EndUpdate();
    }
}

void cDialog::UpdateCtrls()
{
    for (int i = 0; i < m_Ctrls.Count(); ++i)
        m_Ctrls[i]->DataToCtrl();
    if (m_hWnd)
        m_Choices.Restart(m_hWnd);
}

void cDialog::UpdateCtrlsExcept(WPARAM, const cCtrl* except)
{
    for (int i = 0; i < m_Ctrls.Count(); ++i)
        if (!except || m_Ctrls[i]->m_Id != except->m_Id)
            m_Ctrls[i]->DataToCtrl();
}

void cDialog::ApplyCtrls()
{
    for (int i = 0; i < m_Ctrls.Count(); ++i)
        m_Ctrls[i]->CtrlToData();
}

uint16_t cDialog::FindChangedCtrl(WPARAM wParam) const
{
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    for (cCtrl* c : m_Ctrls)
        if (c->m_Id == id && CtrlCodeMeansChange(c->m_Kind, code))
            return id;
    return 0;
}

void cDialog::AutoScroll(int* hPos, int* vPos)
{
    sAutoScrollSteps s = SharedAutoScroll().Next(m_Mouse.x, m_Mouse.y, Canvas().width, Canvas().height);
    if (s.h && m_HScroll.m_hWnd) {
        int pos = m_HScroll.Step(s.h);
        if (hPos)
            *hPos = pos;
    }
    if (s.v && m_VScroll.m_hWnd) {
        int pos = m_VScroll.Step(s.v);
        if (vPos)
            *vPos = pos;
    }
}

void cDialog::AddCtrlBitmap(cCtrlBitmap& picture, const CtrlBitmapParam& p)
{
    picture.Attach(this, p);
    AddCtrl(&picture);
}

void cDialog::NotifySheetChanged()
{
    if (m_hSheet && m_hWnd && !PlacingDialogFocus(m_hSheet))
        SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

int cDialog::AnswerApply(bool saved)
{
    if (!saved)
        NotifySheetChanged();
    SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, saved ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
    return 1;
}
