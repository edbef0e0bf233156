/*
 * Moves text between an edit item and its number control, and decides which typed or composed
 * characters reach the item.
 */
#include "ui/ctrleditval_win.h"

#include "ui/numbertext.h"

#include <imm.h>

const char* const EditValClassProperty = "CTRL_EDITVAL_CLASS";

std::string ReadEditValText(HWND edit)
{
    char buf[EditValTextLimit + 1] = {};
    if (edit)
        GetWindowTextA(edit, buf, sizeof buf);
    return buf;
}

void WriteEditValText(HWND edit, const std::string& text)
{
    // The comparison sees at most EditValTextLimit characters of the item's text.
    if (ReadEditValText(edit) != text)
        SetWindowTextA(edit, text.c_str());
}

bool EditValFilterMessage(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam, bool floating)
{
    if (msg == WM_CHAR)
        return !EditValCharPasses(static_cast<unsigned>(wParam), floating);
    if (msg != WM_IME_COMPOSITION || !(lParam & GCS_RESULTSTR))
        return false;
    HIMC context = ImmGetContext(edit);
    char buf[1024] = {};
    if (context)
        ImmGetCompositionStringA(context, GCS_RESULTSTR, buf, sizeof buf - 1);
    // Each digit goes through the key filter like a typed one.
    for (char c : FullWidthToAscii(buf))
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 0);
    if (context)
        ImmReleaseContext(edit, context);
    // Consumed even without a context, so the item's own procedure does not insert the full-width
    // text as well.
    return true;
}
