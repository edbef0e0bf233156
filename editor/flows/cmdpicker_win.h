#pragma once
// The row edit of a flow page's command list: runs the character (205) or
// the item (216) command picker on a command, over the list, and keeps the
// edit only when the parameter dialog was closed with OK.
#include "ui/ctrl_win.h"

class cEdCommand;
class cEntryEditContext;
class cWindow;
class cWindowManager;

enum eCmdPickerKind { CmdPickerChara, CmdPickerItem };

// page: the flow page that owns the list (the picker asks it to redraw its
// lists); list: the command list, over which the dialogs open; isNew: the
// list has just inserted the command. The picker and the parameter dialog
// work on a copy, written back on IDOK. entry: the context of the entry
// window that owns the list, for the dialogs that ask about it. Returns
// IDOK (1) or 0.
int RunCmdPicker(eCmdPickerKind kind, cWindow* page, cWindowManager* manager, cCtrl* list, cEdCommand& command,
                 int isNew, cEntryEditContext* entry = nullptr);
