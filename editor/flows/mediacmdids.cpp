/*
 * Lists, for each media command dialog, the controls it is expected to hold as pairs of item id
 * and control kind, and binds each list to its dialog id and class name. The row arrays are
 * private to this file; the tables at the end are what other code sees, through the extern
 * declarations in the header. Each list opens with the focus picture and closes with OK and
 * Cancel, whose ids come from flowcmdids.h. Nothing here creates a control or runs a dialog.
 */
#include "editor/flows/mediacmdids.h"

#include "editor/flows/flowcmdids.h"

#include <cstddef>

namespace {

// Taking the rows by array reference lets the compiler deduce N, so the count follows when a row
// is added or removed. A pointer parameter would lose the length. BgmRows, for example, gives 6.
template <std::size_t N>
constexpr sDlgItemTable Table(uint16_t dialog, const char* name, const sDlgItem (&rows)[N])
{
    return { dialog, name, rows, static_cast<int>(N) };
}

// The number and the offset are each an edit with its own up-down, so either pair has to be added
// or removed as two rows.
const sDlgItem GraphicRows[] = {
    { FlowCmdFocusPictureId, ItemStatic },   { CmdGraphicKindId, ItemComboBox },
    { CmdGraphicNumberId, ItemEdit },        { CmdGraphicNumberSpinId, ItemUpDown },
    { CmdGraphicOffsetId, ItemEdit },        { CmdGraphicOffsetSpinId, ItemUpDown },
    { CmdGraphicListId, ItemButton },        { CmdGraphicPreviewId, ItemStatic },
    { FlowCmdOkId, ItemButton },             { FlowCmdCancelId, ItemButton },
};

const sDlgItem BaseAnimeSetRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { CmdAnimeSetId, ItemComboBox },
    { FlowCmdOkId, ItemButton },           { FlowCmdCancelId, ItemButton },
};

const sDlgItem AnimeRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { CmdAnimeId, ItemComboBox },
    { FlowCmdOkId, ItemButton },           { FlowCmdCancelId, ItemButton },
};

// The place, shift, scale and pause ids also appear in PictureRows. Renumbering one of them
// changes both dialogs, so both templates have to follow.
const sDlgItem EffectRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { CmdEffectId, ItemComboBox },   { CmdPlaceId, ItemComboBox },
    { CmdPlaceXId, ItemEdit },             { CmdPlaceXSpinId, ItemUpDown }, { CmdPlaceYId, ItemEdit },
    { CmdPlaceYSpinId, ItemUpDown },       { CmdShiftXId, ItemEdit },       { CmdShiftXSpinId, ItemUpDown },
    { CmdShiftYId, ItemEdit },             { CmdShiftYSpinId, ItemUpDown }, { CmdScaleId, ItemEdit },
    { CmdScaleSpinId, ItemUpDown },        { CmdPauseId, ItemCheckBox },    { FlowCmdOkId, ItemButton },
    { FlowCmdCancelId, ItemButton },
};

// CmdRunTypeId and CmdLoopId recur in ScreenEffectRows. An item id needs to be unique only within
// one dialog, so separate tables can share it.
const sDlgItem CharaEffectRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { CmdCharaEffectId, ItemComboBox }, { CmdRunTypeId, ItemComboBox },
    { CmdLoopId, ItemCheckBox },           { FlowCmdOkId, ItemButton },        { FlowCmdCancelId, ItemButton },
};

const sDlgItem ScreenEffectRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { CmdScreenEffectId, ItemComboBox }, { CmdRunTypeId, ItemComboBox },
    { CmdLoopId, ItemCheckBox },           { FlowCmdOkId, ItemButton },         { FlowCmdCancelId, ItemButton },
};

// The ID number has a check box besides its edit and up-down, because the ID is optional;
// PictureEnableFor enables the edit from that box. CmdTimeId is not declared in this group's
// header: it is the run-time edit shared with other command dialogs.
const sDlgItem PictureRows[] = {
    { FlowCmdFocusPictureId, ItemStatic },  { CmdPictureId, ItemComboBox },
    { CmdPictureIdUsedId, ItemCheckBox },   { CmdPictureIdNumberId, ItemEdit },
    { CmdPictureIdNumberSpinId, ItemUpDown }, { CmdPlaceId, ItemComboBox },
    { CmdPlaceXId, ItemEdit },              { CmdPlaceXSpinId, ItemUpDown },
    { CmdPlaceYId, ItemEdit },              { CmdPlaceYSpinId, ItemUpDown },
    { CmdShiftXId, ItemEdit },              { CmdShiftXSpinId, ItemUpDown },
    { CmdShiftYId, ItemEdit },              { CmdShiftYSpinId, ItemUpDown },
    { CmdScaleId, ItemEdit },               { CmdScaleSpinId, ItemUpDown },
    { CmdPictureFollowId, ItemCheckBox },   { CmdPictureFrontId, ItemCheckBox },
    { CmdPictureTimeKindId, ItemComboBox }, { CmdTimeId, ItemEdit },
    { CmdTimeSpinId, ItemUpDown },          { CmdPauseId, ItemCheckBox },
    { FlowCmdOkId, ItemButton },            { FlowCmdCancelId, ItemButton },
};

// Each of the four trackbars has an edit of its own for its value, without an up-down. CmdScaleId
// and CmdScaleSpinId are the flash count here, not a scale, so code handling them has to know
// which dialog it is in.
const sDlgItem ScreenColorRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { CmdColourRedId, ItemTrackbar },   { CmdColourGreenId, ItemTrackbar },
    { CmdColourBlueId, ItemTrackbar },     { CmdColourStrengthId, ItemTrackbar }, { CmdColourRedTextId, ItemEdit },
    { CmdColourGreenTextId, ItemEdit },    { CmdColourBlueTextId, ItemEdit },  { CmdColourStrengthTextId, ItemEdit },
    { CmdColourPreviewId, ItemStatic },    { CmdColourRestoreId, ItemCheckBox }, { CmdTimeId, ItemEdit },
    { CmdTimeSpinId, ItemUpDown },         { CmdColourFlashId, ItemCheckBox }, { CmdScaleId, ItemEdit },
    { CmdScaleSpinId, ItemUpDown },        { FlowCmdOkId, ItemButton },        { FlowCmdCancelId, ItemButton },
};

const sDlgItem BackgroundRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { CmdBgNumberId, ItemEdit },   { CmdBgNumberSpinId, ItemUpDown },
    { CmdBgShowId, ItemComboBox },         { FlowCmdOkId, ItemButton },   { FlowCmdCancelId, ItemButton },
};

const sDlgItem SoundRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { CmdSoundId, ItemComboBox }, { CmdSoundOffScreenId, ItemCheckBox },
    { FlowCmdOkId, ItemButton },           { FlowCmdCancelId, ItemButton },
};

// CmdLoopId is the same id as in the two effect dialogs with a run type, here without the run-type
// combo.
const sDlgItem BgmRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { CmdBgmId, ItemComboBox },    { CmdBgmPlayId, ItemButton },
    { CmdLoopId, ItemCheckBox },           { FlowCmdOkId, ItemButton },   { FlowCmdCancelId, ItemButton },
};

}

// The header's extern declarations give these const objects external linkage; without that include
// they would be local to this file. Dialog id, class name and rows are matched by hand: the name
// is plain text that does not follow a renamed class, and a wrong row array would still compile.
const sDlgItemTable CmdGraphicItems = Table(CmdGraphicDlgId, "cCmdGraphicDlg", GraphicRows);
const sDlgItemTable CmdBaseAnimeSetItems = Table(CmdBaseAnimeSetDlgId, "cCmdBaseAnimeSetDlg", BaseAnimeSetRows);
const sDlgItemTable CmdAnimeItems = Table(CmdAnimeDlgId, "cCmdAnimeDlg", AnimeRows);
const sDlgItemTable CmdEffectItems = Table(CmdEffectDlgId, "cCmdEffectDlg", EffectRows);
const sDlgItemTable CmdCharaEffectItems = Table(CmdCharaEffectDlgId, "cCmdCharaEffectDlg", CharaEffectRows);
const sDlgItemTable CmdScreenEffectItems = Table(CmdScreenEffectDlgId, "cCmdScreenEffectDlg", ScreenEffectRows);
const sDlgItemTable CmdPictureItems = Table(CmdPictureDlgId, "cCmdPictureDlg", PictureRows);
const sDlgItemTable CmdScreenColorItems = Table(CmdScreenColorDlgId, "cCmdScreenColorDlg", ScreenColorRows);
const sDlgItemTable CmdBackgroundItems = Table(CmdBackgroundDlgId, "cCmdBackgroundDlg", BackgroundRows);
const sDlgItemTable CmdSoundItems = Table(CmdSoundDlgId, "cCmdSoundDlg", SoundRows);
const sDlgItemTable CmdBgmItems = Table(CmdBgmDlgId, "cCmdBgmDlg", BgmRows);
