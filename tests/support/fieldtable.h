#pragma once
// A record kind's table of fields, for fixtures that tell every field apart:
// the name a test encoder knows the field by, the value the fixture gives it,
// and the member of the record class that holds it. Written in file order,
// every field but a switch with a value no other field holds (as far as its
// range allows), and each differing from the field before it, so that two
// fields read or written in each other's place show as a wrong member after a
// load or wrong bytes after a save.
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
    // A switch (off or on) cannot hold a value of its own. A field of a short
    // range gives it, and may share a value only once every value of its
    // range is taken by another field.
    bool isSwitch = false;
    bool ranged = false;
    double low = 0;
    double high = 0;
};

template <class R>
using cFieldTable = std::vector<cFieldRow<R>>;

// A row for member (an expression on the record r, such as m_nX or params[2])
// that the encoder knows as key.
#define FIELD_ROW_KIND(R, key, member, v, isSwitch, ranged, low, high)                         \
    cFieldRow<R>                                                                               \
    {                                                                                          \
        key, static_cast<double>(v), [](const R& r) { return static_cast<double>(r.member); },  \
            [](R& r, double x) { r.member = static_cast<std::decay_t<decltype(r.member)>>(x); }, \
            isSwitch, ranged, static_cast<double>(low), static_cast<double>(high)               \
    }
#define FIELD_ROW_AS(R, key, member, v) FIELD_ROW_KIND(R, key, member, v, false, false, 0, 0)
#define FIELD_ROW(R, member, v) FIELD_ROW_AS(R, #member, member, v)
// A switch: off (0) or on (nonzero).
#define FIELD_SWITCH_AS(R, key, member, v) FIELD_ROW_KIND(R, key, member, v, true, false, 0, 0)
#define FIELD_SWITCH(R, member, v) FIELD_SWITCH_AS(R, #member, member, v)
// A field of the short range low..high.
#define FIELD_ROW_IN_AS(R, key, member, v, low, high) FIELD_ROW_KIND(R, key, member, v, false, true, low, high)
#define FIELD_ROW_IN(R, member, v, low, high) FIELD_ROW_IN_AS(R, #member, member, v, low, high)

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

// The key of a field other than row, switches aside, that holds value; empty
// when none does.
template <class R>
std::string HolderOtherThan(const cFieldTable<R>& table, size_t row, double value)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (i != row && !table[i].isSwitch && table[i].value == value)
            return table[i].key;
    return {};
}

// The table lists exactly the given fields, in this order (the encoder's
// file order), no field holds the value of the one before it, and no field
// but a switch shares its value while its range has one free.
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
    for (size_t i = 0; i < table.size(); ++i) {
        const cFieldRow<R>& row = table[i];
        if (row.isSwitch)
            continue;
        if (row.ranged && (row.value < row.low || row.value > row.high))
            return ::testing::AssertionFailure()
                   << row.key << " holds " << row.value << " outside " << row.low << ".." << row.high;
        const std::string other = HolderOtherThan(table, i, row.value);
        if (other.empty())
            continue;
        if (!row.ranged)
            return ::testing::AssertionFailure() << row.key << " and " << other << " hold the same value " << row.value;
        for (double v = row.low; v <= row.high; ++v)
            if (HolderOtherThan(table, i, v).empty())
                return ::testing::AssertionFailure() << row.key << " and " << other << " hold the same value "
                                                     << row.value << " though " << v << " is free";
    }
    return ::testing::AssertionSuccess();
}
