/*
 * Rebuilds a list of numbered variable names, leaving out entry 0; a scope other than 0 reads the
 * open stage's names.
 */
#include "editor/flows/cmdvarrows_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/gvalinfo.h"
#include "data/stage.h"

void MakeCmdVarRows(cVector<std::string>& rows, int scope)
{
    const cVector<cVarName>& names = scope == 0 ? CommonVarNames : ProgramStage().m_VarNameList;
    rows.clear();
    for (int i = 1; i < names.Count(); ++i)
        rows.push_back(VarListText(i, names[i].name));
}
