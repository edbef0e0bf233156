#pragma once
// ステージ変数条件 (197): a variable of the open stage against a number; a
// rename marks the stage as changed.
#include "editor/entries/varconddlg_win.h"

constexpr uint16_t StageVarCondDlgId = 197;

class cStageVarCondDlg : public cVarCondDlg {
public:
    cStageVarCondDlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                     const CondEditParam& param);
};
