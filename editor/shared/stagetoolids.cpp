/*
 * Pairs the item ids of two dialogs with the kind of control behind each id, then joins each list
 * with its dialog id, a class name and a row count in a table other code can reach. The row arrays
 * themselves stay private here.
 */
#include "editor/shared/stagetoolids.h"

#include <iterator>

namespace {

const sDlgItem GraphicPickerRows[] = {
    { StageToolCanvasId, ItemStatic },
};

const sDlgItem BitmapConvRows[] = {
    { StageToolCanvasId, ItemStatic },
    { ConvFileListId, ItemListBox },
    { ConvUseTransparentId, ItemCheckBox },
    { ConvTransparentIndexId, ItemEdit },
    { ConvTransparentSpinId, ItemUpDown },
    { ConvReplaceLineId, ItemCheckBox },
    { ConvLineInId, ItemEdit },
    { ConvLineInSpinId, ItemUpDown },
    { ConvLineOutId, ItemEdit },
    { ConvLineOutSpinId, ItemUpDown },
    { ConvInPlaceId, ItemCheckBox },
    { ConvOutputFolderId, ItemEdit },
    { ConvBrowseId, ItemButton },
    { ConvAddId, ItemButton },
    { ConvClearId, ItemButton },
    { ConvRunId, ItemButton },
};

}

// The row count comes from the array itself, so an added row is counted without another edit.
const sDlgItemTable GraphicPickerItems = { GraphicPickerDlgId, "cGraphicPickerDlg", GraphicPickerRows,
                                           static_cast<int>(std::size(GraphicPickerRows)) };
const sDlgItemTable BitmapConvItems = { BitmapConvDlgDialog, "cBitmapConvDlg", BitmapConvRows,
                                        static_cast<int>(std::size(BitmapConvRows)) };
