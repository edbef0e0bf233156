#pragma once
// The stage editing state's view of the running program: the program's
// stage, the test-play flag and the main editor window.
#include "editor/shared/stageedithost.h"

class cProgramStageEditHost : public iStageEditHost {
public:
    cStage& EditedStage() override;
    bool TestPlayRunning() override;
    void ShowLayer(int32_t layer) override;
    void ShowTool(int32_t layer, int32_t tool) override;
    void ShowRightClickMode(int32_t layer, int32_t mode) override;
};

// The host of the global StageEdit, built on first use.
iStageEditHost* ProgramStageEditHost();
