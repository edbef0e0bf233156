/*
 * Runs the group of controls that choose an animation's sample: kind, number, start frame, picker
 * and preview. Bind must come before Register, because the controls are attached with the
 * parameters it fills. Afterwards the kind decides which controls are enabled and how far the
 * values may go. CheckResync notes that stored and shown values differ, and a later Resync brings
 * the controls back in line.
 */
#include "editor/project/animesample_win.h"

#include "app/appobjects_win.h"
#include "data/entrynames.h"
#include "editor/project/animepreview.h"
#include "editor/project/databaseids.h"
#include "editor/shared/drawtile_win.h"
#include "editor/shared/graphicpickerdlg_win.h"
#include "ui/dialog_win.h"

namespace {

constexpr int PreviewSide = 32;

template <class T>
void NarrowTo(cCtrlEditVal<T>& edit, int minimum, int maximum)
{
    // Runs on every command of the page: a field being typed into keeps the
    // author's digits.
    edit.ChangeRange(static_cast<T>(minimum), static_cast<T>(maximum));
}

}

void cAnimeSample::Bind(uint8_t* kind, int16_t* number, int16_t* startFrame)
{
    m_KindParam.SetTable(DbSampleKindId, kind, GraphicSheetNames, 0);
    // Starts with the character sheet's limits, number 1 to 119 and frame 0 to 19, until
    // ApplyKindRule sets those of the real kind. The count of 0 has no effect on this kind.
    const sSampleKindRule rule = SampleKindRule(GraphicCharaSheet, 0);
    m_NumberParam.Set(DbSampleNoId, number, rule.numberMin, rule.numberMax, DbSampleNoSpinId, 1);
    m_StartFrameParam.Set(DbStartFrameId, startFrame, rule.frameMin, rule.frameMax, DbStartFrameSpinId, 1);
    m_PreviewParam.Set(DbPreviewId, PreviewSide, PreviewSide);
}

void cAnimeSample::Register(cDialog* page)
{
    m_Kind.Attach(page, m_KindParam);
    page->AddCtrl(&m_Kind);
    // The kind narrows the number and the frame, and the page stores what
    // they show: only the kind the author settles on.
    page->SettleChoice(DbSampleKindId, {DbSampleNoId, DbStartFrameId});
    m_Number.Attach(page, m_NumberParam);
    page->AddCtrl(&m_Number);
    m_StartFrame.Attach(page, m_StartFrameParam);
    page->AddCtrl(&m_StartFrame);
    CtrlIdParam picker;
    picker.Set(DbPickerId);
    m_Picker.Attach(page, picker);
    page->AddCtrl(&m_Picker);
    page->AddCtrlBitmap(m_Preview, m_PreviewParam);
}

// Gives the kind visible right now, which may still change while the user moves through the combo.
// Every negative position becomes -1.
int cAnimeSample::ShownKind() const
{
    const int pos = m_Kind.GetCurSel();
    return pos < 0 ? -1 : pos;
}

// Used where a passing choice would do damage, such as cutting a value to a narrower range.
int cAnimeSample::SettledKind() const
{
    const int pos = m_Kind.SettledSel();
    return pos < 0 ? -1 : pos;
}

void cAnimeSample::ShowKindEnables()
{
    // With no selection the kind is -1, which matches no case of the rule, so both controls are
    // disabled.
    const sSampleKindRule rule = SampleKindRule(ShownKind(), Database.m_CharaExcs.Count());
    m_StartFrame.Enable(rule.frameEnabled ? 1 : 0);
    m_Picker.Enable(rule.pickerEnabled ? 1 : 0);
}

void cAnimeSample::ApplyKindRule()
{
    ShowKindEnables();
    // A narrower range cuts the values: only the kind the author settled
    // on, whichever control's command runs the rule.
    const sSampleKindRule rule = SampleKindRule(SettledKind(), Database.m_CharaExcs.Count());
    NarrowTo(m_Number, rule.numberMin, rule.numberMax);
    // A kind without a start frame would narrow the edit to 0 to 0 and lose the frame; skipping it
    // keeps the number for a later kind.
    if (rule.frameEnabled)
        NarrowTo(m_StartFrame, rule.frameMin, rule.frameMax);
}

// Only raises the flag and never clears it, so a difference seen once stays pending until Resync.
// A null animation changes nothing.
void cAnimeSample::CheckResync(const cDbAnime* stored)
{
    if (stored && (stored->m_SampleNumber != ShownNumber() || stored->m_SampleFirstFrame != ShownStartFrame()))
        m_Resync = true;
}

bool cAnimeSample::Resync(const cDbAnime& stored)
{
    if (!m_Resync)
        return false;
    // Cleared before the edits are set, so a nested call caused by SetValue returns at once.
    m_Resync = false;
    // Only a field that differs is written, which leaves a matching edit untouched.
    if (stored.m_SampleNumber != ShownNumber())
        m_Number.SetValue(stored.m_SampleNumber);
    if (stored.m_SampleFirstFrame != ShownStartFrame())
        m_StartFrame.SetValue(stored.m_SampleFirstFrame);
    return true;
}

void cAnimeSample::Pick(cWindow* owner)
{
    // The picker works on a local copy, and the edit takes it over only when the picker reports
    // success.
    int16_t number = ShownNumber();
    if (OpenGraphicPicker(&number, ShownKind(), owner, &m_Picker))
        m_Number.SetValue(number);
}

// The frame is used as given, so the caller must already have added the start frame and any shift.
// Kind and number come from the controls, not from the stored animation.
void cAnimeSample::Draw(int frame)
{
    if (!m_Preview.m_hWnd || !m_Preview.Back().HasBitmap())
        return;
    m_Preview.Back().Fill(0);
    DrawCharaTile(m_Preview.Back(), 0, 0, AnimePreviewChara(ShownKind(), ShownNumber(), frame), 0);
    m_Preview.Present();
}
