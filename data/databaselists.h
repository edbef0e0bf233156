#pragma once
// The database as validation sees it: the sizes of its ten lists and the
// run time of a sword type.
#include "data/database.h"
#include "data/datacontext.h"

class cDatabaseLists : public iDbLists {
public:
    explicit cDatabaseLists(const cDatabase& database) : m_Database(database) {}

    int ListCount(eDbList list) const override;
    int16_t SwordTime(int32_t swordType) const override;

private:
    const cDatabase& m_Database;
};
