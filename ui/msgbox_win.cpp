/*
 * Three wrappers end in SystemMessageBox and differ in the owner window and in whether the text is
 * formatted first.
 */
#include "ui/msgbox_win.h"

#include "base/msgboxseam_win.h"
#include "ui/messagebox.h"

#include <cstdarg>

int MessageBoxSafe(HWND owner, const char* text, const char* caption, UINT type)
{
    return SystemMessageBox(owner, text, caption, type);
}

int MessageBoxActive(const char* text, const char* caption, UINT type)
{
    // GetActiveWindow sees only windows of the calling thread and may return null.
    return SystemMessageBox(GetActiveWindow(), text, caption, type);
}

int ErrorMessageTo(HWND owner, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatMessageTextV(format, args);
    va_end(args);
    return MessageBoxSafe(owner, text.c_str(), ErrorCaption, MB_OK);
}
