#include "editor/project/databaseids.h"

#include "editor/project/databasewnd.h"

#include <iterator>

namespace {

constexpr uint16_t ListOf(int tab)
{
    return DbPageTable[tab].list.listId;
}

#define DB_BASE_ROWS(tab)                                                                                    \
    { DbFocusPictureId, ItemStatic }, { ListOf(tab), ItemListBox }, { DbNameId, ItemEdit },                    \
        { DbNewId, ItemButton }, { DbClearId, ItemButton }, { DbCountId, ItemButton }
#define DB_FILE_ROWS { DbPathId, ItemEdit }, { DbSameAsFileId, ItemCheckBox }, { DbBrowseId, ItemButton }

const sDlgItem AnimeSetRows[] = { DB_BASE_ROWS(DbTabAnimeSet) };
const sDlgItem AnimeRows[] = { DB_BASE_ROWS(DbTabAnime) };
const sDlgItem CharaExcRows[] = { DB_BASE_ROWS(DbTabCharaExc), DB_FILE_ROWS, { DbGiantId, ItemCheckBox },
                                  { DbGiantScaleId, ItemComboBox } };
const sDlgItem SwordTypeRows[] = { DB_BASE_ROWS(DbTabSwordType) };
const sDlgItem EffectRows[] = { DB_BASE_ROWS(DbTabEffect) };
const sDlgItem CharaEffectRows[] = { DB_BASE_ROWS(DbTabCharaEffect) };
const sDlgItem ScrEffectRows[] = { DB_BASE_ROWS(DbTabScrEffect) };
const sDlgItem PictureRows[] = { DB_BASE_ROWS(DbTabPicture), DB_FILE_ROWS };
const sDlgItem SoundRows[] = { DB_BASE_ROWS(DbTabSound), DB_FILE_ROWS, { DbPlayId, ItemButton } };
const sDlgItem BgmRows[] = { DB_BASE_ROWS(DbTabBgm), DB_FILE_ROWS, { DbPlayId, ItemButton } };

#undef DB_BASE_ROWS
#undef DB_FILE_ROWS

template <size_t N>
constexpr sDlgItemTable Table(int tab, const char* name, const sDlgItem (&rows)[N])
{
    return { DbPageTable[tab].dialogId, name, rows, static_cast<int>(N) };
}

}

const sDlgItemTable DbPageItems[10] = {
    Table(DbTabAnimeSet, "cDbPageOf<cDbAnimeSet>", AnimeSetRows),
    Table(DbTabAnime, "cDbPageOf<cDbAnime>", AnimeRows),
    Table(DbTabCharaExc, "cDbPageCharaExc", CharaExcRows),
    Table(DbTabSwordType, "cDbPageOf<cDbSwordType>", SwordTypeRows),
    Table(DbTabEffect, "cDbPageOf<cDbEffect>", EffectRows),
    Table(DbTabCharaEffect, "cDbPageOf<cDbCharaEffect>", CharaEffectRows),
    Table(DbTabScrEffect, "cDbPageOf<cDbScrEffect>", ScrEffectRows),
    Table(DbTabPicture, "cDbPagePicture", PictureRows),
    Table(DbTabSound, "cDbPageSound", SoundRows),
    Table(DbTabBgm, "cDbPageBgm", BgmRows),
};
static_assert(std::size(DbPageItems) == DbTabCount, "one table per tab");
