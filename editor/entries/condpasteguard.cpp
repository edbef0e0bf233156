/*
 * Looks at each clipboard row's kind, stopping at the first match; an empty clipboard passes
 * without any message.
 */
#include "editor/entries/condpasteguard.h"

#include "base/messagebox.h"

bool HasDistanceCond(const cVector<cEdCond>& rows)
{
    for (int i = 0; i < rows.Count(); ++i)
        if (rows[i].kind == DistanceCondKind)
            return true;
    return false;
}

bool AllowCondPaste(const cVector<cEdCond>& clipboard)
{
    if (!HasDistanceCond(clipboard))
        return true;
    ShowErrorBox("「距離条件」の貼り付けはできません！");
    return false;
}
