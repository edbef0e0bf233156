#pragma once
// Moving, copying and deleting a range of palette entries by their numbers,
// as the data move dialog does. Entry 0 is the empty entry and never takes
// part. Entries keep their contents; nothing that refers to an entry by
// number is renumbered, so references follow whatever entry then holds
// their number.
#include "base/containers.h"

#include <cstdint>

enum eDataMoveOp : int32_t {
    DataMoveMove = 0,
    DataMoveCopy = 1,   // "コピー＆挿入": a copy of the range goes before the destination
    DataMoveDelete = 2,
};

// The range first..last (numbers, both included) goes before entry dest; a
// destination equal to the size places it after the last entry. A move onto
// itself (first <= dest <= last + 1) and an empty range (last < first) change
// nothing, and so does a range that reaches past the last entry or includes
// entry 0, or a destination outside 1 .. size: nothing is read beyond the
// list. Returns whether the list changed.
template <class T>
bool MoveEntries(cVector<T>& list, int32_t first, int32_t last, int32_t dest, int32_t op)
{
    const int32_t n = last - first + 1;
    if (n <= 0 || first < 1 || last >= list.Count())
        return false;
    if (op == DataMoveDelete)
        return list.EraseAt(first, n), true;
    if (op != DataMoveMove && op != DataMoveCopy)
        return false;
    if (dest < 1 || dest > list.Count())
        return false;
    if (op == DataMoveMove && first <= dest && dest <= last + 1)
        return false;
    const cVector<T> range(list.begin() + first, list.begin() + last + 1);
    int32_t at = dest;
    if (op == DataMoveMove) {
        list.EraseAt(first, n);
        // The numbers after the removed range have dropped by n.
        if (dest > first)
            at -= n;
    }
    for (int32_t j = 0; j < n; ++j)
        list.InsertAt(at + j, range[j]);
    return true;
}
