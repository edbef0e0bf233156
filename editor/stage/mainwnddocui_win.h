#pragma once
// The main editor window as the stage document commands see it: its message
// boxes, the standard file dialogs, the message window and its title.
#include "editor/stage/stagedocui.h"

class cMainWnd;

class cMainWndDocUi : public iStageDocUi {
public:
    explicit cMainWndDocUi(cMainWnd& wnd) : m_Wnd(wnd) {}

    void Warn(const char* text, const char* caption) override;
    eSaveAnswer Ask(const char* text, const char* caption) override;
    bool ChooseFile(const sFileChoice& choice, std::string& path) override;
    void ShowProgress(const char* text, const char* caption) override;
    void CloseProgress() override;
    void UpdateTitle() override;

private:
    cMainWnd& m_Wnd;
};
