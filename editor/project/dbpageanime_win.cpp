/*
 * Runs the page of free animations and feeds the shared AnimPlayer that previews them. A command
 * goes through the base flow into OnPageCommand, which picks a sample graphic or opens the modal
 * pattern dialog; OnCommand then reloads the player from m_Edit. DrawPreview combines the player's
 * frame with the start frame the sample shows. The sample controls are bound to m_Edit, while the
 * resync calls take the entry stored in m_Work.
 */
#include "editor/project/dbpageanime_win.h"

#include "app/appobjects_win.h"
#include "editor/project/animepatterndlg_win.h"
#include "editor/project/animepreview.h"
#include "editor/project/databaseids.h"
#include "ui/messagebox.h"

#include <new>

// Hands the player a list of just this one pattern, so AnimePlayerFrame follows whichever
// animation was loaded last.
void LoadAnimePlayer(const cDbAnime& anime)
{
    cVector<AnimPattern> patterns;
    patterns.push_back(AnimePlayerPattern(anime));
    AnimPlayer.SetPatterns(patterns);
}

int AnimePlayerFrame(int step)
{
    if (AnimPlayer.PatternCount() == 0)
        return 0;
    return step ? AnimPlayer.Step() : AnimPlayer.GetFrame();
}

cDbPageAnime::cDbPageAnime(cWindow* owner, cWindowManager* manager)
    : cDbPageOf<cDbAnime>(DbPageTable[DbTabAnime], Database.m_Animes, owner, manager)
{
    m_Sample.Bind(&m_Edit.m_SampleKind, &m_Edit.m_SampleNumber, &m_Edit.m_SampleFirstFrame);
}

void cDbPageAnime::RegisterPageCtrls()
{
    CtrlIdParam id;
    id.Set(DbEditPatternId);
    m_EditButton.Attach(this, id);
    AddCtrl(&m_EditButton);
    m_Sample.Register(this);
}

// Points into m_Work, so don't keep the result across changes of that list; null without a current
// data row.
const cDbAnime* cDbPageAnime::StoredEntry() const
{
    const int data = m_List.GetCurData();
    return m_Work.IsIndex(data) ? &m_Work[data] : nullptr;
}

void cDbPageAnime::UpdateHook()
{
    cDbPageOf<cDbAnime>::UpdateHook();
    // The bracket keeps notifications raised by the kind rule out of the flow that stores the edit
    // copy.
    BeginShowing();
    m_Sample.ApplyKindRule();
    EndShowing();
    m_Sample.CheckResync(StoredEntry());
}

void cDbPageAnime::OnPageCommand(uint16_t id, unsigned code)
{
    if (code != BN_CLICKED)
        return;
    if (id == DbPickerId)
        m_Sample.Pick(this);
    else if (id == DbEditPatternId)
        EditPattern();
}

void cDbPageAnime::EditPattern()
{
    if (!StoredEntry())
        return;
    m_lpPatternDlg = new (std::nothrow) cAnimePatternDlg(AnimePatternDlgId, this, WindowKindDialog, m_lpWndMgr,
                                                         &m_EditButton, 1, &m_Edit, sPatternOrigin{});
    if (m_lpPatternDlg) {
        m_lpPatternDlg->DoModal(DialogDisableOthers);
        delete m_lpPatternDlg;
        m_lpPatternDlg = nullptr;
    } else {
        OutOfMemory();
    }
}

void cDbPageAnime::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Notifications from the program's own writes must not reload the player, as that would
    // restart the preview.
    const bool fromAuthor = m_Initialised && !IsShowing();
    cDbPageOf<cDbAnime>::OnCommand(wParam, lParam);
    if (fromAuthor)
        LoadAnimePlayer(m_Edit);
}

void cDbPageAnime::OnIdle()
{
    const cDbAnime* stored = StoredEntry();
    if (!m_Initialised || !m_hWnd || !stored)
        return;
    BeginShowing();
    m_Sample.Resync(*stored);
    EndShowing();
}

void cDbPageAnime::DrawPreview(int step)
{
    if (!m_Initialised || !m_hWnd)
        return;
    m_Sample.Draw(AnimePreviewFrame(m_Sample.ShownStartFrame(), 0, AnimePlayerFrame(step)));
}

void cDbPageAnime::ShowPassedChoice(uint16_t id)
{
    if (m_Initialised && id == DbSampleKindId)
        m_Sample.ShowKindEnables();
}
