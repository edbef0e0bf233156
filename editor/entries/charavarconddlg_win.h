#pragma once
// キャラ変数条件 (218): one of the eight character variables (stored 1..8)
// against a number.
#include "editor/entries/varconddlg_win.h"

constexpr uint16_t CharaVarCondDlgId = 218;

class cCharaVarCondDlg : public cVarCondDlg {
public:
    cCharaVarCondDlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                     const CondEditParam& param);
};
