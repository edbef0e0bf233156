#pragma once
// Opening an entry window: the context of the program's documents for the
// record the editing state names, and the replacement of the window an
// owner member holds. The window disables the other managed windows while
// it exists and enables them again before it goes (cPropWnd).
#include "data/datacontext.h"
#include "editor/shared/entryeditcontext.h"
#include "ui/ctrlregistry.h"
#include "ui/messagebox.h"
#include "ui/othersaway_win.h"

#include <new>

class cBlockDataWnd;
class cCharaDataWnd;
class cItemDataWnd;
class cWindow;
class cWindowManager;

// The program's stage, common palette, common variable names and project
// options, the editing state's record under edit (its edit source, cell,
// chosen palette and index), and the main window's undo.
cEntryEditContext ProgramEntryContext(eEntryKind kind);

// The window the holder member keeps is replaced by a new one on the
// context, listed with the window manager under that member.
template <class Wnd>
void ReplaceEntryWindow(Wnd*& holder, const cEntryEditContext& context, cWindow* owner, cWindowManager* manager)
{
    DeleteAndNull(holder);
    Wnd* made = new (std::nothrow) Wnd(context, owner, manager);
    if (!made) {
        OutOfMemory();
        return;
    }
    holder = made;
    made->Register(made, &holder);
    made->Create(DialogDisableOthers);
}

// The project options' buttons "ブロック", "キャラ" and "アイテム": the
// window of the default entry of that kind, kept in the owner's member of
// that kind.
void OpenDefaultEntry(eEntryKind kind, cWindow* owner, cWindowManager* manager, cBlockDataWnd*& blockWnd,
                      cCharaDataWnd*& charaWnd, cItemDataWnd*& itemWnd);
