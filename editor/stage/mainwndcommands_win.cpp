// The commands of the main editor window and the state of its menu items
// and toolbar buttons.
#include "editor/stage/mainwnd_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/appwindow_win.h"
#include "app/programstage.h"
#include "base/log.h"
#include "data/projectfolder.h"
#include "editor/project/databasewnd_win.h"
#include "editor/project/prjoptionwnd_win.h"
#include "editor/project/systemwnd_win.h"
#include "editor/project/worldmapwnd_win.h"
#include "editor/stage/bitmapconvdlg_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/newstagedlg_win.h"
#include "editor/stage/stageoptiondlg_win.h"
#include "editor/stage/stagesettingswnd_win.h"
#include "ui/messagebox.h"
#include "ui/msgbox_win.h"

#include <new>

namespace {

const char* const ClearCaption = "データクリアの確認";
const char* const ClearAllQuestion = "全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？";
const char* const ClearBlocksQuestion = "全てのブロックをクリアしますか？";
const char* const ClearCharasQuestion = "全てのキャラをクリアしますか？";
const char* const ClearItemsQuestion = "全てのアイテムをクリアしますか？";

}

// PreCommand and the base class see the command first. MainCommandAction then turns the id and the
// open-stage flag into one action, and None does nothing. A command that replaces the stage
// reaches AfterStageReplaced only when its dialog or helper returned nonzero, so a zero result
// leaves the window and the undo buffers as they are.
void cMainWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    PreCommand(wParam);
    cDialog::OnCommand(wParam, lParam);
    // The id is in the low word; the high word carries a notification code or the accelerator
    // mark, so menu, toolbar and keys all take the same path from here.
    const unsigned id = LOWORD(wParam);
    const eMainAction action = MainCommandAction(id, StageEdit.m_StageOpen != 0);
    switch (action) {
    case eMainAction::NewStage: {
        m_lpNewStageDlg = new (std::nothrow) cNewStageDlg(this, m_lpWndMgr);
        if (!m_lpNewStageDlg) {
            OutOfMemory();
            break;
        }
        // DoModal returns only when the dialog has closed. Its result is kept in a local because
        // the dialog is deleted, and the member set back to null, before the result is acted on.
        const int made = m_lpNewStageDlg->DoModal(DialogDisableOthers);
        delete m_lpNewStageDlg;
        m_lpNewStageDlg = nullptr;
        if (made)
            AfterStageReplaced(0);
        break;
    }
    case eMainAction::OpenStage:
        if (OpenStage())
            AfterStageReplaced(0);
        break;
    case eMainAction::CloseStage:
        CloseStage();
        break;
    case eMainAction::SaveStage:
    case eMainAction::SaveStageAs:
        // Both save commands write the common palette first. Its result is not looked at, so the
        // stage is saved whether or not the palette was written.
        SaveCommonPalette();
        // Save passes 1 to overwrite, Save As passes 0. Only a nonzero result clears the modified
        // flag and renews the title; otherwise the stage still counts as modified.
        if (SaveStage(action == eMainAction::SaveStage ? 1 : 0)) {
            StageEdit.m_StageModified = 0;
            UpdateTitle();
        }
        break;
    case eMainAction::SaveCommonPalette:
        SaveCommonPalette();
        break;
    case eMainAction::Undo:
        DebugLogF("Undo !!! LOWORD(wParam) = %d", static_cast<int>(id));
        // The step comes first because the button and menu updates read the step counts it leaves
        // behind. The modified flag is then set without a test, even if the step brings back
        // exactly what was last saved.
        StageEdit.Undo();
        UpdateUndoButtons();
        UpdateUndoMenu();
        RedrawPaletteWindows();
        StageEdit.m_StageModified = 1;
        break;
    case eMainAction::Redo:
        StageEdit.Redo();
        UpdateUndoButtons();
        UpdateUndoMenu();
        RedrawPaletteWindows();
        StageEdit.m_StageModified = 1;
        break;
    case eMainAction::LayerBlock:
        SetLayerCommand(0);
        break;
    case eMainAction::LayerChara:
        SetLayerCommand(1);
        break;
    case eMainAction::LayerItem:
        SetLayerCommand(2);
        break;
    case eMainAction::ClearAll:
        ClearLayers(LayerMaskAll, ClearAllQuestion);
        break;
    case eMainAction::ClearBlocks:
        ClearLayers(LayerMaskBlock, ClearBlocksQuestion);
        break;
    case eMainAction::ClearCharas:
        ClearLayers(LayerMaskChara, ClearCharasQuestion);
        break;
    case eMainAction::ClearItems:
        ClearLayers(LayerMaskItem, ClearItemsQuestion);
        break;
    case eMainAction::ViewCommon:
    case eMainAction::ViewStage:
    case eMainAction::ViewGroup:
        ToggleView(id);
        break;
    case eMainAction::StageSettings:
        OpenStageSettings();
        break;
    case eMainAction::LoadStagePalette:
        // A loaded palette passes 1, so the stage counts as modified; a new or freshly opened
        // stage passes 0.
        if (LoadStagePalette())
            AfterStageReplaced(1);
        break;
    case eMainAction::SaveStagePalette:
        SaveStagePalette();
        break;
    case eMainAction::StageOption:
        OpenStageOption();
        break;
    case eMainAction::Database:
        OpenDatabase();
        break;
    case eMainAction::WorldMap:
        OpenWorldMap();
        break;
    case eMainAction::System:
        OpenSystem();
        break;
    case eMainAction::PrjOption:
        OpenPrjOption();
        break;
    case eMainAction::TestPlay:
        TestPlay(0);
        break;
    case eMainAction::GameTestPlay:
        TestPlay(1);
        break;
    case eMainAction::BitmapConv:
        OpenBitmapConv();
        break;
    case eMainAction::None:
        break;
    }
}

// A new stage, another stage file or another stage palette: undo buffers
// for it, and a new main window on the next turn of the message loop.
void cMainWnd::AfterStageReplaced(int modified)
{
    UndoTail();
    // Posted, not sent: this runs inside the window's own command handler, and a synchronous
    // request could replace the window while its member functions are still on the call stack.
    if (AppHwnd)
        PostMessageA(AppHwnd, WM_USER, RecreateMainWndRequest, 0);
    StageEdit.m_StageModified = modified;
}

void cMainWnd::SetLayerCommand(int layer)
{
    // The focus is taken after the layer change, so the next keys reach this window even if the
    // command left the focus elsewhere.
    ChangeLayer(layer);
    if (m_hWnd)
        SetFocus(m_hWnd);
}

void cMainWnd::ClearLayers(int layerMask, const char* question)
{
    // Any answer but Yes returns before the snapshot, so a refused clear leaves both undo and redo
    // histories untouched.
    if (MessageBoxSafe(m_hWnd, question, ClearCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Must precede the resets: the snapshot has to hold the cells that are about to be emptied.
    // The same mask selects the layers to save and to clear, and the tests below are independent,
    // so one call can clear several layers as a single undo step.
    PushUndo(layerMask);
    cStage& stage = ProgramStage();
    // Every cell becomes the empty entry; the layer keeps its cell count.
    if (layerMask & LayerMaskBlock)
        stage.m_BlockLayer.Reset(stage.m_BlockLayer.Count());
    if (layerMask & LayerMaskChara)
        stage.m_CharaLayer.Reset(stage.m_CharaLayer.Count());
    if (layerMask & LayerMaskItem)
        stage.m_ItemLayer.Reset(stage.m_ItemLayer.Count());
    StageEdit.m_StageModified = 1;
}

void cMainWnd::ToggleView(unsigned command)
{
    sViewToggle toggle;
    // The leading :: is needed, since inside the class the plain name would find this member
    // instead of the free function. That function fills in toggle; when it returns false nothing
    // is saved, checked or shown.
    if (!::ToggleView(EditConfig, command, StageEdit.m_EditLayer, toggle))
        return;
    // Written at once, so the choice does not depend on a later save of the configuration.
    EditConfig.SaveFile(ProjectPath(PathEditConfig));
    SetMenuCheck(static_cast<uint16_t>(command), toggle.checked);
    // A toggle may have no window to show, and LayerWindow may return null; then only the
    // configuration and the menu check change.
    if (toggle.hasWindow)
        if (cDialog* w = LayerWindow(toggle.window))
            w->Show(toggle.show ? 1 : 0);
}

void cMainWnd::WithdrawSteps()
{
    // The casts give the braced list one element type, without which the loop would not compile.
    // Empty step functions replace the lambdas from StepAsideFor, which captured this and would
    // otherwise be called on a destroyed window.
    for (cPropWnd* sheet : {static_cast<cPropWnd*>(m_lpStageSettingsWnd), static_cast<cPropWnd*>(m_lpDatabaseWnd),
                            static_cast<cPropWnd*>(m_lpSystemWnd), static_cast<cPropWnd*>(m_lpPrjOptionWnd)})
        if (sheet)
            sheet->SetOpenerSteps(nullptr, nullptr);
    if (m_lpWorldMapWnd)
        m_lpWorldMapWnd->SetOpenerSteps(nullptr, nullptr);
}

void cMainWnd::HideManaged()
{
    // The hiding step that StepAsideFor hands out; ShowLayerWindows is its counterpart on the way
    // back.
    if (m_lpWndMgr)
        m_lpWndMgr->HideAll();
}

// A sheet still open is deleted before the windows hide: its closing hands
// the editor back to this window.
void cMainWnd::OpenStageSettings()
{
    // Deleting null does nothing, so the first opening needs no test. The member is null while the
    // new sheet is being constructed, and stays null if the allocation fails.
    delete m_lpStageSettingsWnd;
    m_lpStageSettingsWnd = nullptr;
    m_lpStageSettingsWnd = new (std::nothrow) cStageSettingsWnd(1, this, m_lpWndMgr);
    if (!m_lpStageSettingsWnd) {
        OutOfMemory();
        return;
    }
    // The steps are set before Create, so they are already in place when the window comes into
    // being.
    StepAsideFor(*m_lpStageSettingsWnd);
    m_lpStageSettingsWnd->Create(DialogDisableOthers);
}

void cMainWnd::OpenDatabase()
{
    delete m_lpDatabaseWnd;
    m_lpDatabaseWnd = nullptr;
    // The sheet receives the address of the member, not its value, so it can change this window's
    // pointer itself. The system and project option sheets are built the same way.
    m_lpDatabaseWnd = new (std::nothrow) cDatabaseWnd(&m_lpDatabaseWnd, this, m_lpWndMgr);
    if (!m_lpDatabaseWnd) {
        OutOfMemory();
        return;
    }
    StepAsideFor(*m_lpDatabaseWnd);
    // Unlike DoModal in the option dialogs, nothing is deleted after this call: the sheet stays
    // open and the member keeps pointing to it.
    m_lpDatabaseWnd->Create(DialogDisableOthers);
}

void cMainWnd::OpenSystem()
{
    delete m_lpSystemWnd;
    m_lpSystemWnd = nullptr;
    m_lpSystemWnd = new (std::nothrow) cSystemWnd(&m_lpSystemWnd, this, m_lpWndMgr);
    if (!m_lpSystemWnd) {
        OutOfMemory();
        return;
    }
    StepAsideFor(*m_lpSystemWnd);
    m_lpSystemWnd->Create(DialogDisableOthers);
}

void cMainWnd::OpenPrjOption()
{
    delete m_lpPrjOptionWnd;
    m_lpPrjOptionWnd = nullptr;
    m_lpPrjOptionWnd = new (std::nothrow) cPrjOptionWnd(&m_lpPrjOptionWnd, this, m_lpWndMgr);
    if (!m_lpPrjOptionWnd) {
        OutOfMemory();
        return;
    }
    StepAsideFor(*m_lpPrjOptionWnd);
    m_lpPrjOptionWnd->Create(DialogDisableOthers);
}

void cMainWnd::OpenWorldMap()
{
    // The editing state is reset from the current world map before the window that works on it is
    // constructed.
    WorldMapEdit.Reset(WorldMap);
    delete m_lpWorldMapWnd;
    m_lpWorldMapWnd = new (std::nothrow) cWorldMapWnd(WorldMapWndDialog, this, WindowKindDialog, m_lpWndMgr);
    if (!m_lpWorldMapWnd) {
        OutOfMemory();
        return;
    }
    StepAsideFor(*m_lpWorldMapWnd);
    m_lpWorldMapWnd->Create(DialogDisableOthers, 1);
    // Tested because SetFocus with a null handle would take the keyboard focus away from every
    // window of the thread.
    if (m_lpWorldMapWnd->m_hWnd)
        SetFocus(m_lpWorldMapWnd->m_hWnd);
    EditorMode = 1;
}

void cMainWnd::OpenStageOption()
{
    m_lpStageOptionDlg = new (std::nothrow) cStageOptionDlg(this, m_lpWndMgr);
    if (!m_lpStageOptionDlg) {
        OutOfMemory();
        return;
    }
    m_lpStageOptionDlg->DoModal(DialogDisableOthers);
    delete m_lpStageOptionDlg;
    m_lpStageOptionDlg = nullptr;
    // Undo state and title are renewed after every closing, since the dialog's result is not
    // looked at.
    UpdateUndoButtons();
    UpdateUndoMenu();
    UpdateTitle();
}

void cMainWnd::OpenBitmapConv()
{
    // Normally null here, because the end of this function clears it; the delete matters only if a
    // dialog is still set.
    delete m_lpBitmapConvDlg;
    m_lpBitmapConvDlg = new (std::nothrow) cBitmapConvDlg(this, m_lpWndMgr);
    if (!m_lpBitmapConvDlg) {
        OutOfMemory();
        return;
    }
    m_lpBitmapConvDlg->DoModal(DialogDisableOthers);
    delete m_lpBitmapConvDlg;
    m_lpBitmapConvDlg = nullptr;
}

void cMainWnd::SetMenuCheck(uint16_t id, bool checked)
{
    // MF_BYCOMMAND makes the id a command id, not a position, so the item is found in whichever
    // submenu it sits.
    if (m_hMenu)
        CheckMenuItem(m_hMenu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void cMainWnd::UpdateMenu()
{
    if (!m_hMenu)
        return;
    const bool open = StageEdit.m_StageOpen != 0;
    // Each rule is judged against the same open flag, so the whole menu is brought in line in one
    // pass when a stage opens or closes.
    for (const sEnableRule& rule : MenuEnableRules())
        EnableMenuItem(m_hMenu, rule.id, MF_BYCOMMAND | (RuleEnabled(rule, open) ? MF_ENABLED : MF_GRAYED));
}

void cMainWnd::UpdateToolbar()
{
    if (!m_hToolbar)
        return;
    const bool open = StageEdit.m_StageOpen != 0;
    // TB_SETSTATE replaces the whole state of a button: 0 greys it and also drops any pressed
    // look.
    for (const sEnableRule& rule : ToolbarEnableRules())
        SendMessageA(m_hToolbar, TB_SETSTATE, rule.id, MAKELONG(RuleEnabled(rule, open) ? TBSTATE_ENABLED : 0, 0));
}

void cMainWnd::UpdateViewMenu()
{
    // The block window's flag is read for the common and stage items, whichever layer is being
    // edited.
    SetMenuCheck(CmdViewCommon, WindowFlag(EditConfig, LayerWndCommonBlock));
    SetMenuCheck(CmdViewStage, WindowFlag(EditConfig, LayerWndStageBlock));
    SetMenuCheck(CmdViewGroup, WindowFlag(EditConfig, LayerWndCharaGroup));
}

void cMainWnd::UpdateLayerMenu()
{
    // Every item is set, not just the new one, so the old check goes: with edit layer 1, items 0
    // and 2 are unchecked and item 1 is checked.
    for (int layer = 0; layer < 3; ++layer)
        SetMenuCheck(LayerMenuItems[layer], StageEdit.m_EditLayer == layer);
}

void cMainWnd::UpdateLayerButtons()
{
    if (!m_hToolbar)
        return;
    for (int layer = 0; layer < 3; ++layer) {
        BYTE state = 0;
        // Without a stage the state stays 0 and all three buttons are grey. With a stage and edit
        // layer 2, buttons 0 and 1 are enabled and button 2 is enabled and pressed.
        if (StageEdit.m_StageOpen)
            state = StageEdit.m_EditLayer == layer ? TBSTATE_CHECKED | TBSTATE_ENABLED : TBSTATE_ENABLED;
        SendMessageA(m_hToolbar, TB_SETSTATE, LayerButtons[layer], MAKELONG(state, 0));
    }
}

void cMainWnd::UpdateUndoMenu()
{
    if (!m_hMenu)
        return;
    // Each direction depends on its own count: with 3 undo steps and 0 redo steps, undo is enabled
    // and redo is grey.
    EnableMenuItem(m_hMenu, CmdUndo, MF_BYCOMMAND | (StageEdit.UndoSteps() > 0 ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(m_hMenu, CmdRedo, MF_BYCOMMAND | (StageEdit.RedoSteps() > 0 ? MF_ENABLED : MF_GRAYED));
}

void cMainWnd::UpdateUndoButtons()
{
    if (!m_hToolbar)
        return;
    // The same counts as in UpdateUndoMenu, so the two are called together to keep toolbar and
    // menu in agreement.
    SendMessageA(m_hToolbar, TB_SETSTATE, CmdUndo, MAKELONG(StageEdit.UndoSteps() > 0 ? TBSTATE_ENABLED : 0, 0));
    SendMessageA(m_hToolbar, TB_SETSTATE, CmdRedo, MAKELONG(StageEdit.RedoSteps() > 0 ? TBSTATE_ENABLED : 0, 0));
}
