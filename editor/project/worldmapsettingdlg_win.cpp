#include "editor/project/worldmapsettingdlg_win.h"

cWorldMapSettingDlg::cWorldMapSettingDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager)
    : cDialog(resId, parent, kind, manager)
{
}

cWorldMapSettingDlg::~cWorldMapSettingDlg()
{
    Destroy();
}

int cWorldMapSettingDlg::DoModal(int)
{
    return 0;
}
