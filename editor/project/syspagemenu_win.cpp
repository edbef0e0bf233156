/*
 * Binds the fixed menu rows and leaves all behaviour to cSysPage.
 */
#include "editor/project/syspagemenu_win.h"

#include "editor/project/systemids.h"

cSysPageMenu::cSysPageMenu(cWindow* owner, cWindowManager* manager) : cSysPage(SysTabMenu, owner, manager)
{
    BuildRows(SysPageRows(SysTabMenu));
}
