#pragma once
// The lines of a combo that offers the records of a table: a zero-padded
// record number, a space and the record's name ("007 name").
#include "base/containers.h"
#include "base/strutil.h"
#include "ui/ctrlregistry.h"

#include <cstdint>
#include <iterator>
#include <string>

// The name of a record; records held through a pointer are followed.
template <class R>
const std::string& RecordName(const R& record)
{
    if constexpr (requires { record.m_Name; })
        return record.m_Name;
    else
        return RecordName(*record);
}

// Width of the record numbers of the fixed lists.
constexpr int NameListWidth = 3;

// Records 1 to the last, numbered from 1; record 0 (the empty or "none"
// record) is not listed.
template <class Table>
void MakeNameList(cVector<std::string>& list, const Table& table)
{
    const int n = static_cast<int>(std::size(table));
    list.Reset(n > 1 ? n - 1 : 0);
    std::string digits;
    for (int i = 1; i < n; ++i)
        FormatString(list[i - 1], "%s %s", IntToDigits(digits, i, NameListWidth, true, false).c_str(),
                     RecordName(table[i]).c_str());
}

// Records first to the last; record i is numbered numberOffset + i, padded to
// width. A first text, when given, stands alone on the line of record first.
template <class Table>
void MakeNameListFrom(cVector<std::string>& list, const Table& table, const char* firstText, int first, int width,
                      int numberOffset)
{
    const int n = static_cast<int>(std::size(table));
    if (first < 0)
        first = 0;
    list.Reset(n > first ? n - first : 0);
    std::string digits;
    for (int i = first; i < n; ++i) {
        if (i == first && firstText)
            FormatString(list[0], "%s", firstText);
        else
            FormatString(list[i - first], "%s %s", IntToDigits(digits, numberOffset + i, width, true, false).c_str(),
                         RecordName(table[i]).c_str());
    }
}

// Lists the records of a table into list and gives the lines to the combo of
// that id (whose entries then refer to list, which must outlive them).
template <class Vec, class Table>
void FillComboNames(Vec& combos, uint16_t comboId, cVector<std::string>& list, const Table& table)
{
    MakeNameList(list, table);
    if (auto* combo = FindCtrl(combos, comboId))
        combo->SetStrings(&list);
}
