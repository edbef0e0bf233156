/*
 * Lists the controls of the palette window and of the data move dialog as id and type pairs, each
 * list wrapped in a table with its dialog id, class name and row count.
 */
#include "editor/stage/paletteids.h"

#include <iterator>

namespace {

const sDlgItem PaletteWndRows[] = {
    { PaletteWndCanvas, ItemStatic },
    { PaletteWndScrollBar, ItemScrollBar },
};

const sDlgItem DataMoveRows[] = {
    { DataMoveStartId, ItemEdit },     { DataMoveStartSpinId, ItemUpDown }, { DataMoveEndId, ItemEdit },
    { DataMoveEndSpinId, ItemUpDown }, { DataMoveDestId, ItemEdit },        { DataMoveDestSpinId, ItemUpDown },
    { DataMoveOperationId, ItemComboBox }, { DataMoveOkId, ItemButton },    { DataMoveCancelId, ItemButton },
};

}

// std::size takes the count from the array, so an added row is counted without a second edit.
const sDlgItemTable PaletteWndItems = { PaletteWndDialog, "cPaletteWnd", PaletteWndRows,
                                        static_cast<int>(std::size(PaletteWndRows)) };
const sDlgItemTable DataMoveItems = { DataMoveDlgId, "cDataMoveDlg", DataMoveRows,
                                      static_cast<int>(std::size(DataMoveRows)) };
