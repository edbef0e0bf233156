#include "editor/entries/opencond_win.h"

#include "data/edcond.h"
#include "editor/entries/entryeditcontext.h"

int OpenCondDlg(int kind, cWindow*, const CondEditParam& param, cWindowManager*, cCtrl*)
{
    // Only a condition of an entry window in use can be edited.
    if (!param.target || !param.context || param.context->CondListPlace() == CondListNone)
        return 0;
    if (kind < CondCommonVar || kind > CondDistance)
        return 0;
    // Until the dialogs of the kinds exist, a new condition takes the fresh
    // values of its kind and an existing one stays as it is.
    if (param.isNew) {
        *param.target = cEdCond();
        param.target->kind = static_cast<int8_t>(kind);
    }
    return 1;
}
