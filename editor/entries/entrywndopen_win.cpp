/*
 * Builds the context an entry window works on from the program's global documents, and opens the
 * windows of the default entries. The editing state is global too, so each opening redirects it
 * before the window is made.
 */
#include "editor/entries/entrywndopen_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "editor/shared/editorhost.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/itemdatawnd_win.h"
#include "ui/windowmanager_win.h"

cEntryEditContext ProgramEntryContext(eEntryKind kind)
{
    cEntryEditContext context =
        cEntryEditContext::FromEditState(StageEdit, ProgramStage(), CommonPalette, kind, PrjOption);
    context.commonVarNames = &CommonVarNames;
    // Undo goes through the editor host while there is one; otherwise the snapshot is pushed
    // straight onto the stage's editing state.
    context.pushUndo = [](int32_t mask) {
        if (iEditorHost* host = EditorHost())
            host->PushUndo(mask);
        else
            StageEdit.PushSnapshot(mask);
    };
    context.redraw = [] {
        if (iEditorHost* host = EditorHost())
            host->RefreshAfterEntry();
    };
    return context;
}

void OpenDefaultEntry(eEntryKind kind, cWindow* owner, cWindowManager* manager, cBlockDataWnd*& blockWnd,
                      cCharaDataWnd*& charaWnd, cItemDataWnd*& itemWnd)
{
    // Set before the context is built, because ProgramEntryContext passes StageEdit on to
    // FromEditState.
    StageEdit.m_EditSource = EditSourceDefaultEntry;
    const cEntryEditContext context = ProgramEntryContext(kind);
    switch (kind) {
    case EntryBlock:
        StageEdit.m_pEditBlock = &PrjOption.defBlock;
        ReplaceEntryWindow(blockWnd, context, owner, manager);
        break;
    case EntryChara:
        StageEdit.m_pEditChara = &PrjOption.defChara;
        ReplaceEntryWindow(charaWnd, context, owner, manager);
        break;
    case EntryItem:
        StageEdit.m_pEditItem = &PrjOption.defItem;
        ReplaceEntryWindow(itemWnd, context, owner, manager);
        break;
    }
}
