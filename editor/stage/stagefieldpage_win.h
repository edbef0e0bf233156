#pragma once
// cStageFieldPage: a page of the stage settings window made only of the
// stage's fields of one row table: bound to the stage, re-enabled whenever it
// is shown or a control changes, stored when the window applies.
#include "editor/stage/stagefieldctrls_win.h"
#include "ui/dialog_win.h"

struct sStagePageRows;

class cStageFieldPage : public cDialog {
public:
    cStageFieldPage(uint16_t dlgId, const sStagePageRows& rows, cWindow* owner, cWindowManager* manager);
    ~cStageFieldPage() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Enables the controls that depend on another one.
    virtual void UpdateEnable() = 0;
    // Stores the controls; nothing when the page was never shown.
    void Apply();

    cStageFieldCtrls m_Fields;

protected:
    // Controls of the page's own, once the fields show the stage.
    virtual void OnFieldsShown() {}
};
