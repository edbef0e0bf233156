#pragma once
// cCmdPictureDlg (233, "ピクチャーの表示"): the picture to show (or to
// erase, entry 0) under an optional picture ID, where, at what scale and for
// how long. The pause box decides the parallel flag on OK.
#include "editor/flows/flowcmddlg_win.h"
#include "editor/flows/mediacmdrules.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

#include <string>

class cCmdPictureDlg : public cFlowCmdDlg {
public:
    cCmdPictureDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                   cCtrl* owner, int centre);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;
    void ShowState() override;

    enum { ComboPicture, ComboPlace, ComboTime };
    enum { ValueX, ValueY, ValueShiftX, ValueShiftY, ValueScale, ValueTime, ValueId };
    enum { CheckIdUsed, CheckFollow, CheckFront, CheckPause };

    cVector<std::string> m_Names;
    cCtrlComboArray<int32_t> m_Combos{3};
    cCtrlEditValArray<int32_t> m_Values{7};
    cCtrlCheckArray<int32_t> m_Checks{4};

private:
    // The enabling and the forced pause for a picture and a display time kind.
    sPictureEnable Rules(int picture, int timeKind);
};
