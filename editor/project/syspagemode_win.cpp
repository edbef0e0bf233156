/*
 * Binds the fixed mode rows and leaves all behaviour to cSysPage.
 */
#include "editor/project/syspagemode_win.h"

#include "editor/project/systemids.h"

cSysPageMode::cSysPageMode(cWindow* owner, cWindowManager* manager) : cSysPage(SysTabMode, owner, manager)
{
    BuildRows(SysPageRows(SysTabMode));
}
