#pragma once
// The second advanced page (dialog 242, "高度な設定2") of the stage settings
// window: the hit ranges of the hero, the enemies, items and shots with the
// positions of the walking and flying ranges, and how test play shows the
// hero's ranges. Bound to the stage; stored when the window applies.
#include "editor/stage/stagefieldpage_win.h"
#include "editor/stage/stagesettingsfields.h"

class cStageAdvanced2Page : public cStageFieldPage {
public:
    cStageAdvanced2Page(cWindow* owner, cWindowManager* manager);
    // Gone before its labels are.
    ~cStageAdvanced2Page() override { Destroy(); }

    // Each colour combo is enabled unless its display combo says "表示しない".
    void UpdateEnable() override;

    cCtrlArray<cCtrlElem<cCtrlPlain, CtrlIdParam>> m_Labels{HitRangeRowCount};

protected:
    // The labels show the defaults of a reset stage after their own text.
    void OnFieldsShown() override;
};
