/*
 * Ties one page of character settings to the working record m_Work and keeps dependent controls
 * and two preview tiles in step with what the controls show. The constructor connects control
 * events to handlers and fills the combo rows before it calls Bind; BindPage gives each bound
 * control its field of m_Work. Handlers for the graphic kind, the mark and the sight adjust other
 * controls, and those that affect the picture end in OnPaint. Painting leaves m_Work untouched:
 * Shown copies it and lays the current control values over the copy, so the previews follow edits
 * that are not stored yet.
 */
#include "editor/entries/charalookpage_win.h"

#include "app/appobjects_win.h"
#include "data/cmdnames.h"
#include "data/database.h"
#include "data/entrynames.h"
#include "data/projectfolder.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/charapagerows_win.h"
#include "editor/entries/entryids.h"
#include "editor/entries/entrylookctrls_win.h"
#include "editor/shared/drawtile_win.h"
#include "editor/shared/graphicpickerdlg_win.h"

#include <algorithm>

namespace {

// Each row is a box id, the number of its flag and up to four governed controls. Shorter rows are
// filled up with zeros, which end the list; the graphic row uses all four places and has no
// closing zero. The constants below depend on the order of the rows.
const sCharaBoxRow BoxRows[] = {
    {1024, 9, {LookGraphicKindId, LookGraphicNoId, LookGraphicPickId, LookGraphicOffsetId}},
    {1025, 10, {LookAnimeSetId}},
    {1026, 11, {LookZOrderId}},
    {1027, 12, {LookTransparentId}},
    {1028, 13, {LookStartEffectId, LookStartPlayId, LookStartLoopId}},
    {1029, 14, {LookDeathEffectId, LookDeathPlayId}},
    {1030, 15, {LookMarkModeId, LookMarkNoId, LookMarkPickId}},
    {1031, 16, {LookFixedDirId}},
    {1032, 17, {LookFlyingId}},
    {1033, 18, {LookInvincibleId, LookInvincibleFxId}},
    {1034, 19, {LookBlockId}},
    {1035, 20, {LookGiantId}},
    {11036, 21, {LookAutoScrollId}},
    {1041, 22, {LookSightId, LookSightRangeId}},
};
constexpr int BoxCount = static_cast<int>(sizeof BoxRows / sizeof BoxRows[0]);
// Positions in BoxRows, not control ids: row 6 is box 1030, row 10 is box 1034 and row 13 is box
// 1041. A row inserted or moved above them means these numbers must change too.
constexpr int GraphicBox = 0;
constexpr int MarkBox = 6;
constexpr int BlockBox = 10;
constexpr int SightBox = 13;

// The page's flight offers what the game's characters do; the fourth
// choice of the shared list belongs to the character states.
const char* const LookFlyingNames[] = {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)", ""};

// Indexes into m_Combos, in the order BindPage fills it. The eleven enumerators match the size
// given to the array in the header, so a new combo needs both changed.
enum { ComboKind, ComboTransparent, ComboStartPlay, ComboDeathPlay, ComboMark, ComboFlying, ComboInvincible,
       ComboInvincibleFx, ComboBlock, ComboGiant, ComboSight };
// Indexes into m_Edits16; the next enum serves m_Edits8. Both start at 0, so an enumerator used on
// the wrong array still compiles and reaches a different control.
enum { EditGraphicNo, EditOffset, EditMarkNo };
enum { EditZOrder, EditSightRange };

// Offsets on a character sheet and on a special bitmap.
constexpr sLookFrameRanges OffsetRanges = {-19, 19, -239, 239};
// Bounds for the time when no graphic kind has narrowed the edits.
constexpr int16_t WidestGraphicNo = 999;
constexpr int16_t WidestOffset = 999;
// The highest number the mark edit takes, not a count: 0..119 makes 120 values.
constexpr int16_t SheetCells = 119;

}

cCharaLookPage::cCharaLookPage(cCharaDataWnd* wnd, cWindow* owner, cWindowManager* manager)
    : cCharaBoxPage(CharaLookPageId, wnd, 1, BoxRows, BoxCount, owner, manager)
{
    // The kind narrows the number and the frame: only the kind the author
    // settles on.
    SettleChoice(LookGraphicKindId, {LookGraphicNoId, LookGraphicOffsetId});
    AddHandler(KindCombo, LookGraphicKindId, &cCharaLookPage::OnGraphicKind);
    AddHandler(KindEditVal, LookGraphicNoId, &cCharaLookPage::Redraw);
    AddHandler(KindButton, LookGraphicPickId, &cCharaLookPage::OnPickGraphic);
    AddHandler(KindEditVal, LookGraphicOffsetId, &cCharaLookPage::Redraw);
    AddHandler(KindCombo, LookMarkModeId, &cCharaLookPage::OnMarkMode);
    AddHandler(KindEditVal, LookMarkNoId, &cCharaLookPage::Redraw);
    AddHandler(KindButton, LookMarkPickId, &cCharaLookPage::OnPickMark);
    AddHandler(KindCombo, LookFlyingId, &cCharaLookPage::Redraw);
    AddHandler(KindCombo, LookInvincibleId, &cCharaLookPage::Redraw);
    AddHandler(KindCombo, LookBlockId, &cCharaLookPage::Redraw);
    AddHandler(KindCombo, LookSightId, &cCharaLookPage::OnSight);
    m_Pickers[0].m_Param.Set(LookGraphicPickId);
    m_Pickers[1].m_Param.Set(LookMarkPickId);
    m_Previews[0].m_Param.Set(EntryPreviewId, 32, 32);
    m_Previews[1].m_Param.Set(LookPreview2Id, 32, 32);
    // Anime sets start at entry 0 and are numbered one higher, so entry 0 reads "01". Effects
    // start at entry 1 under their own number after a first row "なし", so row 0 is no effect, row 1
    // is "001" and the row position equals the effect number.
    BuildDbRows(m_AnimeSetRows, Database.m_AnimeSets, 0, 1, 2, false);
    BuildDbRows(m_EffectRows, Database.m_CharaEffects, 1, 0, 3, true);
    Bind();
}

cCharaLookPage::~cCharaLookPage()
{
    // Runs while the control arrays and the row lists still exist; members are destroyed only
    // after this body.
    Destroy();
}

void cCharaLookPage::BindPage()
{
    // A reference, so the addresses taken below point into m_Work itself and not into a local
    // copy.
    cEdChara& w = m_Work;
    m_Combos[ComboKind].m_Param.SetTable(LookGraphicKindId, &w.graphicSheet, GraphicSheetNames, 0);
    m_Combos[ComboTransparent].m_Param.SetTable(LookTransparentId, &w.transparent, OffOnNames, 0);
    m_Combos[ComboStartPlay].m_Param.SetTable(LookStartPlayId, &w.startEffectPlay, AnimePlayNames, 0);
    m_Combos[ComboDeathPlay].m_Param.SetTable(LookDeathPlayId, &w.deathEffectPlay, AnimePlayNames, 0);
    m_Combos[ComboMark].m_Param.SetTable(LookMarkModeId, &w.markMode, MarkModeNames, 0);
    m_Combos[ComboFlying].m_Param.SetTable(LookFlyingId, &w.flying, LookFlyingNames, 0);
    m_Combos[ComboInvincible].m_Param.SetTable(LookInvincibleId, &w.invincible, InvincibleNames, 0);
    m_Combos[ComboInvincibleFx].m_Param.SetTable(LookInvincibleFxId, &w.invincibleEffect, CharaColourNames, 0);
    m_Combos[ComboBlock].m_Param.SetTable(LookBlockId, &w.asBlock, OffOnNames, 0);
    m_Combos[ComboGiant].m_Param.SetTable(LookGiantId, &w.giant, GiantNames, 1);
    m_Combos[ComboSight].m_Param.SetTable(LookSightId, &w.sight, SightNames, 0);
    m_Lists[0].m_Param.SetList(LookAnimeSetId, &w.animeSet, &m_AnimeSetRows, 0);
    // The start and death effect combos share m_EffectRows, so a change to those rows concerns
    // both.
    m_Lists[1].m_Param.SetList(LookStartEffectId, &w.startEffect, &m_EffectRows, 0);
    m_Lists[2].m_Param.SetList(LookDeathEffectId, &w.deathEffect, &m_EffectRows, 0);
    m_Edits16[EditGraphicNo].m_Param.Set(LookGraphicNoId, &w.graphicNo, 1, WidestGraphicNo, LookGraphicNoSpinId, 1);
    m_Edits16[EditOffset].m_Param.Set(LookGraphicOffsetId, &w.graphicOffset, -WidestOffset, WidestOffset,
                                      LookGraphicOffsetSpinId, 1);
    m_Edits16[EditMarkNo].m_Param.Set(LookMarkNoId, &w.markNo, 0, SheetCells, LookMarkNoSpinId, 1);
    m_Edits8[EditZOrder].m_Param.Set(LookZOrderId, &w.zOrder, 0, 7, LookZOrderSpinId, 1);
    m_Edits8[EditSightRange].m_Param.Set(LookSightRangeId, &w.sightRange, 0, 40, LookSightRangeSpinId, 1);
    m_Checks[0].m_Param.Set(LookStartLoopId, &w.startEffectLoop);
    m_Checks[1].m_Param.Set(LookFixedDirId, &w.fixedDirection);
    m_Checks[2].m_Param.Set(LookAutoScrollId, &w.autoScrollSync);
}

void cCharaLookPage::RegisterPage()
{
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsCombo(this, m_Lists);
    RegisterCtrlsEditVal(this, m_Edits16);
    RegisterCtrlsEditVal(this, m_Edits8);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsButton(this, m_Pickers);
    RegisterCtrlsBitmap(this, m_Previews);
}

// The pickers and previews are registered but not attached: their Set calls name no field of
// m_Work.
void cCharaLookPage::AttachPage()
{
    AttachCtrlsCombo(this, m_Combos);
    AttachCtrlsCombo(this, m_Lists);
    AttachCtrlsEditVal(this, m_Edits16);
    AttachCtrlsEditVal(this, m_Edits8);
    AttachCtrlsCheck(this, m_Checks);
}

// Gives both edits the same bounds as BindPage, so that a value such as an offset of 500 is within
// range again, whatever narrower range a kind had set.
void cCharaLookPage::WidenRanges()
{
    m_Edits16[EditGraphicNo].m_Ctrl.SetRange(1, WidestGraphicNo);
    m_Edits16[EditOffset].m_Ctrl.SetRange(-WidestOffset, WidestOffset);
}

// ---- enabling ----

void cCharaLookPage::ApplyControlTypeRule()
{
    // EnableRow takes the position in BoxRows, hence BlockBox and not the box id 1034. The row is
    // open only while control is 1.
    EnableRow(BlockBox, m_Work.control == 1 ? 1 : 0);
}

// ---- handlers ----

void cCharaLookPage::OnGraphicKind()
{
    // With the box checked or the combo disabled, the number, the offset and the picker stay as
    // they are and nothing is repainted.
    if (BoxChecked(GraphicBox) || !m_Combos[ComboKind].m_Ctrl.IsEnabled())
        return;
    ApplyGraphicKind(m_Combos[ComboKind].m_Ctrl.SettledData(), OffsetRanges, m_Edits16[EditGraphicNo].m_Ctrl,
                     m_Edits16[EditOffset].m_Ctrl, m_Pickers[0].m_Ctrl);
    OnPaint();
}

// The counterpart of OnGraphicKind for a row that is only passed over. It reads the shown kind
// instead of the settled one, and EnableGraphicKind is given neither the number edit nor
// OffsetRanges.
void cCharaLookPage::ShowPassedChoice(uint16_t id)
{
    cCtrlCombo<int8_t>& kind = m_Combos[ComboKind].m_Ctrl;
    if (!m_Initialised || id != LookGraphicKindId || BoxChecked(GraphicBox) || !kind.IsEnabled())
        return;
    EnableGraphicKind(kind.GetData(), m_Edits16[EditOffset].m_Ctrl, m_Pickers[0].m_Ctrl);
    OnPaint();
}

void cCharaLookPage::OnPickGraphic()
{
    cCtrlEditVal<int16_t>& number = m_Edits16[EditGraphicNo].m_Ctrl;
    // The picker receives the kind now shown, and the previews are redrawn only when it reports a
    // result.
    if (PickGraphic(this, m_Combos[ComboKind].m_Ctrl.GetData(), number, &number))
        OnPaint();
}

// Unlike OnGraphicKind, this repaints even when the box is checked or the combo is disabled; only
// ApplyMarkMode is skipped then.
void cCharaLookPage::OnMarkMode()
{
    if (!BoxChecked(MarkBox) && m_Combos[ComboMark].m_Ctrl.IsEnabled()) {
        ApplyMarkMode(m_Combos[ComboMark].m_Ctrl.GetData(), m_Edits16[EditMarkNo].m_Ctrl, m_Pickers[1].m_Ctrl);
    }
    OnPaint();
}

void cCharaLookPage::OnPickMark()
{
    if (PickMark(this, m_Edits16[EditMarkNo].m_Ctrl))
        OnPaint();
}

void cCharaLookPage::OnSight()
{
    if (BoxChecked(SightBox))
        return;
    // Only the player has a sight; it reaches as far as its shape allows.
    const bool player = m_Work.control == 0;
    m_Combos[ComboSight].m_Ctrl.Enable(player ? 1 : 0);
    // The player test is repeated because a disabled combo can still show a shape. Control 0 with
    // a nonzero sight opens both controls, control 0 with sight 0 opens the combo alone, and any
    // other control value closes both.
    m_Edits8[EditSightRange].m_Ctrl.Enable(player && m_Combos[ComboSight].m_Ctrl.GetData() != 0 ? 1 : 0);
}

// ---- previews ----

cEdChara cCharaLookPage::Shown()
{
    // Starting from the whole record keeps the stored value of fields not overlaid below, such as
    // zOrder. If drawing comes to depend on another field, it needs its own line here, or the
    // preview will not follow its control.
    cEdChara shown = m_Work;
    shown.graphicSheet = m_Combos[ComboKind].m_Ctrl.GetData();
    shown.graphicNo = m_Edits16[EditGraphicNo].m_Ctrl.GetValue();
    shown.graphicOffset = m_Edits16[EditOffset].m_Ctrl.GetValue();
    shown.animeSet = m_Lists[0].m_Ctrl.GetData();
    shown.flying = m_Combos[ComboFlying].m_Ctrl.GetData();
    shown.invincible = m_Combos[ComboInvincible].m_Ctrl.GetData();
    shown.asBlock = m_Combos[ComboBlock].m_Ctrl.GetData();
    shown.markMode = m_Combos[ComboMark].m_Ctrl.GetData();
    shown.markNo = m_Edits16[EditMarkNo].m_Ctrl.GetValue();
    return shown;
}

void cCharaLookPage::OnPaint()
{
    // Shown reads the controls, so nothing is drawn until the page is initialised.
    if (!m_Initialised)
        return;
    DrawPreviews(m_Previews, Shown(), DrawCharaTile);
}
