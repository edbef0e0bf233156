/*
 * Runs the new-stage dialog on top of the editor configuration. The constructor ties the controls
 * to configuration fields, OnInitDialog registers and fills them, and OnCommand handles the browse
 * buttons, OK and Cancel. OK leads to MakeStage, which writes the controls back to the
 * configuration before building its choice from it, so the order there matters. The dialog's
 * result is 1 after a stage was made and 0 otherwise.
 */
#include "editor/stage/newstagedlg_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "base/pathutil.h"
#include "data/projectfolder.h"
#include "data/stageoptionnames.h"
#include "editor/stage/newstage.h"
#include "ui/commondlg_win.h"
#include "ui/messagewnd_win.h"
#include "ui/msgbox_win.h"

namespace {

constexpr int PathLength = MaxPath - 1;
const char* const ConfirmText = "現在のステージは破棄されます。\n新規作成しますか？\n";
const char* const ConfirmCaption = "新規作成の確認";

// Holds a reference to the dialog, so it must not outlive it; MakeStage keeps it on the stack for
// the one call.
class cMessageWndProgress : public iNewStageProgress {
public:
    explicit cMessageWndProgress(cDialog& owner) : m_Owner(owner) {}
    void Show(const char* text, const char* caption) override
    {
        ShowMessageWnd(&m_Owner, m_Owner.m_lpWndMgr, text, caption, &m_Owner, 1, 1);
    }
    void Close() override { CloseMessageWnd(); }

private:
    cDialog& m_Owner;
};

}

cNewStageDlg::cNewStageDlg(cWindow* parent, cWindowManager* manager)
    : cDialog(NewStageDlgDialog, parent, WindowKindDialog, manager, parent, 1)
{
    m_Texts[0].m_Param.Set(NewStageTemplateId, &EditConfig.m_TemplateStagePath, PathLength, 0);
    m_Texts[1].m_Param.Set(NewStagePalettePathId, &EditConfig.m_StagePalettePath, PathLength, 0);
    m_Combo[0].m_Param.SetTable(NewStagePaletteChoiceId, &EditConfig.m_StagePaletteChoice, NewStagePaletteNames, 0);
    m_Buttons[0].m_Param.Set(NewStageTemplateBrowseId);
    m_Buttons[1].m_Param.Set(NewStagePaletteBrowseId);
}

void cNewStageDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    RegisterCtrlsText(this, m_Texts);
    RegisterCtrlsCombo(this, m_Combo);
    RegisterCtrlsButton(this, m_Buttons);
    UpdateCtrls();
    UpdateEnable();
    // Set last: filling the controls can itself raise WM_COMMAND notifications, and until then
    // OnCommand leaves out its UpdateEnable call.
    m_Initialised = 1;
}

int cNewStageDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return result;
}

void cNewStageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    switch (id) {
    case NewStageTemplateBrowseId:
        // Code 0 is BN_CLICKED. The filter ends in \0 and the literal adds its own null, which
        // gives the double null that ends a file dialog's filter list.
        if (code == 0)
            Browse(NewStageTemplateId, "data\\stg4\\", "ステージの選択", "StageFile ( *.stg4_* )\0*.stg4_*\0",
                   "stg4_*");
        break;
    case NewStagePaletteBrowseId:
        if (code == 0)
            Browse(NewStagePalettePathId, "data\\plt4\\", "ステージパレットの選択",
                   "PaletteFile ( *.plt4 )\0*.plt4\0", "plt4");
        break;
    case StageDlgCancelId:
    case IDCANCEL:   // Escape
        // Returns instead of breaking, so that UpdateEnable is not run on a dialog that has been
        // closed.
        Close(0);
        return;
    case StageDlgOkId:
        Close(MakeStage());
        return;
    default:
        break;
    }
    if (m_Initialised)
        UpdateEnable();
}

void cNewStageDlg::UpdateEnable()
{
    int enable;
    // Read from the control, since the configuration field gets the new choice no earlier than
    // ApplyCtrls.
    switch (m_Combo[0].m_Ctrl.GetData()) {
    case NewPaletteOfTemplate:
    case NewPaletteEmpty:
    case NewPaletteFromCommon:
        enable = 0;
        break;
    case NewPaletteFromFile:
        enable = 1;
        break;
    default:
        return;
    }
    EnableCtrlText(m_Texts, NewStagePalettePathId, enable);
    EnableCtrlButton(m_Buttons, NewStagePaletteBrowseId, enable);
}

void cNewStageDlg::Browse(uint16_t field, const char* folder, const char* title, const char* filter, const char* ext)
{
    char path[MaxPath] = {};
    if (!OpenFileDialog(m_hWnd, path, sizeof path, folder, title, filter, ext, 0, nullptr))
        return;
    // A path that cannot be made relative is dropped and the field keeps its text.
    if (!MakePathRelative(path))
        return;
    if (cCtrlText* text = FindCtrlText(m_Texts, field))
        text->SetText(path);
}

int cNewStageDlg::MakeStage()
{
    if (StageEdit.m_StageOpen &&
        MessageBoxSafe(m_hWnd, ConfirmText, ConfirmCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    // Comes after the question, so that answering No leaves the configuration as it was, and
    // before the copies below, which read the fields it stores.
    ApplyCtrls();
    sNewStageChoice choice;
    choice.templatePath = EditConfig.m_TemplateStagePath;
    choice.palette = EditConfig.m_StagePaletteChoice;
    choice.palettePath = EditConfig.m_StagePalettePath;
    cMessageWndProgress progress(*this);
    if (!MakeNewStage(choice, ProgramStage(), StageEdit, PrjOption, CommonPalette, progress))
        return 0;
    EditConfig.SaveFile(ProjectPath(PathEditConfig));
    return 1;
}
