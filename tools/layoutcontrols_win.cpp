// The rules of the layout check for the controls of one live window.
#include "tools/layoutcheck_win.h"

#include <commctrl.h>

#include <cstdio>

namespace {

std::vector<std::string> g_Faults;

enum eCtrlKind {
    CtrlOther,
    CtrlStatic,
    CtrlPushButton,
    CtrlCheckBox,
    CtrlRadioButton,
    CtrlGroupBox,
    CtrlEdit,
    CtrlComboBox,
    CtrlListBox,
    CtrlUpDown,
    CtrlScrollBar,
    CtrlFrame,
    CtrlTab,
};

struct sKindName {
    eCtrlKind kind;
    const char* name;
};

const sKindName KindNames[] = {
    {CtrlStatic, "static"},       {CtrlPushButton, "button"},   {CtrlCheckBox, "check box"},
    {CtrlRadioButton, "radio button"}, {CtrlGroupBox, "group box"}, {CtrlEdit, "edit"},
    {CtrlComboBox, "combo box"},  {CtrlListBox, "list box"},    {CtrlUpDown, "up-down"},
    {CtrlScrollBar, "scroll bar"}, {CtrlFrame, "frame"},       {CtrlTab, "tab control"},
};

// A check or radio box and the gap to its text, as the button draws them:
// a 13-pixel box and half the width of a digit.
constexpr int CheckBoxSide = 13;
// Room a push button's edges take on each side.
constexpr int PushEdgeX = 3;
constexpr int PushEdgeY = 2;
// Room a group box's frame takes left and right of its text.
constexpr int GroupTextInset = 7;
// Each line of a group box's etched frame.
constexpr int GroupLineWidth = 2;
// Room a drop-down list takes left and right of the chosen item in its box.
constexpr int ComboTextInset = 1;

struct sControl {
    HWND hWnd = nullptr;
    int id = 0;
    eCtrlKind kind = CtrlOther;
    std::string className;
    DWORD style = 0;
    RECT rect = {};   // in the client coordinates of the window
    bool shown = false;
    HWND buddy = nullptr;
};

eCtrlKind KindOf(const std::string& cls, DWORD style)
{
    if (lstrcmpiA(cls.c_str(), "Static") == 0) {
        switch (style & SS_TYPEMASK) {
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
        case SS_ETCHEDFRAME:
            return CtrlFrame;
        default:
            return CtrlStatic;
        }
    }
    if (lstrcmpiA(cls.c_str(), WC_TABCONTROLA) == 0)
        return CtrlTab;
    if (lstrcmpiA(cls.c_str(), "Button") == 0) {
        switch (style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return CtrlCheckBox;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return CtrlRadioButton;
        case BS_GROUPBOX:
            return CtrlGroupBox;
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
        case BS_PUSHBOX:
            return CtrlPushButton;
        default:
            return CtrlOther;
        }
    }
    if (lstrcmpiA(cls.c_str(), "Edit") == 0)
        return CtrlEdit;
    if (lstrcmpiA(cls.c_str(), "ComboBox") == 0)
        return CtrlComboBox;
    if (lstrcmpiA(cls.c_str(), "ListBox") == 0)
        return CtrlListBox;
    if (lstrcmpiA(cls.c_str(), UPDOWN_CLASSA) == 0)
        return CtrlUpDown;
    if (lstrcmpiA(cls.c_str(), "ScrollBar") == 0)
        return CtrlScrollBar;
    return CtrlOther;
}

std::wstring TextOf(HWND hWnd)
{
    const int length = GetWindowTextLengthW(hWnd);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hWnd, text.data(), length + 1)));
    return text;
}

// The text for the report: line breaks shown as \n.
std::string Quoted(const std::wstring& text)
{
    std::wstring shown;
    for (wchar_t c : text) {
        if (c == L'\n')
            shown += L"\\n";
        else if (c == L'\r')
            shown += L"\\r";
        else
            shown += c;
    }
    return "\"" + Utf8(shown) + "\"";
}

std::string Describe(const sControl& c)
{
    std::string name = c.className;
    for (const sKindName& k : KindNames)
        if (k.kind == c.kind)
            name = k.name;
    name += " " + std::to_string(c.id);
    const std::wstring text = TextOf(c.hWnd);
    if (!text.empty() && c.kind != CtrlEdit && c.kind != CtrlComboBox && c.kind != CtrlListBox)
        name += " " + Quoted(text);
    return name;
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
        inner.bottom <= outer.bottom;
}

bool HasLineBreak(const std::wstring& text)
{
    return text.find_first_of(L"\r\n") != std::wstring::npos;
}

// What a control shows of its text: the drawing flags and the room it has.
struct sTextRoom {
    bool measured = false;
    UINT flags = 0;
    bool oneLine = false;
    int width = 0;
    int height = 0;
};

sTextRoom RoomOf(const sControl& c, HDC dc)
{
    sTextRoom room;
    RECT client = {};
    GetClientRect(c.hWnd, &client);
    room.width = client.right;
    room.height = client.bottom;
    if (c.kind == CtrlStatic) {
        const DWORD type = c.style & SS_TYPEMASK;
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_SIMPLE &&
            type != SS_LEFTNOWORDWRAP)
            return room;
        // Cut on purpose, with an ellipsis.
        if (c.style & SS_ELLIPSISMASK)
            return room;
        room.measured = true;
        room.flags = DT_EXPANDTABS | ((c.style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
        // A simple static, and one centred on its height, show one line.
        if (type == SS_SIMPLE || (c.style & SS_CENTERIMAGE)) {
            room.flags |= DT_SINGLELINE;
            room.oneLine = true;
        } else if (type != SS_LEFTNOWORDWRAP) {
            room.flags |= DT_WORDBREAK;
        }
        return room;
    }
    if (c.kind != CtrlPushButton && c.kind != CtrlCheckBox && c.kind != CtrlRadioButton && c.kind != CtrlGroupBox)
        return room;
    if (c.style & (BS_BITMAP | BS_ICON))
        return room;
    room.measured = true;
    room.oneLine = !(c.style & BS_MULTILINE);
    room.flags = room.oneLine ? DT_SINGLELINE : DT_WORDBREAK;
    const bool pushLike = c.kind == CtrlPushButton || (c.style & BS_PUSHLIKE);
    if (pushLike) {
        room.width -= 2 * PushEdgeX;
        room.height -= 2 * PushEdgeY;
    } else if (c.kind == CtrlGroupBox) {
        room.width -= 2 * GroupTextInset;
    } else {
        INT digit = 0;
        GetCharWidth32W(dc, L'0', L'0', &digit);
        // The focus frame around the text takes a pixel more.
        room.width -= CheckBoxSide + digit / 2 + 1;
    }
    return room;
}

// A device context of a control with the control's own font selected, for
// measuring its texts as it draws them.
struct sControlDC {
    HWND hWnd;
    HDC dc;
    HGDIOBJ old;
    explicit sControlDC(HWND control) : hWnd(control), dc(GetDC(control))
    {
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    }
    ~sControlDC()
    {
        SelectObject(dc, old);
        ReleaseDC(hWnd, dc);
    }
    sControlDC(const sControlDC&) = delete;
    sControlDC& operator=(const sControlDC&) = delete;
};

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\u3000';
}

bool IsLineBreak(wchar_t c)
{
    return c == L'\r' || c == L'\n';
}

// Where a word-wrapping control breaks its text into lines of the given
// width, as the system's text drawing does: at the last ASCII space that
// lets the line fit, else at the last character that fits (a Japanese line
// breaks between any two characters). Explicit line breaks are not listed.
std::vector<size_t> WrapPoints(HDC dc, const std::wstring& text, int width)
{
    std::vector<size_t> points;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && !IsLineBreak(text[end]))
            ++end;
        while (start < end) {
            INT fit = 0;
            SIZE size = {};
            GetTextExtentExPointW(dc, text.c_str() + start, static_cast<int>(end - start), width, &fit, nullptr,
                                  &size);
            if (start + static_cast<size_t>(fit) >= end)
                break;
            size_t cut = start + static_cast<size_t>(fit > 0 ? fit : 1);
            if (text[cut] != L' ') {
                size_t space = cut;
                while (space > start && text[space - 1] != L' ')
                    --space;
                if (space > start)
                    cut = space;
            }
            points.push_back(cut);
            while (cut < end && text[cut] == L' ')
                ++cut;
            start = cut;
        }
        start = end;
        if (start < text.size() && text[start] == L'\r')
            ++start;
        if (start < text.size() && text[start] == L'\n')
            ++start;
    }
    return points;
}

// A text whose phrases are set apart by blanks (ASCII or ideographic) reads
// badly when it wraps inside a phrase that a line could hold whole: a label
// wider than its control wraps wherever the width runs out, and its lines
// may still fit the control's height.
void CheckPhraseWraps(const sControl& c, const std::wstring& text, HDC dc, int width, const std::string& where)
{
    for (size_t cut : WrapPoints(dc, text, width)) {
        if (cut == 0 || IsBlank(text[cut - 1]) || IsBlank(text[cut]))
            continue;
        size_t first = cut, last = cut;
        while (first > 0 && !IsBlank(text[first - 1]) && !IsLineBreak(text[first - 1]))
            --first;
        while (last < text.size() && !IsBlank(text[last]) && !IsLineBreak(text[last]))
            ++last;
        const std::wstring phrase = text.substr(first, last - first);
        SIZE size = {};
        GetTextExtentPoint32W(dc, phrase.c_str(), static_cast<int>(phrase.size()), &size);
        if (size.cx > width)
            continue;
        LayoutFault(where + ": " + Describe(c) + ": " + Quoted(phrase) + " wraps as " +
                    Quoted(text.substr(first, cut - first)) + " / " + Quoted(text.substr(cut, last - cut)) +
                    " though a line of the control holds it whole");
        return;
    }
}

void CheckText(const sControl& c, const std::string& where)
{
    if (c.kind == CtrlEdit || c.kind == CtrlComboBox || c.kind == CtrlListBox)
        return;
    const std::wstring text = TextOf(c.hWnd);
    if (text.empty())
        return;
    const sControlDC measure(c.hWnd);
    HDC dc = measure.dc;

    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] < L' ' || glyphs[i] != 0xFFFF)
            continue;
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(text[i]));
        LayoutFault(where + ": " + Describe(c) + ": its font " + Utf8(face) + " has no glyph for " + code + " \"" +
                    Utf8(std::wstring(1, text[i])) + "\"");
    }

    const sTextRoom room = RoomOf(c, dc);
    if (room.measured) {
        if (room.oneLine && HasLineBreak(text))
            LayoutFault(where + ": " + Describe(c) + ": a line break in a control that shows one line");
        RECT need = {0, 0, room.width > 0 ? room.width : 1, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &need, room.flags | DT_CALCRECT);
        if (need.right > room.width || need.bottom > room.height) {
            char size[96];
            std::snprintf(size, sizeof size, "text needs %ld x %ld px, the control has room for %d x %d", need.right,
                          need.bottom, room.width, room.height);
            LayoutFault(where + ": " + Describe(c) + ": " + size);
        }
        if (room.flags & DT_WORDBREAK)
            CheckPhraseWraps(c, text, dc, room.width, where);
    }
}

// A drop-down list shows the chosen item in its box, where nothing scrolls:
// every item it holds must fit there (the dropped list shows it whole, but
// the author reads the box). Lists the program draws itself are left out.
void CheckComboItems(const sControl& c, const std::string& where)
{
    if (c.kind != CtrlComboBox || (c.style & 3) != CBS_DROPDOWNLIST ||
        (c.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)))
        return;
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(c.hWnd, &info))
        return;
    const int room = info.rcItem.right - info.rcItem.left - 2 * ComboTextInset;
    const sControlDC measure(c.hWnd);
    HDC dc = measure.dc;
    const int count = static_cast<int>(SendMessageW(c.hWnd, CB_GETCOUNT, 0, 0));
    std::wstring widest;
    int widestPx = 0;
    for (int i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(c.hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length <= 0)
            continue;
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        text.resize(static_cast<size_t>(
            SendMessageW(c.hWnd, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()))));
        SIZE size = {};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        if (size.cx > widestPx) {
            widestPx = size.cx;
            widest = text;
        }
    }
    if (widestPx > room) {
        char size[96];
        std::snprintf(size, sizeof size, "needs %d px, the box shows %d", widestPx, room);
        LayoutFault(where + ": " + Describe(c) + ": item " + Quoted(widest) + " " + size);
    }
}

std::vector<sControl> ControlsOf(HWND window)
{
    std::vector<sControl> out;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        sControl c;
        c.hWnd = child;
        c.id = static_cast<short>(GetDlgCtrlID(child));
        char cls[64] = {};
        GetClassNameA(child, cls, sizeof cls);
        c.className = cls;
        c.style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        c.kind = KindOf(c.className, c.style);
        c.shown = (c.style & WS_VISIBLE) != 0;
        GetWindowRect(child, &c.rect);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&c.rect), 2);
        if (c.kind == CtrlUpDown)
            c.buddy = reinterpret_cast<HWND>(SendMessageW(child, UDM_GETBUDDY, 0, 0));
        out.push_back(c);
    }
    return out;
}

// Group boxes, frames and tab controls hold the controls that lie in them.
bool Holds(const sControl& outer, const sControl& inner)
{
    return (outer.kind == CtrlGroupBox || outer.kind == CtrlFrame || outer.kind == CtrlTab) &&
        Contains(outer.rect, inner.rect);
}

bool MayOverlap(const sControl& a, const sControl& b)
{
    if (Holds(a, b) || Holds(b, a))
        return true;
    return (a.kind == CtrlUpDown && a.buddy == b.hWnd) || (b.kind == CtrlUpDown && b.buddy == a.hWnd);
}

// Where a group box draws: its caption at the top left, and an etched frame
// of two-pixel lines whose top line runs through the middle of the caption.
// A control over any of these erases it with its own background.
struct sGroupFrame {
    RECT inside = {};    // clear of every line
    RECT caption = {};   // empty for a group box without a caption
};

sGroupFrame FrameOf(const sControl& box)
{
    const sControlDC measure(box.hWnd);
    TEXTMETRICW tm = {};
    GetTextMetricsW(measure.dc, &tm);
    const int lineTop = box.rect.top + tm.tmHeight / 2 - 1;
    sGroupFrame frame;
    frame.inside = {box.rect.left + GroupLineWidth, lineTop + GroupLineWidth, box.rect.right - GroupLineWidth,
                    box.rect.bottom - GroupLineWidth};
    const std::wstring text = TextOf(box.hWnd);
    if (!text.empty()) {
        RECT need = {0, 0, 0, 0};
        DrawTextW(measure.dc, text.c_str(), static_cast<int>(text.size()), &need, DT_SINGLELINE | DT_CALCRECT);
        // The caption stands a pixel above the box's top (cut off there), and
        // its background reaches a pixel past its text left, right and below.
        const int left = box.rect.left + GroupTextInset - 1;
        frame.caption = {left, box.rect.top, left + need.right + 2, box.rect.top + need.bottom};
    }
    return frame;
}

// The parts of a group box that a control it holds lies on, as a phrase
// ("the bottom line", "the left line and the bottom line"); empty when the
// control is clear of them.
std::string FramePartsUnder(const sGroupFrame& frame, const RECT& r)
{
    std::vector<const char*> parts;
    RECT both;
    if (IntersectRect(&both, &frame.caption, &r))
        parts.push_back("the caption");
    if (r.top < frame.inside.top)
        parts.push_back("the top line");
    if (r.left < frame.inside.left)
        parts.push_back("the left line");
    if (r.right > frame.inside.right)
        parts.push_back("the right line");
    if (r.bottom > frame.inside.bottom)
        parts.push_back("the bottom line");
    std::string phrase;
    for (size_t i = 0; i < parts.size(); ++i)
        phrase += std::string(i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return phrase;
}

}

RECT AssumedWorkArea()
{
    return {0, 0, ScreenWidth, ScreenHeight - TaskbarHeight};
}

void LayoutFault(const std::string& line)
{
    g_Faults.push_back(line);
}

const std::vector<std::string>& LayoutFaults()
{
    return g_Faults;
}

std::string RectText(const RECT& r)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return buf;
}

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

void CheckWindowControls(HWND window, const std::string& where, bool hiddenToo)
{
    RECT client = {};
    GetClientRect(window, &client);
    std::vector<sControl> controls;
    for (const sControl& c : ControlsOf(window))
        if (c.shown || hiddenToo)
            controls.push_back(c);
    for (const sControl& c : controls) {
        CheckText(c, where);
        CheckComboItems(c, where);
        if (!Contains(client, c.rect))
            LayoutFault(where + ": " + Describe(c) + " at " + RectText(c.rect) +
                        " lies partly outside the client area " + RectText(client));
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        const sControl& a = controls[i];
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const sControl& b = controls[j];
            RECT both;
            if (!IntersectRect(&both, &a.rect, &b.rect) || MayOverlap(a, b))
                continue;
            LayoutFault(where + ": " + Describe(a) + " at " + RectText(a.rect) + " overlaps " + Describe(b) + " at " +
                        RectText(b.rect));
        }
    }
    for (const sControl& box : controls) {
        if (box.kind != CtrlGroupBox)
            continue;
        const sGroupFrame frame = FrameOf(box);
        for (const sControl& c : controls) {
            if (c.hWnd == box.hWnd || !Holds(box, c))
                continue;
            const std::string parts = FramePartsUnder(frame, c.rect);
            if (!parts.empty())
                LayoutFault(where + ": " + Describe(c) + " at " + RectText(c.rect) + " lies on " + parts + " of " +
                            Describe(box) + " at " + RectText(box.rect));
        }
    }
}
