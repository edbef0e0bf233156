/*
 * Works out a window's sizes from the inside out: the wanted canvas grows by its bars to the
 * client area, and the client area by the frame to the outer size. Set stores the wishes and the
 * limits, then ComputeFrame derives the borders, outer size and canvas from the style and the
 * current client area. It has to run again whenever one of these changes, because the track sizes
 * and scroll bar places are read from its results.
 */
#include "ui/windowlayout.h"

int ToolbarRowHeight = 28;
int StatusBarHeight = 20;

void cWindowLayout::Set(int clientW, int clientH, int minW, int minH, int maxW, int maxH, uint32_t style,
                        int menuFlag, int toolbarRows, int statusKind, int scrollFlags, const sFrameMetrics& m)
{
    m_WantW = clientW;
    m_WantH = clientH;
    m_MinW = minW;
    m_MinH = minH;
    m_MaxW = maxW;
    m_MaxH = maxH;
    m_Style = style;
    m_MenuFlag = menuFlag;
    m_ToolbarRows = toolbarRows;
    m_StatusKind = statusKind;
    m_ScrollFlags = scrollFlags;

    m_Canvas.x = 0;
    m_Canvas.y = toolbarRows * ToolbarRowHeight;

    // The sizes given are those of the canvas, so the room for the bars is added here and
    // ComputeFrame takes it off again. With one toolbar row of 28 and a status bar of 20, a height
    // of 200 gives a client height of 248 and a canvas height of 200.
    int extraW = HasVertBar() ? m.cxVScroll : 0;
    int extraH = HasHorzBar() ? m.cyHScroll : 0;
    if (HasStatusBar())
        extraH += StatusBarHeight;
    extraH += m_Canvas.y;

    m_MinClient.Set(0, 0, minW + extraW, minH + extraH);
    m_MaxClient.Set(0, 0, maxW + extraW, maxH + extraH);
    m_Client.Set(0, 0, clientW + extraW, clientH + extraH);
    m_InitClient = m_Client;
    ComputeFrame(m);
}

void cWindowLayout::ComputeFrame(const sFrameMetrics& m)
{
    m_FrameL = m_FrameR = m_FrameT = m_FrameB = 0;
    // Every bit of the mask must be set, so a style sharing just some of them does not count as a
    // caption.
    if ((m_Style & LayoutStyleCaption) == LayoutStyleCaption)
        m_FrameT += m.cyCaption;
    // The borders exclude each other: a thick frame wins over a dialog frame when both bits are
    // set.
    if (m_Style & LayoutStyleThickFrame) {
        m_FrameL += m.cxFrame;
        m_FrameR += m.cxFrame;
        m_FrameT += m.cyFrame;
        m_FrameB += m.cyFrame;
    } else if (m_Style & LayoutStyleDlgFrame) {
        m_FrameL += m.cxDlgFrame;
        m_FrameR += m.cxDlgFrame;
        m_FrameT += m.cyDlgFrame;
        m_FrameB += m.cyDlgFrame;
    }
    if (m_MenuFlag)
        m_FrameT += m.cyMenu;

    m_OuterW = m_Client.SpanX() + m_FrameL + m_FrameR;
    m_OuterH = m_Client.SpanY() + m_FrameT + m_FrameB;

    m_Canvas.x = 0;
    m_Canvas.y = m_ToolbarRows * ToolbarRowHeight;
    m_Canvas.width = m_Client.SpanX();
    m_Canvas.height = m_Client.SpanY() - m_Canvas.y;
    if (HasHorzBar())
        m_Canvas.height -= m.cyHScroll;
    if (HasVertBar())
        m_Canvas.width -= m.cxVScroll;
    if (HasStatusBar())
        m_Canvas.height -= StatusBarHeight;
}

void cWindowLayout::SetClientSize(int w, int h, const sFrameMetrics& m)
{
    // The size is that of the whole client area, bars included, unlike the canvas size that Set
    // takes.
    m_Client.Set(0, 0, w, h);
    ComputeFrame(m);
}

void cWindowLayout::MinTrackSize(int& w, int& h) const
{
    // The limits are kept as client sizes, and the frame is added at each call, so a changed style
    // is followed after ComputeFrame.
    w = m_MinClient.SpanX() + m_FrameL + m_FrameR;
    h = m_MinClient.SpanY() + m_FrameT + m_FrameB;
}

bool cWindowLayout::MaxTrackSize(int& w, int& h) const
{
    // Both limits must be positive; if either is zero there is no maximum at all, and w and h are
    // left as they were.
    if (m_MaxW <= 0 || m_MaxH <= 0)
        return false;
    w = m_MaxClient.SpanX() + m_FrameL + m_FrameR;
    h = m_MaxClient.SpanY() + m_FrameT + m_FrameB;
    return true;
}

sCanvas cWindowLayout::HorzBarPlace(const sFrameMetrics& m) const
{
    // The strip directly below the canvas, which ComputeFrame left free by shortening the canvas;
    // the vertical bar likewise lies to its right.
    return { m_Canvas.x, m_Canvas.y + m_Canvas.height, m_Canvas.width, m.cyHScroll };
}

sCanvas cWindowLayout::VertBarPlace(const sFrameMetrics& m) const
{
    return { m_Canvas.x + m_Canvas.width, m_Canvas.y, m.cxVScroll, m_Canvas.height };
}
