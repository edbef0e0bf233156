#pragma once
// What the entry pages share: the rows an inheritance box of pages 2 and 3
// of the character window governs, enabling a row (an edit with its spin),
// and the numbered rows of a database list for a combo.
#include "base/containers.h"
#include "ui/dialog_win.h"

#include <cstdint>
#include <string>

// An inheritance box, the flag of the record it is bound to and the
// controls it governs (0 ends the list).
constexpr int CharaBoxRowLength = 4;
struct sCharaBoxRow {
    uint16_t box;
    int flag;
    uint16_t ids[CharaBoxRowLength];
};

// Enables one item of the page; a bound control through its own Enable, so
// an edit's spin follows it.
void EnablePageItem(cDialog* page, uint16_t id, int enable);
void EnablePageItems(cDialog* page, const uint16_t* ids, int count, int enable);

// "%s %s" of a number zero-padded to width and the name, for the entries
// first..count-1 of a database list, numbered from first + numberOffset;
// with none, a first row "なし".
template <class List>
void BuildDbRows(cVector<std::string>& out, const List& list, int first, int numberOffset, int width, bool none)
{
    out.clear();
    if (none)
        out.push_back("なし");
    for (int i = first; i < list.Count(); ++i) {
        char number[16];
        snprintf(number, sizeof number, "%0*d", width, i + numberOffset);
        out.push_back(std::string(number) + " " + list[i].m_Name);
    }
}
