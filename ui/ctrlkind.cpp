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
    bool anyCode;
};

const sChangeRow ChangeTable[] = {
    { KindButton, NotifyBnClicked, false },
    { KindEditVal, NotifyEnUpdate, false },
    { KindText, NotifyEnUpdate, false },
    { KindCheck, 0, true },
    { KindCombo, NotifyCbnSelChange, false },
};

const sChangeRow EditTable[] = {
    { KindEditVal, NotifyEnUpdate, false },
    { KindText, NotifyEnUpdate, false },
    { KindCheck, NotifyBnClicked, false },
    { KindCombo, NotifyCbnSelChange, false },
};

bool InTable(const sChangeRow* rows, int count, int kind, unsigned code)
{
    for (int i = 0; i < count; ++i)
        if (rows[i].kind == kind && (rows[i].anyCode || rows[i].code == code))
            return true;
    return false;
}

}

eCtrlCall CtrlCallFor(int kind, unsigned code)
{
    for (const sCallRow& row : CallTable)
        if (row.kind == kind && row.code == code)
            return row.call;
    return eCtrlCall::None;
}

bool CtrlCodeMeansChange(int kind, unsigned code)
{
    return InTable(ChangeTable, static_cast<int>(sizeof ChangeTable / sizeof ChangeTable[0]), kind, code);
}

bool CtrlCodeMeansEdit(int kind, unsigned code)
{
    return InTable(EditTable, static_cast<int>(sizeof EditTable / sizeof EditTable[0]), kind, code);
}
