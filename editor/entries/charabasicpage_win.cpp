#include "editor/entries/charabasicpage_win.h"

#include "data/entrynames.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/entryids.h"
#include "editor/entries/entrylookctrls_win.h"
#include "editor/shared/drawtile_win.h"

namespace {

// The controls each inheritance box governs (0 ends a row).
const FirstPageBoxRow BoxRows[9] = {
    {EntryNameId},
    {CharaControlId},
    {CharaFactionId},
    {CharaIdId},
    {EntryCondListId, EntryCondInsertId, EntryCondEditId, EntryCondDeleteId, EntryCondJudgeId, EntryCondLatchId},
    {CharaFacingId},
    {CharaCloneCountId},
    {CharaOffsetXId, CharaCloneStepXId, CharaMirrorXId},
    {CharaOffsetYId, CharaCloneStepYId, CharaMirrorYId},
};
constexpr int ControlBox = 1;
constexpr int ConditionBox = 4;
constexpr int CloneBox = 6;
constexpr sFirstPageShape Shape = {CharaInheritBoxIds, BoxRows, 9, CharaInheritCount, false};

enum { ComboControl, ComboPlayerNo };
enum { CheckFacing, CheckMirrorX, CheckMirrorY };

}

cCharaBasicPage::cCharaBasicPage(cCharaDataWnd* wnd, cWindow* owner, cWindowManager* manager)
    : cEntryFirstPage(CharaBasicPageId, wnd, Shape, owner, manager)
{
    AddHandler(KindCombo, CharaControlId, &cCharaBasicPage::OnControlType);
    AddHandler(KindCheck, CharaFacingId, &cCharaBasicPage::OnFacing);
    AddHandler(KindEditVal, CharaCloneCountId, &cCharaBasicPage::OnCloneCount);
    m_Preview[0].m_Param.Set(EntryPreviewId, 32, 32);
    Bind();
}

cCharaBasicPage::~cCharaBasicPage()
{
    Destroy();
}

void cCharaBasicPage::BindPage()
{
    cEdChara& w = m_Work;
    m_Combos[ComboControl].m_Param.SetTable(CharaControlId, &w.control, ControlNames, 0);
    m_Combos[ComboPlayerNo].m_Param.SetTable(CharaPlayerNoId, &w.playerNo, PlayerNoNames, 0);
    m_Edits8[0].m_Param.Set(CharaFactionId, &w.faction, 0, 7, CharaFactionSpinId, 1);
    m_Edits8[1].m_Param.Set(CharaIdId, &w.charaId, 0, 99, CharaIdSpinId, 1);
    m_Edits8[2].m_Param.Set(CharaCloneCountId, &w.cloneCount, 0, 32, CharaCloneCountSpinId, 1);
    m_Edits16[0].m_Param.Set(CharaOffsetXId, &w.offsetX, -640, 640, CharaOffsetXSpinId, 1);
    m_Edits16[1].m_Param.Set(CharaCloneStepXId, &w.cloneStepX, -640, 640, CharaCloneStepXSpinId, 1);
    m_Edits16[2].m_Param.Set(CharaOffsetYId, &w.offsetY, -640, 640, CharaOffsetYSpinId, 1);
    m_Edits16[3].m_Param.Set(CharaCloneStepYId, &w.cloneStepY, -640, 640, CharaCloneStepYSpinId, 1);
    m_Checks[CheckFacing].m_Param.Set(CharaFacingId, &w.facingRight);
    m_Checks[CheckMirrorX].m_Param.Set(CharaMirrorXId, &w.mirrorX);
    m_Checks[CheckMirrorY].m_Param.Set(CharaMirrorYId, &w.mirrorY);
}

void cCharaBasicPage::RegisterPage()
{
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsEditVal(this, m_Edits8);
    RegisterCtrlsEditVal(this, m_Edits16);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsBitmap(this, m_Preview);
}

void cCharaBasicPage::AttachPage()
{
    AttachCtrlsCombo(this, m_Combos);
    AttachCtrlsEditVal(this, m_Edits8);
    AttachCtrlsEditVal(this, m_Edits16);
    AttachCtrlsCheck(this, m_Checks);
}

void cCharaBasicPage::OnPaint()
{
    if (!m_Initialised)
        return;
    // The facing as ticked now, before it is applied.
    cEdChara shown = m_Work;
    shown.facingRight = static_cast<int8_t>(m_Checks[CheckFacing].m_Ctrl.GetCheck() == BST_CHECKED ? 1 : 0);
    DrawPreviews(m_Preview, shown, DrawCharaTile);
}

// ---- enabling ----

bool cCharaBasicPage::BoxOffered(int box)
{
    return box != ControlBox || Context().ControlTypeEditable();
}

void cCharaBasicPage::ApplyPageRules()
{
    // A player character has no appearance conditions and no clones.
    const int computer = m_Combos[ComboControl].m_Ctrl.GetData() == 1 ? 1 : 0;
    for (int box : {ConditionBox, CloneBox})
        if (!BoxChecked(box))
            EnablePageItems(this, BoxRows[box], FirstPageRowLength, computer);
}

void cCharaBasicPage::OnControlType()
{
    if (m_Combos[ComboControl].m_Ctrl.IsEnabled())
        ApplyPageRules();
}
