#pragma once
// The bound controls a stage settings page builds from its rows of stage
// fields (stagesettingsfields.h): int32 edits with up-downs, check boxes and
// combos, bound to the fields of one stage.
#include "editor/stage/stagesettingsfields.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

class cDialog;

class cStageFieldCtrls {
public:
    // Sized and bound once, before the page's window exists.
    void Build(const sStagePageRows& rows, cStageSettings& stage);
    // Attaches every control to its item and registers it with the page.
    void Register(cDialog* page);

    cCtrlEditVal<int32_t>* Edit(uint16_t id) { return FindCtrlEditVal(m_Edits, id); }
    cCtrlCheck<int32_t>* Check(uint16_t id) { return FindCtrlCheck(m_Checks, id); }
    cCtrlCombo<int32_t>* Combo(uint16_t id) { return FindCtrlCombo(m_Combos, id); }
    // Whether the box shows a tick now (not the bound field).
    bool IsChecked(uint16_t id);
    // The value the edit shows now.
    int32_t Value(uint16_t id);

    cCtrlEditValArray<int32_t> m_Edits;
    cCtrlCheckArray<int32_t> m_Checks;
    cCtrlComboArray<int32_t> m_Combos;
};
