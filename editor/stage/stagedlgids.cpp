/*
 * Lists which items the new-stage and stage options dialogs contain, and of which kind. The rows
 * stay private to this file; other code reaches them through the two exported tables, which pair
 * them with dialog id and class name.
 */
#include "editor/stage/stagedlgids.h"

#include <iterator>

namespace {

const sDlgItem NewStageRows[] = {
    { NewStageTemplateId, ItemEdit },
    { NewStageTemplateBrowseId, ItemButton },
    { NewStagePaletteChoiceId, ItemComboBox },
    { NewStagePalettePathId, ItemEdit },
    { NewStagePaletteBrowseId, ItemButton },
    { StageDlgOkId, ItemButton },
    { StageDlgCancelId, ItemButton },
};

const sDlgItem StageOptionRows[] = {
    { StageOptionCanvasId, ItemStatic },
    { StageOptionUndoCountId, ItemEdit },
    { StageOptionUndoSpinId, ItemUpDown },
    { StageOptionWheelId, ItemComboBox },
    { StageDlgOkId, ItemButton },
    { StageDlgCancelId, ItemButton },
};

}

// The count comes from the array itself, so a row added above is included without another change.
const sDlgItemTable NewStageItems = { NewStageDlgDialog, "cNewStageDlg", NewStageRows,
                                      static_cast<int>(std::size(NewStageRows)) };
const sDlgItemTable StageOptionItems = { StageOptionDlgDialog, "cStageOptionDlg", StageOptionRows,
                                         static_cast<int>(std::size(StageOptionRows)) };
