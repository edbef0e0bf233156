#pragma once
// cCtrlSlider: a trackbar bound to a 32-bit value, with an optional edit that
// mirrors its position while the thumb moves.
#include "ui/ctrleditval_win.h"
#include "ui/ctrlparams.h"

#include <windows.h>

class cCtrlSlider : public cCtrl {
public:
    cCtrlSlider() { m_Kind = KindSlider; }

    void Attach(cDialog* owner, const CtrlSliderParam& p);
    void SetPos(int value);
    int GetPos() const;

    void Enable(int flag) override;
    void DataToCtrl() override;
    void CtrlToData() override;
    int OnScroll(WPARAM wParam, LPARAM lParam) override;

    int32_t* m_lpVar = nullptr;
    int32_t m_Min = 0;
    int32_t m_Max = 0;
    int32_t m_Page = 0;
    int32_t m_Line = 0;
    // Shows the position only: it is never registered, so only the slider
    // stores the bound variable.
    cCtrlEditVal<int> m_Partner;
};

using cCtrlSliderArray = cCtrlArray<cCtrlElem<cCtrlSlider, CtrlSliderParam>>;
