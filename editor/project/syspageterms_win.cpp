/*
 * Binds the fixed term rows and leaves all behaviour to cSysPage.
 */
#include "editor/project/syspageterms_win.h"

#include "editor/project/systemids.h"

cSysPageTerms::cSysPageTerms(cWindow* owner, cWindowManager* manager) : cSysPage(SysTabTerms, owner, manager)
{
    BuildRows(SysPageRows(SysTabTerms));
}
