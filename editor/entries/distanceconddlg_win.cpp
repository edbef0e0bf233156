/*
 * Binds three combos and one number box straight to the fields of a single condition, so the
 * constructor has to finish before OnInitDialog registers them.
 */
#include "editor/entries/distanceconddlg_win.h"

#include "data/condnames.h"
#include "editor/entries/condids.h"

namespace {

constexpr int32_t NewDistance = 10;
constexpr int32_t MaxDistance = 40;

}

cDistanceCondDlg::cDistanceCondDlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                                   const CondEditParam& param)
    : cCondDlg(DistanceCondDlgId, parent, manager, centreOn, centre, param)
{
    // Without a target the controls bind to the dialog's own m_Unbound, so the field pointers
    // below are never null.
    cEdCond& c = m_Param.target ? *m_Param.target : m_Unbound;
    if (m_Param.isNew)
        c.value = NewDistance;
    m_Combos[0].m_Param.SetTable(DistanceSubjectId, &c.subject, DistSubjectNames, 0);
    m_Combos[1].m_Param.SetTable(DistanceShapeId, &c.shape, DistShapeNames, 0);
    m_Combos[2].m_Param.SetTable(CondCompareId, &c.compare, DistSideNames, 0);
    m_Distance[0].m_Param.Set(DistanceValueId, &c.value, 0, MaxDistance, DistanceValueSpinId, 1);
}

cDistanceCondDlg::~cDistanceCondDlg()
{
    // Called here because m_Combos and m_Distance still exist; by the time the base destructor
    // runs they are gone.
    Destroy();
}

void cDistanceCondDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCondDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsEditVal(this, m_Distance);
    UpdateCtrls();
    m_Initialised = 1;
}
