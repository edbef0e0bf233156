#pragma once
// Writing and reading dialog item texts as strings.
#include <windows.h>

#include <string>

// SetDlgItemTextA with the string's text.
void SetDlgItemString(HWND dialog, int id, const std::string& text);

// GetDlgItemTextA through the read buffer: at most limit - 1 bytes (a limit
// above the buffer is lowered to it), never ending in half a character.
void ReadDlgItemString(HWND dialog, int id, std::string& text, int limit);

// The same under the name older callers use.
inline void ReadDlgItemText(HWND dialog, int id, std::string& text, int limit)
{
    ReadDlgItemString(dialog, id, text, limit);
}
