/*
 * Plans, row by row, which controls show an ini record and what kind of default it takes, without
 * touching a window.
 */
#include "editor/project/sysiniplan.h"

#include "editor/project/systemids.h"

std::vector<sIniBinding> PlanIniBindings(const cVector<cSysTextPair>& records)
{
    std::vector<sIniBinding> plan;
    // Records beyond the dialog's rows are left out; fewer records give a shorter plan.
    const int rows = records.Count() < IniRowCount ? records.Count() : IniRowCount;
    for (int i = 0; i < rows; ++i) {
        // Starts as a row without default or spin control; an unknown kind stays so.
        sIniBinding b = {i, IniKeyIds[i], IniDefaultIds[i], 0, IniDefaultNone};
        switch (records[i].m_nKind) {
        case 0:
            b.kind = IniDefaultNumber;
            b.spinId = IniSpinIds[i];
            break;
        case 1:
            b.kind = IniDefaultText;
            break;
        default:
            break;
        }
        plan.push_back(b);
    }
    return plan;
}
