#pragma once
// The first advanced page (dialog 241, "高度な設定") of the stage settings
// window: frame rate, hit-check level and accuracy, the Z coordinate and
// off-screen damage switches, and the automatic vanishing of objects beyond
// the screen edges. Bound to the stage; stored when the window applies.
#include "editor/stage/stagefieldpage_win.h"

class cStageAdvancedPage : public cStageFieldPage {
public:
    cStageAdvancedPage(cWindow* owner, cWindowManager* manager);

    // Each margin is enabled while its edge's switch is on.
    void UpdateEnable() override;
};
