/*
 * Edits one world-map event on the copy m_Event. The page list holds the copy's pages, and m_Page
 * is the buffer the page controls are bound to: choosing a row loads it and ShowPage fills the
 * controls, while a change runs StorePage, which puts the buffer back into the list. OnCommand
 * directs this, then adjusts the enabling, the stored page and the preview in that order. OnOk
 * collects everything and overwrites the target; the other ways out close with 0 and leave it
 * alone.
 */
#include "editor/project/worldeventdlg_win.h"

#include "app/appobjects_win.h"
#include "app/projectload.h"
#include "base/pathutil.h"
#include "data/varwording.h"
#include "editor/shared/renamevariable_win.h"
#include "editor/project/worldeventrules.h"
#include "editor/project/worldmapids.h"
#include "editor/project/worldmapwnd_win.h"
#include "ui/commondlg_win.h"

namespace {

constexpr int NameLength = 20;   // characters; a double-byte one counts as one
constexpr int PathLength = MAX_PATH - 1;
constexpr int MinPages = 1;
constexpr int MaxPages = 99;
constexpr int PreviewSide = 32;
// Pairs of label and pattern; the literal's own null after the last one gives the double null that
// ends the list.
const char StageFilter[] = "StageFile ( *.stg4_* )\0*.stg4_*\0";

// The controls a road or a wall has no use for.
const uint16_t WorldOnlyIds[] = {EventWorldNumberId, EventWorldNameId, EventStageFileId,
                                 EventPassableId,    EventPlayableId,  EventGameClearId};

}

cWorldEventDlg::cWorldEventDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn,
                               int centre, const sWorldEventSource& source)
    : cDialog(resId, parent, kind, manager, centreOn, centre), m_lpTarget(source.target),
      m_Inserted(source.inserted), m_PushUndo(source.pushUndo)
{
    if (m_lpTarget)
        m_Event = *m_lpTarget;
    // The combos below are given pointers to these lists, so both are members and live as long as
    // the dialog.
    WorldGraphicItems(m_GraphicItems, TileSurfaces[SheetWorldEvent].Height());
    WorldVariableItems(m_VariableItems, CommonVarNames);

    m_PagesParam.Set(EventPagesId, &m_Event.m_Pages, &m_PageWork, &m_Page, 1, WorldPageRowText, 1, MinPages,
                     MaxPages, 0, 1, 0);
    // The event's name is bound to m_Event itself, the rest to m_Page, so it stays put when the
    // page changes.
    m_Texts[0].m_Param.Set(EventNameId, &m_Event.m_sName, NameLength, 1);
    m_Texts[1].m_Param.Set(EventWorldNameId, &m_Page.m_sWorldName, NameLength, 1);
    m_Texts[2].m_Param.Set(EventStageFileId, &m_Page.m_sStageFile, PathLength, 0);
    m_Numbers[0].m_Param.Set(EventAfterWorldId, &m_Page.m_nAppearAfterWorld, 0, 999, EventAfterWorldSpinId, 1);
    m_Numbers[1].m_Param.Set(EventCondValueId, &m_Page.m_nCondValue, -999999, 999999, EventCondValueSpinId, 1);
    m_Numbers[2].m_Param.Set(EventScoreId, &m_Page.m_nMinTotalScore, -999999, 999999, EventScoreSpinId, 1);
    m_Numbers[3].m_Param.Set(EventWorldNumberId, &m_Page.m_nWorldNumber, 0, 999, EventWorldNumberSpinId, 1);
    // Other methods reach the controls by index: combo 0 is the variable, 2 the graphic and 3 the
    // type, and number 3 is the world number.
    m_Combos[0].m_Param.SetList(EventVariableId, &m_Page.m_nCondVariable, &m_VariableItems, 0);
    m_Combos[1].m_Param.SetTable(EventCompareId, &m_Page.m_nCondCompare, CompareNames, 0);
    m_Combos[2].m_Param.SetList(EventGraphicId, &m_Page.m_nGraphic, &m_GraphicItems, 0);
    m_Combos[3].m_Param.SetTable(EventTypeId, &m_Page.m_nType, WorldEventTypeNames, 0);
    m_Combos[4].m_Param.SetTable(EventGameClearId, &m_Page.m_nGameClear, WorldGameClearNames, 0);
    m_Checks[0].m_Param.Set(EventPassableId, &m_Page.m_nPassableUncleared);
    m_Checks[1].m_Param.Set(EventPlayableId, &m_Page.m_nPlayableAfterClear);
    m_Preview[0].m_Param.Set(EventPreviewId, PreviewSide, PreviewSide);
    const uint16_t buttons[] = {EventPageInsertId, EventPageDeleteId, EventBrowseId, EventRenameId};
    for (int i = 0; i < m_Buttons.Count(); ++i)
        m_Buttons[i].m_Param.Set(buttons[i]);
    // A road or a wall clears the world number: only the type the author
    // settles on.
    SettleChoice(EventTypeId, {EventWorldNumberId});
    NameCancelButton(EventCancelId);
}

cWorldEventDlg::~cWorldEventDlg()
{
    Destroy();
}

int cWorldEventDlg::DoModal(int flags)
{
    if (!m_lpTarget)
        return 0;
    return cDialog::DoModal(flags);
}

int cWorldEventDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CLOSE:
        Close(0);
        return 1;
    case WM_PAINT:
        if (m_Initialised)
            DrawPreview();
        break;
    default:
        break;
    }
    // A right click on the page list opens its menu.
    m_Pages.OfferPopup(*this);
    return result;
}

void cWorldEventDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    ::AddCtrl(this, m_Pages, m_PagesParam);
    m_Pages.SetMenus(EventPaletteAccelerators, EventPalettePopupMenu, 1, 1);
    RegisterCtrlsText(this, m_Texts);
    RegisterCtrlsEditVal(this, m_Numbers);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsBitmap(this, m_Preview);
    RegisterCtrlsButton(this, m_Buttons);
    m_Pages.SetCurSel(0, 1);
    UpdateCtrls();
    UpdateEnables();
    // Set last: until here the commands that filling the controls raises neither change the
    // enabling nor store a half-filled page.
    m_Initialised = 1;
    DrawPreview();
}

void cWorldEventDlg::ShowPage()
{
    for (cCtrl* c : m_Ctrls)
        if (c->m_Kind != KindList)
            c->DataToCtrl();
}

void cWorldEventDlg::StorePage()
{
    for (cCtrl* c : m_Ctrls)
        if (c->m_Kind != KindList)
            c->CtrlToData();
    // After the controls, since it is m_Page that goes into the list.
    m_Pages.StoreEdit();
}

void cWorldEventDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    bool changed = FindChangedCtrl(wParam) != 0;
    switch (id) {
    case EventOkId:
        OnOk();
        return;
    case EventCancelId:
    case IDCANCEL:   // Escape
        Close(0);
        return;
    case EventPageInsertId:
        // The row commands load another page themselves, so nothing is to be stored over it
        // afterwards.
        changed = false;
        if (code == BN_CLICKED) {
            m_Pages.InsertNew();
            ShowPage();
        }
        break;
    case EventPageDeleteId:
        changed = false;
        if (code == BN_CLICKED) {
            m_Pages.Delete(-1, 0);
            ShowPage();
        }
        break;
    case EventBrowseId:
        if (code == BN_CLICKED)
            Browse();
        break;
    case EventRenameId:
        changed = false;
        if (code == BN_CLICKED)
            Rename();
        break;
    case EventPagesId:
        if (code == LBN_SELCHANGE) {
            // The page being left needs no saving here, as its changes were stored when they were
            // made.
            m_Pages.ReadSelection();
            ShowPage();
        }
        break;
    default:
        break;
    }
    if (m_Pages.OnCommand(wParam) || m_Pages.OnMenuCommand(wParam))
        ShowPage();
    // UpdateEnables may set the world number itself, so that field's own commands do not lead back
    // into it.
    if (m_Initialised && id != EventWorldNumberId)
        UpdateEnables();
    // After UpdateEnables, so a number it has just cleared is stored along with the type.
    if (m_Initialised && changed)
        StorePage();
    if (id == EventGraphicId || id == EventWorldNumberId)
        DrawPreview();
    RedrawList();
}

void cWorldEventDlg::UpdateEnables()
{
    ShowEnables();
    // Every command comes here, a wheel over another list while a road is
    // only passed too: the number follows the type the author settled on.
    cCtrlEditVal<int32_t>& number = m_Numbers[3].m_Ctrl;
    const int32_t shown = number.GetValue();
    // Written just when the type disagrees: with 12 shown and a road settled on, the field becomes
    // 0, and a type that keeps 12 leaves it untouched.
    if (WorldNumberForType(m_Combos[3].m_Ctrl.SettledSel(), shown) != shown)
        number.SetValue(0);
}

void cWorldEventDlg::ShowEnables()
{
    const sWorldPageEnables e =
        WorldPageEnables(m_Combos[0].m_Ctrl.GetCurSel(), m_Combos[3].m_Ctrl.GetCurSel());
    m_Numbers[1].m_Ctrl.Enable(e.condition);
    m_Combos[1].m_Ctrl.Enable(e.condition);
    // The six controls are spread over four arrays, so they are looked up by id among all
    // controls.
    for (cCtrl* c : m_Ctrls)
        for (uint16_t id : WorldOnlyIds)
            if (c->m_Id == id)
                c->Enable(e.world);
}

// Calls ShowEnables and not UpdateEnables, so rolling past a road keeps the number typed.
void cWorldEventDlg::ShowPassedChoice(uint16_t id)
{
    if (m_Initialised && id == EventTypeId)
        ShowEnables();
}

void cWorldEventDlg::DrawPreview()
{
    cCtrlBitmap& preview = m_Preview[0].m_Ctrl;
    if (!preview.m_hWnd || !preview.Back().HasBitmap())
        return;
    cSurface& s = preview.Back();
    // Cleared first, so a page without a picture shows an empty square instead of the last one.
    s.Fill(0);
    const cSurface& sheet = TileSurfaces[SheetWorldEvent];
    const sWorldEventPreview p =
        WorldEventPreview(m_Numbers[3].m_Ctrl.GetValue(), m_Combos[2].m_Ctrl.GetCurSel(), sheet.Height());
    if (p.shown && sheet.HasBitmap())
        s.BltMasked(0, 0, PreviewSide, PreviewSide, sheet, p.srcX, p.srcY);
    preview.Present();
}

void cWorldEventDlg::Browse()
{
    char file[MAX_PATH] = {};
    if (!OpenFileDialog(m_hWnd, file, sizeof file, "data\\stg4", "ステージファイルの選択", StageFilter, "stg4_*", 0,
                        nullptr))
        return;
    if (!MakePathRelative(file))
        return;
    m_Texts[2].m_Ctrl.SetText(file);
}

void cWorldEventDlg::Rename()
{
    cCtrlCombo<int32_t>& combo = m_Combos[0].m_Ctrl;
    if (!RenameVariable(0, combo.GetCurSel(), &combo, &m_Buttons[3].m_Ctrl))
        return;
    // The rows are texts made from the names, so they are rebuilt before the combo reads them
    // again.
    WorldVariableItems(m_VariableItems, CommonVarNames);
    combo.Refill();
}

void cWorldEventDlg::OnOk()
{
    // The shown page goes into the list first, then the list into m_Event; the other way round the
    // last edits would be missing.
    StorePage();
    m_Pages.CtrlToData();
    // The undo point must hold the event as it was, so it comes before the target is overwritten.
    // DoModal has refused a null target.
    if (m_PushUndo)
        m_PushUndo();
    *m_lpTarget = m_Event;
    StageEdit.m_WorldMapModified = 1;
    Close(1);
}
