/*
 * Builds the item tables of the two command pickers and of the two dialogs that hold only shared
 * controls; each pair uses one row array and differs in dialog id and name.
 */
#include "editor/flows/flowcmdids.h"

#include "editor/flows/cmdpickerrows.h"

#include <iterator>

namespace {

// Row 0 is the picture, so the buttons take rows 1 to CmdPickerRowCount - 1 and the array index
// equals the number given to CmdPickerButtonId.
struct sPickerRows {
    sDlgItem items[CmdPickerRowCount];
    constexpr sPickerRows() : items()
    {
        items[0] = { FlowCmdFocusPictureId, ItemStatic };
        for (int row = 1; row < CmdPickerRowCount; ++row)
            items[row] = { CmdPickerButtonId(row), ItemButton };
    }
};

// constexpr makes the compiler fill the rows, so a write past the array would not compile.
constexpr sPickerRows PickerRows;

// The dialogs that hold only the shared controls.
const sDlgItem SharedCmdRows[] = {
    { FlowCmdFocusPictureId, ItemStatic }, { CmdTimeId, ItemEdit },         { CmdTimeSpinId, ItemUpDown },
    { CmdCloneId, ItemEdit },              { CmdCloneSpinId, ItemUpDown },  { CmdParallelId, ItemCheckBox },
    { FlowCmdOkId, ItemButton },           { FlowCmdCancelId, ItemButton },
};

}

const sDlgItemTable CmdPickerItems = { CmdPickerDlgId, "cCmdPickerDlg", PickerRows.items, CmdPickerRowCount };
const sDlgItemTable ItemCmdPickerItems = { ItemCmdPickerDlgId, "cItemCmdPickerDlg", PickerRows.items,
                                           CmdPickerRowCount };
const sDlgItemTable CmdWaitItems = { CmdWaitDlgId, "cCmdWaitDlg", SharedCmdRows,
                                     static_cast<int>(std::size(SharedCmdRows)) };
const sDlgItemTable CmdMoveOffItems = { CmdMoveOffDlgId, "cCmdMoveOffDlg", SharedCmdRows,
                                        static_cast<int>(std::size(SharedCmdRows)) };
