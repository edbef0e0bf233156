#pragma once
// Reading and looking up the three entry lists that a palette (the common
// palette, a stage's palette, a ".plt4" file) holds.
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/editem.h"

#include <cstddef>

// The fewest bytes an entry takes in a file: the two record counts, the
// cell, and the counts of its lists.
template <class T>
constexpr size_t MinEntryBytes = 20;
template <>
inline constexpr size_t MinEntryBytes<cEdChara> = 28;
template <>
inline constexpr size_t MinEntryBytes<cEdItem> = 24;

// int32 count, the list emptied and filled with that many default entries,
// then each entry read in order, so that an entry's source check sees the
// list at its full length.
template <class T>
bool LoadEntryList(cInStream& stream, cVector<T>& list)
{
    int32_t count;
    if (!stream.ReadCount(count, MinEntryBytes<T>))
        return false;
    list.Reset(count);
    for (auto& entry : list)
        if (!entry.Load(stream))
            return false;
    return true;
}

template <class T>
const T* EntryAt(const cVector<T>& list, int index)
{
    return list.IsIndex(index) ? &list[index] : nullptr;
}
