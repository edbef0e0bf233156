#pragma once
// The command ids of the record lists: which id each list operation answers
// to, in the four command groups and two command sets, and which key of a
// modal dialog stands for which operation.
#include <cstdint>

// The seven operations a list command can run, in slot order.
enum eListSlot {
    ListSlotCut,
    ListSlotCopy,
    ListSlotPaste,
    ListSlotAppend,
    ListSlotInsert,
    ListSlotClear,
    ListSlotDelete,
    ListSlotCount
};

// Command ids of one list, one per slot; 0 is a slot without a command.
struct sListIds {
    uint16_t id[ListSlotCount] = {};
};

// Set 0 keeps every record at its number (append and clear); set 1 inserts
// and deletes anywhere.
constexpr int ListSetFixed = 0;
constexpr int ListSetVariable = 1;
constexpr int ListGroupCount = 4;

// The ids a list of the given set and group (1 to 4) answers to from its
// accelerator table or its popup menu. False, ids untouched, for any other set
// or group.
bool ListAccelIds(int set, int group, sListIds& ids);
bool ListPopupIds(int set, int group, sListIds& ids);

// The accelerator table and popup menu that carry a set and group's ids; 0 for
// an unknown set or group.
int ListAccelTable(int set, int group);
int ListPopupMenu(int set, int group);

// What a list starts with until its page gives it a group.
sListIds ListDefaultAccelIds();
sListIds ListDefaultPopupIds();

// Virtual-key codes of the list keys (the Win32 values).
constexpr int ListKeyDelete = 0x2E;   // VK_DELETE

// The slot that a key of a modal dialog runs: of the slots bound to that key
// and holding an id, the last one, so that one press changes the list once
// when a list holds the ids of both sets. -1 when no slot answers.
int ListSlotForKey(const sListIds& accel, int virtualKey, bool ctrlHeld);
