/*
 * Defines the item tables of the input and message dialogs, which dialogitems.cpp lists. The value
 * input differs from the string input only by its up-down control.
 */
#include "ui/inputdialogids.h"

#include <iterator>

namespace {

const sDlgItem ValueInputRows[] = {
    { InputEditId, ItemEdit },
    { InputSpinId, ItemUpDown },
    { InputOkId, ItemButton },
    { InputCancelId, ItemButton },
};

const sDlgItem StringInputRows[] = {
    { InputEditId, ItemEdit },
    { InputOkId, ItemButton },
    { InputCancelId, ItemButton },
};

const sDlgItem MessageWndRows[] = {
    { MessageTextId, ItemStatic },
};

}

// The header's extern declarations give these const tables external linkage; std::size keeps each
// count in step with its rows.
const sDlgItemTable ValueInputItems = { ValueInputDlgId, "cValueInputDlg", ValueInputRows,
                                        static_cast<int>(std::size(ValueInputRows)) };
const sDlgItemTable StringInputItems = { StringInputDlgId, "cStringInputDlg", StringInputRows,
                                         static_cast<int>(std::size(StringInputRows)) };
const sDlgItemTable MessageWndItems = { MessageWndDlgId, "cMessageWnd", MessageWndRows,
                                        static_cast<int>(std::size(MessageWndRows)) };
