#pragma once
// cCmdScreenEffectDlg (231, "画面エフェクトの実行"): the character effect
// dialog on the screen effects.
#include "editor/flows/cmdcharaeffectdlg_win.h"

class cCmdScreenEffectDlg : public cCmdCharaEffectDlg {
public:
    cCmdScreenEffectDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                        cWindowManager* manager, cCtrl* owner, int centre);
};
