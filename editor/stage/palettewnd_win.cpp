#include "editor/stage/palettewnd_win.h"

#include "ui/propwnd_win.h"

namespace {

const char* const Titles[2][3] = {
    {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット"},
    {"[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット"},
};

}

cPaletteWnd::cPaletteWnd(cWindow* parent, cWindowManager* manager, int stage, int kind)
    : cDialog(PaletteWndDialog, parent, WindowKindDialog, manager), m_Stage(stage ? 1 : 0),
      m_EntryKind(kind >= 0 && kind < 3 ? kind : 0)
{
}

cPaletteWnd::~cPaletteWnd()
{
    delete m_lpEntryWnd;
    m_lpEntryWnd = nullptr;
    Destroy();
}

const char* cPaletteWnd::Title() const
{
    return Titles[m_Stage][m_EntryKind];
}

int cPaletteWnd::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        // Closing a palette window hides it; the main editor window owns it.
        Show(0);
        return 1;
    }
    return result;
}

void cPaletteWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetWindowTextA(m_hWnd, Title());
    m_Initialised = 1;
}
