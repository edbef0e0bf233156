#include "editor/project/worldeventdlg_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "editor/project/worldmapwnd_win.h"
#include "editor/stage/mainwnd_win.h"

cWorldEventDlg::cWorldEventDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn,
                               int centre, const sWorldEventSource& source)
    : cDialog(resId, parent, kind, manager, centreOn, centre), m_lpTarget(source.target),
      m_Inserted(source.inserted)
{
    if (m_lpTarget)
        m_Event = *m_lpTarget;
}

cWorldEventDlg::~cWorldEventDlg()
{
    Destroy();
}

int cWorldEventDlg::DoModal(int)
{
    if (!m_lpTarget)
        return 0;
    return OnOk();
}

int cWorldEventDlg::OnOk()
{
    if (MainWnd && MainWnd->m_lpWorldMapWnd)
        MainWnd->m_lpWorldMapWnd->PushUndo();
    *m_lpTarget = m_Event;
    StageEdit.m_WorldMapModified = 1;
    return 1;
}
