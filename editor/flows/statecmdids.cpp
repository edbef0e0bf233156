/*
 * Describes the controls of the status, flow-change, stage-clear, wait, message, warp, target and
 * item-get command dialogs as pairs of item id and control kind. Each private row array is wrapped
 * by Table with its dialog id and class name, and the resulting objects are what the rest of the
 * program can refer to. Each list opens with the shared focus picture and closes with OK and
 * Cancel. The data is constant, with no state and no required call order.
 */
#include "editor/flows/statecmdids.h"

#include "editor/flows/flowcmdids.h"

#include <cstddef>

namespace {

// Deduces the row count from the array type, so no count has to be kept by hand when rows change:
// GameWaitRows gives 5, MessageRows 32. It accepts only a real array, since a pointer carries no
// length.
template <std::size_t N>
constexpr sDlgItemTable Table(uint16_t dialog, const char* name, const sDlgItem (&rows)[N])
{
    return { dialog, name, rows, static_cast<int>(N) };
}

// The object, status, scope, number and rename controls occur once for the left side and once for
// the right. Both sets live in the same dialog, so they need separate ids, and a change to one
// side usually has a twin on the other. The right side adds a constant and a low and high random
// bound, each an edit with an up-down.
const sDlgItem StatusRows[] = {
    { FlowCmdFocusPictureId, ItemStatic },   { StatusCmdLeftKindId, ItemComboBox },
    { StatusCmdObjectId, ItemComboBox },        { StatusCmdStatusId, ItemComboBox },
    { StatusCmdScopeId, ItemComboBox },         { StatusCmdNumberId, ItemComboBox },
    { StatusCmdRenameId, ItemButton },          { StatusCmdBarId, ItemCheckBox },
    { StatusCmdInvincibleId, ItemCheckBox },    { StatusCmdOperatorId, ItemComboBox },
    { StatusCmdRightKindId, ItemComboBox },     { StatusCmdConstantId, ItemEdit },
    { StatusCmdConstantSpinId, ItemUpDown },    { StatusCmdRandomLowId, ItemEdit },
    { StatusCmdRandomLowSpinId, ItemUpDown },   { StatusCmdRandomHighId, ItemEdit },
    { StatusCmdRandomHighSpinId, ItemUpDown },  { StatusCmdRightObjectId, ItemComboBox },
    { StatusCmdRightStatusId, ItemComboBox },   { StatusCmdRightScopeId, ItemComboBox },
    { StatusCmdRightNumberId, ItemComboBox },   { StatusCmdRightRenameId, ItemButton },
    { StatusCmdPercentId, ItemCheckBox },       { StatusCmdPercentModeId, ItemComboBox },
    { FlowCmdOkId, ItemButton },             { FlowCmdCancelId, ItemButton },
};

// FlowChangeSetFlowsId is a button beside the flow combo, not an edit: the flows themselves are
// edited on a separate modal page.
const sDlgItem FlowChangeRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { FlowChangeOpId, ItemComboBox }, { FlowChangeFlowId, ItemComboBox },
    { FlowChangeSetFlowsId, ItemButton },  { FlowCmdOkId, ItemButton },      { FlowCmdCancelId, ItemButton },
};

// The start position and the map position each have a check box and their own X and Y edits with
// up-downs. Only the start group has a facing combo.
const sDlgItem StageClearRows[] = {
    { FlowCmdFocusPictureId, ItemStatic },  { StageClearModeId, ItemComboBox },
    { StageClearNumberId, ItemEdit },       { StageClearNumberSpinId, ItemUpDown },
    { StageClearStartMoveId, ItemCheckBox }, { StageClearStartXId, ItemEdit },
    { StageClearStartXSpinId, ItemUpDown }, { StageClearStartYId, ItemEdit },
    { StageClearStartYSpinId, ItemUpDown }, { StageClearFacingId, ItemComboBox },
    { StageClearMapMoveId, ItemCheckBox },  { StageClearMapXId, ItemEdit },
    { StageClearMapXSpinId, ItemUpDown },   { StageClearMapYId, ItemEdit },
    { StageClearMapYSpinId, ItemUpDown },   { FlowCmdOkId, ItemButton },
    { FlowCmdCancelId, ItemButton },
};

// CmdTimeId and CmdTimeSpinId are shared with the message dialog below and with the picture and
// screen colour dialogs, so renumbering them affects all of these templates.
const sDlgItem GameWaitRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { CmdTimeId, ItemEdit }, { CmdTimeSpinId, ItemUpDown },
    { FlowCmdOkId, ItemButton },           { FlowCmdCancelId, ItemButton },
};

// The longest list here. The common and the stage variable each pair a combo with a rename button,
// and the ID number has a check box besides its edit and up-down. MessageTextId is the one edit
// without an up-down, as it holds text and not a number.
const sDlgItem MessageRows[] = {
    { FlowCmdFocusPictureId, ItemStatic },  { MessageTextId, ItemEdit },
    { MessageVarsId, ItemCheckBox },        { MessageAutoUpdateId, ItemCheckBox },
    { MessageIntervalId, ItemEdit },        { MessageIntervalSpinId, ItemUpDown },
    { MessageCommonVarId, ItemComboBox },   { MessageCommonRenameId, ItemButton },
    { MessageStageVarId, ItemComboBox },    { MessageStageRenameId, ItemButton },
    { MessageWindowId, ItemCheckBox },      { MessageEraseId, ItemCheckBox },
    { MessageIdUsedId, ItemCheckBox },      { MessageIdNumberId, ItemEdit },
    { MessageIdNumberSpinId, ItemUpDown },  { MessagePlaceId, ItemComboBox },
    { MessageXId, ItemEdit },               { MessageXSpinId, ItemUpDown },
    { MessageYId, ItemEdit },               { MessageYSpinId, ItemUpDown },
    { MessageShiftXId, ItemEdit },          { MessageShiftXSpinId, ItemUpDown },
    { MessageShiftYId, ItemEdit },          { MessageShiftYSpinId, ItemUpDown },
    { MessageKeepOnScreenId, ItemCheckBox }, { MessageFollowId, ItemCheckBox },
    { MessageTimeKindId, ItemComboBox },    { CmdTimeId, ItemEdit },
    { CmdTimeSpinId, ItemUpDown },          { MessagePauseId, ItemCheckBox },
    { FlowCmdOkId, ItemButton },            { FlowCmdCancelId, ItemButton },
};

// Two ways of giving the destination share this dialog: direction and distance, or a base with
// target coordinates. Each axis has two edits, the second for dots, and a flip box, so a change to
// the X rows normally needs the same change in the Y rows.
const sDlgItem WarpRows[] = {
    { FlowCmdFocusPictureId, ItemStatic },   { WarpAimId, ItemComboBox },
    { WarpDirectionId, ItemComboBox },       { WarpDistanceId, ItemEdit },
    { WarpDistanceSpinId, ItemUpDown },      { WarpDistanceCloneId, ItemEdit },
    { WarpDistanceCloneSpinId, ItemUpDown }, { WarpBaseId, ItemComboBox },
    { WarpTargetXId, ItemEdit },             { WarpTargetXSpinId, ItemUpDown },
    { WarpTargetXDotId, ItemEdit },          { WarpTargetXDotSpinId, ItemUpDown },
    { WarpFlipXId, ItemCheckBox },           { WarpTargetYId, ItemEdit },
    { WarpTargetYSpinId, ItemUpDown },       { WarpTargetYDotId, ItemEdit },
    { WarpTargetYDotSpinId, ItemUpDown },    { WarpFlipYId, ItemCheckBox },
    { FlowCmdOkId, ItemButton },             { FlowCmdCancelId, ItemButton },
};

// The faction and character numbers are edits with up-downs, each accompanied by a check box; the
// four exclusions are independent boxes.
const sDlgItem TargetRows[] = {
    { FlowCmdFocusPictureId, ItemStatic },   { TargetWhoId, ItemComboBox },
    { TargetRangeId, ItemComboBox },         { TargetFactionId, ItemEdit },
    { TargetFactionSpinId, ItemUpDown },     { TargetAllFactionsId, ItemCheckBox },
    { TargetUseCharaId, ItemCheckBox },      { TargetCharaId, ItemEdit },
    { TargetCharaSpinId, ItemUpDown },       { TargetNotSelfId, ItemCheckBox },
    { TargetNotInvincibleId, ItemCheckBox }, { TargetNotPassThroughId, ItemCheckBox },
    { TargetNotBlockCharaId, ItemCheckBox }, { FlowCmdOkId, ItemButton },
    { FlowCmdCancelId, ItemButton },
};

const sDlgItem Status2Rows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { Status2ObjectId, ItemComboBox }, { Status2FlagId, ItemComboBox },
    { Status2ValueId, ItemComboBox },      { FlowCmdOkId, ItemButton },       { FlowCmdCancelId, ItemButton },
};

// ItemGetNoteId is a static like the focus picture, so it shows something but takes no input. It
// is listed all the same, because the table covers the dialog's fixed controls too.
const sDlgItem ItemGetRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { ItemGetPaletteId, ItemComboBox }, { ItemGetItemId, ItemComboBox },
    { ItemGetNoteId, ItemStatic },         { FlowCmdOkId, ItemButton },        { FlowCmdCancelId, ItemButton },
};

}

// A new dialog needs three things to agree: its row array, its entry here and an extern
// declaration in the header, without which the const object stays local to this file. The class
// name is a string, so renaming a dialog class does not update it, and the compiler does not
// notice a row array paired with the wrong dialog id.
const sDlgItemTable CmdStatusItems = Table(CmdStatusDlgId, "cCmdStatusDlg", StatusRows);
const sDlgItemTable CmdFlowChangeItems = Table(CmdFlowChangeDlgId, "cCmdFlowChangeDlg", FlowChangeRows);
const sDlgItemTable CmdStageClearItems = Table(CmdStageClearDlgId, "cCmdStageClearDlg", StageClearRows);
const sDlgItemTable CmdGameWaitItems = Table(CmdGameWaitDlgId, "cCmdGameWaitDlg", GameWaitRows);
const sDlgItemTable CmdMessageItems = Table(CmdMessageDlgId, "cCmdMessageDlg", MessageRows);
const sDlgItemTable CmdWarpItems = Table(CmdWarpDlgId, "cCmdWarpDlg", WarpRows);
const sDlgItemTable CmdTargetItems = Table(CmdTargetDlgId, "cCmdTargetDlg", TargetRows);
const sDlgItemTable CmdStatus2Items = Table(CmdStatus2DlgId, "cCmdStatus2Dlg", Status2Rows);
const sDlgItemTable CmdItemGetItems = Table(CmdItemGetDlgId, "cCmdItemGetDlg", ItemGetRows);
