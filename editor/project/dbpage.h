#pragma once
// The rules of a database page that need no window: the shape of its record
// list, the top-up of the database list, the binding of the list control, the
// name limit and the file-name rule ("ファイル名と同じ").
//
// A page edits a working copy of one database list. Its main list shows the
// entries from the first index on (a list with first index 1 never shows,
// edits or removes entry 0, the reserved "none" entry), numbered from 1, with
// a closing row after the last entry; a row is always current. The page's
// other controls show the edit copy, a copy of the current entry.
#include "base/containers.h"
#include "ui/ctrllistcore.h"

#include <cstdint>
#include <string>

// What differs between the record lists of the pages.
struct sDbListShape {
    uint16_t listId;   // the list box
    int firstIndex;    // 0, or 1 when entry 0 is the reserved entry
    int maxCount;      // shown entries at most (at least 1)
};

constexpr int DbListMinCount = 1;
// A name takes 12 characters, a double-byte character counting as one; a
// path 260 bytes.
constexpr int DbNameChars = 12;
constexpr int DbPathBytes = 260;

// Entries a database list holds at least for its page: the hidden ones and one shown.
inline int DbListFloor(const sDbListShape& shape)
{
    return shape.firstIndex + DbListMinCount;
}

// Appends default records to a database list that holds fewer entries than its
// page needs (the list itself, so the entries stay even when the author
// cancels). Returns how many were added.
template <class T>
int TopUpDbList(cVector<T>& list, const sDbListShape& shape)
{
    const int missing = DbListFloor(shape) - list.Count();
    for (int i = 0; i < missing; ++i)
        list.push_back(T{});
    return missing > 0 ? missing : 0;
}

// The row text of every database list: the entry's name.
template <class T>
void DbRowText(std::string& out, unsigned, const T* record)
{
    out = record->m_Name;
}

// The binding of a page's main list over the database list, the working copy
// and the edit copy: multi-select, numbered rows, 1 to maxCount shown entries,
// a closing row and always a current row.
template <class T>
CtrlListParam<T> DbListParam(const sDbListShape& shape, cVector<T>* dbList, cVector<T>* work, T* edit)
{
    CtrlListParam<T> p;
    p.Set(shape.listId, dbList, work, edit, 1, &DbRowText<T>, 1, DbListMinCount, shape.maxCount, shape.firstIndex, 1,
          0);
    return p;
}

// A name cut to DbNameChars characters as the name edit keeps it, never ending
// in the lead byte of a cut double-byte character.
std::string LimitDbName(const std::string& name);

// The file-name rule: the file name of the path (after its last backslash; a
// backslash that is the second byte of a double-byte character belongs to
// that character) without the extension from its last dot, cut like a name.
// False, name untouched, when the file name has no dot.
bool DbNameFromPath(const std::string& path, std::string& name);

// What "参照" offers: the open-file dialog's folder, title, filter (pairs of
// description and pattern, each ended by a zero byte, the list by an empty
// one) and default extension.
struct sDbFileChoice {
    const char* folder;
    const char* title;
    const char* filter;
    const char* defaultExt;
};
