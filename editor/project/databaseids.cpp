/*
 * Lists the controls that each database page and sub-dialog must have, as pairs of item id and
 * control kind, for the check against the dialog templates. Rows that several pages share are
 * macros spliced into the per-page arrays, and each array is then wrapped in a table with its
 * dialog id, a name and its row count. The pages' dialog and list ids come from DbPageTable, so
 * they are changed there and not here. An item id is unique only within one dialog: 1066 is the
 * new button on a page but the insert button in the pattern dialog.
 */
#include "editor/project/databaseids.h"

#include "editor/project/databasewnd.h"

#include <iterator>

namespace {

// Takes the list id from the table that also describes the page's record list, so check and page
// cannot disagree; the sword type tab, for example, gives 1207.
constexpr uint16_t ListOf(int tab)
{
    return DbPageTable[tab].list.listId;
}

// The row groups are macros because they expand to several elements inside a brace initialiser,
// which a function could not do. They end without a comma, so the place of use adds one before
// further rows.
#define DB_BASE_ROWS(tab)                                                                                    \
    { DbFocusPictureId, ItemStatic }, { ListOf(tab), ItemListBox }, { DbNameId, ItemEdit },                    \
        { DbNewId, ItemButton }, { DbClearId, ItemButton }, { DbCountId, ItemButton }
// For pages with a single path edit and browse button; the sword type page has two of each and
// therefore lists its own.
#define DB_FILE_ROWS { DbPathId, ItemEdit }, { DbSameAsFileId, ItemCheckBox }, { DbBrowseId, ItemButton }

#define DB_SAMPLE_ROWS                                                                                       \
    { DbSampleKindId, ItemComboBox }, { DbSampleNoId, ItemEdit }, { DbSampleNoSpinId, ItemUpDown },          \
        { DbStartFrameId, ItemEdit }, { DbStartFrameSpinId, ItemUpDown }, { DbPickerId, ItemButton },        \
        { DbPreviewId, ItemStatic }
// Each of the five parameter slots needs its edit, spin and label under the same index. The ids
// are not consecutive, so they cannot be computed from the first: index 3 is edit 1169, spin 1058
// and label 1168.
#define DB_EFFECT_ROWS                                                                                       \
    { EffectKindId, ItemComboBox }, { EffectNoteId, ItemStatic },                                            \
        { EffectParamIds[0], ItemEdit }, { EffectParamSpinIds[0], ItemUpDown }, { EffectLabelIds[0], ItemStatic }, \
        { EffectParamIds[1], ItemEdit }, { EffectParamSpinIds[1], ItemUpDown }, { EffectLabelIds[1], ItemStatic }, \
        { EffectParamIds[2], ItemEdit }, { EffectParamSpinIds[2], ItemUpDown }, { EffectLabelIds[2], ItemStatic }, \
        { EffectParamIds[3], ItemEdit }, { EffectParamSpinIds[3], ItemUpDown }, { EffectLabelIds[3], ItemStatic }, \
        { EffectParamIds[4], ItemEdit }, { EffectParamSpinIds[4], ItemUpDown }, { EffectLabelIds[4], ItemStatic }

// Two list boxes stand on this page: 1159 from ListOf holds the records, and DbSetAnimesId (1160)
// is the inner list of the current set.
const sDlgItem AnimeSetRows[] = { DB_BASE_ROWS(DbTabAnimeSet), DB_SAMPLE_ROWS,
                                  { DbFlyShiftId, ItemEdit }, { DbFlyShiftSpinId, ItemUpDown },
                                  { DbInvincibleShiftId, ItemEdit }, { DbInvincibleShiftSpinId, ItemUpDown },
                                  { DbBlockShiftId, ItemEdit }, { DbBlockShiftSpinId, ItemUpDown },
                                  { DbSetAnimesId, ItemListBox }, { DbSetEditId, ItemButton } };
// Here 1160 is the main list, coming from ListOf, while the animation set page uses the same
// number for its inner list.
const sDlgItem AnimeRows[] = { DB_BASE_ROWS(DbTabAnime), DB_SAMPLE_ROWS, { DbEditPatternId, ItemButton } };
const sDlgItem CharaExcRows[] = { DB_BASE_ROWS(DbTabCharaExc), DB_FILE_ROWS, { DbGiantId, ItemCheckBox },
                                  { DbGiantScaleId, ItemComboBox } };
// Shares only the checkbox with the file pages, since the left and right paths have ids of their
// own.
const sDlgItem SwordTypeRows[] = { DB_BASE_ROWS(DbTabSwordType), { DbSameAsFileId, ItemCheckBox },
                                   { SwordLeftId, ItemEdit }, { SwordLeftBrowseId, ItemButton },
                                   { SwordRightId, ItemEdit }, { SwordRightBrowseId, ItemButton },
                                   { SwordPositionsId, ItemListBox }, { SwordInsertId, ItemButton },
                                   { SwordEditId, ItemButton }, { SwordDeleteId, ItemButton } };
// The frames list 1206 is an inner list beside the record list 1158.
const sDlgItem EffectRows[] = { DB_BASE_ROWS(DbTabEffect), DB_FILE_ROWS,
                                { EffectWidthId, ItemEdit }, { EffectWidthSpinId, ItemUpDown },
                                { EffectHeightId, ItemEdit }, { EffectHeightSpinId, ItemUpDown },
                                { EffectEnlargeId, ItemCheckBox }, { EffectFramesId, ItemListBox },
                                { EffectInsertId, ItemButton }, { EffectEditId, ItemButton },
                                { EffectDeleteId, ItemButton } };
// Same rows as the screen effect page plus the swatch, so a change to the common parameter
// controls belongs in DB_EFFECT_ROWS.
const sDlgItem CharaEffectRows[] = { DB_BASE_ROWS(DbTabCharaEffect), DB_EFFECT_ROWS, { EffectSwatchId, ItemStatic } };
const sDlgItem ScrEffectRows[] = { DB_BASE_ROWS(DbTabScrEffect), DB_EFFECT_ROWS };
const sDlgItem PictureRows[] = { DB_BASE_ROWS(DbTabPicture), DB_FILE_ROWS };
const sDlgItem SoundRows[] = { DB_BASE_ROWS(DbTabSound), DB_FILE_ROWS, { DbPlayId, ItemButton } };
const sDlgItem BgmRows[] = { DB_BASE_ROWS(DbTabBgm), DB_FILE_ROWS, { DbPlayId, ItemButton } };

// The sub-dialogs have no record list, name edit or count button, so they spell out their rows
// instead of starting from DB_BASE_ROWS.
const sDlgItem PatternRows[] = {
    { DbFocusPictureId, ItemStatic },   { PatternListId, ItemListBox },       { PatternInsertId, ItemButton },
    { PatternDeleteId, ItemButton },    { PatternRunCommandId, ItemCheckBox }, { PatternFrameId, ItemEdit },
    { PatternFrameSpinId, ItemUpDown }, { PatternTimeId, ItemEdit },          { PatternTimeSpinId, ItemUpDown },
    { DbPreviewId, ItemStatic },        { DbSubOkId, ItemButton },            { DbSubCancelId, ItemButton },
};
// Some numbers mean other controls on the pages: 1055 is a flip checkbox here and the browse
// button there.
const sDlgItem SwordPosRows[] = {
    { DbFocusPictureId, ItemStatic },    { SwordDirectionId, ItemComboBox },  { SwordOffsetXId, ItemEdit },
    { SwordOffsetXSpinId, ItemUpDown },  { SwordFlipXId, ItemCheckBox },      { SwordOffsetYId, ItemEdit },
    { SwordOffsetYSpinId, ItemUpDown },  { SwordFlipYId, ItemCheckBox },      { SwordWidthId, ItemEdit },
    { SwordWidthSpinId, ItemUpDown },    { SwordHeightId, ItemEdit },         { SwordHeightSpinId, ItemUpDown },
    { SwordSourceXId, ItemEdit },        { SwordSourceXSpinId, ItemUpDown },  { SwordSourceYId, ItemEdit },
    { SwordSourceYSpinId, ItemUpDown },  { SwordTimeId, ItemEdit },           { SwordTimeSpinId, ItemUpDown },
    { DbSubOkId, ItemButton },           { DbSubCancelId, ItemButton },
};
// Ids 1202 to 1205 also occur in the pattern dialog; the two arrays stay separate because each is
// held against its own template.
const sDlgItem EffectFrameRows[] = {
    { DbFocusPictureId, ItemStatic },       { EffectFrameCellId, ItemEdit }, { EffectFrameCellSpinId, ItemUpDown },
    { EffectFrameTimeId, ItemEdit },        { EffectFrameTimeSpinId, ItemUpDown }, { DbSubOkId, ItemButton },
    { DbSubCancelId, ItemButton },
};

#undef DB_BASE_ROWS
#undef DB_FILE_ROWS
#undef DB_SAMPLE_ROWS
#undef DB_EFFECT_ROWS

// Takes the array by reference so that N is deduced and the count follows the rows. PictureRows
// has six base rows and three file rows, so its table gets dialog 237 and a count of 9.
template <size_t N>
constexpr sDlgItemTable Table(int tab, const char* name, const sDlgItem (&rows)[N])
{
    return { DbPageTable[tab].dialogId, name, rows, static_cast<int>(N) };
}

}

// Rows stand in eDbTab order, because the table is indexed by tab; the tab passed to Table picks
// the dialog id and must match the position. The extern declaration in the header gives these
// const objects external linkage.
const sDlgItemTable DbPageItems[10] = {
    Table(DbTabAnimeSet, "cDbPageAnimeSet", AnimeSetRows),
    Table(DbTabAnime, "cDbPageAnime", AnimeRows),
    Table(DbTabCharaExc, "cDbPageCharaExc", CharaExcRows),
    Table(DbTabSwordType, "cDbPageSwordType", SwordTypeRows),
    Table(DbTabEffect, "cDbPageEffect", EffectRows),
    Table(DbTabCharaEffect, "cDbPageCharaEffect", CharaEffectRows),
    Table(DbTabScrEffect, "cDbPageScrEffect", ScrEffectRows),
    Table(DbTabPicture, "cDbPagePicture", PictureRows),
    Table(DbTabSound, "cDbPageSound", SoundRows),
    Table(DbTabBgm, "cDbPageBgm", BgmRows),
};
// Adding a tab to eDbTab stops the build here until the array size is raised, in the header as
// well.
static_assert(std::size(DbPageItems) == DbTabCount, "one table per tab");

// The sub-dialogs have no row in DbPageTable, so Table cannot supply their ids and the tables are
// filled in directly.
const sDlgItemTable AnimePatternDlgItems = {AnimePatternDlgId, "cAnimePatternDlg", PatternRows,
                                            static_cast<int>(std::size(PatternRows))};
const sDlgItemTable SwordPosDlgItems = {SwordPosDlgId, "cSwordPosDlg", SwordPosRows,
                                        static_cast<int>(std::size(SwordPosRows))};
const sDlgItemTable EffectFrameDlgItems = {EffectFrameDlgId, "cEffectFrameDlg", EffectFrameRows,
                                           static_cast<int>(std::size(EffectFrameRows))};
