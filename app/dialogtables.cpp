#include "app/dialogtables.h"

#include "editor/stage/stagesettingsids.h"
#include "editor/stage/stagetoolids.h"

#include <iterator>

namespace {

// One line per dialog class of the editors.
const sDlgItemTable* const EditorTables[] = {
    &GraphicPickerItems,
    &BitmapConvItems,
    &StageBasicPageItems(),
    &StageAdvancedPageItems(),
    &StageAdvanced2PageItems(),
    &BackgroundDlgItems,
};

constexpr int EditorTableCount = static_cast<int>(std::size(EditorTables));

}

int ProgramDialogTableCount()
{
    return DialogItemTableCount() + EditorTableCount;
}

const sDlgItemTable& ProgramDialogTableAt(int index)
{
    const int framework = DialogItemTableCount();
    if (index < framework)
        return DialogItemTableAt(index);
    const int i = index - framework;
    return *EditorTables[i < EditorTableCount ? i : 0];
}
