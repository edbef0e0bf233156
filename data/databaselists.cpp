/*
 * Adapts cDatabase to the interface that validation reads. It keeps a reference and asks the
 * database on each call, so counts follow later edits and the database must outlive this object.
 */
#include "data/databaselists.h"

// The two enumerations name the lists in the same order.
static_assert(static_cast<int>(DbBgm) == static_cast<int>(cDatabase::BgmList) &&
                  static_cast<int>(DbListCount) == static_cast<int>(cDatabase::ListCount),
              "database list orders differ");

int cDatabaseLists::ListCount(eDbList list) const
{
    switch (list) {
    case DbAnimeSet:
        return m_Database.m_AnimeSets.Count();
    case DbAnime:
        return m_Database.m_Animes.Count();
    case DbCharaExc:
        return m_Database.m_CharaExcs.Count();
    case DbSwordType:
        return m_Database.m_SwordTypes.Count();
    case DbEffect:
        return m_Database.m_Effects.Count();
    case DbCharaEffect:
        return m_Database.m_CharaEffects.Count();
    case DbScrEffect:
        return m_Database.m_ScrEffects.Count();
    case DbPicture:
        return m_Database.m_Pictures.Count();
    case DbSound:
        return m_Database.m_Sounds.Count();
    case DbBgm:
        return m_Database.m_Bgms.Count();
    // DbListCount and unknown values count as empty, so an index check against them finds every
    // index outside.
    default:
        return 0;
    }
}

// The lower end is limited to INT16_MIN as well, so the cast loses nothing.
int16_t cDatabaseLists::SwordTime(int32_t swordType) const
{
    // The database caps the time at 9999, so it always fits.
    return static_cast<int16_t>(m_Database.SwordTime(swordType));
}
