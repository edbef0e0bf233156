// The layout check of every dialog template of a module: each is created as
// the program creates it (the ANSI functions, at the template's font) and
// held against the rules of its controls and the screen.
#include "tools/layoutcheck_win.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// Pixel sizes of one popup dialog, measured on the window made through the ANSI call, since that
// is the one the program shows.
struct sSizes {
    SIZE client;
    SIZE outer;
};
// Keyed by template id and filled by CheckTemplate for popup templates that could be created.
// Child pages get no entry, so TemplateSize reports them as not found.
std::map<WORD, sSizes> g_Sizes;

// Answers TRUE to WM_INITDIALOG, which lets the system set the default focus, and FALSE to the
// rest, which leaves it to the default dialog handling.
INT_PTR CALLBACK QuietProc(HWND, UINT msg, WPARAM, LPARAM)
{
    return msg == WM_INITDIALOG;
}

BOOL CALLBACK CollectDialog(HMODULE, LPCSTR, LPSTR name, LONG_PTR param)
{
    // A numeric id is carried in the pointer value itself. A template named by a string has a real
    // pointer here, which would cut down to a meaningless id, so it is passed over.
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<WORD>*>(param)->push_back(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
    // FALSE would end the enumeration at this template.
    return TRUE;
}

DWORD TemplateStyle(const void* data)
{
    // In 16-bit words the extended header has the help id at 2 and the extended style at 4, so the
    // style starts at word 6, byte 12.
    const WORD* words = static_cast<const WORD*>(data);
    // DLGTEMPLATEEX: version, signature 0xFFFF, help id, extended style, style.
    if (words[0] == 1 && words[1] == 0xFFFF)
        return *reinterpret_cast<const DWORD*>(words + 6);
    return static_cast<const DLGTEMPLATE*>(data)->style;
}

// A page template is a child: it is made inside a hidden window of its own.
HWND PageHost()
{
    // Made on the first call and shared by all later child templates. Without WS_VISIBLE it keeps
    // the pages inside it off the screen too.
    static HWND host = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, ScreenWidth, ScreenHeight, nullptr, nullptr,
                                       GetModuleHandleA(nullptr), nullptr);
    return host;
}

std::wstring WideText(HWND hWnd)
{
    // Holds 1023 characters and the terminator. A longer text is cut, so CompareTexts sees no
    // difference beyond that point.
    wchar_t buf[1024] = {};
    GetWindowTextW(hWnd, buf, 1024);
    return buf;
}

// The program's ANSI dialogs pass each text through code page 932: a
// character it lacks shows as something else.
void CompareTexts(HWND ansi, HWND wide, const std::string& where)
{
    HWND a = GetWindow(ansi, GW_CHILD);
    HWND w = GetWindow(wide, GW_CHILD);
    // Both dialogs come from the same template, so their children pair up by position. Ids would
    // not do, as several controls may share one.
    for (; a && w; a = GetWindow(a, GW_HWNDNEXT), w = GetWindow(w, GW_HWNDNEXT)) {
        const std::wstring shown = WideText(a);
        const std::wstring meant = WideText(w);
        if (shown != meant)
            LayoutFault(where + ": control " + std::to_string(static_cast<short>(GetDlgCtrlID(a))) + " \"" +
                        Utf8(meant) + "\" shows as \"" + Utf8(shown) +
                        "\": code page 932 cannot hold a character of it");
    }
}

void CheckTemplate(HMODULE module, WORD id)
{
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    const std::string name = "dialog " + std::to_string(id);
    if (!data) {
        LayoutFault(name + ": cannot be loaded");
        return;
    }
    const auto* tmpl = static_cast<const DLGTEMPLATE*>(data);
    const bool child = (TemplateStyle(data) & WS_CHILD) != 0;
    HWND parent = child ? PageHost() : nullptr;
    HWND ansi = CreateDialogIndirectParamA(module, tmpl, parent, QuietProc, 0);
    // The wide twin takes its texts from the template without a code page and serves as the
    // reference for the ANSI one.
    HWND wide = CreateDialogIndirectParamW(module, tmpl, parent, QuietProc, 0);
    if (!ansi || !wide) {
        LayoutFault(name + ": cannot be created");
    } else {
        const std::wstring caption = WideText(wide);
        const std::string where = caption.empty() ? name : name + " \"" + Utf8(caption) + "\"";
        CompareTexts(ansi, wide, where);
        if (!child) {
            // The client rectangle starts at 0, 0, so its right and bottom are already the size.
            // The window rectangle is in screen coordinates and needs the subtraction.
            RECT outer = {}, client = {};
            GetWindowRect(ansi, &outer);
            GetClientRect(ansi, &client);
            g_Sizes[id] = {{client.right, client.bottom}, {outer.right - outer.left, outer.bottom - outer.top}};
            const RECT work = AssumedWorkArea();
            if (outer.right - outer.left > work.right - work.left || outer.bottom - outer.top > work.bottom - work.top)
                LayoutFault(where + ": " + std::to_string(outer.right - outer.left) + " x " +
                            std::to_string(outer.bottom - outer.top) + " px, larger than the work area " +
                            std::to_string(work.right - work.left) + " x " + std::to_string(work.bottom - work.top) +
                            " of the screen");
        }
        CheckWindowControls(ansi, where, true);
    }
    // Reached after a failure too, when just one of the two may exist.
    if (ansi)
        DestroyWindow(ansi);
    if (wide)
        DestroyWindow(wide);
}

}

int CheckDialogTemplates(HMODULE module)
{
    std::vector<WORD> ids;
    EnumResourceNamesA(module, MAKEINTRESOURCEA(5), CollectDialog, reinterpret_cast<LONG_PTR>(&ids));
    // Puts the faults in ascending order of dialog id.
    std::sort(ids.begin(), ids.end());
    for (WORD id : ids)
        CheckTemplate(module, id);
    // Counts each numbered template found, including those that could not be loaded or created.
    return static_cast<int>(ids.size());
}

// Has answers only after CheckDialogTemplates has run. On false, client and outer are left as they
// were.
bool TemplateSize(WORD id, SIZE& client, SIZE& outer)
{
    auto it = g_Sizes.find(id);
    if (it == g_Sizes.end())
        return false;
    client = it->second.client;
    outer = it->second.outer;
    return true;
}
