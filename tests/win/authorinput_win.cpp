#include "tests/win/authorinput_win.h"

#include "app/appobjects_win.h"
#include "ui/sheetapplyfocus_win.h"

#include <gtest/gtest.h>
#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Whether queued presses may make a double click: only where the test asks
// for one.
enum class ePresses { Apart, MayDouble };

// The last button press queued, from any thread (the hands of some tests
// work from threads of their own).
struct sLastPress {
    DWORD button = 0;   // MOUSEEVENTF_LEFTDOWN, ...; 0 for none yet
    POINT at = {};
    DWORD time = 0;
};

// The lock around queueing input and the last press. A kernel mutex: a
// thread ended while it holds one leaves it abandoned, and the next waiter
// takes it, so even a hand ended by force holds up no later input.
class cInputLock {
public:
    cInputLock() { WaitForSingleObject(Mutex(), INFINITE); }
    ~cInputLock() { ReleaseMutex(Mutex()); }
    cInputLock(const cInputLock&) = delete;
    cInputLock& operator=(const cInputLock&) = delete;

private:
    static HANDLE Mutex()
    {
        static const HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
        return mutex;
    }
};

// The event that tells the calling thread's hand to stop, or null.
thread_local HANDLE t_HandStop = nullptr;

// The keys and buttons queued down and not yet up, from any thread.
struct sHeldInput {
    std::vector<WORD> keys;
    DWORD buttons = 0;   // MOUSEEVENTF_LEFTDOWN, ...
};

sHeldInput& HeldInput()
{
    static sHeldInput held;
    return held;
}

const DWORD ButtonUps = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_RIGHTUP | MOUSEEVENTF_MIDDLEUP;

// What the inputs leave held, once they are queued.
void NoteHeld(const INPUT* inputs, size_t count)
{
    sHeldInput& held = HeldInput();
    for (size_t i = 0; i < count; ++i) {
        const INPUT& in = inputs[i];
        if (in.type == INPUT_MOUSE) {
            // Each UP flag is the DOWN flag of its button shifted left once.
            held.buttons |= in.mi.dwFlags & (MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_MIDDLEDOWN);
            held.buttons &= ~((in.mi.dwFlags & ButtonUps) >> 1);
        } else if (in.type == INPUT_KEYBOARD && !(in.ki.dwFlags & KEYEVENTF_UNICODE)) {
            const auto at = std::find(held.keys.begin(), held.keys.end(), in.ki.wVk);
            if (in.ki.dwFlags & KEYEVENTF_KEYUP) {
                if (at != held.keys.end())
                    held.keys.erase(at);
            } else if (at == held.keys.end()) {
                held.keys.push_back(in.ki.wVk);
            }
        }
    }
}

// SendInput under the lock, noting what it leaves held.
void Queue(const INPUT* inputs, size_t count)
{
    if (!count)
        return;
    SendInput(static_cast<UINT>(count), const_cast<INPUT*>(inputs), sizeof(INPUT));
    NoteHeld(inputs, count);
}

sLastPress& LastPress()
{
    static sLastPress last;
    return last;
}

const DWORD ButtonDowns = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_MIDDLEDOWN;

// Where an absolute move of SendInput puts the cursor.
POINT MovedTo(const INPUT& in)
{
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    return { static_cast<LONG>((in.mi.dx * static_cast<long long>(w) + 32768) / 65536),
             static_cast<LONG>((in.mi.dy * static_cast<long long>(h) + 32768) / 65536) };
}

// The system makes a press the second of a double click when the one before
// it was of the same button, within the double-click rectangle and the
// double-click time. A hand clicks again at its own pace: such a press waits
// until that time is past, unless the test asks for a double click.
// A hand told to stop queues nothing, and one told while it waits for the
// double-click time leaves the rest unqueued: its wait ends at once, and the
// lock with it.
void Send(std::vector<INPUT>& inputs, ePresses presses = ePresses::Apart)
{
    if (HandStopped())
        return;
    cInputLock hold;
    sLastPress& last = LastPress();
    POINT cursor = {};
    GetCursorPos(&cursor);
    size_t sent = 0;
    bool pressedHere = false;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const INPUT& in = inputs[i];
        if (in.type != INPUT_MOUSE)
            continue;
        if ((in.mi.dwFlags & MOUSEEVENTF_MOVE) && (in.mi.dwFlags & MOUSEEVENTF_ABSOLUTE))
            cursor = MovedTo(in);
        const DWORD button = in.mi.dwFlags & ButtonDowns;
        if (!button)
            continue;
        const bool sameSpot = button == last.button &&
                              std::abs(cursor.x - last.at.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                              std::abs(cursor.y - last.at.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        // A margin over the time, for the clock the system stamps the input with.
        const DWORD apart = GetDoubleClickTime() + 30;
        // A double click asked for is the presses of this call; its first
        // press keeps apart from those before.
        const bool mayDouble = presses == ePresses::MayDouble && pressedHere;
        if (!mayDouble && sameSpot && GetTickCount() - last.time < apart) {
            Queue(inputs.data() + sent, i - sent);
            sent = i;
            const DWORD since = GetTickCount() - last.time;
            if (since < apart && !HandPause(apart - since))
                return;
        }
        // The time is taken once the press is queued: the system's stamp is
        // no later.
        Queue(inputs.data() + sent, i + 1 - sent);
        sent = i + 1;
        last = { button, cursor, GetTickCount() };
        pressedHere = true;
    }
    Queue(inputs.data() + sent, inputs.size() - sent);
}

bool IsExtendedKey(UINT vk)
{
    switch (vk) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
    case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_INSERT: case VK_DELETE: case VK_RCONTROL: case VK_RMENU:
        return true;
    default:
        return false;
    }
}

INPUT KeyInput(UINT vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = static_cast<WORD>(vk);
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    return in;
}

// SendInput's absolute coordinates run from 0 to 65535 over the primary
// screen, and the system takes the pixel a coordinate falls in (it cuts
// dx * width / 65536 down): the smallest coordinate inside the pixel asked
// for lands on it, where a rounded one may fall a pixel short.
INPUT MoveInput(POINT screen)
{
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = static_cast<LONG>((screen.x * 65536LL + w - 1) / w);
    in.mi.dy = static_cast<LONG>((screen.y * 65536LL + h - 1) / h);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return in;
}

INPUT ButtonInput(DWORD flags)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    return in;
}

POINT ToScreen(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    return client;
}

POINT Centre(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    return { (r.left + r.right) / 2, (r.top + r.bottom) / 2 };
}

std::string WindowText(HWND window)
{
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Like the main loop and a dialog box's loop at once: the window manager
// first (accelerators, modeless dialogs), then the dialog manager of a modal
// dialog the message belongs to, so a pump inside a modal dialog's loop
// treats Tab, Enter and Escape as that loop does.
void DefaultPump()
{
    MSG msg;
    for (int handled = 0; handled < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++handled) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (WindowManager.PreTranslate(&msg))
            continue;
        HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
        char cls[16] = "";
        if (root)
            GetClassNameA(root, cls, sizeof cls);
        if (root && lstrcmpA(cls, "#32770") == 0 && IsDialogMessageA(root, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool InputPending()
{
    return LOWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE)) != 0;
}

}

std::string DescribeControl(HWND control)
{
    if (!control)
        return "(no such control)";
    char cls[64] = "";
    GetClassNameA(control, cls, sizeof cls);
    char head[96];
    std::snprintf(head, sizeof head, "control %d (%s) ", GetDlgCtrlID(control), cls);
    std::string name = head;
    name += "\"" + WindowText(control) + "\"";
    HWND root = GetAncestor(control, GA_ROOT);
    if (root && root != control)
        name += " of \"" + WindowText(root) + "\"";
    return name;
}

std::string WhyUnreachable(HWND control)
{
    return control && IsWindow(control) ? WhyUnreachableAt(control, Centre(control)) : "it does not exist";
}

std::string WhyUnreachableAt(HWND control, POINT point)
{
    if (!control || !IsWindow(control))
        return "it does not exist";
    if (!IsWindowVisible(control))
        return "it is hidden";
    for (HWND w = control; w; w = GetParent(w)) {
        if (!IsWindowEnabled(w))
            return w == control ? "it is disabled" : "its window is disabled";
        if (GetWindowLongPtrA(w, GWL_STYLE) & WS_POPUP || !(GetWindowLongPtrA(w, GWL_STYLE) & WS_CHILD))
            break;
    }
    RECT r;
    GetWindowRect(control, &r);
    if (r.right <= r.left || r.bottom <= r.top)
        return "it has no size";
    RECT screen = { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
    if (r.left < screen.left || r.top < screen.top || r.right > screen.right || r.bottom > screen.bottom)
        return "it lies outside the screen";
    HWND root = GetAncestor(control, GA_ROOT);
    if (root && root != control) {
        RECT rr;
        GetWindowRect(root, &rr);
        if (r.left < rr.left || r.top < rr.top || r.right > rr.right || r.bottom > rr.bottom)
            return "it lies outside its window";
    }
    HWND hit = WindowFromPoint(point);
    if (hit != control && !IsChild(control, hit))
        return "it is covered where the hand goes by " + DescribeControl(hit);
    return "";
}

bool QueueClick(HWND control)
{
    const std::string why = WhyUnreachable(control);
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot click " << DescribeControl(control) << ": " << why;
        return false;
    }
    std::vector<INPUT> inputs = { MoveInput(Centre(control)), ButtonInput(MOUSEEVENTF_LEFTDOWN),
                                  ButtonInput(MOUSEEVENTF_LEFTUP) };
    Send(inputs);
    return true;
}

bool QueueClickItem(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
        ADD_FAILURE() << "no control " << id << " in \"" << WindowText(dialog) << "\"";
        return false;
    }
    return QueueClick(control);
}

bool QueueDoubleClick(HWND control)
{
    const std::string why = WhyUnreachable(control);
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot double-click " << DescribeControl(control) << ": " << why;
        return false;
    }
    std::vector<INPUT> inputs = { MoveInput(Centre(control)), ButtonInput(MOUSEEVENTF_LEFTDOWN),
                                  ButtonInput(MOUSEEVENTF_LEFTUP), ButtonInput(MOUSEEVENTF_LEFTDOWN),
                                  ButtonInput(MOUSEEVENTF_LEFTUP) };
    Send(inputs, ePresses::MayDouble);
    return true;
}

bool QueueDoubleClickAt(HWND control, POINT client)
{
    POINT point = client;
    ClientToScreen(control, &point);
    const std::string why = WhyUnreachableAt(control, point);
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot double-click " << DescribeControl(control) << " at (" << client.x << ","
                      << client.y << "): " << why;
        return false;
    }
    std::vector<INPUT> inputs = { MoveInput(point), ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP),
                                  ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP) };
    Send(inputs, ePresses::MayDouble);
    return true;
}

void QueueDoubleClickHere(bool right)
{
    const DWORD down = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    const DWORD up = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    std::vector<INPUT> inputs = { ButtonInput(down), ButtonInput(up), ButtonInput(down), ButtonInput(up) };
    Send(inputs, ePresses::MayDouble);
}

void QueueKey(UINT vk, unsigned mods)
{
    std::vector<INPUT> inputs;
    if (mods & kCtrl)
        inputs.push_back(KeyInput(VK_CONTROL, false));
    if (mods & kShift)
        inputs.push_back(KeyInput(VK_SHIFT, false));
    if (mods & kAlt)
        inputs.push_back(KeyInput(VK_MENU, false));
    inputs.push_back(KeyInput(vk, false));
    inputs.push_back(KeyInput(vk, true));
    if (mods & kAlt)
        inputs.push_back(KeyInput(VK_MENU, true));
    if (mods & kShift)
        inputs.push_back(KeyInput(VK_SHIFT, true));
    if (mods & kCtrl)
        inputs.push_back(KeyInput(VK_CONTROL, true));
    Send(inputs);
}

void QueueKeyDown(UINT vk)
{
    std::vector<INPUT> inputs = { KeyInput(vk, false) };
    Send(inputs);
}

void QueueKeyUp(UINT vk)
{
    std::vector<INPUT> inputs = { KeyInput(vk, true) };
    Send(inputs);
}

void QueueText(const std::string& text)
{
    for (unsigned char ch : text) {
        const SHORT scan = VkKeyScanA(static_cast<char>(ch));
        if (scan == -1 && ch >= 0x20 && ch < 0x7f) {
            // The layout of the test prefix has no key for some signs; they go
            // in as the character itself, as the input method hands it over.
            std::vector<INPUT> inputs(2);
            for (int up = 0; up < 2; ++up) {
                inputs[up].type = INPUT_KEYBOARD;
                inputs[up].ki.wScan = ch;
                inputs[up].ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            }
            Send(inputs);
            continue;
        }
        if (scan == -1) {
            ADD_FAILURE() << "no key types '" << ch << "'";
            continue;
        }
        QueueKey(LOBYTE(scan), (HIBYTE(scan) & 1) ? kShift : kNoMods);
    }
}

void QueueMouseMove(POINT screen)
{
    std::vector<INPUT> inputs = { MoveInput(screen) };
    Send(inputs);
}

void QueueMouseMove(HWND window, POINT client)
{
    QueueMouseMove(ToScreen(window, client));
}

void QueueMouseButton(DWORD flags)
{
    std::vector<INPUT> inputs = { ButtonInput(flags) };
    Send(inputs);
}

void QueueMoveAndPress(HWND window, POINT client, bool right)
{
    std::vector<INPUT> inputs = { MoveInput(ToScreen(window, client)),
                                  ButtonInput(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN) };
    Send(inputs);
}

void QueueDrag(HWND window, const POINT* points, int count, bool right)
{
    if (count <= 0)
        return;
    std::vector<INPUT> inputs = { MoveInput(ToScreen(window, points[0])),
                                  ButtonInput(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN) };
    for (int i = 1; i < count; ++i)
        inputs.push_back(MoveInput(ToScreen(window, points[i])));
    inputs.push_back(ButtonInput(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP));
    Send(inputs);
}

bool QueueClickAt(HWND control, POINT client)
{
    POINT point = client;
    ClientToScreen(control, &point);
    const std::string why = WhyUnreachableAt(control, point);
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot click " << DescribeControl(control) << " at (" << client.x << ","
                      << client.y << "): " << why;
        return false;
    }
    std::vector<INPUT> inputs = { MoveInput(point), ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP) };
    Send(inputs);
    return true;
}

bool QueueSpinArrow(HWND spin, bool up)
{
    RECT r{};
    GetClientRect(spin, &r);
    return QueueClickAt(spin, POINT{r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4});
}

bool QueueScrollBarClick(HWND bar, int part)
{
    SCROLLBARINFO info = {};
    info.cbSize = sizeof info;
    if (!bar || !GetScrollBarInfo(bar, OBJID_CLIENT, &info)) {
        ADD_FAILURE() << DescribeControl(bar) << " is no scroll bar";
        return false;
    }
    const bool vertical = (GetWindowLongPtrA(bar, GWL_STYLE) & SBS_VERT) != 0;
    RECT client;
    GetClientRect(bar, &client);
    const int length = vertical ? client.bottom : client.right;
    const int across = (vertical ? client.right : client.bottom) / 2;
    // The arrows have the system's size, shrunk on a bar too short for both.
    const int arrow = std::min<int>(GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL), length / 2);
    // The thumb lies between the arrows; without one the track has no page.
    const bool thumb = info.xyThumbBottom > info.xyThumbTop;
    int along;
    switch (part) {
    case SB_LINEUP: along = arrow / 2; break;
    case SB_LINEDOWN: along = length - arrow / 2 - 1; break;
    case SB_PAGEUP: along = (arrow + info.xyThumbTop) / 2; break;
    case SB_PAGEDOWN: along = (info.xyThumbBottom + length - arrow) / 2; break;
    default:
        ADD_FAILURE() << "no part " << part << " of a scroll bar to click";
        return false;
    }
    const bool noTrack = part == SB_PAGEUP ? info.xyThumbTop <= arrow : info.xyThumbBottom >= length - arrow;
    if ((part == SB_PAGEUP || part == SB_PAGEDOWN) && (!thumb || noTrack)) {
        ADD_FAILURE() << "an author cannot page " << DescribeControl(bar) << ": its track has no room on that side of the thumb";
        return false;
    }
    return QueueClickAt(bar, vertical ? POINT{ across, along } : POINT{ along, across });
}

bool CaptionButtonPoint(HWND window, int hit, POINT* screen)
{
    // The caption's buttons lie at its right end; the window's own hit test
    // finds the one asked for along the caption's middle.
    RECT frame = {};
    GetWindowRect(window, &frame);
    POINT clientTop = { 0, 0 };
    ClientToScreen(window, &clientTop);
    const int y = (frame.top + clientTop.y) / 2;
    const int y2 = frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (int row : { y2, y }) {
        for (int x = frame.right - 1; x > frame.left; --x) {
            if (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, row)) != hit)
                continue;
            *screen = POINT{ x - GetSystemMetrics(SM_CXSIZE) / 4, row };
            return true;
        }
    }
    return false;
}

bool QueueCaptionButton(HWND window, int hit)
{
    POINT point = {};
    if (!CaptionButtonPoint(window, hit, &point)) {
        ADD_FAILURE() << DescribeControl(window) << " shows no caption button " << hit;
        return false;
    }
    const std::string why = WhyUnreachableAt(window, point);
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot click the caption button " << hit << " of " << DescribeControl(window)
                      << ": " << why;
        return false;
    }
    std::vector<INPUT> inputs = { MoveInput(point), ButtonInput(MOUSEEVENTF_LEFTDOWN),
                                  ButtonInput(MOUSEEVENTF_LEFTUP) };
    Send(inputs);
    return true;
}

bool QueueClickOnHeldWindow(HWND window, POINT screen, bool right)
{
    // WindowFromPoint passes over a disabled window; the author sees the
    // uppermost shown top-level window there, so that one must be the
    // window's own.
    std::string why;
    RECT r = {};
    const RECT desk = { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
    if (!window || !IsWindowVisible(window))
        why = "it is not shown";
    else if (!PtInRect(&desk, screen))
        why = "the point lies outside the screen";
    else if (!GetWindowRect(window, &r) || !PtInRect(&r, screen))
        why = "the point lies outside it";
    const HWND root = GetAncestor(window, GA_ROOT);
    for (HWND w = GetTopWindow(nullptr); why.empty() && w && w != root; w = GetWindow(w, GW_HWNDNEXT)) {
        RECT wr;
        if (IsWindowVisible(w) && GetWindowRect(w, &wr) && PtInRect(&wr, screen))
            why = "it is covered where the hand goes by \"" + WindowText(w) + "\"";
    }
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot click " << DescribeControl(window) << " at (" << screen.x << ","
                      << screen.y << "): " << why;
        return false;
    }
    std::vector<INPUT> inputs = { MoveInput(screen),
                                  ButtonInput(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN),
                                  ButtonInput(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP) };
    Send(inputs);
    return true;
}

bool QueueWheel(HWND window, int delta)
{
    const std::string why = WhyUnreachable(window);
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot turn the wheel over " << DescribeControl(window) << ": " << why;
        return false;
    }
    INPUT wheel = ButtonInput(MOUSEEVENTF_WHEEL);
    wheel.mi.mouseData = static_cast<DWORD>(delta);
    std::vector<INPUT> inputs = { MoveInput(Centre(window)), wheel };
    Send(inputs);
    return true;
}

void LetInputArrive(const std::function<void()>& pump)
{
    // SendInput queues the events before it returns; they have arrived once
    // the queue stays empty (and so have the messages they caused to be
    // posted). The time limit only guards against a window that keeps
    // posting to itself.
    const DWORD start = GetTickCount();
    int quiet = 0;
    while (quiet < 3 && GetTickCount() - start < 5000) {
        pump ? pump() : DefaultPump();
        if (InputPending()) {
            quiet = 0;
        } else {
            ++quiet;
            if (!HandPause(5))
                return;
        }
    }
}

void Click(HWND control, const std::function<void()>& pump)
{
    if (QueueClick(control))
        LetInputArrive(pump);
}

void Drag(HWND window, const POINT* points, int count, bool right, const std::function<void()>& pump)
{
    if (count <= 0)
        return;
    QueueMoveAndPress(window, points[0], right);
    LetInputArrive(pump);
    for (int i = 1; i < count; ++i) {
        QueueMouseMove(window, points[i]);
        LetInputArrive(pump);
    }
    QueueMouseButton(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    LetInputArrive(pump);
}

void ClickItemAsAuthor(HWND dialog, int id, const std::function<void()>& pump)
{
    if (QueueClickItem(dialog, id))
        LetInputArrive(pump);
}

void PressKey(UINT vk, unsigned mods, const std::function<void()>& pump)
{
    QueueKey(vk, mods);
    LetInputArrive(pump);
}

void ClickScrollBar(HWND bar, int part, const std::function<void()>& pump)
{
    if (QueueScrollBarClick(bar, part))
        LetInputArrive(pump);
}

void ClickCaptionButton(HWND window, int hit, const std::function<void()>& pump)
{
    if (QueueCaptionButton(window, hit))
        LetInputArrive(pump);
}

void TurnWheel(HWND window, int delta, const std::function<void()>& pump)
{
    if (QueueWheel(window, delta))
        LetInputArrive(pump);
}

void ClickSpinArrow(HWND spin, bool up, const std::function<void()>& pump)
{
    if (QueueSpinArrow(spin, up))
        LetInputArrive(pump);
}

bool StepToRow(HWND combo, int row, const std::function<void()>& pump)
{
    const std::string why = WhyUnreachable(combo);
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot choose in " << DescribeControl(combo) << ": " << why;
        return false;
    }
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    if (row < 0 || row >= count) {
        ADD_FAILURE() << DescribeControl(combo) << " has no row " << row << " (" << count << " rows)";
        return false;
    }
    SetFocus(combo);
    const int shown = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
    // With no row shown the first Down picks row 0.
    const int steps = shown < 0 ? row + 1 : row - shown;
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i)
        QueueKey(steps < 0 ? VK_UP : VK_DOWN);
    LetInputArrive(pump);
    return true;
}

void ChooseRow(HWND combo, int row, const std::function<void()>& pump)
{
    if (!StepToRow(combo, row, pump))
        return;
    // Tab settles the choice as the focus leaves; Shift+Tab brings the focus
    // back, unless the settled choice disabled the control Tab went to.
    // (F4 and Enter would not do: the list opens under the pointer, which
    // picks the row it rests on.)
    QueueKey(VK_TAB);
    QueueKey(VK_TAB, kShift);
    LetInputArrive(pump);
}

namespace {

// The centre of a row of a list box on the screen, the row scrolled into
// view first as the author's wheel would; false (the test failed, naming the
// list) when the list has no such row.
bool ListRowPoint(HWND list, int row, POINT& point)
{
    RECT item = {};
    if (SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item)) == LB_ERR) {
        ADD_FAILURE() << DescribeControl(list) << " has no row " << row;
        return false;
    }
    RECT client = {};
    GetClientRect(list, &client);
    if (item.top < client.top || item.bottom > client.bottom) {
        SendMessageA(list, LB_SETTOPINDEX, row, 0);
        SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
    }
    point = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(list, &point);
    return true;
}

// What the menu watch of RightClickListRow saw, and the keys it types.
struct sListMenuWatch {
    std::vector<UINT> keys;
    std::vector<std::string> items;
    bool shown = false;
    // Ended from inside its loop instead, where the keys go to another
    // program's window.
    bool end = false;
    sListMenuPlace place = {};
};
sListMenuWatch g_ListMenu;

void CALLBACK AnswerListMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND popup = ShownPopupMenu();
    if (!popup)
        return;
    KillTimer(nullptr, timer);
    g_ListMenu.shown = true;
    GetWindowRect(popup, &g_ListMenu.place.menu);
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i)
        if (!(GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR)) {
            char text[256] = "";
            GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
            g_ListMenu.items.push_back(text);
        }
    if (g_ListMenu.end)
        EndMenu();
    for (UINT vk : g_ListMenu.keys)
        QueueKey(vk);
}

}

void ClickListRow(HWND list, int row, const std::function<void()>& pump)
{
    POINT point = {};
    if (!ListRowPoint(list, row, point))
        return;
    const std::string why = WhyUnreachableAt(list, point);
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot click row " << row << " of " << DescribeControl(list) << ": " << why;
        return;
    }
    std::vector<INPUT> inputs = {MoveInput(point), ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP)};
    Send(inputs);
    LetInputArrive(pump);
}

namespace {

// Runs the steps of a right hand on a list, each let arrive before the next,
// with a watch that answers the first popup menu that shows with the keys;
// the texts of its items, none when no menu showed.
std::vector<std::string> WatchForAListMenu(const std::vector<std::vector<INPUT>>& steps,
                                           const std::vector<UINT>& menuKeys, const std::function<void()>& pump,
                                           bool endMenu = false)
{
    g_ListMenu = sListMenuWatch{menuKeys, {}, false, endMenu, {}};
    // The menu runs a loop of its own inside the pump; the timer answers it
    // from there.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, AnswerListMenu);
    for (std::vector<INPUT> step : steps) {
        Send(step);
        LetInputArrive(pump);
    }
    if (!g_ListMenu.shown)
        KillTimer(nullptr, timer);
    // Where the cursor came to rest, as the system has it: the release's
    // point, where the menu is to open.
    GetCursorPos(&g_ListMenu.place.release);
    return g_ListMenu.items;
}

}

std::vector<std::string> RightClickListRow(HWND list, int row, const std::vector<UINT>& menuKeys,
                                           const std::function<void()>& pump)
{
    POINT point = {};
    if (!ListRowPoint(list, row, point))
        return {};
    // A disabled list lies under the hand as well; only another window
    // over the row, a hidden list or one off the screen keeps it away.
    std::string why;
    if (IsWindowEnabled(list)) {
        why = WhyUnreachableAt(list, point);
    } else if (!IsWindowVisible(list)) {
        why = "it is hidden";
    } else {
        const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        const HWND hit = WindowFromPoint(point);
        if (!PtInRect(&screen, point))
            why = "it lies outside the screen";
        else if (hit != list && !IsChild(hit, list))
            why = "it is covered where the hand goes by " + DescribeControl(hit);
    }
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot right-click row " << row << " of " << DescribeControl(list) << ": " << why;
        return {};
    }
    // Press and release together: the system may hold a right press in a
    // loop of its own that takes nothing but the mouse until the release.
    return WatchForAListMenu({{MoveInput(point), ButtonInput(MOUSEEVENTF_RIGHTDOWN), ButtonInput(MOUSEEVENTF_RIGHTUP)}},
                             menuKeys, pump);
}

std::vector<std::string> RightClickListBelowRows(HWND list, const std::vector<UINT>& menuKeys,
                                                 const std::function<void()>& pump)
{
    const int rows = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    RECT last = {}, client = {};
    GetClientRect(list, &client);
    if (rows > 0)
        SendMessageA(list, LB_GETITEMRECT, rows - 1, reinterpret_cast<LPARAM>(&last));
    // Halfway between the last row and the bottom edge.
    POINT point = {(client.left + client.right) / 2, (last.bottom + client.bottom) / 2};
    if (client.bottom - last.bottom < 4) {
        ADD_FAILURE() << DescribeControl(list) << " shows no room below its last row";
        return {};
    }
    ClientToScreen(list, &point);
    const std::string why = WhyUnreachableAt(list, point);
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot right-click below the rows of " << DescribeControl(list) << ": " << why;
        return {};
    }
    return WatchForAListMenu({{MoveInput(point), ButtonInput(MOUSEEVENTF_RIGHTDOWN), ButtonInput(MOUSEEVENTF_RIGHTUP)}},
                             menuKeys, pump);
}

std::vector<std::string> RightPressLetGoOverTheDesktopThenPressedThere(HWND list, int pressRow, int releaseRow,
                                                                     const std::function<void()>& pump)
{
    POINT from = {}, to = {};
    if (!ListRowPoint(list, pressRow, from) || !ListRowPoint(list, releaseRow, to))
        return {};
    for (POINT point : {from, to}) {
        const std::string why = WhyUnreachableAt(list, point);
        if (!why.empty()) {
            ADD_FAILURE() << "an author cannot right-click " << DescribeControl(list) << ": " << why;
            return {};
        }
    }
    const POINT desktop = {GetSystemMetrics(SM_CXSCREEN) - 4, GetSystemMetrics(SM_CYSCREEN) - 4};
    if (WindowFromPoint(desktop) != GetDesktopWindow()) {
        ADD_FAILURE() << "the desktop's corner is covered by " << DescribeControl(WindowFromPoint(desktop));
        return {};
    }
    // The press on the desktop takes the keyboard to it: a menu is ended
    // from inside its own loop.
    return WatchForAListMenu({{MoveInput(from), ButtonInput(MOUSEEVENTF_RIGHTDOWN)},
                              {MoveInput(desktop)},
                              {ButtonInput(MOUSEEVENTF_RIGHTUP)},
                              {MoveInput(to)},
                              {MoveInput(desktop)},
                              {ButtonInput(MOUSEEVENTF_RIGHTDOWN)},
                              {MoveInput(to)},
                              {ButtonInput(MOUSEEVENTF_RIGHTUP)}},
                             {}, pump, true);
}

sListMenuPlace LastListMenuPlace()
{
    return g_ListMenu.place;
}

bool QueueSheetButton(HWND sheet, int button)
{
    int id = 0;
    switch (button) {
    case PSBTN_OK: id = IDOK; break;
    case PSBTN_CANCEL: id = IDCANCEL; break;
    case PSBTN_APPLYNOW: id = SheetApplyId; break;
    case PSBTN_HELP: id = IDHELP; break;
    default:
        ADD_FAILURE() << "no button " << button << " on a sheet";
        return false;
    }
    return QueueClickItem(sheet, id);
}

void ClickSheetButton(HWND sheet, int button, const std::function<void()>& pump)
{
    if (QueueSheetButton(sheet, button))
        LetInputArrive(pump);
}

bool QueueSheetTab(HWND sheet, int page)
{
    HWND tabs = PropSheet_GetTabControl(sheet);
    RECT r = {};
    if (!tabs || !SendMessageA(tabs, TCM_GETITEMRECT, page, reinterpret_cast<LPARAM>(&r))) {
        ADD_FAILURE() << "no tab " << page << " on \"" << WindowText(sheet) << "\"";
        return false;
    }
    POINT centre = { (r.left + r.right) / 2, (r.top + r.bottom) / 2 };
    RECT client;
    GetClientRect(tabs, &client);
    if (!PtInRect(&client, centre)) {
        ADD_FAILURE() << "tab " << page << " of \"" << WindowText(sheet) << "\" lies outside its tab row";
        return false;
    }
    ClientToScreen(tabs, &centre);
    const std::string why = WhyUnreachableAt(tabs, centre);
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot click tab " << page << " of \"" << WindowText(sheet) << "\": " << why;
        return false;
    }
    std::vector<INPUT> inputs = { MoveInput(centre), ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP) };
    Send(inputs);
    return true;
}

void ClickSheetTab(HWND sheet, int page, const std::function<void()>& pump)
{
    if (QueueSheetTab(sheet, page))
        LetInputArrive(pump);
}

namespace {

// The letter after '&' in a menu text, upper case, or 0.
char Mnemonic(HMENU menu, UINT position)
{
    char text[256] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    for (const char* p = text; *p; ++p) {
        if (IsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1]) {
            ++p;
            continue;
        }
        if (*p == '&' && p[1] && p[1] != '&')
            return p[1] >= 'a' && p[1] <= 'z' ? static_cast<char>(p[1] - 'a' + 'A') : p[1];
    }
    return 0;
}

std::string MenuText(HMENU menu, UINT position)
{
    char text[256] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

}

bool QueueMenuCommand(HWND window, UINT id)
{
    HMENU bar = GetMenu(window);
    const int menus = bar ? GetMenuItemCount(bar) : 0;
    for (int m = 0; m < menus; ++m) {
        HMENU popup = GetSubMenu(bar, m);
        const int items = popup ? GetMenuItemCount(popup) : 0;
        for (int i = 0; i < items; ++i) {
            if (GetMenuItemID(popup, i) != id)
                continue;
            const std::string name = MenuText(bar, m) + " / " + MenuText(popup, i);
            if (!IsWindowVisible(window) || !IsWindowEnabled(window)) {
                ADD_FAILURE() << "an author cannot open the menu of " << name << ": \"" << WindowText(window) << "\" is "
                              << (IsWindowVisible(window) ? "disabled" : "hidden");
                return false;
            }
            if (GetMenuState(popup, i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) {
                ADD_FAILURE() << "an author cannot choose the greyed menu item " << name;
                return false;
            }
            const char menuKey = Mnemonic(bar, m), itemKey = Mnemonic(popup, i);
            if (!menuKey) {
                ADD_FAILURE() << "the menu of " << name << " has no letter";
                return false;
            }
            int sameKey = 0, before = 0;
            for (int j = 0; j < items; ++j) {
                sameKey += itemKey && Mnemonic(popup, j) == itemKey;
                before += j < i && !(GetMenuState(popup, j, MF_BYPOSITION) & MF_SEPARATOR);
            }
            QueueKey(static_cast<UINT>(menuKey), kAlt);
            if (itemKey && sameKey == 1) {
                QueueKey(static_cast<UINT>(itemKey));
            } else {
                // The menu drops with its first item chosen.
                for (int j = 0; j < before; ++j)
                    QueueKey(VK_DOWN);
                QueueKey(VK_RETURN);
            }
            return true;
        }
    }
    ADD_FAILURE() << "no menu item " << id << " in the menu bar of \"" << WindowText(window) << "\"";
    return false;
}

void ChooseMenuCommand(HWND window, UINT id, const std::function<void()>& pump)
{
    if (QueueMenuCommand(window, id))
        LetInputArrive(pump);
}

bool QueueToolbarButton(HWND toolbar, UINT id)
{
    const LRESULT index = SendMessageA(toolbar, TB_COMMANDTOINDEX, id, 0);
    RECT r = {};
    if (index < 0 || !SendMessageA(toolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r))) {
        ADD_FAILURE() << "no toolbar button " << id;
        return false;
    }
    const LRESULT state = SendMessageA(toolbar, TB_GETSTATE, id, 0);
    if (!(state & TBSTATE_ENABLED) || (state & TBSTATE_HIDDEN)) {
        ADD_FAILURE() << "an author cannot click the " << (state & TBSTATE_HIDDEN ? "hidden" : "disabled")
                      << " toolbar button " << id << " of \"" << WindowText(GetAncestor(toolbar, GA_ROOT)) << "\"";
        return false;
    }
    POINT centre = { (r.left + r.right) / 2, (r.top + r.bottom) / 2 };
    ClientToScreen(toolbar, &centre);
    const std::string why = WhyUnreachableAt(toolbar, centre);
    if (!why.empty()) {
        ADD_FAILURE() << "an author cannot click toolbar button " << id << " of \"" << WindowText(GetAncestor(toolbar, GA_ROOT))
                      << "\": " << why;
        return false;
    }
    std::vector<INPUT> inputs = { MoveInput(centre), ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP) };
    Send(inputs);
    return true;
}

namespace {

bool InMenuBar(HWND window, UINT id)
{
    HMENU bar = GetMenu(window);
    for (int m = 0; bar && m < GetMenuItemCount(bar); ++m)
        if (HMENU popup = GetSubMenu(bar, m))
            for (int i = 0; i < GetMenuItemCount(popup); ++i)
                if (GetMenuItemID(popup, i) == id)
                    return true;
    return false;
}

}

bool QueueCommand(HWND window, UINT id, HWND toolbar, HACCEL accelerators)
{
    if (InMenuBar(window, id))
        return QueueMenuCommand(window, id);
    if (toolbar && SendMessageA(toolbar, TB_COMMANDTOINDEX, id, 0) >= 0)
        return QueueToolbarButton(toolbar, id);
    if (accelerators) {
        std::vector<ACCEL> keys(static_cast<size_t>(CopyAcceleratorTableA(accelerators, nullptr, 0)));
        CopyAcceleratorTableA(accelerators, keys.data(), static_cast<int>(keys.size()));
        for (const ACCEL& a : keys) {
            if (a.cmd != id || !(a.fVirt & FVIRTKEY))
                continue;
            if (!IsWindowEnabled(window) || !IsWindowVisible(window)) {
                ADD_FAILURE() << "an author cannot type the keys of command " << id << ": \"" << WindowText(window)
                              << "\" is " << (IsWindowVisible(window) ? "disabled" : "hidden");
                return false;
            }
            QueueKey(a.key, (a.fVirt & FCONTROL ? kCtrl : kNoMods) | (a.fVirt & FSHIFT ? kShift : kNoMods) |
                                (a.fVirt & FALT ? kAlt : kNoMods));
            return true;
        }
    }
    ADD_FAILURE() << "no menu item, toolbar button or key gives command " << id << " to \"" << WindowText(window)
                  << "\"";
    return false;
}

void GiveCommand(HWND window, UINT id, HWND toolbar, HACCEL accelerators, const std::function<void()>& pump)
{
    if (QueueCommand(window, id, toolbar, accelerators))
        LetInputArrive(pump);
}

HWND ShownPopupMenu()
{
    // The system may keep a hidden window of the class as well.
    HWND menu = nullptr;
    do
        menu = FindWindowExA(nullptr, menu, "#32768", nullptr);
    while (menu && !IsWindowVisible(menu));
    return menu;
}

namespace {

bool MenuShownIsWithin(bool shown, DWORD ms)
{
    for (DWORD waited = 0; waited < ms; waited += 10) {
        if ((ShownPopupMenu() != nullptr) == shown)
            return true;
        if (!HandPause(10))
            return false;
    }
    return false;
}

}

bool PopupMenuShownWithin(DWORD ms)
{
    return MenuShownIsWithin(true, ms);
}

bool PopupMenuGoneWithin(DWORD ms)
{
    return MenuShownIsWithin(false, ms);
}

void BringToFront(HWND window)
{
    SetForegroundWindow(window);
    SetActiveWindow(window);
    SetFocus(window);
}

void SetHandStop(HANDLE stop)
{
    t_HandStop = stop;
}

bool HandStopped()
{
    return t_HandStop && WaitForSingleObject(t_HandStop, 0) == WAIT_OBJECT_0;
}

bool HandPause(DWORD ms)
{
    if (!t_HandStop) {
        Sleep(ms);
        return true;
    }
    return WaitForSingleObject(t_HandStop, ms) != WAIT_OBJECT_0;
}

void LetGoOfHeldInput()
{
    cInputLock hold;
    const sHeldInput& held = HeldInput();
    std::vector<INPUT> ups;
    for (auto key = held.keys.rbegin(); key != held.keys.rend(); ++key)
        ups.push_back(KeyInput(*key, true));
    for (DWORD down : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN})
        if (held.buttons & down)
            ups.push_back(ButtonInput(down << 1));
    Queue(ups.data(), ups.size());
}
