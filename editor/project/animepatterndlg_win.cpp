/*
 * Edits the pattern rows of one animation in a modal dialog with a live preview. The list works on
 * the copy m_Work, and the controls are bound to m_Edit, which holds the row being edited.
 * Selecting a row refreshes the controls from m_Edit, and changing a control writes all of them to
 * m_Edit before the list stores it. The preview reads the frame control directly and is redrawn
 * after messages, once initialisation has finished.
 */
#include "editor/project/animepatterndlg_win.h"

#include "app/appobjects_win.h"
#include "editor/project/animepreview.h"
#include "editor/project/databaseids.h"
#include "editor/project/dbrowtexts.h"
#include "editor/shared/drawtile_win.h"
#include "resources/listctrlres.h"

namespace {

constexpr int PreviewSide = 32;
constexpr int MaxPatternRows = 99;

}

cAnimePatternDlg::cAnimePatternDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager,
                                   cCtrl* centreOn, int centre, cDbAnime* anime, sPatternOrigin origin)
    : cDbSubDlg(resId, parent, kind, manager, centreOn, centre), m_lpAnime(anime), m_Origin(origin)
{
    // The list needs at least one row, since OnInitDialog selects row 0. This happens before the
    // copy is taken, so both lists start with the same rows.
    if (m_lpAnime->m_Patterns.empty())
        m_lpAnime->m_Patterns.push_back(cDbAnimePattern{});
    m_Work.Assign(m_lpAnime->m_Patterns);
    m_ListParam.Set(PatternListId, &m_lpAnime->m_Patterns, &m_Work, &m_Edit, 1, AnimePatternRowText, 0, 1,
                    MaxPatternRows, 0, 1, 0);
    m_RunCommand[0].m_Param.Set(PatternRunCommandId, &m_Edit.m_RunCommand);
    m_Values[0].m_Param.Set(PatternFrameId, &m_Edit.m_Frame, 0, 299, PatternFrameSpinId, 1);
    // The time counts tenths of a second, so the limits of 1 and 9999 mean 0.1 and 999.9 seconds.
    m_Values[1].m_Param.Set(PatternTimeId, &m_Edit.m_Time, 1, 9999, PatternTimeSpinId, 1);
    m_Preview[0].m_Param.Set(DbPreviewId, PreviewSide, PreviewSide);
}

cAnimePatternDlg::~cAnimePatternDlg()
{
    // Called here while the list and preview members still exist and virtual calls still reach
    // this class; neither holds any longer in a base destructor.
    Destroy();
}

int cAnimePatternDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = cDbSubDlg::ClassProc(hWnd, msg, wParam, lParam);
    // Tested before m_Initialised, so that no member is read once the base has handled the close.
    if (msg == WM_CLOSE)
        return result;
    // Messages also arrive while the window is being built or torn down, when the list and the
    // preview cannot be relied on.
    if (!m_Initialised || msg == WM_DESTROY || msg == WM_NCDESTROY)
        return result;
    m_List.OfferPopup(*this);
    DrawPreview();
    return result;
}

void cAnimePatternDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDbSubDlg::OnInitDialog(wParam, lParam);
    ::AddCtrl(this, m_List, m_ListParam);
    RegisterCtrlsCheck(this, m_RunCommand);
    RegisterCtrlsEditVal(this, m_Values);
    RegisterCtrlsBitmap(this, m_Preview);
    m_List.SetMenus(IDA_LIST_VAR1, IDM_LIST_VAR1, ListSetVariable, 1);
    m_List.SetCurSel(0, 1);
    // Within a set the caller decides whether the run-command box applies, and here it is locked
    // after its registration.
    if (m_Origin.fromSet)
        m_RunCommand[0].m_Ctrl.Enable(0);
    UpdateCtrls();
    // Comes last: until then OnCommand only redraws the list, so notifications raised by filling
    // the controls cannot store half-loaded values.
    m_Initialised = 1;
}

void cAnimePatternDlg::RefreshOthers()
{
    // The list is left out because it is the source of the change; only the controls showing
    // m_Edit have to catch up.
    UpdateCtrlsExcept(0, &m_List);
}

void cAnimePatternDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (OnCloseButton(wParam))
        return;
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    if (!m_Initialised) {
        RedrawList();
        return;
    }
    if (code == BN_CLICKED && id == PatternInsertId) {
        if (m_List.InsertNew())
            RefreshOthers();
    } else if (code == BN_CLICKED && id == PatternDeleteId) {
        if (m_List.Delete(-1, 0))
            RefreshOthers();
    } else if (id == PatternListId && code == LBN_SELCHANGE) {
        // The selection must be read first, otherwise the refresh would show the values of the
        // previous row.
        m_List.ReadSelection();
        RefreshOthers();
    } else if (id == PatternFrameId) {
        DrawPreview();
    }
    if (m_List.OnCommand(wParam) || m_List.OnMenuCommand(wParam))
        RefreshOthers();
    if (FindChangedCtrl(wParam)) {
        // All value controls are read, not just the changed one, so that m_Edit is complete when
        // StoreEdit takes it. The list is skipped because it receives that row.
        for (int i = 0; i < CtrlCount(); ++i)
            if (CtrlAt(i)->m_Kind != KindList)
                CtrlAt(i)->CtrlToData();
        m_List.StoreEdit();
    }
    RedrawList();
}

void cAnimePatternDlg::DrawPreview()
{
    cCtrlBitmap& preview = m_Preview[0].m_Ctrl;
    if (!preview.m_hWnd || !preview.Back().HasBitmap())
        return;
    preview.Back().Fill(0);
    // The sample as the opener's controls show it, so that both previews
    // show the same character.
    const sAnimeSample sample = ShownSample(*m_lpAnime, Database.m_CharaExcs.Count());
    // The shown value is used, so a frame still being typed is previewed too. Start frame 5, shift
    // 2 and frame 3 draw frame 10.
    const int frame = AnimePreviewFrame(sample.startFrame, m_Origin.previewShift, m_Values[0].m_Ctrl.GetValue());
    DrawCharaTile(preview.Back(), 0, 0, AnimePreviewChara(sample.kind, sample.number, frame), 0);
    preview.Present();
}
