#pragma once
// The second page of the character data window (dialog 200, "2"): graphic,
// anime set, Z order, transparency, start and death effects, mark, facing,
// flight, invincibility, block, giant size, auto-scroll sync and the
// player's sight, with two previews drawn from the controls as they stand.
#include "data/edchara.h"
#include "editor/entries/charaboxpage_win.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

#include <string>

class cCharaDataWnd;

class cCharaLookPage : public cCharaBoxPage<cCharaLookPage> {
public:
    cCharaLookPage(cCharaDataWnd* wnd, cWindow* owner, cWindowManager* manager);
    ~cCharaLookPage() override;

    void OnPaint() override;

protected:
    void BindPage() override;
    void RegisterPage() override;
    void AttachPage() override;
    void ApplyControlTypeRule() override;
    void WidenRanges() override;

private:
    // The working copy with the shown values of what the previews depend on.
    cEdChara Shown();

    void OnGraphicKind();
    // A kind passed on the way enables the offset and the picker as it would.
    void ShowPassedChoice(uint16_t id) override;
    void OnPickGraphic();
    void OnMarkMode();
    void OnPickMark();
    void OnSight();
    void Redraw() { OnPaint(); }

    cVector<std::string> m_AnimeSetRows;
    cVector<std::string> m_EffectRows;
    cCtrlComboArray<int8_t> m_Combos{11};
    cCtrlComboArray<int16_t> m_Lists{3};   // anime set, start effect, death effect
    cCtrlEditValArray<int16_t> m_Edits16{3};
    cCtrlEditValArray<int8_t> m_Edits8{2};
    cCtrlCheckArray<int8_t> m_Checks{3};
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Pickers{2};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Previews{2};
};
