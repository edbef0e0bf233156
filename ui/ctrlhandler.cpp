/*
 * Table lookup behind cCtrlHandler::Test: each listed kind accepts exactly one notification code.
 */
#include "ui/ctrlhandler.h"

#include "ui/ctrlkind.h"

namespace {

struct sAcceptRow {
    int32_t kind;
    unsigned code;
};

constexpr unsigned NotifyEnChange = 0x0300;  // EN_CHANGE

const sAcceptRow AcceptTable[] = {
    { KindButton, NotifyBnClicked },
    { KindEditVal, NotifyEnChange },
    { KindText, NotifyEnChange },
    { KindCheck, NotifyBnClicked },
    { KindCombo, NotifyCbnSelChange },
    { KindList, NotifyLbnSelChange },
};

}

bool CtrlHandlerAccepts(int32_t kind, unsigned code)
{
    for (const sAcceptRow& row : AcceptTable)
        if (row.kind == kind)
            return row.code == code;
    // Kinds without a row, such as the unset -1 of a fresh record, accept no code.
    return false;
}
