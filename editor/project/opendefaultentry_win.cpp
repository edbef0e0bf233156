/*
 * Opens a block, character or item window on the matching default entry in PrjOption. One template
 * does the work, and each overload supplies only the StageEdit pointer to set and the entry it
 * points to, so the window edits the project's entry itself through that pointer.
 */
#include "editor/project/opendefaultentry_win.h"

#include "app/appobjects_win.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/itemdatawnd_win.h"
#include "ui/ctrlregistry.h"
#include "ui/messagebox.h"

#include <new>

namespace {

template <class Wnd, class Entry>
void Open(Wnd*& holder, cWindow* owner, cWindowManager* manager, Entry* (cStageEdit::*edited), Entry& entry)
{
    // The source and the entry pointer are set before the window is made, so its constructor and
    // Create can already rely on them.
    StageEdit.m_EditSource = EditSourceDefaultEntry;
    StageEdit.*edited = &entry;
    if (manager)
        manager->EnableAll(0);
    DeleteAndNull(holder);
    Wnd* made = new (std::nothrow) Wnd(1, owner, manager);
    if (!made) {
        OutOfMemory();
        return;
    }
    holder = made;
    // The manager gets the address of the holder, so the holder must outlive the window.
    made->Register(made, &holder);
    made->Create();
}

}

void OpenDefaultEntry(cBlockDataWnd*& holder, cWindow* owner, cWindowManager* manager)
{
    Open(holder, owner, manager, &cStageEdit::m_pEditBlock, PrjOption.defBlock);
}

void OpenDefaultEntry(cCharaDataWnd*& holder, cWindow* owner, cWindowManager* manager)
{
    Open(holder, owner, manager, &cStageEdit::m_pEditChara, PrjOption.defChara);
}

void OpenDefaultEntry(cItemDataWnd*& holder, cWindow* owner, cWindowManager* manager)
{
    Open(holder, owner, manager, &cStageEdit::m_pEditItem, PrjOption.defItem);
}
