#include "editor/stage/mainwnd_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "editor/project/databasewnd_win.h"
#include "editor/project/worldmapwnd_win.h"
#include "editor/stage/charagroupwnd_win.h"
#include "editor/stage/palettewnd_win.h"

#include <new>

namespace {

// The configuration row of each palette window, by stage flag and kind.
const eConfigWindow PaletteConfigRows[2][3] = {
    {WndCommonBlock, WndCommonChara, WndCommonItem},
    {WndStageBlock, WndStageChara, WndStageItem},
};

struct sPaletteOrder {
    int stage;
    int kind;
};
// Creation order; the character group window comes after the two character windows.
const sPaletteOrder CreationOrder[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};

}

cMainWnd::cMainWnd(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager)
    : cDialog(resId, parent, kind, manager)
{
    EditorMode = 0;
}

cMainWnd::~cMainWnd()
{
    DeletePaletteWindows();
    delete m_lpWorldMapWnd;
    m_lpWorldMapWnd = nullptr;
    delete m_lpDatabaseWnd;
    m_lpDatabaseWnd = nullptr;
    Destroy();
}

cPaletteWnd** cMainWnd::PaletteSlot(int stage, int kind)
{
    cPaletteWnd** slots[2][3] = {
        {&m_lpCommonBlock, &m_lpCommonChara, &m_lpCommonItem},
        {&m_lpStageBlock, &m_lpStageChara, &m_lpStageItem},
    };
    return slots[stage ? 1 : 0][kind];
}

void cMainWnd::DeletePaletteWindows()
{
    for (const sPaletteOrder& o : CreationOrder) {
        cPaletteWnd** slot = PaletteSlot(o.stage, o.kind);
        delete *slot;
        *slot = nullptr;
    }
    delete m_lpCharaGroup;
    m_lpCharaGroup = nullptr;
}

int cMainWnd::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CLOSE:
        // Only the application window ends the program, after its question.
        PostMessageA(AppHwnd, WM_CLOSE, 0, 0);
        return 1;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            Minimise();
            return 1;
        }
        break;
    default:
        break;
    }
    return result;
}

void cMainWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    m_Initialised = 1;
}

bool cMainWnd::PaletteShown(int stage, int kind) const
{
    return StageEdit.m_StageOpen && StageEdit.m_EditLayer == kind &&
           EditConfig.m_Windows[PaletteConfigRows[stage ? 1 : 0][kind]].m_Shown;
}

bool cMainWnd::CharaGroupShown() const
{
    return StageEdit.m_StageOpen && StageEdit.m_EditLayer == 1 && EditConfig.m_Windows[WndCharaGroup].m_Shown;
}

void cMainWnd::CreatePaletteWindows()
{
    for (const sPaletteOrder& o : CreationOrder) {
        cPaletteWnd** slot = PaletteSlot(o.stage, o.kind);
        delete *slot;
        *slot = new (std::nothrow) cPaletteWnd(this, m_lpWndMgr, o.stage, o.kind);
        if (*slot)
            (*slot)->Create(0, PaletteShown(o.stage, o.kind) ? 1 : 0);
        if (o.stage == 1 && o.kind == 1) {
            delete m_lpCharaGroup;
            m_lpCharaGroup = new (std::nothrow) cCharaGroupWnd(this, m_lpWndMgr);
            if (m_lpCharaGroup)
                m_lpCharaGroup->Create(0, CharaGroupShown() ? 1 : 0);
        }
    }
}

void cMainWnd::HideAll()
{
    cWindow::Show(0);
    for (const sPaletteOrder& o : CreationOrder)
        if (cPaletteWnd* w = *PaletteSlot(o.stage, o.kind))
            w->Show(0);
    if (m_lpCharaGroup)
        m_lpCharaGroup->Show(0);
}

void cMainWnd::ShowAll()
{
    cWindow::Show(1);
    ShowPalettes();
}

void cMainWnd::ShowLayerPalettes()
{
    if (StageEdit.m_StageOpen)
        ShowPalettes();
}

void cMainWnd::ShowPalettes()
{
    for (const sPaletteOrder& o : CreationOrder)
        if (cPaletteWnd* w = *PaletteSlot(o.stage, o.kind))
            w->Show(PaletteShown(o.stage, o.kind) ? 1 : 0);
    if (m_lpCharaGroup)
        m_lpCharaGroup->Show(CharaGroupShown() ? 1 : 0);
}

void cMainWnd::Minimise()
{
    m_Minimised = 1;
    HideAll();
    if (AppHwnd)
        ShowWindow(AppHwnd, SW_MINIMIZE);
}

void cMainWnd::RefreshAfterStageSettings()
{
    ProgramStage().Normalize();
    StageEdit.AllocUndo(ProgramStage().m_UndoCount, ProgramStage().m_nPitch, ProgramStage().m_nHeight);
    ShowLayerPalettes();
    if (m_lpWndMgr)
        m_lpWndMgr->EnableAll(1);
}
