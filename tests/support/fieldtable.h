#pragma once
// A record kind's table of fields, for fixtures that tell every field apart:
// the name a test encoder knows the field by, the value the fixture gives it,
// and the member of the record class that holds it. Written in file order,
// every field with a value of its own (as far as its range allows; at least
// each differs from the field before it), so that two fields read or written
// in each other's place show as a wrong member after a load or wrong bytes
// after a save.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

template <class R>
struct cFieldRow {
    std::string key;
    double value;
    double (*get)(const R&);
    void (*set)(R&, double);
};

template <class R>
using cFieldTable = std::vector<cFieldRow<R>>;

// A row for member (an expression on the record r, such as m_nX or params[2])
// that the encoder knows as key.
#define FIELD_ROW_AS(R, key, member, v)                                                   \
    cFieldRow<R>                                                                          \
    {                                                                                     \
        key, static_cast<double>(v), [](const R& r) { return static_cast<double>(r.member); }, \
            [](R& r, double x) { r.member = static_cast<std::decay_t<decltype(r.member)>>(x); } \
    }
#define FIELD_ROW(R, member, v) FIELD_ROW_AS(R, #member, member, v)

// The table's values by key, as the field encoders take them.
template <class R>
std::map<std::string, double> TableValues(const cFieldTable<R>& table)
{
    std::map<std::string, double> values;
    for (const auto& row : table)
        values[row.key] = row.value;
    return values;
}

template <class R>
void SetTable(R& record, const cFieldTable<R>& table)
{
    for (const auto& row : table)
        row.set(record, row.value);
}

// Every member holds its row's value; the message names each that does not.
template <class R>
::testing::AssertionResult HoldsTable(const R& record, const cFieldTable<R>& table)
{
    std::ostringstream wrong;
    for (const auto& row : table)
        if (row.get(record) != row.value)
            wrong << " " << row.key << "=" << row.get(record) << " (want " << row.value << ")";
    if (wrong.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fields out of place:" << wrong.str();
}

// The table lists exactly the given fields, in this order (the encoder's
// file order), and no field holds the value of the one before it.
template <class R>
::testing::AssertionResult TableCovers(const cFieldTable<R>& table, const std::vector<std::string>& keys)
{
    std::vector<std::string> have;
    for (const auto& row : table)
        have.push_back(row.key);
    if (have != keys) {
        std::ostringstream msg;
        msg << "table:";
        for (const auto& k : have)
            msg << " " << k;
        msg << "\nfile: ";
        for (const auto& k : keys)
            msg << " " << k;
        return ::testing::AssertionFailure() << msg.str();
    }
    for (size_t i = 1; i < table.size(); ++i)
        if (table[i].value == table[i - 1].value)
            return ::testing::AssertionFailure()
                   << table[i - 1].key << " and " << table[i].key << " hold the same value " << table[i].value;
    return ::testing::AssertionSuccess();
}
