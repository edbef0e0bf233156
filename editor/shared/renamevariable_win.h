#pragma once
// The "_" button beside a list of variables: renames the variable the list
// shows, in place. The common names file is written at once, so a common
// name stays changed whatever the dialog that asked does afterwards; a
// stage variable's new name marks the stage as changed.
class cCtrl;

// scope 0 common, 1 the open stage's variables; number 0 (no variable) or a
// number without a name beeps, another scope does nothing. The string input
// opens by the button. 1 when the name changed: the caller rebuilds the
// list's rows then.
int RenameVariable(int scope, int number, cCtrl* combo, cCtrl* button);
