#pragma once
// Which dialog items each dialog binds, registers or finds, and the class of
// window each must be. A dialog names its item ids only through these tables'
// constants, so the check tool (tools/check_dialog_ids) can hold every table
// against the dialog templates of the resources at build time: a missing item
// is otherwise found only when the dialog opens.
#include <cstdint>

enum eItemClass {
    ItemAny,        // shown, hidden or enabled only
    ItemEdit,
    ItemButton,     // any button, check boxes included
    ItemCheckBox,   // a button with a check, three-state or radio style
    ItemStatic,
    ItemComboBox,
    ItemListBox,
    ItemScrollBar,
    ItemTrackbar,
    ItemUpDown,
};

struct sDlgItem {
    uint16_t id;
    eItemClass itemClass;
};

struct sDlgItemTable {
    uint16_t dialog;          // resource id of the dialog template
    const char* name;         // the dialog class, for messages
    const sDlgItem* items;
    int count;
};

// The framework's own dialogs' tables (the program's list adds the editors': app/dialogtables.h).
int DialogItemTableCount();
const sDlgItemTable& DialogItemTableAt(int index);

const char* ItemClassName(eItemClass itemClass);
