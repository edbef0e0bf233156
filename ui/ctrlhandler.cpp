#include "ui/ctrlhandler.h"

namespace {

struct sAcceptRow {
    int32_t kind;
    unsigned code;
};

// Control kinds: 1 button, 2 numeric edit, 3 text edit, 5 check box,
// 7 combo box, 8 list box.
const sAcceptRow AcceptTable[] = {
    { 1, 0 },      // BN_CLICKED
    { 2, 0x300 },  // EN_CHANGE
    { 3, 0x300 },  // EN_CHANGE
    { 5, 0 },      // BN_CLICKED
    { 7, 1 },      // CBN_SELCHANGE
    { 8, 1 },      // LBN_SELCHANGE
};

}

bool CtrlHandlerAccepts(int32_t kind, unsigned code)
{
    for (const sAcceptRow& row : AcceptTable)
        if (row.kind == kind)
            return row.code == code;
    return false;
}
