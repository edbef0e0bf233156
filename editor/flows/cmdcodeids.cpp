/*
 * Lists the items of the code dialog with the kind of control each must be. The count is taken
 * from the array, so an added row is included automatically.
 */
#include "editor/flows/cmdcodeids.h"

#include "editor/flows/flowcmdids.h"

#include <iterator>

namespace {

const sDlgItem CodeRows[] = {
    { FlowCmdFocusPictureId, ItemStatic },   { CmdCodeTextId, ItemEdit },
    { CmdCodeCommonVarId, ItemComboBox },    { CmdCodeCommonRenameId, ItemButton },
    { CmdCodeStageVarId, ItemComboBox },     { CmdCodeStageRenameId, ItemButton },
    { FlowCmdOkId, ItemButton },             { FlowCmdCancelId, ItemButton },
};

}

const sDlgItemTable CmdCodeItems = { CmdCodeDlgId, "cCmdCodeDlg", CodeRows, static_cast<int>(std::size(CodeRows)) };
