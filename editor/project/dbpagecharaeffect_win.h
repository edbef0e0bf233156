#pragma once
// cDbPageCharaEffect: tab 5 "キャラエフェクト", the character effects
// (dialog 210, list 1157). Besides the shared design it shows, for the kind
// 色変化, a swatch (1185) in the palette colour of parameter 4, painted after
// every message and on every idle pass while the tab is current.
#include "data/dbcharaeffect.h"
#include "editor/project/dbpageparameffect_win.h"
#include "ui/ctrlbitmap_win.h"

class cDbPageCharaEffect : public cDbPageParamEffect<cDbCharaEffect> {
public:
    cDbPageCharaEffect(cWindow* owner, cWindowManager* manager);
    ~cDbPageCharaEffect() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

protected:
    void RegisterPageCtrls() override;
    void ShowSwatch(bool shown) override;

private:
    cCtrlBitmap m_Swatch;
    CtrlBitmapParam m_SwatchParam;
    bool m_SwatchShown = false;
};
