#pragma once
// The one-line text of a key condition in a flow's key-condition list: the
// press duration, then the pressed keys joined by the judge type's symbol.
#include <string>

class cEdKeyCond;

// Released and untested keys do not appear. A record holding fewer key
// states than there are keys shows only those it holds.
void FormatKeyCondLine(std::string& out, const cEdKeyCond& cond);

// The row-text callback of the key-condition list (the row is not read).
void KeyCondRowText(std::string& out, unsigned row, const cEdKeyCond* cond);
