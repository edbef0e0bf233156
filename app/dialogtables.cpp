#include "app/dialogtables.h"

#include "editor/project/databaseids.h"

namespace {

// The editors' tables after the framework's, in the order of this list.
struct sEditorTables {
    const sDlgItemTable* tables;
    const int* count;
};

const sEditorTables EditorTables[] = {
    { DbPageItems, &DbPageItemTableCount },
};

}

int ProgramDialogTableCount()
{
    int n = DialogItemTableCount();
    for (const sEditorTables& e : EditorTables)
        n += *e.count;
    return n;
}

const sDlgItemTable& ProgramDialogTableAt(int index)
{
    if (index < DialogItemTableCount())
        return DialogItemTableAt(index);
    index -= DialogItemTableCount();
    for (const sEditorTables& e : EditorTables) {
        if (index < *e.count)
            return e.tables[index];
        index -= *e.count;
    }
    return DialogItemTableAt(0);
}
