#pragma once
// cDbPageSwordType: tab 3 "ソードタイプ", the sword types (dialog 222, list
// 1207, entry 0 shown, at most 99). A sword type has a bitmap for each facing
// (1208 left, 1210 right, each with its "参照"; the name follows the left one
// under "ファイル名と同じ") and its positions (list 1215), edited one by one
// in the sword position dialog. Both lists take keys: table 105 for the
// sword types, table 108 for the positions, and the list with the focus
// runs them. Every change of the positions is stored into the working entry
// at once.
#include "data/dbswordtype.h"
#include "editor/project/dbinnerlist_win.h"
#include "editor/project/dbpageof_win.h"
#include "ui/ctrltext_win.h"

class cSwordPosDlg;

class cDbPageSwordType : public cDbPageOf<cDbSwordType> {
public:
    cDbPageSwordType(cWindow* owner, cWindowManager* manager);
    ~cDbPageSwordType() override { Destroy(); }

    cSwordPosDlg* m_lpPosDlg = nullptr;

protected:
    void RegisterPageCtrls() override;
    void OnPageCommand(uint16_t id, unsigned code) override;
    int InnerListOfferPopup() override { return m_Positions.OfferPopup(*this); }

private:
    int EditPosition();
    int InsertPosition();

    cCtrlText m_Right;
    CtrlTextParam m_RightParam;
    cCtrlButton m_RightBrowse;
    cDbInnerList<cDbSwordFrame> m_Positions;
    CtrlListParam<cDbSwordFrame> m_PositionsParam;
};
