/*
 * Runs the page of animation sets, whose one sample graphic is kept in the first of four
 * animations. The sample and offset controls work on m_Edit, and an inner list chooses which
 * animation is played or edited. After each command from the author, OnCommand loads the chosen
 * animation into the shared AnimPlayer. DrawPreview takes the frame from that player and is called
 * after nearly every window message, so the picture follows the controls.
 */
#include "editor/project/dbpageanimeset_win.h"

#include "app/appobjects_win.h"
#include "editor/project/animepatterndlg_win.h"
#include "editor/project/animepreview.h"
#include "editor/project/databaseids.h"
#include "editor/project/dbpageanime_win.h"
#include "editor/project/dbrowtexts.h"

namespace {

constexpr int MaxShift = 999;

}

cDbPageAnimeSet::cDbPageAnimeSet(cWindow* owner, cWindowManager* manager)
    : cDbPageOf<cDbAnimeSet>(DbPageTable[DbTabAnimeSet], Database.m_AnimeSets, owner, manager)
{
    // Every set holds its four animations (the record keeps them on load and
    // at its defaults), so the buffer of the edit copy's animations never
    // moves when another set is copied in, and the sample controls may point
    // into its first animation.
    m_Edit.m_Animes.Resize(cDbAnimeSet::AnimeCount);
    cDbAnime& sample = m_Edit.m_Animes[0];
    m_Sample.Bind(&sample.m_SampleKind, &sample.m_SampleNumber, &sample.m_SampleFirstFrame);
    m_AnimesParam.Set(DbSetAnimesId, nullptr, &m_Edit.m_Animes, nullptr, 0, AnimeSetAnimeRowText, 0,
                      cDbAnimeSet::AnimeCount, cDbAnimeSet::AnimeCount, 0, 0, 0);
    m_Shifts[0].m_Param.Set(DbFlyShiftId, &m_Edit.m_FlyShift, 0, MaxShift, DbFlyShiftSpinId, 1);
    m_Shifts[1].m_Param.Set(DbInvincibleShiftId, &m_Edit.m_InvincibleShift, 0, MaxShift, DbInvincibleShiftSpinId, 1);
    m_Shifts[2].m_Param.Set(DbBlockShiftId, &m_Edit.m_BlockShift, 0, MaxShift, DbBlockShiftSpinId, 1);
}

void cDbPageAnimeSet::RegisterPageCtrls()
{
    RegisterCtrlsEditVal(this, m_Shifts);
    m_Animes.Bind(this, m_AnimesParam);
    CtrlIdParam id;
    id.Set(DbSetEditId);
    m_EditButton.Attach(this, id);
    AddCtrl(&m_EditButton);
    m_Sample.Register(this);
}

// Falls back to row 0 when the inner list has no usable current row, so the preview still has an
// animation to play.
int cDbPageAnimeSet::AnimeRow() const
{
    const int row = m_Animes.CurRow();
    return row >= 0 && row < cDbAnimeSet::AnimeCount ? row : 0;
}

const cDbAnime* cDbPageAnimeSet::StoredSample() const
{
    const int data = m_List.GetCurData();
    // The sample is read from element 0, so a stored set without animations must give null as
    // well.
    if (!m_Work.IsIndex(data) || m_Work[data].m_Animes.empty())
        return nullptr;
    return &m_Work[data].m_Animes[0];
}

void cDbPageAnimeSet::UpdateHook()
{
    cDbPageOf<cDbAnimeSet>::UpdateHook();
    BeginShowing();
    m_Sample.ApplyKindRule();
    EndShowing();
    m_Sample.CheckResync(StoredSample());
    // Step 0 redraws the current frame without advancing the animation.
    DrawPreview(0);
}

int cDbPageAnimeSet::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = cDbPageOf<cDbAnimeSet>::ClassProc(hWnd, msg, wParam, lParam);
    // The window is being torn down during these two messages, so nothing may be drawn into it.
    if (msg != WM_DESTROY && msg != WM_NCDESTROY)
        DrawPreview(0);
    return result;
}

void cDbPageAnimeSet::OnPageCommand(uint16_t id, unsigned code)
{
    if (id == DbSetAnimesId) {
        // This runs inside the base OnCommand, so the player is loaded afterwards with the row
        // read here.
        if (code == LBN_SELCHANGE)
            m_Animes.ReadSelection();
        else if (code == LBN_DBLCLK)
            EditAnime();
    } else if (code == BN_CLICKED && id == DbSetEditId) {
        EditAnime();
    } else if (code == BN_CLICKED && id == DbPickerId) {
        m_Sample.Pick(this);
    }
}

// Edits the rows of the current animation directly in m_Edit, after giving it the set's sample so
// the dialog previews the right graphic. With d = 2, animation 2 receives the three sample fields
// of animation 0; with d = 0 they are assigned to themselves.
void cDbPageAnimeSet::EditAnime()
{
    const int d = m_Animes.GetCurData();
    if (d < 0 || d >= m_Edit.m_Animes.Count())
        return;
    const cDbAnime& sample = m_Edit.m_Animes[0];
    cDbAnime& anime = m_Edit.m_Animes[d];
    anime.m_SampleKind = sample.m_SampleKind;
    anime.m_SampleNumber = sample.m_SampleNumber;
    anime.m_SampleFirstFrame = sample.m_SampleFirstFrame;
    sPatternOrigin origin;
    origin.fromSet = true;
    // The offset comes from the control, as in DrawPreview, so both previews use the value on
    // screen.
    origin.previewShift = AnimeSetRowShift(d, m_Shifts[0].m_Ctrl.GetValue());
    // Only a non-zero result stores the edit copy into the working entry.
    if (m_Animes.OpenRowDialog(m_lpPatternDlg, AnimePatternDlgId, m_lpWndMgr, DialogKeepOthers, 1, nullptr,
                               &anime, origin))
        ListStoreEdit();
}

void cDbPageAnimeSet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const bool fromAuthor = m_Initialised && !IsShowing();
    cDbPageOf<cDbAnimeSet>::OnCommand(wParam, lParam);
    if (fromAuthor && m_Edit.m_Animes.IsIndex(AnimeRow()))
        LoadAnimePlayer(m_Edit.m_Animes[AnimeRow()]);
}

void cDbPageAnimeSet::OnIdle()
{
    const cDbAnime* stored = StoredSample();
    if (!m_Initialised || !m_hWnd || !stored)
        return;
    BeginShowing();
    m_Sample.Resync(*stored);
    EndShowing();
}

void cDbPageAnimeSet::DrawPreview(int step)
{
    if (!m_Initialised || !m_hWnd)
        return;
    const int shift = AnimeSetRowShift(AnimeRow(), m_Shifts[0].m_Ctrl.GetValue());
    m_Sample.Draw(AnimePreviewFrame(m_Sample.ShownStartFrame(), shift, AnimePlayerFrame(step)));
}

void cDbPageAnimeSet::ShowPassedChoice(uint16_t id)
{
    if (m_Initialised && id == DbSampleKindId)
        m_Sample.ShowKindEnables();
}
