#pragma once
// The first page of the character data window (dialog 140, "1"): the
// inheritance source and boxes, name, control type, faction, character ID,
// the appearance conditions with their rule and latch, the facing, the
// clones and the start offsets, with a preview of the character. Being the
// first page it also keeps the window's condition clipboard.
#include "data/edchara.h"
#include "editor/entries/entryfirstpage_win.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

class cCharaDataWnd;

class cCharaBasicPage : public cEntryFirstPage<cCharaBasicPage, cEdChara> {
public:
    cCharaBasicPage(cCharaDataWnd* wnd, cWindow* owner, cWindowManager* manager);
    ~cCharaBasicPage() override;

    void OnPaint() override;

protected:
    void BindPage() override;
    void RegisterPage() override;
    void AttachPage() override;
    void ApplyPageRules() override;
    bool BoxOffered(int box) override;

private:
    void OnControlType();
    void OnFacing() { OnPaint(); }
    void OnCloneCount() {}

    cCtrlComboArray<int8_t> m_Combos{2};      // control, player number
    cCtrlEditValArray<int8_t> m_Edits8{3};    // faction, character ID, clone count
    cCtrlEditValArray<int16_t> m_Edits16{4};  // start offsets and their per-clone steps
    cCtrlCheckArray<int8_t> m_Checks{3};      // facing, flip X, flip Y
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Preview{1};
};
