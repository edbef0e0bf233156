/*
 * Looks up a control's notification in two independent tables, so the operation it runs and
 * whether it counts as a value change can differ: LBN_SELCHANGE on a list gives Change but false,
 * BN_CLICKED on a button gives None but true.
 */
#include "ui/ctrlkind.h"

namespace {

struct sCallRow {
    int kind;
    unsigned code;
    eCtrlCall call;
};

const sCallRow CallTable[] = {
    { KindEditVal, NotifyEnUpdate, eCtrlCall::Change },
    { KindEditVal, NotifyEnKillFocus, eCtrlCall::KillFocus },
    { KindText, NotifyEnUpdate, eCtrlCall::Change },
    { KindText, NotifyEnKillFocus, eCtrlCall::KillFocus },
    { KindCombo, NotifyCbnSelChange, eCtrlCall::Change },
    { KindList, NotifyLbnSelChange, eCtrlCall::Change },
    { KindList, NotifyLbnKillFocus, eCtrlCall::KillFocus },
};

struct sChangeRow {
    int kind;
    unsigned code;
    // When set, code is ignored, so a check box matches on any notification.
    bool anyCode;
};

const sChangeRow ChangeTable[] = {
    { KindButton, NotifyBnClicked, false },
    { KindEditVal, NotifyEnUpdate, false },
    { KindText, NotifyEnUpdate, false },
    { KindCheck, 0, true },
    { KindCombo, NotifyCbnSelChange, false },
};

}

eCtrlCall CtrlCallFor(int kind, unsigned code)
{
    // Both must match: code 1 is shared by combo and list boxes.
    for (const sCallRow& row : CallTable)
        if (row.kind == kind && row.code == code)
            return row.call;
    return eCtrlCall::None;
}

bool CtrlCodeMeansChange(int kind, unsigned code)
{
    for (const sChangeRow& row : ChangeTable)
        if (row.kind == kind && (row.anyCode || row.code == code))
            return true;
    return false;
}
