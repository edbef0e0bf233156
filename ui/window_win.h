#pragma once
// cWindow: the base of every window object of the editor. It keeps the
// window's geometry, mouse state, accelerator tables and toolbar, and turns
// messages into its virtual operations. It never destroys its system window.
#include "media/surface_win.h"
#include "ui/mousestate.h"
#include "ui/placement.h"
#include "ui/windowlayout.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

class cCtrl;
class cWindowManager;

// Window kinds.
constexpr int WindowKindTop = 0;
constexpr int WindowKindDialog = 1;
constexpr int WindowKindPage = 2;

// An accelerator table and the window that must have the keyboard focus for
// it to apply (the window itself: whenever the window is active).
struct sAccelEntry {
    HACCEL table = nullptr;
    HWND focus = nullptr;
};

// A toolbar button and its tooltip text; the toolbar operations rewrite the
// image index in the caller's array.
struct sToolButton {
    TBBUTTON button;
    const char* tip;
};

// A row of a window's toolbar table: the image (of the standard set, or of
// a strip), the command, the button style and the tooltip.
struct sToolbarEntry {
    int image;
    uint16_t command;
    BYTE style;
    const char* tip;
};

class cWindow {
public:
    cWindow();
    cWindow(int savedX, int savedY);
    cWindow(cWindow* centreOn, int centre);
    cWindow(cCtrl* centreOn, int centre);
    virtual ~cWindow();
    cWindow(const cWindow&) = delete;
    cWindow& operator=(const cWindow&) = delete;

    virtual void OnIdle() {}
    virtual void OnCommand(WPARAM wParam, LPARAM lParam) {}
    virtual void OnMouseMove(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonDown(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonDown(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonDblClk(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonDblClk(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonUp(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonUp(WPARAM wParam, LPARAM lParam) {}
    // The class's own message handling: calls DefProc first; non-zero when handled.
    virtual int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) { return 0; }
    virtual int DefProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    virtual void RedrawList() {}
    virtual void OnPaint() {}

    // Layout and geometry.
    void SetLayout(int clientW, int clientH, int minW, int minH, int maxW, int maxH, DWORD style, int menuFlag,
                   int toolbarRows, int statusKind, int scrollFlags);
    void RefreshFrame();
    void ComputeFrame();
    void SetClientSize(int w, int h);
    void Place();
    void MoveTo(int x, int y);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void GetWindowPos(POINT& pt) const;
    void GetClientRect(RECT& rc) const;
    // Shown or hidden. A window is disabled only through a hold
    // (base/windowhold_win.h), never by hand.
    void Show(int flag);
    const sCanvas& Canvas() const { return m_Layout.m_Canvas; }
    static sFrameMetrics SystemFrameMetrics();

    // Mouse. TrackCursor reads the cursor and the buttons as they are now,
    // for idle ticks, when no message tells them; TrackMessageCursor as the
    // message being handled saw them, so a press still queued behind a move
    // is not taken as held while the move is handled. A position outside the
    // canvas is taken only when allowed. Both answer whether the position
    // lies on the canvas.
    int TrackCursor(int outsideAllowed, int groups);
    int TrackMessageCursor(int outsideAllowed, int groups, UINT msg, WPARAM wParam);
    // Whether the message being handled came with the pointer on the canvas
    // (as the window's own tracking of each message saw it).
    bool MessageOnCanvas() const { return m_MessageOnCanvas != 0; }
    // The mouse held for a drag begun on the canvas: while the window holds
    // it, every mouse message comes to this window wherever the pointer is
    // (over a scroll bar or the status bar, another window of the program,
    // the desktop) and its tracking takes positions outside the canvas, so
    // the drag sees its moves and its release there. A window holds it
    // from the press that begins a drag until the drag ends (hold false).
    // Should something else take it first (a menu, a dialog, another
    // program), the window hears WM_CAPTURECHANGED and ends the drag itself.
    void HoldMouse(bool hold);
    bool HoldsMouse() const;
    void EndCommand() { m_InCommand = 0; }
    bool InCommand() const { return m_InCommand != 0; }

    // Toolbars, accelerators, popup menus. The bars of a window with a frame:
    // a status bar showing text in simple mode, the menu of the resources
    // and a toolbar with tooltips; a bar that cannot be made is left out
    // (AddToolbar says whether there is one).
    void AddStatusBar(int id, const char* text);
    void AddMenuBar(uint16_t menuId);
    bool AddToolbar(int id);
    // The three at once, in that order; whether the toolbar is there to take
    // its buttons.
    bool AddBars(int statusId, const char* statusText, uint16_t menuId, int toolbarId);
    void AddToolButtons(sToolButton* buttons, int count);
    void AddToolBitmap(sToolButton* buttons, int count, const char* fileName);
    // The buttons of a table: of the standard images, or of a strip file.
    template <size_t N>
    void AddToolButtons(const sToolbarEntry (&entries)[N])
    {
        sToolButton buttons[N];
        MakeToolButtons(entries, buttons, static_cast<int>(N));
        AddToolButtons(buttons, static_cast<int>(N));
    }
    template <size_t N>
    void AddToolBitmap(const sToolbarEntry (&entries)[N], const char* fileName)
    {
        sToolButton buttons[N];
        MakeToolButtons(entries, buttons, static_cast<int>(N));
        AddToolBitmap(buttons, static_cast<int>(N), fileName);
    }
    // The tooltip text of the button at index (-1: the last one), which the
    // toolbar's own tooltip window asks this window for.
    void AddToolTip(sToolButton* button, int index);
    // Answers the toolbar's tooltip asking for a button's text; false for
    // any other notice.
    bool AnswerToolTip(NMHDR* header);
    int AddAccelerator(HWND focus, uint16_t tableId);
    // The author's right click on the target, this window's client area or
    // one of its lists: 1 when the last right press the program saw and its
    // release both landed there, the target is shown and enabled and this
    // window initialised and active; `at` is then the release's point of the
    // screen. Asking uses the click up, whatever the answer.
    //
    // A window asks in its own procedure, after the default one. The click
    // waits from its release until the next mouse message the program
    // takes, and in between the owner hears of it: the release itself on a
    // canvas, and on a list the cursor shape and the context menu the list
    // passes to its owner. An idle tick comes after that and finds none.
    // Asking is cheap while no click waits, so a page may ask at every
    // message.
    int RightClickOn(HWND target, POINT& at);
    // The same on this window's canvas: the release inside it.
    int RightClickOnCanvas(POINT& at);
    // The popup menu at a point of the screen, for the right button; the
    // chosen item comes as WM_COMMAND.
    int PopupMenu(HMENU menu, POINT at);

    int32_t m_Kind = WindowKindTop;
    HWND m_hWnd = nullptr;
    HINSTANCE m_hInst = nullptr;
    uint32_t m_ResId = 0;
    HWND m_hParent = nullptr;
    HWND m_hSheet = nullptr;            // property page: its sheet window
    DLGPROC m_lpProc = nullptr;
    cWindow* m_lpRegKey = nullptr;      // the key under which the manager lists the window
    cWindowManager* m_lpWndMgr = nullptr;
    cSurface m_SurfaceA;                // drawing surfaces a window may keep; released with it
    cSurface m_SurfaceB;
    int32_t m_WinX = 0, m_WinY = 0;     // screen position of the window
    cWindowLayout m_Layout;
    cMouseState m_Mouse;
    cMouseState m_PrevMouse;
    HWND m_hToolbar = nullptr;
    HWND m_hStatus = nullptr;
    HMENU m_hMenu = nullptr;
    std::vector<sAccelEntry> m_Accels;
    // The texts of the toolbar's buttons by command.
    struct sToolTip {
        int command;
        std::string text;
    };
    std::vector<sToolTip> m_ToolTips;
    int32_t m_Initialised = 0;
    int32_t m_InCommand = 0;
    std::string m_TraceName;
    int32_t m_Trace = 0;
    int32_t m_SavedX = NoSavedPosition, m_SavedY = NoSavedPosition;
    cWindow* m_lpCentreWnd = nullptr;
    cCtrl* m_lpCentreCtrl = nullptr;
    int32_t m_Centre = 0;

private:
    static void MakeToolButtons(const sToolbarEntry* entries, sToolButton* buttons, int count);
    int TrackPoint(int outsideAllowed, int groups, POINT screen, bool leftDown, bool rightDown);
    // 1 while the window is active: the active window, or for a property
    // page the current page of its sheet.
    int IsActive();

    // The cursor's screen position as the last tracking saw it.
    int32_t m_CursorScrX = 0, m_CursorScrY = 0;
    int32_t m_MessageOnCanvas = 0;

    void TraceMessage(UINT msg, WPARAM wParam, LPARAM lParam);
};

// The module instance every window takes: the application window's, or this
// program's while there is none.
HINSTANCE FrameworkInstance();
