/*
 * Runs the basic page of the stage settings sheet, from filling its controls to resizing the
 * stage. The constructor binds controls to the stage, to EditConfig and to the page's own copies;
 * OnInitDialog registers them, and OnCommand then refreshes the dependent texts and enabled states
 * after each change. The sheet's apply notice reaches ClassProc, which has the sheet window apply
 * its pages, and Apply stores this page's controls before it compares the wanted size with the
 * stage's.
 */
#include "editor/stage/stagebasicpage_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "base/platform.h"
#include "data/projectfolder.h"
#include "data/stageoptionnames.h"
#include "editor/stage/backgrounddlg_win.h"
#include "editor/stage/hiddenwidths.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/stagebgtext.h"
#include "editor/stage/stagememoryestimate.h"
#include "editor/stage/stageresizeplan.h"
#include "editor/stage/stagesettingsids.h"
#include "editor/stage/stagesettingswnd_win.h"
#include "ui/messagebox.h"
#include "ui/messagewnd_win.h"
#include "ui/namelist.h"

#include <prsht.h>

namespace {

constexpr int StageNameLength = 29;   // characters; a double-byte one counts as one
constexpr int MaxBgLayers = 8;

// Covers the switches as well as the edits, so that turning a limit on or off also refreshes the
// hidden widths.
bool IsScrollLimitItem(uint16_t id)
{
    for (int i = 0; i < 4; ++i)
        if (id == BasicScrollLimitCheckIds[i] || id == BasicScrollLimitEditIds[i])
            return true;
    return false;
}

}

cStageBasicPage::cStageBasicPage(cStageSettingsWnd* sheet, cWindow* owner, cWindowManager* manager)
    : cDialog(StageBasicPageDlgId, owner, WindowKindPage, manager), m_lpSettingsWnd(sheet)
{
    cStage& stage = ProgramStage();
    // The five ranking checks are bound to five switches; a file that holds
    // fewer gets the missing ones off.
    if (stage.m_Ranking.Count() < RankingItemCount)
        stage.m_Ranking.Resize(RankingItemCount, 0);
    // The size is edited in copies because the stage's own numbers may change only through
    // SetSize, and Apply needs the old and the new size side by side.
    m_Width = stage.m_nWidth;
    m_Height = stage.m_nHeight;
    MakeNameListFrom(m_BgmNames, Database.m_Bgms, "なし", 0, NameListWidth, 0);
    // The music combo needs at least its "なし" row, even when the database gives no names.
    if (m_BgmNames.empty())
        m_BgmNames.push_back("なし");

    m_Fields.Build(BasicPageRows(), stage);
    m_SizeEdits[0].m_Param.Set(BasicWidthId, &m_Width, MinStageSide, MaxStageSide, BasicWidthSpinId, 1);
    m_SizeEdits[1].m_Param.Set(BasicHeightId, &m_Height, MinStageSide, MaxStageSide, BasicHeightSpinId, 1);
    m_Gravity[0].m_Param.Set(BasicGravityId, &stage.m_Gravity, 0.1, 1.0, BasicGravitySpinId, 0.1);
    m_Name[0].m_Param.Set(BasicNameId, &stage.m_Name, StageNameLength, 1);
    // The two expand directions belong to the editor's configuration, not to the stage; only the
    // music combo below is bound to the stage.
    m_OwnCombos[0].m_Param.SetTable(BasicExpandXId, &EditConfig.m_ResizeDirX, WidthChangeNames, 0);
    m_OwnCombos[1].m_Param.SetTable(BasicExpandYId, &EditConfig.m_ResizeDirY, HeightChangeNames, 0);
    m_OwnCombos[2].m_Param.SetList(BasicBgmId, &stage.m_Music, &m_BgmNames, 0);
    const uint16_t buttons[] = {BasicPlayId, BasicBgInsertId, BasicBgEditId, BasicBgDeleteId};
    for (int i = 0; i < m_Buttons.Count(); ++i)
        m_Buttons[i].m_Param.Set(buttons[i]);
    // One id for each of the six elements of m_Texts; the loop runs by the array's count, so the
    // two must be changed together.
    const uint16_t texts[] = {BasicMemoryTextId, BasicUndoTextId, BasicHiddenTextIds[0], BasicHiddenTextIds[1],
                              BasicHiddenTextIds[2], BasicHiddenTextIds[3]};
    for (int i = 0; i < m_Texts.Count(); ++i)
        m_Texts[i].m_Param.Set(texts[i]);
    // The list gets both the stage's layers and m_BgWork, the working copy in which rows are
    // edited until the page applies.
    m_BgListParam.Set(BasicBgListId, &stage.m_BgList, &m_BgWork, nullptr, 1, StageBgRowText, 1, 0, MaxBgLayers, 0, 1,
                      0);
}

cStageBasicPage::~cStageBasicPage()
{
    // The window goes first, while the controls and the values they are bound to still exist;
    // members are destroyed only after this body.
    Destroy();
}

int cStageBasicPage::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The default handling runs before the page's own, and its result is returned unless a case
    // below answers the message itself.
    const int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (!header)
            break;
        if (header->code == static_cast<UINT>(PSN_SETACTIVE)) {
            // The enabled states are worked out afresh whenever the sheet brings this page to the
            // front.
            UpdateEnable();
        } else if (header->code == static_cast<UINT>(PSN_APPLY)) {
            // Only this page answers the sheet's apply; it applies all three.
            if (m_lpSettingsWnd)
                m_lpSettingsWnd->ApplyAll();
            StageEdit.m_StageModified = 1;
            // A dialog procedure returns a notification's answer through DWLP_MSGRESULT; the 1
            // returned below only says that the message was handled.
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
            return 1;
        }
        break;
    }
    case WM_CLOSE:
        // The page goes only with its sheet.
        if (m_hSheet)
            PostMessageA(m_hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        return 1;
    case WM_DESTROY:
        // The sheet is closing: the editor goes back to the main window.
        BgmManager.Stop();
        if (MainWnd)
            MainWnd->RefreshAfterStageSettings();
        // Returns here so that the list's popup is not offered for a window being destroyed.
        return result;
    default:
        break;
    }
    m_BgList.OfferPopup(*this);
    return result;
}

void cStageBasicPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // The controls are registered first, because the updates further down read their values and
    // write their texts.
    cDialog::OnInitDialog(wParam, lParam);
    ::AddCtrl(this, m_BgList, m_BgListParam);
    m_Fields.Register(this);
    RegisterCtrlsEditVal(this, m_SizeEdits);
    RegisterCtrlsEditVal(this, m_Gravity);
    RegisterCtrlsText(this, m_Name);
    RegisterCtrlsCombo(this, m_OwnCombos);
    RegisterCtrlsButton(this, m_Buttons);
    RegisterCtrlsPlain(this, m_Texts);
    m_BgList.SetMenus(BgListAccelId, BgListMenuId, 1, 1);
    m_BgList.SetCurSel(0, 1);
    UpdateCtrls();
    UpdateMemoryEstimate();
    UpdateHiddenWidths();
    UpdateEnable();
    // Set last, so that commands sent while the controls are being filled neither refresh anything
    // nor mark the sheet as changed.
    m_Initialised = 1;
}

void cStageBasicPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    // Nonzero when the command means a changed control; the refreshes after the switch depend on
    // it.
    const uint16_t changed = FindChangedCtrl(wParam);
    switch (id) {
    case BasicPlayId:
        if (code == BN_CLICKED)
            PlayBgm();
        break;
    case BasicBgInsertId:
        // Inserting and editing share m_lpBgDlg, the page's one pointer to an open layer dialog.
        if (code == BN_CLICKED)
            m_BgList.InsertRowDialog(m_lpBgDlg, BackgroundDlgId, m_lpWndMgr, DialogKeepOthers, 1, nullptr,
                                     m_BgList.PassedList(1));
        break;
    case BasicBgEditId:
        if (code == BN_CLICKED)
            m_BgList.OpenRowDialog(m_lpBgDlg, BackgroundDlgId, m_lpWndMgr, DialogKeepOthers, 1, nullptr,
                                   m_BgList.PassedList(1));
        break;
    case BasicBgDeleteId:
        if (code == BN_CLICKED)
            m_BgList.Delete(-1, 0);
        break;
    case BasicBgListId:
        if (code == LBN_DBLCLK)
            m_BgList.OpenRowDialog(m_lpBgDlg, BackgroundDlgId, m_lpWndMgr, DialogKeepOthers, 1, nullptr,
                                   m_BgList.PassedList(1));
        else if (code == LBN_SELCHANGE)
            m_BgList.ReadSelection();
        break;
    default:
        break;
    }
    if (m_Initialised && changed) {
        // The hidden widths count from the size as well as from the limits.
        const bool size = id == BasicWidthId || id == BasicHeightId;
        if (size)
            UpdateMemoryEstimate();
        if (size || IsScrollLimitItem(id))
            UpdateHiddenWidths();
        UpdateEnable();
    }
    // The list sees every command that passed PreCommand, after the page's own handling, so it can
    // act on its notifications and on its menu.
    m_BgList.OnCommand(wParam);
    m_BgList.OnMenuCommand(wParam);
    RedrawList();
    // Outside the test for a changed control, because layer edits through the buttons or the menu
    // also have to reach the sheet.
    if (m_Initialised)
        NotifySheetChanged();
}

void cStageBasicPage::UpdateEnable()
{
    for (int i = 0; i < 4; ++i) {
        const int on = m_Fields.IsChecked(BasicScrollLimitCheckIds[i]) ? 1 : 0;
        if (cCtrlEditVal<int32_t>* edit = m_Fields.Edit(BasicScrollLimitEditIds[i]))
            edit->Enable(on);
        // The hidden width text appears only while its limit is switched on.
        ShowCtrlPlain(m_Texts, BasicHiddenTextIds[i], on);
    }
    const int timed = m_Fields.IsChecked(BasicTimeLimitCheckId) ? 1 : 0;
    for (uint16_t id : {BasicTimeLimitId, BasicWarningTimeId})
        if (cCtrlEditVal<int32_t>* edit = m_Fields.Edit(id))
            edit->Enable(timed);
    // Works the other way round from the switches above: checking BasicQuickClearId turns the
    // ranking checks off.
    const int ranked = m_Fields.IsChecked(BasicQuickClearId) ? 0 : 1;
    for (uint16_t id : BasicRankingIds)
        if (cCtrlCheck<int32_t>* check = m_Fields.Check(id))
            check->Enable(ranked);
}

void cStageBasicPage::UpdateMemoryEstimate()
{
    // The main window allocates the buffers again when the sheet closes.
    StageEdit.ResetUndo();
    // The undo history is emptied before free memory is read, so the estimate can count what it
    // held. OnInitDialog calls this too, so opening the page is enough to lose the history.
    const cStage& stage = ProgramStage();
    const sStageMemoryEstimate estimate =
        EstimateStageMemory(m_SizeEdits[0].m_Ctrl.GetValue(), m_SizeEdits[1].m_Ctrl.GetValue(), stage.m_nWidth,
                            stage.m_nHeight, Platform().FreePhysMemory());
    SetItemText(BasicMemoryTextId, MemoryEstimateText(estimate));
    SetItemText(BasicUndoTextId, UndoChangeText(estimate, stage.m_UndoCount));
}

void cStageBasicPage::UpdateHiddenWidths()
{
    const sHiddenWidths hidden = HiddenWidths(
        m_SizeEdits[0].m_Ctrl.GetValue(), m_SizeEdits[1].m_Ctrl.GetValue(), m_Fields.Value(BasicScrollLimitEditIds[0]),
        m_Fields.Value(BasicScrollLimitEditIds[1]), m_Fields.Value(BasicScrollLimitEditIds[2]),
        m_Fields.Value(BasicScrollLimitEditIds[3]));
    // The order left, right, top, bottom has to match BasicHiddenTextIds.
    const int32_t widths[4] = {hidden.left, hidden.right, hidden.top, hidden.bottom};
    for (int i = 0; i < 4; ++i)
        SetItemText(BasicHiddenTextIds[i], HiddenWidthText(widths[i]));
}

void cStageBasicPage::Apply(int pass)
{
    // A page without a window has no controls to store, so there is nothing to apply.
    if (!m_hWnd)
        return;
    EditConfig.SaveFile(ProjectPath(PathEditConfig));
    // Has to precede the plan, as it brings the typed size into m_Width and m_Height.
    ApplyCtrls();
    cStage& stage = ProgramStage();
    const sStageResizePlan plan =
        PlanStageResize(m_Width, m_Height, stage.m_nWidth, stage.m_nHeight, Platform().FreePhysMemory());
    // The plan's size is taken over even when nothing is resized, so the page's copies agree with
    // what was decided.
    m_Width = plan.width;
    m_Height = plan.height;
    // Leaves before the undo history is touched, so applying other settings alone does not empty
    // it here.
    if (plan.step == eStageResize::Unchanged)
        return;
    StageEdit.ResetUndo();
    if (plan.step == eStageResize::Refused) {
        if (pass == 0)
            ErrorMessage("メモリ不足により、サイズの変更に失敗しました！");
        return;
    }
    ShowMessageWnd(this, m_lpWndMgr, "サイズを変更しています...", "ステージサイズの変更", nullptr, 0, 1);
    // The directions come from EditConfig, where ApplyCtrls has just stored the two expand combos.
    const int32_t resized = stage.SetSize(plan.width, plan.height, EditConfig.m_ResizeDirX, EditConfig.m_ResizeDirY);
    CloseMessageWnd();
    // A size that cannot be had leaves the stage as it was.
    if (!resized && pass == 0)
        ErrorMessage("サイズの変更に失敗しました！");
}

void cStageBasicPage::PlayBgm()
{
    cCtrlCombo<int32_t>* combo = FindCtrlCombo(m_OwnCombos, BasicBgmId);
    if (!combo)
        return;
    // Plays the combo's current choice, so a track can be heard before it is applied. Record 0 is
    // "なし"; with 5 records, only 1 to 4 can play.
    const int32_t record = combo->GetData();
    if (record <= 0 || record >= Database.m_Bgms.Count())
        return;
    BgmManager.SetTrack(0, Database.m_Bgms[record].m_File.c_str());
    if (!BgmManager.Play(0, 0, 1, 0, 1))
        ErrorMessage("読み込み失敗！");
}

void cStageBasicPage::SetItemText(uint16_t id, const std::string& text)
{
    // An id that is not among m_Texts is ignored.
    if (cCtrlPlain* item = FindCtrlPlain(m_Texts, id))
        item->SetText(text.c_str());
}
