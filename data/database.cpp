/*
 * Loads, saves and resets the ten database lists, each in a file of its own. The lists have
 * different element types, so every operation on all of them goes through EachList, which hands
 * each list and its index to a generic lambda. The lambda's return value steers the walk: false
 * ends it, which serves both to stop at a failure and to stop once the wanted list is found.
 */
#include "data/database.h"

#include "data/projectfolder.h"

namespace {

// Entries of a fresh list, indexed by cDatabase::eList.
const int DefaultCounts[cDatabase::ListCount] = {1, 2, 2, 1, 2, 2, 2, 2, 2, 2};

// Reads into a copy so that a damaged file leaves the list untouched.
// Entries already in the list are read over: fields an old file lacks keep
// the values they had.
template <class T>
bool LoadListFrom(cInStream& stream, cVector<T>& list)
{
    if (stream.Failed())
        return false;
    cVector<T> loaded(list);
    if (!LoadRecordVec(stream, loaded, true))
        return false;
    // Replaces the list only after the whole read has succeeded.
    list = std::move(loaded);
    return true;
}

}

template <class Fn>
bool cDatabase::EachList(Fn&& fn)
{
    // The && chain fixes the order and skips the remaining lists after the first false. Each index
    // must match its list, as it also selects the file and the default count.
    return fn(m_AnimeSets, AnimeSetList) && fn(m_Animes, AnimeList) && fn(m_CharaExcs, CharaExcList) &&
        fn(m_SwordTypes, SwordTypeList) && fn(m_Effects, EffectList) && fn(m_CharaEffects, CharaEffectList) &&
        fn(m_ScrEffects, ScrEffectList) && fn(m_Pictures, PictureList) && fn(m_Sounds, SoundList) &&
        fn(m_Bgms, BgmList);
}

void cDatabase::SetDefaults()
{
    Clear();
    EachList([](auto& list, int index) {
        list.Reset(DefaultCounts[index]);
        return true;
    });
    // Relies on DefaultCounts giving this list two entries: the reserved one at 0 and a first
    // usable one at 1.
    m_Animes[0].m_Name = "なし";
    m_Animes[1].m_Name = "アクションA";
}

const char* cDatabase::FilePath(int list)
{
    static_assert(DatabaseFileCount == ListCount, "one file per list");
    return list >= 0 && list < ListCount ? ProjectPath(DatabaseFiles[list]) : nullptr;
}

bool cDatabase::LoadList(int list, cInStream& stream)
{
    // EachList returns false when the list was found, so the outcome is kept apart. It stays false
    // for an index that matches no list.
    bool ok = false;
    EachList([&](auto& vec, int index) {
        if (index != list)
            return true;
        ok = LoadListFrom(stream, vec);
        return false;
    });
    return ok;
}

void cDatabase::SaveList(int list, cOutStream& stream)
{
    EachList([&](auto& vec, int index) {
        if (index != list)
            return true;
        SaveRecordVec(stream, vec);
        return false;
    });
}

int cDatabase::LoadAll(const cFileReporter& reportFailure, const std::string& folder)
{
    bool ok = EachList([&](auto& list, int index) {
        // The two parts are joined as they stand, with no separator put between them.
        const std::string path = folder + FilePath(index);
        cInStream* stream = OpenDataFileRead(path.c_str());
        const bool read = stream && LoadListFrom(*stream, list);
        CloseDataFile(stream);
        if (!read && reportFailure)
            reportFailure(path.c_str());
        return read;
    });
    // Lists before the failing one already hold their new entries: a failure at index 4 leaves 0
    // to 3 replaced and 4 to 9 as they were.
    if (!ok)
        return 0;
    ResetNoEffectEntries();
    return 1;
}

int cDatabase::SaveAll(const cFileReporter& reportFailure, const std::string& folder)
{
    // Runs before writing, so the files and the lists in memory agree on entry 0.
    ResetNoEffectEntries();
    bool all = true;
    EachList([&](auto& list, int index) {
        const std::string path = folder + FilePath(index);
        if (!SaveVecToFile(list, path.c_str())) {
            all = false;
            if (reportFailure)
                reportFailure(path.c_str());
        }
        // Goes on after a failure too; the variable all remembers it.
        return true;
    });
    return all ? 1 : 0;
}

void cDatabase::ResetNoEffectEntries()
{
    if (!m_CharaEffects.empty())
        m_CharaEffects[0].m_Kind = 0;
    if (!m_ScrEffects.empty())
        m_ScrEffects[0].m_Kind = 0;
}

int cDatabase::SwordTime(int swordType) const
{
    if (!m_SwordTypes.IsIndex(swordType))
        return 0;
    // Summed wide, so that no stored time can wrap the total around; the
    // result still fits the 16-bit time of a command.
    int64_t total = 0;
    for (const cDbSwordFrame& frame : m_SwordTypes[swordType].m_Frames) {
        // The cap applies after each frame: times of 6000 and 5000 give 9999, not 11000. The lower
        // limit applies once, at the end.
        total += frame.m_Time;
        if (total >= 9999)
            total = 9999;
    }
    return static_cast<int>(total < INT16_MIN ? INT16_MIN : total);
}
