#pragma once
// The project's ten databases: the shared game resources that palette
// entries, flow commands, stages and system settings refer to by index.
// Each list is a file of its own under data\database\.
//
// In every list but the animation sets and the sword types, entry 0 is a
// reserved "none" entry that the database window never shows.
#include "base/datarecord.h"
#include "data/dbanimeset.h"
#include "data/dbbgm.h"
#include "data/dbcharaeffect.h"
#include "data/dbcharaexc.h"
#include "data/dbeffect.h"
#include "data/dbpicture.h"
#include "data/dbscreffect.h"
#include "data/dbsound.h"
#include "data/dbswordtype.h"

#include <functional>
#include <string>

class cDatabase : public cDataRecord {
public:
    // The lists in the order of loading and saving.
    enum eList { AnimeSetList, AnimeList, CharaExcList, SwordTypeList, EffectList,
                 CharaEffectList, ScrEffectList, PictureList, SoundList, BgmList, ListCount };

    // Told the path of each file that could not be read or written.
    using cFileReporter = std::function<void(const char* path)>;

    cDatabase() { SetDefaults(); }
    // Every list holds its default entries.
    void SetDefaults() override;

    // The data file of a list, relative to the project folder; null for no list.
    static const char* FilePath(int list);

    // Reads the ten files in list order from the project folder (empty: the
    // current directory). Stops at the first file that cannot be opened or
    // is damaged, names it to the reporter and returns 0; that list and the
    // ones after it keep what they held. 1 when all were read.
    int LoadAll(const cFileReporter& reportFailure, const std::string& folder = std::string());
    // Writes all ten files, each one whatever became of the others; every
    // file that could not be written is named to the reporter. 1 when all
    // were written.
    int SaveAll(const cFileReporter& reportFailure = nullptr, const std::string& folder = std::string());

    // Reads one list from the payload of its file (the version has been
    // read). On failure the list is left as it was.
    bool LoadList(int list, cInStream& stream);
    void SaveList(int list, cOutStream& stream);

    // Entry 0 of the character-effect and screen-effect lists is "no effect".
    void ResetNoEffectEntries();

    // Total display time of a sword type's frames, capped at 9999; 0 for a
    // sword type that does not exist.
    int SwordTime(int swordType) const;

    cVector<cDbAnimeSet> m_AnimeSets;
    cVector<cDbAnime> m_Animes;
    cVector<cDbCharaExc> m_CharaExcs;
    cVector<cDbSwordType> m_SwordTypes;
    cVector<cDbEffect> m_Effects;
    cVector<cDbCharaEffect> m_CharaEffects;
    cVector<cDbScrEffect> m_ScrEffects;
    cVector<cDbPicture> m_Pictures;
    cVector<cDbSound> m_Sounds;
    cVector<cDbBgm> m_Bgms;

protected:
    // Never stored as a record of its own.
    void RegisterFields(uint32_t version) override { ClearFields(); }

private:
    // Calls fn(list, index) for the lists in order while it returns true.
    template <class Fn>
    bool EachList(Fn&& fn);
};
