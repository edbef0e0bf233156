#pragma once
// The layout check: what an author sees of the program's dialogs and windows
// under this prefix, at its Japanese dialog font. Faults are collected as
// lines naming the template or window and the control.
#include <windows.h>

#include <string>
#include <vector>

// The screen the check assumes, whatever screen Wine runs on: 1280 x 1024
// with a taskbar of 40 pixels along the bottom. A window must lie wholly
// inside the work area this leaves.
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
constexpr int TaskbarHeight = 40;
RECT AssumedWorkArea();

// Collected fault lines, in the order found.
void LayoutFault(const std::string& line);
const std::vector<std::string>& LayoutFaults();

// UTF-8 of a text, and a rectangle, for the report.
std::string Utf8(const std::wstring& text);
std::string RectText(const RECT& r);

// The controls of a live window: each text fits its control in the
// control's own font and wraps only between its phrases where a line could
// hold them, the font shows each glyph, a one-line control holds no line
// break, and each control lies inside the client area without covering a
// sibling (a group box, frame or tab control it lies in and an up-down's
// buddy excepted) or the caption and frame lines of a group box it lies in. A live window is checked as it shows, its hidden controls
// left out; a template with them (hiddenToo), since the program may show them.
// where names the window in the report.
void CheckWindowControls(HWND window, const std::string& where, bool hiddenToo);

// Every dialog template of the module; the number of templates checked.
int CheckDialogTemplates(HMODULE module);

// The sizes of a popup template as it was created by the check (false
// when there is no such template).
bool TemplateSize(WORD id, SIZE& client, SIZE& outer);

// The program's own windows at their default placement, in a sample
// project made in a temporary folder; the number of windows checked.
int CheckProgramWindows();
