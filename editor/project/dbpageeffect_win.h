#pragma once
// cDbPageEffect: tab 4 "エフェクト", the effects (dialog 211, list 1158): a
// bitmap cut into cells of a fixed size, with the enlargement switch 1225
// and the frames (list 1206), edited one by one in the effect frame dialog.
// A new effect has no frames; "クリア" keeps them. Every change of the frames
// is stored into the working entry at once.
#include "data/dbeffect.h"
#include "editor/project/dbinnerlist_win.h"
#include "editor/project/dbpageof_win.h"
#include "ui/ctrleditval_win.h"

class cEffectFrameDlg;

class cDbPageEffect : public cDbPageOf<cDbEffect> {
public:
    cDbPageEffect(cWindow* owner, cWindowManager* manager);
    ~cDbPageEffect() override { Destroy(); }

    cEffectFrameDlg* m_lpFrameDlg = nullptr;

protected:
    void RegisterPageCtrls() override;
    void OnPageCommand(uint16_t id, unsigned code) override;
    int InnerListOfferPopup() override { return m_Frames.OfferPopup(*this); }

private:
    int EditFrame();
    int InsertFrame();

    cCtrlEditValArray<int32_t> m_CellSize{2};
    cCtrlCheck<int32_t> m_Enlarge;
    CtrlBinding<int32_t> m_EnlargeParam;
    cDbInnerList<cDbEffectFrame> m_Frames;
    CtrlListParam<cDbEffectFrame> m_FramesParam;
};
