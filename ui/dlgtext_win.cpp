/*
 * Writes and reads dialog item texts as ANSI strings.
 */
#include "ui/dlgtext_win.h"

#include "ui/dbcstext.h"

void SetDlgItemString(HWND dialog, int id, const std::string& text)
{
    SetDlgItemTextA(dialog, id, text.c_str());
}

void ReadDlgItemString(HWND dialog, int id, std::string& text, int limit)
{
    char buf[DlgTextBufferSize];
    limit = ClampDlgTextLimit(limit);
    // Starts empty, so a limit of 0 after clamping yields an empty text.
    buf[0] = 0;
    if (limit > 0)
        GetDlgItemTextA(dialog, id, buf, limit);
    buf[sizeof buf - 1] = 0;
    text = buf;
    TrimLoneLeadByte(text);
}
