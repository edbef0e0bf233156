#pragma once
// The rows of the database and palette combos of the command dialogs.
#include "base/containers.h"
#include "base/strutil.h"

#include <iterator>
#include <string>

// Database rows: "なし" for entry 0 when withNone, then "NN name" for every
// further entry (numbers at least two digits); without it every entry from 0.
template <class Table>
void MakeDbRows(cVector<std::string>& rows, const Table& table, bool withNone)
{
    const int n = static_cast<int>(std::size(table));
    rows.Reset(n > 0 ? n : (withNone ? 1 : 0));
    for (int i = 0; i < rows.Count(); ++i) {
        if (i == 0 && withNone)
            rows[i] = "なし";
        else
            FormatString(rows[i], "%02d %s", i, table[i].m_Name.c_str());
    }
}

// Palette rows: entries 1 to the last as "NNN name" (entry 0 is the empty
// entry); row r is entry r + 1.
template <class Table>
void MakeEntryRows(cVector<std::string>& rows, const Table& table)
{
    const int n = static_cast<int>(std::size(table));
    rows.Reset(n > 1 ? n - 1 : 0);
    for (int i = 1; i < n; ++i)
        FormatString(rows[i - 1], "%03d %s", i, table[i].name.c_str());
}
