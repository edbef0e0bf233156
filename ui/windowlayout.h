#pragma once
// The geometry of a window around its canvas: the client area it asks for,
// the room its toolbar rows, status bar and scroll bars take, its frame and
// its outer size. Pure arithmetic over the system metrics it is given, so the
// Win32 window only reads the metrics and applies the results.
#include "ui/rect.h"

#include <cstdint>

// The system metrics the layout depends on (GetSystemMetrics values).
struct sFrameMetrics {
    int cxVScroll = 0;
    int cyHScroll = 0;
    int cyCaption = 0;
    int cxFrame = 0;
    int cyFrame = 0;
    int cxDlgFrame = 0;
    int cyDlgFrame = 0;
    int cyMenu = 0;
};

// Shared layout values: the height of one toolbar row and of the status bar.
// Start-up copies them from the editor configuration; the main editor window
// later stores the heights of its own bars here.
extern int ToolbarRowHeight;
extern int StatusBarHeight;

// Window style bits the frame arithmetic looks at (the Win32 values).
constexpr uint32_t LayoutStyleCaption = 0x00C00000;    // WS_CAPTION (border and dialog frame)
constexpr uint32_t LayoutStyleDlgFrame = 0x00400000;   // WS_DLGFRAME
constexpr uint32_t LayoutStyleThickFrame = 0x00040000; // WS_THICKFRAME

// Scroll-bar flags of a layout.
constexpr int LayoutHorzBar = 1;
constexpr int LayoutVertBar = 2;

struct sCanvas {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class cWindowLayout {
public:
    // Arguments of Set.
    int32_t m_WantW = 0, m_WantH = 0;
    int32_t m_MinW = 0, m_MinH = 0;
    int32_t m_MaxW = 0, m_MaxH = 0;
    uint32_t m_Style = 0;
    int32_t m_MenuFlag = 0;
    int32_t m_ToolbarRows = 0;
    int32_t m_StatusKind = 0;   // 0 none, 1 (or 2) a status bar below the canvas
    int32_t m_ScrollFlags = 0;

    // Computed.
    int32_t m_FrameL = 0, m_FrameR = 0, m_FrameT = 0, m_FrameB = 0;
    int32_t m_OuterW = 0, m_OuterH = 0;
    cRect m_Client;      // current client rectangle (0, 0, width, height)
    cRect m_InitClient;  // client rectangle the layout asked for
    cRect m_MinClient;
    cRect m_MaxClient;
    sCanvas m_Canvas;

    // Stores the arguments (all sizes are canvas sizes) and computes the
    // client rectangles with the room of the bars, then the frame.
    void Set(int clientW, int clientH, int minW, int minH, int maxW, int maxH, uint32_t style, int menuFlag,
             int toolbarRows, int statusKind, int scrollFlags, const sFrameMetrics& m);

    // Frame thicknesses, outer size and canvas from the style and the current client rectangle.
    void ComputeFrame(const sFrameMetrics& m);

    // A new client size (the window is resized to it by the caller).
    void SetClientSize(int w, int h, const sFrameMetrics& m);

    // Outer sizes for WM_GETMINMAXINFO; false when the layout sets no limit
    // (a layout without a maximum keeps the system's).
    void MinTrackSize(int& w, int& h) const;
    bool MaxTrackSize(int& w, int& h) const;

    // Where the dialog's own scroll bars go, flush below and right of the canvas
    // (x, y, width, height in client coordinates).
    sCanvas HorzBarPlace(const sFrameMetrics& m) const;
    sCanvas VertBarPlace(const sFrameMetrics& m) const;

    bool HasHorzBar() const { return (m_ScrollFlags & LayoutHorzBar) != 0; }
    bool HasVertBar() const { return (m_ScrollFlags & LayoutVertBar) != 0; }
    bool HasStatusBar() const { return m_StatusKind == 1 || m_StatusKind == 2; }
};
