/*
 * Takes a window's messages through DefProc, which records the handle, refuses nested commands,
 * brings m_Mouse up to date and then calls the virtual handler, answering non-zero when the
 * message was handled. The geometry lives in m_Layout: WM_SIZE refills it from the live window,
 * while Place, MoveTo and SetClientSize push sizes and positions to the system. SetLayout has to
 * come before Place, which centres and clamps with the sizes computed there. m_hWnd is set from
 * the first message until WM_DESTROY, and the geometry methods test it so that they can also run
 * without a system window.
 */
#include "ui/window_win.h"

#include "base/apphandles_win.h"
#include "base/log.h"
#include "ui/ctrl_win.h"
#include "ui/rightclickwatch_win.h"

#include <cstdio>

namespace {

struct sMsgName {
    UINT msg;
    const char* name;
};

// Used only to make the trace readable; a message not listed here is logged by its number.
const sMsgName MessageNames[] = {
    { WM_CREATE, "WM_CREATE" },         { WM_DESTROY, "WM_DESTROY" },       { WM_MOVE, "WM_MOVE" },
    { WM_SIZE, "WM_SIZE" },             { WM_ACTIVATE, "WM_ACTIVATE" },     { WM_SETFOCUS, "WM_SETFOCUS" },
    { WM_KILLFOCUS, "WM_KILLFOCUS" },   { WM_PAINT, "WM_PAINT" },           { WM_CLOSE, "WM_CLOSE" },
    { WM_ACTIVATEAPP, "WM_ACTIVATEAPP" }, { WM_GETMINMAXINFO, "WM_GETMINMAXINFO" },
    { WM_NOTIFY, "WM_NOTIFY" },         { WM_KEYDOWN, "WM_KEYDOWN" },       { WM_KEYUP, "WM_KEYUP" },
    { WM_CHAR, "WM_CHAR" },             { WM_INITDIALOG, "WM_INITDIALOG" }, { WM_COMMAND, "WM_COMMAND" },
    { WM_HSCROLL, "WM_HSCROLL" },       { WM_VSCROLL, "WM_VSCROLL" },       { WM_MOUSEMOVE, "WM_MOUSEMOVE" },
    { WM_LBUTTONDOWN, "WM_LBUTTONDOWN" }, { WM_LBUTTONUP, "WM_LBUTTONUP" }, { WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK" },
    { WM_RBUTTONDOWN, "WM_RBUTTONDOWN" }, { WM_RBUTTONUP, "WM_RBUTTONUP" }, { WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK" },
    { WM_SETCURSOR, "WM_SETCURSOR" },   { WM_NCHITTEST, "WM_NCHITTEST" },   { WM_TIMER, "WM_TIMER" },
};

}

HINSTANCE FrameworkInstance()
{
    // The application window is asked first; its instance may be null, and then the stored
    // instance or the module of the running program is used.
    if (AppHwnd) {
        HINSTANCE inst = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(AppHwnd, GWLP_HINSTANCE));
        if (inst)
            return inst;
    }
    return AppInstance ? AppInstance : GetModuleHandleA(nullptr);
}

cWindow::cWindow() = default;

cWindow::cWindow(int savedX, int savedY) : m_SavedX(savedX), m_SavedY(savedY) {}

cWindow::cWindow(cWindow* centreOn, int centre) : m_lpCentreWnd(centreOn), m_Centre(centre) {}

cWindow::cWindow(cCtrl* centreOn, int centre) : m_lpCentreCtrl(centreOn), m_Centre(centre) {}

cWindow::~cWindow() = default;

sFrameMetrics cWindow::SystemFrameMetrics()
{
    sFrameMetrics m;
    m.cxVScroll = GetSystemMetrics(SM_CXVSCROLL);
    m.cyHScroll = GetSystemMetrics(SM_CYHSCROLL);
    m.cyCaption = GetSystemMetrics(SM_CYCAPTION);
    m.cxFrame = GetSystemMetrics(SM_CXFRAME);
    m.cyFrame = GetSystemMetrics(SM_CYFRAME);
    m.cxDlgFrame = GetSystemMetrics(SM_CXDLGFRAME);
    m.cyDlgFrame = GetSystemMetrics(SM_CYDLGFRAME);
    m.cyMenu = GetSystemMetrics(SM_CYMENU);
    return m;
}

void cWindow::SetLayout(int clientW, int clientH, int minW, int minH, int maxW, int maxH, DWORD style, int menuFlag,
                        int toolbarRows, int statusKind, int scrollFlags)
{
    m_Layout.Set(clientW, clientH, minW, minH, maxW, maxH, style, menuFlag, toolbarRows, statusKind, scrollFlags,
                 SystemFrameMetrics());
}

void cWindow::RefreshFrame()
{
    // With a live window the style and client area are read back from the system, so changes made
    // by the user or by other calls reach the layout. Without one, the frame is computed again
    // from the stored values.
    if (m_hWnd) {
        m_Layout.m_Style = static_cast<uint32_t>(GetWindowLongA(m_hWnd, GWL_STYLE));
        RECT rc;
        if (::GetClientRect(m_hWnd, &rc))
            m_Layout.m_Client.Set(rc.left, rc.top, rc.right, rc.bottom);
    }
    ComputeFrame();
}

void cWindow::ComputeFrame()
{
    m_Layout.ComputeFrame(SystemFrameMetrics());
}

void cWindow::SetClientSize(int w, int h)
{
    const cWindowLayout& l = m_Layout;
    // SetWindowPos takes the outer size, so the borders are added to the wanted client size: with
    // 4 pixels left and right, a client width of 300 asks for 308. The layout is updated even when
    // there is no window yet.
    if (m_hWnd)
        SetWindowPos(m_hWnd, nullptr, 0, 0, l.m_FrameL + l.m_FrameR + w, l.m_FrameT + l.m_FrameB + h,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_Layout.SetClientSize(w, h, SystemFrameMetrics());
}

void cWindow::Place()
{
    // A live window to centre on comes first, then a live control, then the saved position. The
    // client size includes the toolbar, status bar and scroll bars.
    const int ownW = m_Layout.m_Client.SpanX();
    const int ownH = m_Layout.m_Client.SpanY();
    int x = 0, y = 0;
    bool saved = false;
    if (m_lpCentreWnd && m_lpCentreWnd->m_hWnd) {
        RECT wr, cr;
        GetWindowRect(m_lpCentreWnd->m_hWnd, &wr);
        ::GetClientRect(m_lpCentreWnd->m_hWnd, &cr);
        PlaceOver(wr.left, wr.top, cr.right - cr.left, cr.bottom - cr.top, ownW, ownH, m_Centre, x, y);
    } else if (m_lpCentreCtrl && m_lpCentreCtrl->m_hWnd) {
        RECT wr, cr;
        GetWindowRect(m_lpCentreCtrl->m_hWnd, &wr);
        ::GetClientRect(m_lpCentreCtrl->m_hWnd, &cr);
        PlaceOver(wr.left, wr.top, cr.right - cr.left, cr.bottom - cr.top, ownW, ownH, m_Centre, x, y);
    } else {
        // With nothing to go by, the window stays where the system put it.
        if (!HasSavedPosition(m_SavedX, m_SavedY))
            return;
        x = m_SavedX;
        y = m_SavedY;
        saved = true;
    }
    // The whole screen serves as the work area should the system call fail and leave the rectangle
    // unchanged.
    RECT work = { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    ClampToWorkArea(x, y, m_Layout.m_OuterW, m_Layout.m_OuterH, work.right, work.bottom);
    // The saved position takes over the clamped values, so it matches where the window really
    // goes. A centred window leaves it alone.
    if (saved) {
        m_SavedX = x;
        m_SavedY = y;
    }
    MoveTo(x, y);
}

void cWindow::MoveTo(int x, int y)
{
    // The outer size comes from the last ComputeFrame, so the layout must be current before a
    // move. The position is remembered even without a window.
    if (m_hWnd)
        SetWindowPos(m_hWnd, nullptr, x, y, m_Layout.m_OuterW, m_Layout.m_OuterH, SWP_NOZORDER | SWP_NOACTIVATE);
    m_WinX = x;
    m_WinY = y;
    ComputeFrame();
}

void cWindow::OnGetMinMaxInfo(MINMAXINFO* info)
{
    int w, h;
    m_Layout.MinTrackSize(w, h);
    info->ptMinTrackSize.x = w;
    info->ptMinTrackSize.y = h;
    // Without a maximum the values already in the structure stay, which are the system's own
    // defaults.
    if (m_Layout.MaxTrackSize(w, h)) {
        info->ptMaxTrackSize.x = w;
        info->ptMaxTrackSize.y = h;
    }
}

void cWindow::GetWindowPos(POINT& pt) const
{
    RECT rc;
    // Without a window the caller's point is left untouched, so it should be set beforehand.
    if (m_hWnd && GetWindowRect(m_hWnd, &rc)) {
        pt.x = rc.left;
        pt.y = rc.top;
    }
}

void cWindow::GetClientRect(RECT& rc) const
{
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &rc);
}

void cWindow::Show(int flag)
{
    if (m_hWnd)
        ShowWindow(m_hWnd, flag ? SW_SHOW : SW_HIDE);
}

int cWindow::TrackCursor(int outsideAllowed, int groups)
{
    POINT screen;
    if (!GetCursorPos(&screen)) {
        DebugLog("GetCursorPos失敗！");
        // Go on from where the cursor was last seen.
        screen.x = m_CursorScrX;
        screen.y = m_CursorScrY;
    }
    // Outside the program's windows no message reports the buttons, so an
    // idle tick asks the system, unless a button or key message still waits
    // in the queue: then it is the state the program has seen so far.
    bool left, right;
    if (GetInputState()) {
        left = GetKeyState(VK_LBUTTON) < 0;
        right = GetKeyState(VK_RBUTTON) < 0;
    } else {
        left = GetAsyncKeyState(VK_LBUTTON) < 0;
        right = GetAsyncKeyState(VK_RBUTTON) < 0;
    }
    return TrackPoint(outsideAllowed, groups, screen, left, right);
}

int cWindow::TrackMessageCursor(int outsideAllowed, int groups, UINT msg, WPARAM wParam)
{
    const DWORD pos = GetMessagePos();
    // The position packs two signed 16-bit numbers. The cast to short keeps the sign on a monitor
    // left of or above the primary one: 0xFFF6 becomes -10, not 65526.
    const POINT screen = { static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos)) };
    bool left, right;
    // Mouse messages carry the buttons in wParam. For others GetKeyState is asked, which follows
    // the messages already taken from the queue rather than the hardware.
    if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) {
        left = (wParam & MK_LBUTTON) != 0;
        right = (wParam & MK_RBUTTON) != 0;
    } else {
        left = GetKeyState(VK_LBUTTON) < 0;
        right = GetKeyState(VK_RBUTTON) < 0;
    }
    return TrackPoint(outsideAllowed, groups, screen, left, right);
}

int cWindow::TrackPoint(int outsideAllowed, int groups, POINT screen, bool leftDown, bool rightDown)
{
    // Without a window the screen point is used as it is.
    POINT pt = screen;
    if (m_hWnd)
        ScreenToClient(m_hWnd, &pt);
    const sCanvas& c = Canvas();
    // Canvas coordinates start below the toolbar: with the canvas at y 28, client y 30 becomes 2,
    // and client y 10 becomes -18, which is off the canvas.
    int x = pt.x - c.x;
    int y = pt.y - c.y;
    const int onCanvas = x >= 0 && x < c.width && y >= 0 && y < c.height;
    // A refused position changes nothing: the mouse state keeps its old position and buttons as
    // well.
    if (!outsideAllowed && !onCanvas)
        return 0;
    m_Mouse.x = x;
    m_Mouse.y = y;
    // Where the cursor was last seen, for an idle tick at which the system
    // cannot tell where it is.
    m_CursorScrX = screen.x;
    m_CursorScrY = screen.y;
    m_Mouse.Update(groups, leftDown, rightDown);
    // An accepted position outside the canvas still answers 0, so 0 does not mean that the state
    // was left unchanged.
    return onCanvas;
}

bool cWindow::HoldsMouse() const
{
    return m_hWnd && GetCapture() == m_hWnd;
}

void cWindow::HoldMouse(bool hold)
{
    if (!m_hWnd)
        return;
    // The capture is released only when this window has it, so another window's capture is never
    // ended here.
    if (hold && !HoldsMouse())
        SetCapture(m_hWnd);
    else if (!hold && HoldsMouse())
        ReleaseCapture();
}

void cWindow::TraceMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    const char* name = nullptr;
    for (const sMsgName& m : MessageNames)
        if (m.msg == msg)
            name = m.name;
    // Both parameters are cut to 32 bits for printing; the halves are shown high word first, those
    // of lParam signed as coordinates are.
    unsigned wp = static_cast<unsigned>(wParam);
    int lp = static_cast<int>(lParam);
    if (name)
        DebugLogF("%s | msg:%s | wp:%u(%u,%u) | lp:%d(%d,%d)", m_TraceName.c_str(), name, wp, HIWORD(wp), LOWORD(wp), lp,
                  static_cast<short>(HIWORD(lp)), static_cast<short>(LOWORD(lp)));
    else
        DebugLogF("%s | msg:0x%4x | wp:%u(%u,%u) | lp:%d(%d,%d)", m_TraceName.c_str(), msg, wp, HIWORD(wp), LOWORD(wp), lp,
                  static_cast<short>(HIWORD(lp)), static_cast<short>(LOWORD(lp)));
}

int cWindow::DefProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Taken from every message, so handlers can use m_hWnd even before the call that creates the
    // window has returned.
    m_hWnd = hWnd;
    if (msg == WM_COMMAND) {
        // A command sent while another is handled (a handler sending to its own window) is dropped.
        if (m_InCommand)
            return 0;
        m_InCommand = 1;
    }
    if (m_Trace && msg != WM_GETTEXT)
        TraceMessage(msg, wParam, lParam);
    // Clicks and mouse state are brought up to date before the switch, so each handler below sees
    // them as of its own message.
    WatchRightClicks();
    // A window that holds the mouse for a drag follows it off the canvas.
    m_MessageOnCanvas = TrackMessageCursor(HoldsMouse() ? 1 : 0, MouseAll, msg, wParam);

    switch (msg) {
    case WM_DESTROY:
        // From here on the methods that test m_hWnd no longer touch the destroyed window.
        m_hWnd = nullptr;
        return 1;
    case WM_MOVE: {
        RECT rc;
        // WM_MOVE itself reports the client area's corner; m_WinX and m_WinY hold the outer
        // corner, which SetWindowPos expects.
        if (GetWindowRect(hWnd, &rc)) {
            m_WinX = rc.left;
            m_WinY = rc.top;
        }
        return 1;
    }
    case WM_SIZE:
        // Must come first, since the status bar below is placed from the new client size.
        RefreshFrame();
        if (m_hToolbar)
            SendMessageA(m_hToolbar, WM_SIZE, wParam, lParam);
        if (m_hStatus) {
            // The bar sits at the bottom of the client area: with a height of 400 and a bar of 20
            // its top is at 380.
            SetWindowPos(m_hStatus, nullptr, 0, m_Layout.m_Client.SpanY() - StatusBarHeight, Canvas().width,
                         StatusBarHeight, SWP_NOZORDER);
            SendMessageA(m_hStatus, WM_SIZE, wParam, lParam);
        }
        return 1;
    case WM_ACTIVATEAPP:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint marks the area as painted; without it the system would keep sending WM_PAINT,
        // even if OnPaint draws nothing.
        BeginPaint(hWnd, &ps);
        OnPaint();
        EndPaint(hWnd, &ps);
        return 1;
    }
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return 1;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        EndCommand();
        return 1;
    case WM_MOUSEMOVE: OnMouseMove(wParam, lParam); return 1;
    case WM_LBUTTONDOWN: OnLButtonDown(wParam, lParam); return 1;
    case WM_LBUTTONUP: OnLButtonUp(wParam, lParam); return 1;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(wParam, lParam); return 1;
    case WM_RBUTTONDOWN: OnRButtonDown(wParam, lParam); return 1;
    case WM_RBUTTONUP: OnRButtonUp(wParam, lParam); return 1;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(wParam, lParam); return 1;
    case WM_NOTIFY:
        return AnswerToolTip(reinterpret_cast<NMHDR*>(lParam)) ? 1 : 0;
    default:
        return 0;
    }
}

int cWindow::AddAccelerator(HWND focus, uint16_t tableId)
{
    // A table that cannot be loaded is listed all the same; the manager skips it.
    sAccelEntry e;
    e.table = LoadAcceleratorsA(m_hInst, MAKEINTRESOURCEA(tableId));
    e.focus = focus;
    m_Accels.push_back(e);
    // The answer is the number of tables listed so far, so the first call gives 1.
    return static_cast<int>(m_Accels.size());
}

int cWindow::IsActive()
{
    if (!m_hWnd)
        return 0;
    // A property page is a child window and so is never the active window itself; its sheet is
    // asked which page is current. A page without a sheet counts as inactive.
    if (m_Kind == WindowKindPage)
        return m_hSheet && reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == m_hWnd;
    return GetActiveWindow() == m_hWnd;
}

int cWindow::RightClickOn(HWND target, POINT& at)
{
    cRightClick& record = ProgramRightClick();
    const uintptr_t on = reinterpret_cast<uintptr_t>(target);
    if (!target || !record.Waits(on))
        return 0;
    int x = 0, y = 0;
    // Taken before the checks below, so a click that is refused there does not wait for a later
    // question.
    record.Take(on, x, y);
    // A hidden or disabled list answers nothing, nor does a window that is
    // not the author's current one.
    if (!m_Initialised || !m_hWnd || !IsWindowVisible(target) || !IsWindowEnabled(target) || !IsActive())
        return 0;
    at.x = x;
    at.y = y;
    return 1;
}

int cWindow::RightClickOnCanvas(POINT& at)
{
    if (!RightClickOn(m_hWnd, at))
        return 0;
    // The test uses a converted copy, since the caller gets `at` in screen coordinates, as
    // PopupMenu needs it. It may be filled in even when the answer is 0.
    POINT pt = at;
    ScreenToClient(m_hWnd, &pt);
    const sCanvas& c = Canvas();
    return pt.x >= c.x && pt.x < c.x + c.width && pt.y >= c.y && pt.y < c.y + c.height;
}

int cWindow::PopupMenu(HMENU menu, POINT at)
{
    // TPM_RETURNCMD is not given, so the result tells only whether the call succeeded, not which
    // item was chosen.
    return TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
}
