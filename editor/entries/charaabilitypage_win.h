#pragma once
// The third page of the character data window (dialog 143, "3"): HP, SP,
// the body attack, defence, impact resistance, the stopping ease, the
// action condition with its group, the score and the carried item. A
// player character has no action condition, group, score or carried item.
#include "data/edchara.h"
#include "editor/entries/charaboxpage_win.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

#include <string>

class cCharaDataWnd;

class cCharaAbilityPage : public cCharaBoxPage<cCharaAbilityPage> {
public:
    cCharaAbilityPage(cCharaDataWnd* wnd, cWindow* owner, cWindowManager* manager);
    ~cCharaAbilityPage() override;

    void OnPaint() override;

protected:
    void BindPage() override;
    void RegisterPage() override;
    void AttachPage() override;
    void ApplyControlTypeRule() override;

private:
    void OnGroupSwitch();
    void Nothing() {}

    cVector<std::string> m_EffectRows;
    cCtrlEditValArray<int32_t> m_Edits32{5};
    cCtrlEditValArray<int8_t> m_Edits8{2};
    cCtrlEditValArray<int16_t> m_Edits16{2};
    cCtrlComboArray<int8_t> m_Combos{3};
    cCtrlComboArray<int16_t> m_Effect{1};
    cCtrlCheckArray<int8_t> m_Checks{2};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Preview{1};
};
