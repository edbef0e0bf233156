#pragma once
// A dialog's items as the dialog tests read them, and the two settings they
// make with the author's hand: a row of a combo box, a check box.
#include <windows.h>

#include <string>

std::string ItemText(HWND dialog, int id);
bool Enabled(HWND dialog, int id);
bool Checked(HWND dialog, int id);
// The rows of a combo box.
int Rows(HWND dialog, int id);
// The row chosen with the keys (ChooseRow).
void Choose(HWND dialog, int id, int row);
// The box clicked, only when it does not show the state already.
void Tick(HWND dialog, int id, bool on);
