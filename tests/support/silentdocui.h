#pragma once
// A stage document's window side that answers nothing, for tests whose
// overwrite never reaches a dialog.
#include "editor/stage/stagedocui.h"

class cSilentDocUi : public iStageDocUi {
public:
    void Warn(const char*, const char*) override {}
    eSaveAnswer Ask(const char*, const char*) override { return eSaveAnswer::Cancel; }
    bool ChooseFile(const sFileChoice&, std::string&) override { return false; }
    void ShowProgress(const char*, const char*) override {}
    void CloseProgress() override {}
    void UpdateTitle() override {}
};
