#pragma once
// コモン変数条件 (196): a common variable against a number. Its "_" writes
// the common names file at once.
#include "editor/entries/varconddlg_win.h"

constexpr uint16_t CommonVarCondDlgId = 196;

class cCommonVarCondDlg : public cVarCondDlg {
public:
    cCommonVarCondDlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                      const CondEditParam& param);
};
