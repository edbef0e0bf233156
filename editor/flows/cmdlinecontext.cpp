/*
 * Looks up names and run times by index in whichever lists have been supplied, and answers an
 * empty string or 0 when the list or the entry is missing. Names come back as references into
 * those lists, so a result has to be used or copied before the lists change; times come back as
 * plain numbers. The public methods test their source pointer first, and an index is used only
 * after IndexOutside has passed it.
 */
#include "editor/flows/cmdlinecontext.h"

#include "data/database.h"
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/editem.h"

namespace {

const std::string& NoName()
{
    // Static because the lookups return references: the empty string of a miss has to outlive the
    // call.
    static const std::string empty;
    return empty;
}

template <class T>
const T* At(const cVector<T>& list, int32_t index)
{
    return IndexOutside(index, list.Count()) ? nullptr : &list[index];
}

template <class T>
const std::string& NameIn(const cVector<T>& list, int32_t index)
{
    const T* entry = At(list, index);
    return entry ? entry->m_Name : NoName();
}

const std::string& EntryNameIn(const iPaletteLists* palette, eEntryKind kind, int32_t index)
{
    // The count is taken for the same kind that the switch picks, so BlockAt, CharaAt and ItemAt
    // get only an index inside their list.
    if (!palette || IndexOutside(index, palette->EntryCount(kind)))
        return NoName();
    const cEdEntry* entry = nullptr;
    switch (kind) {
    case EntryBlock: entry = palette->BlockAt(index); break;
    case EntryChara: entry = palette->CharaAt(index); break;
    case EntryItem: entry = palette->ItemAt(index); break;
    }
    return entry ? entry->name : NoName();
}

template <class T>
int32_t RunTimeOf(const cVector<T>& list, int32_t index)
{
    const T* entry = At(list, index);
    // Read as a signed 16-bit number: 300 stays 300, but 40000 comes back as -25536.
    return entry ? static_cast<int16_t>(entry->m_Params[0]) : 0;
}

}

const std::string& cCmdLineContext::DbName(int list, int32_t index) const
{
    if (!database)
        return NoName();
    const cDatabase& db = *database;
    switch (list) {
    case DbAnimeSet: return NameIn(db.m_AnimeSets, index);
    case DbAnime: return NameIn(db.m_Animes, index);
    case DbCharaExc: return NameIn(db.m_CharaExcs, index);
    case DbSwordType: return NameIn(db.m_SwordTypes, index);
    case DbEffect: return NameIn(db.m_Effects, index);
    case DbCharaEffect: return NameIn(db.m_CharaEffects, index);
    case DbScrEffect: return NameIn(db.m_ScrEffects, index);
    case DbPicture: return NameIn(db.m_Pictures, index);
    case DbSound: return NameIn(db.m_Sounds, index);
    case DbBgm: return NameIn(db.m_Bgms, index);
    default: return NoName();
    }
}

const std::string& cCmdLineContext::EntryName(int palette, eEntryKind kind, int32_t index) const
{
    switch (palette) {
    case 0: return EntryNameIn(commonPalette, kind, index);
    case 1: return EntryNameIn(stagePalette, kind, index);
    default: return NoName();
    }
}

const std::string& cCmdLineContext::VarName(int scope, int32_t index) const
{
    // Any other scope leaves the pointer null and takes the same way out as a missing list.
    const cVector<cVarName>* names = scope == 0 ? commonVars : scope == 1 ? stageVars : nullptr;
    if (!names || IndexOutside(index, names->Count()))
        return NoName();
    return (*names)[index].name;
}

int32_t cCmdLineContext::AnimeTime(int32_t index) const
{
    const cDbAnime* anime = database ? At(database->m_Animes, index) : nullptr;
    if (!anime)
        return 0;
    int32_t sum = 0;
    for (const cDbAnimePattern& pattern : anime->m_Patterns) {
        sum += static_cast<int16_t>(pattern.m_Time);
        // Held after each addition and not once at the end, so a negative time further on still
        // lowers the total: 9000, 2000 and -500 give 9000, 9999 and then 9499.
        if (sum > 9999)
            sum = 9999;
    }
    return sum;
}

int64_t cCmdLineContext::EffectTime(int32_t index) const
{
    const cDbEffect* effect = database ? At(database->m_Effects, index) : nullptr;
    if (!effect)
        return 0;
    // No cap here: two frames of 30000 give 60000, which is why the sum is wider than the one in
    // AnimeTime.
    int64_t sum = 0;
    for (const cDbEffectFrame& frame : effect->m_Frames)
        sum += static_cast<int16_t>(frame.m_Time);
    return sum;
}

int32_t cCmdLineContext::CharaEffectTime(int32_t index) const
{
    return database ? RunTimeOf(database->m_CharaEffects, index) : 0;
}

int32_t cCmdLineContext::ScrEffectTime(int32_t index) const
{
    return database ? RunTimeOf(database->m_ScrEffects, index) : 0;
}
