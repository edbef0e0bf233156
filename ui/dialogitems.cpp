/*
 * Gathers the framework's own dialog tables into one list that a caller walks by index, and names
 * item classes for messages.
 */
#include "ui/dialogitems.h"

#include "ui/inputdialogids.h"

#include <iterator>

namespace {

// One line per dialog class.
const sDlgItemTable* const AllTables[] = {
    &ValueInputItems,
    &StringInputItems,
    &MessageWndItems,
};

// Order follows eItemClass, whose value is the index: ItemStatic is 4 and gives "static".
const char* const ItemClassNames[] = {
    "any item", "edit", "button", "check box", "static", "combo box", "list box", "scroll bar", "trackbar", "up-down",
};

}

int DialogItemTableCount()
{
    return static_cast<int>(std::size(AllTables));
}

// An index out of range gives the first table.
const sDlgItemTable& DialogItemTableAt(int index)
{
    return *AllTables[index >= 0 && index < DialogItemTableCount() ? index : 0];
}

const char* ItemClassName(eItemClass itemClass)
{
    const int i = static_cast<int>(itemClass);
    return i >= 0 && i < static_cast<int>(std::size(ItemClassNames)) ? ItemClassNames[i] : "?";
}
